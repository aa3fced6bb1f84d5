#include "resources/ResourceTable.h"

namespace {

// The variation editor's menu bar: one command.
const MenuTable kVariationEditMenu({.resourceId = 215,
                                    .items = {
                                        {.id = 32829, .text = "次に１手挿入する"},
                                    }});

}  // namespace
