#pragma once

#include "platform/windows/Dialog.h"
#include "platform/windows/Menu.h"

// A dialog or menu table that registers itself when the program starts. Each file of a
// program's resource folder defines one of these at namespace scope; the program and its tests
// link the folder's library whole (kiyo_link_resources), so that no table is left out.
struct DialogTable {
    explicit DialogTable(const DialogDefinition& definition);
};

struct MenuTable {
    explicit MenuTable(const MenuDefinition& definition);
};
