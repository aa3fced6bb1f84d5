#pragma once

#include "platform/PlatformTypes.h"

class MarkupElementList;

// The window size that a help file's head asks for with <window width=W height=H>.
class HelpWindowSize {
public:
    // False when the head's first window element gives neither a width nor a height above 0:
    // the window keeps its size. Otherwise the size is W - 1 by H - 1 pixels; a missing or
    // non-positive value gives -1, which the window system raises to its smallest size. A
    // size beyond the available screen area is lowered to it, so that no help file can ask for
    // a window (and buffers) larger than the screen.
    static bool FromHead(const MarkupElementList& head, PixelSize available, PixelSize& size);
};
