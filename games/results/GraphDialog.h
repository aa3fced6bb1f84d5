#pragma once

#include "ui/controls/BaseDialog.h"

// "グラフ": the frame of the graph of a game's results over time (an empty area and OK /
// Cancel); it draws nothing and returns nothing.
class GraphDialog : public BaseDialog {
public:
    static constexpr int kResourceId = 225;
    static constexpr int kAreaId = 1264;

    explicit GraphDialog(Window* parent = nullptr) : BaseDialog(kResourceId, parent) {}
};
