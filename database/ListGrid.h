#pragma once

#include "foundation/containers/Rect.h"
#include "ui/board/render/BoardPicture.h"
#include "ui/grid/GridWnd.h"

// The database list's grid: a read-only grid whose pages belong to its owner. Page Up and Page
// Down only tell the owner (the grid never scrolls by itself on them), and it can show one
// record's position as a picture over its cells (the quick view), redrawn whenever the grid
// draws itself.
class ListGrid : public GridWnd {
public:
    BoardPicture quickView;
    bool quickViewShown = false;
    Rect quickViewRect;  // in the grid's client coordinates
    // Whether Shift was held with the last Page Up or Page Down.
    bool pageShift = false;

    // Draws the picture over the cells as they are and shows the result.
    void DrawOverlay();

protected:
    void AfterDraw() override;
    void OnSize(int width, int height) override;
    bool PreTranslateKey(const KeyMessage& key) override;

private:
    void RenderQuickView();

    int shownWidth_ = 0;  // the width the list last had
};
