#pragma once

#include <string>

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

}  // namespace sgftest
