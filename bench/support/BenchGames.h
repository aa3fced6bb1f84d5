#pragma once

#include <string>
#include <vector>

#include "model/MoveList.h"

// Files shared by the benchmarks: the real games of the shared SGF folder, read the same way
// by every benchmark that wants real positions.
namespace bench {

// The first game of a file: its SZ (19 when missing) and the B and W moves of its main line.
struct MainLine {
    int lines = 19;
    MoveList moves;
};

// Every .sgf file below the shared SGF folder, sorted.
std::vector<std::string> SgfPaths();
// The whole file; empty when it cannot be read.
std::string ReadBytes(const std::string& path);
// A tiny reader: the main line ends at the first closing parenthesis; property values are
// skipped whole (escapes included); a move off the a..s letters is a pass.
MainLine ReadMainLine(const std::string& text);
// ReadMainLine of every file of SgfPaths, in that order.
std::vector<MainLine> MainLines();

}  // namespace bench
