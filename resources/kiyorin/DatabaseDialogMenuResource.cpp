#include "resources/ResourceTable.h"

namespace {

// The database window's own menu, in place while no other is attached.
const MenuTable kDatabaseDialogMenu({
    .resourceId = 134,
    .items = {{.id = 32771, .text = "終　了(&X)", .grayed = false, .checked = false, .items = {}}},
});

}  // namespace
