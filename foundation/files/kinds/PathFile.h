#pragma once

#include <string>

#include "foundation/files/kinds/BinaryFile.h"

class MemoryBlock;

// The binary file object that keeps the path it was made for (sound files, written SGF files).
using PathFile = BinaryFile;

// Reads the whole file at the path into the block, followed by one zero byte. False, with the
// block freed, when the file cannot be opened or read whole.
bool ReadWholeFile(MemoryBlock& block, const std::string& path);
