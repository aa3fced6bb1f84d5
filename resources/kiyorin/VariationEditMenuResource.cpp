#include "resources/kiyorin/MenuMakers.h"

namespace {

using namespace menus;

// The variation editor's menu bar: one command.
const MenuTable kVariationEditMenu({
    .resourceId = 215,
    .items =
        {
            Command(32829, "次に１手挿入する"),
        },
});

}  // namespace
