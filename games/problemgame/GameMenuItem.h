#pragma once

#include <string>

#include "foundation/containers/OneBasedList.h"
#include "foundation/containers/Point.h"
#include "foundation/containers/Rect.h"

// One item the game menu draws: a training course, or the item that closes the menu.
struct GameMenuItem {
    static constexpr int kCourse = 1;
    static constexpr int kClose = 9;

    Rect rect;          // client pixels, edges included
    std::string label;  // shown, and the game's title
    int kind = 0;
    std::string file;  // the course's collection file; empty for the closing item
};

class GameMenuItemList : public OneBasedList<GameMenuItem> {
public:
    // The number of the first item whose rectangle holds the point; 0 when none.
    int HitTest(const Point& point) const;
};
