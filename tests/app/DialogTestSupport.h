#pragma once

#include <string>

#include "formats/collection/CollectionDocument.h"
#include "support/StoneTestSupport.h"
#include "ui/controls/AppEnvironment.h"

class StoneBitmaps;

// What the dialog tests of this folder share: the program's stone pictures and an environment
// without a background picture.
namespace apptest {

inline StoneBitmaps& Stones()
{
    return testsupport::SharedStones();
}
inline AppEnvironment Environment()
{
    return testsupport::PlainEnvironment();
}

// A life-and-death problem: the stones as move-list texts, the solution as the main line.
GameRecord Problem(const char* black, const char* white, const char* solution);

}  // namespace apptest
