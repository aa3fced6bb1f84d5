#include "editor/FusekiSearchDialog.h"

// The event, player and year pickers.

void FusekiSearchDialog::PickEvent() {}

void FusekiSearchDialog::PickPlayer(int /*editId*/, const std::string& /*current*/) {}

void FusekiSearchDialog::PickYear() {}
