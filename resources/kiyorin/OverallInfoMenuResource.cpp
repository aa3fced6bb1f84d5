/*
 * Describes menu 218, with one branch for sorting and searching the list and one for rotating and
 * mirroring.
 */
#include "resources/kiyorin/MenuMakers.h"

namespace {

using namespace menus;

// Popup gives submenus id 0, so only the commands can be told apart by id. The ids don't follow
// the order on screen: sorting starts with 32884, then 32882, then 32885, so an item's place can't
// be worked out from its id.
const MenuTable kOverallInfoMenu({
    .resourceId = 218,
    .items =
        {
            Popup("リスト",
                  {
                      Popup("ソート",
                            {
                                Command(32884, "データ順"),
                                Command(32882, "備考"),
                                Command(32885, "分類1"),
                                Command(32886, "分類2"),
                                Command(32887, "分類3"),
                            }),
                      Popup("検索",
                            {
                                Command(32888, "全データ表示"),
                                Command(32889, "分類"),
                            }),
                  }),
            Popup("回転変換",
                  {
                      Command(32878, "右に90度回転"),
                      Command(32879, "左に90度回転"),
                      Command(32880, "左右に反転"),
                      Command(32881, "上下に反転"),
                  }),
        },
});

}  // namespace
