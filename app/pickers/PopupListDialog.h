#pragma once

#include <cstdint>
#include <string>

#include "foundation/containers/Point.h"
#include "foundation/text/StringArray.h"
#include "ui/controls/ListBoxCtl.h"
#include "ui/controls/SkinDialog.h"

// A short list of texts in a borderless window at a point the opener gives (ranks, titles and
// affiliations of the game information). The opener fills `items` and reads `chosenText` when
// `chosen` is 1.
class PopupListDialog : public SkinDialog {
public:
    static constexpr int kResourceId = 197;
    static constexpr int kListId = 1181;

    // The window's top-left corner in screen pixels; a y of 0 leaves the window where it opens.
    Point position;
    // The window's colour (`backgroundColour` of the skin base): RGB(200, 200, 230).
    StringArray items;
    // The opener's value: the item equal to it, unless it is empty, is selected at opening.
    std::string currentText;
    std::string chosenText;
    uint8_t chosen = 0;
    ListBoxCtl list;

    explicit PopupListDialog(Window* parent = nullptr);

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int notifyCode) override;
    void OnOK() override;
};
