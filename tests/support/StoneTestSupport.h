#pragma once

#include <string>

#include "ui/AppEnvironment.h"

class StoneBitmaps;

// What the tests that draw boards share: the program's own stone pictures, loaded once.
namespace testsupport {

// The program's resource folder `name` (bmp, wav, def, ...), with a closing "/".
std::string ResourceFolder(const std::string& name);

StoneBitmaps& SharedStones();

// The shared stones and no background picture.
AppEnvironment PlainEnvironment();

}  // namespace testsupport
