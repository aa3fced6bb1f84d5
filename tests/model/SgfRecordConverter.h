#pragma once

#include <string>
#include <vector>

#include "model/record/GameRecord.h"

// A small SGF reader for the model's tests: turns a real game file into a record with its main
// line, variations (as nodes), comments, marks, players, title, board size, first player and
// setup stones, so that round trips and searches can run on real games. It stays beside the
// program's own SGF reader for two reasons: that reader keeps the main line only, and these
// tests need whole variation trees; and it lies in formats/, above the model, whose tests build
// with the model alone. Text is taken as Shift-JIS when the file says so and converted from
// UTF-8 otherwise (other encodings lose their texts). Only the first game of a file is read.
namespace sgftest {

bool ReadSgfFile(const std::string& path, GameRecord& record);
void SgfToRecord(const std::string& sgf, GameRecord& record);

// One property as the file holds it: its name (upper-case letters only) and its raw values,
// escapes removed.
struct SgfProperty {
    std::string name;
    std::vector<std::string> values;
};
using SgfNode = std::vector<SgfProperty>;

// The nodes of the first game's main line, root first, for tests that need properties the
// record does not keep (territory marks, komi, result, setup in later nodes).
std::vector<SgfNode> MainLineNodes(const std::string& sgf);
// The whole file; false when it cannot be read.
bool ReadFileBytes(const std::string& path, std::string& bytes);

}  // namespace sgftest
