#pragma once

#include <cstdint>

#include "ui/controls/MenuItem.h"

// The items of a grid's context menu: the grid's own seven and up to five of the caller's.
struct GridMenuOptions {
    static constexpr int kCallerItems = 5;

    uint8_t copy = 1;
    uint8_t paste = 1;
    uint8_t insertRows = 1;
    uint8_t deleteRows = 1;
    uint8_t format = 1;
    uint8_t reedit = 1;
    uint8_t clear = 1;
    MenuItemList callerItems;

    // No item of the grid's own, no caller item.
    void Clear();
    // Appends a caller item.
    void AddItem(bool enabled, int commandId, const std::string& text);
};

// The option block of a grid; dialogs set it directly before the grid is shown or refreshed.
struct GridOptions {
    // Enter actions.
    static constexpr int kEnterNone = 0;
    static constexpr int kEnterDown = 2;
    static constexpr int kEnterRight = 4;
    // Scroll bar modes.
    static constexpr int kBarNever = 0;
    static constexpr int kBarAlways = 1;
    static constexpr int kBarWhenNeeded = 2;

    uint8_t editable = 1;
    uint8_t widenEditor = 0;  // the editor grows to 10 pixels per byte of its text
    int enterAction = kEnterNone;
    uint8_t wrap = 0;  // the Enter action wraps at the last row or column
    uint8_t keys = 1;  // the grid handles keys at all
    int verticalBarMode = kBarWhenNeeded;
    int verticalBarWidth = 20;
    int horizontalBarMode = kBarWhenNeeded;
    int horizontalBarHeight = 20;
    uint8_t fitColumns = 0;
    uint8_t resizeColumns = 1;
    uint8_t resizeRows = 1;
    uint8_t selecting = 1;  // off: selection requests are only reported (event 1325)
    uint8_t wholeRows = 0;
    uint8_t extend = 1;  // Shift and mouse dragging extend the selection
    uint8_t contextMenu = 0;
    GridMenuOptions menu;

    void ClearMenu() { menu.Clear(); }
};
