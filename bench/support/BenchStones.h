#pragma once

#include <string>

#include "ui/board/stones/StoneBitmaps.h"

// The program's own stone pictures (resources/bmp), loaded once for the benchmarks that draw
// boards. Header only: the benchmark programs link the drawing library, the support library
// does not.
namespace bench {

inline std::string StoneFolder()
{
    const std::string here = __FILE__;
    return here.substr(0, here.rfind('/')) + "/../../resources/bmp/";
}

inline StoneBitmaps& Stones()
{
    static StoneBitmaps* stones = [] {
        auto* s = new StoneBitmaps;
        s->CreateWorkBitmaps(nullptr);
        s->Load(nullptr, StoneFolder());
        return s;
    }();
    return *stones;
}

}  // namespace bench
