#pragma once

#include "app/shell/PrintSettings.h"
#include "editor/GridFill.h"
#include "model/record/PrintData.h"
#include "model/rules/Position.h"
#include "ui/board/paper/PrintPage.h"
#include "ui/controls/BaseDialog.h"

// "印刷プレビュー": shows a record's page as it will print, lets the user choose what is drawn
// and how the main line is split into diagrams, and prints each diagram as its own job. The
// options are the shared print settings, changed in place.
class PrintPreviewDialog : public BaseDialog {
public:
    static constexpr int kResourceId = 147;
    static constexpr int kPreviewId = 1027;
    static constexpr int kBackgroundId = 1062;
    static constexpr int kCoordinatesId = 1063;
    static constexpr int kMoveNumbersId = 1061;
    static constexpr int kBitmapStonesId = 1064;
    static constexpr int kSpeedId = 1011;
    static constexpr int kQualityId = 1012;
    static constexpr int kShrinkId = 1014;
    static constexpr int kEnlargeId = 1015;
    static constexpr int kPaperId = 1009;
    static constexpr int kPrintId = 1010;
    static constexpr int kNoSplitId = 1066;
    static constexpr int kEvery100Id = 1068;
    static constexpr int kAbsoluteId = 1072;
    static constexpr int kRelativeId = 1073;
    static constexpr int kMaskId = 1075;
    static constexpr int kCopyId = 1076;
    static constexpr int kPixelId = 1077;
    static constexpr int kZoomStep = 10;
    static constexpr int kSmallestShown = 40;
    static constexpr int kLargestShown = 100;

    // Set by the caller before the dialog runs.
    PrintData printData;
    PrintSettings* settings = &ownSettings;
    PrintSettings ownSettings;
    // The board of the diagram shown or printed.
    Position diagram;
    PrintPage preview;
    // The diagrams the last run built, and how many of them went to the printer.
    int diagramCount = 0;
    int printedCount = 0;

    explicit PrintPreviewDialog(Window* parent = nullptr);

    // The controls into the settings and the preview's own display options.
    void ReadOptions();
    // Builds every diagram in turn (the last one stays shown); with `print` each is printed,
    // and one message then tells what the print did.
    void RunDiagrams(bool print);
    void UpdateControls(bool refresh);
    // How many diagrams `total` moves make at `per` moves each: at least one, and one when
    // `per` is 0 (no moves, or no split).
    static int DiagramCount(int total, int per);
    int MovesPerDiagram() const;

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int notifyCode) override;
    bool OnHelp() override;

private:
    void SetUpPreview();
    void ShowSettings();
    void BuildDiagram(int first, int last);
    PageOutput PrintDiagram();
    void OptionsChanged(bool rebuild);
    bool Checked(int id) const { return IsDlgButtonChecked(id) != 0; }
    void EnableItem(int id, bool enable) { EnableItems(*this, {id}, enable); }
};
