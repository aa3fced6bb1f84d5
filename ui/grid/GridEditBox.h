#pragma once

#include "ui/controls/EditBox.h"

class GridWnd;

// The grid's in-place editor: an edit box that tells its grid when the focus leaves it.
class GridEditBox : public EditBox {
public:
    GridWnd* owner = nullptr;

protected:
    void OnKillFocus() override;
};
