#pragma once

#include <string>
#include <vector>

#include "model/record/GameRecord.h"
#include "model/rules/MoveList.h"

// Files shared by the benchmarks: the real games of the shared SGF folder (or, on a clone with
// nothing beside it, the copies in tests/data), read by the program's own SGF reader.
namespace bench {

// The first game of a file: its board size and the moves of its main line.
struct MainLine {
    int lines = 19;
    MoveList moves;
};

// Every .sgf file below the shared SGF folder, sorted; below tests/data/sgf when the shared
// folder is absent.
std::vector<std::string> SgfPaths();
// Which SGF folder SgfPaths reads, in words for a benchmark's output.
std::string DataSetName();
// The file below the SGF folder that SgfPaths reads ("plain-19x19/honinbo-1941-g1.sgf").
std::string SgfPath(const std::string& relative);
// The whole file; empty when it cannot be read.
std::string ReadBytes(const std::string& path);
// The file as the program's SGF reader reads it: the first game, its main line and game
// information.
GameRecord ReadGame(const std::string& path);
// ReadGame of every file of SgfPaths, in that order.
std::vector<GameRecord> RealGames();
// The main lines of RealGames.
std::vector<MainLine> MainLines();

// A new empty folder under the system's temporary folder, with a name no other run shares.
std::string MakeTempFolder(const std::string& prefix);

}  // namespace bench
