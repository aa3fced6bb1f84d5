#include "resources/kiyorin/MenuMakers.h"

namespace {

using namespace menus;

// The record game's menu bar.
const MenuTable kGameModeMenu({
    .resourceId = 165,
    .items =
        {
            Popup("ファイル(&F)",
                  {
                      Command(32834, "この局面を他の打碁集に追加"),
                      Separator(),
                      Command(32771, "終　了(&X)"),
                  }),
            Popup("編集(&E)",
                  {
                      Command(32812, "コピー(&C)"),
                  }),
        },
});

}  // namespace
