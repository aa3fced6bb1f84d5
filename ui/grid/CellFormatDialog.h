#pragma once

#include "foundation/values/Color.h"
#include "ui/canvas/ButtonBar.h"
#include "ui/controls/TemplateDialog.h"
#include "ui/grid/CellFormat.h"
#include "ui/grid/FormatSummary.h"

// The grid's cell-format dialog: a tab strip of six pages and two buttons, all drawn items on
// a dialog without child controls. It edits the summary of the selected cells in place; the
// grid applies it when the dialog ends with 確認終了.
class CellFormatDialog : public TemplateDialog {
public:
    // Item ids: below 100 the main bar's, else page id / 100's.
    static constexpr int kApply = 1;
    static constexpr int kCancel = 2;
    static constexpr int kTabs = 3;
    static constexpr int kPreview = 401;
    static constexpr int kTopLine = 402;
    static constexpr int kBottomLine = 403;
    static constexpr int kLeftLine = 404;
    static constexpr int kRightLine = 405;
    static constexpr int kLineColorButton = 406;
    static constexpr int kLineColor = 407;
    static constexpr int kCurrentFill = 501;
    static constexpr int kDefaultFill = 502;
    static constexpr int kFillColorButton = 503;
    static constexpr int kPageCount = 6;
    static constexpr int kBorderPage = 4;
    static constexpr int kPatternPage = 5;

    CellFormat baseFormat;  // the grid's data-cell format, for reference
    FormatSummary summary;
    ButtonBar mainBar;
    ButtonBarList pages;
    bool applied = false;
    int currentTab = 1;

    CellFormatDialog();

    // True when the dialog ended with 確認終了.
    bool RunModal();
    ButtonItem& FindItem(int id);
    ButtonBar& CurrentPage();
    void UpdatePreview();
    Color LineColor() { return FindItem(kLineColor).style.fill.color; }

protected:
    bool OnInitDialog() override;
    void OnPaint() override;
    void OnLButtonDown(unsigned keys, PixelPoint point) override;
    // The second press of a quick double click presses a drawn button again (a border toggles
    // twice).
    void OnLButtonDblClk(unsigned keys, PixelPoint point) override;
    void OnLButtonUp(unsigned keys, PixelPoint point) override;
    void OnMouseMove(unsigned keys, PixelPoint point) override;
    void OnRButtonDown(unsigned keys, PixelPoint point) override;

private:
    void BuildItems();
    void BuildBorderPage(ButtonBar& page);
    void BuildPatternPage(ButtonBar& page);
    void PassMouse(int (ButtonBar::*handler)(const Point&), PixelPoint point);
    void HandleQueues();
    void HandleEvent(int code, int id);
    void ToggleBorder(PenStyle& pen, int state);
    void ChooseLineColor();
    void ChooseFillColor();
};
