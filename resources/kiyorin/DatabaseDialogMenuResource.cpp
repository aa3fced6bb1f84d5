#include "resources/kiyorin/MenuMakers.h"

namespace {

using namespace menus;

// The database window's own menu, in place while no other is attached.
const MenuTable kDatabaseDialogMenu({
    .resourceId = 134,
    .items =
        {
            Command(32771, "終　了(&X)"),
        },
});

}  // namespace
