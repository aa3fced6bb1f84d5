#include "resources/ResourceTable.h"

namespace {

// The record game's menu bar.
const MenuTable kGameModeMenu({
    .resourceId = 165,
    .items =
        {
            {.id = 0,
             .text = "ファイル(&F)",
             .items =
                 {
                     {.id = 32834, .text = "この局面を他の打碁集に追加"},
                     {.id = 0, .text = ""},
                     {.id = 32771, .text = "終　了(&X)"},
                 }},
            {.id = 0,
             .text = "編集(&E)",
             .items =
                 {
                     {.id = 32812, .text = "コピー(&C)"},
                 }},
        },
});

}  // namespace
