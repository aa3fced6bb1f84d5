#pragma once

#include <string>
#include <vector>

#include "model/BoardSize.h"
#include "model/MoveList.h"
#include "model/SetupStones.h"

// Just enough SGF for tests that need real games: the first game's main line (B and W moves),
// its AB and AW setup stones and its SZ. Variations are skipped: the main line ends at the
// first closing parenthesis.
namespace sgfmainline {

struct Game {
    BoardSize size;
    SetupStones setup;
    MoveList moves;
};

Game Read(const std::string& text);
// Every game of every .sgf file below the folder, in a stable order.
std::vector<Game> ReadFolder(const std::string& folder);

}  // namespace sgfmainline
