#pragma once

#include <string>

#include "model/GameRecord.h"

// A small SGF reader for tests only: turns a real game file into a record with its main line,
// variations (as nodes), comments, marks, players, title and setup stones, so that round trips
// can run on real games. Text is taken as Shift-JIS when the file says so and converted from
// UTF-8 otherwise (other encodings lose their texts). Only the first game of a file is read.
namespace sgftest {

bool ReadSgfFile(const std::string& path, GameRecord& record);
void SgfToRecord(const std::string& sgf, GameRecord& record);

}  // namespace sgftest
