/*
 * Lays a record's moves out as one or more diagrams, shows the last of them on a preview page and
 * prints them one after another. A changed option goes through ReadOptions, which copies the
 * controls into the shared settings and the scene's display options; RunDiagrams rebuilds the
 * board where needed, and UpdateControls renders the page. One board serves for all the diagrams
 * and the scene points at it, so a figure must be printed before the next is built. The
 * environment and print data must be set before the dialog runs.
 */
#include "editor/tools/PrintPreviewDialog.h"

#include <algorithm>

#include "app/shell/HelpLauncher.h"
#include "editor/tools/PrintProgressDialog.h"
#include "editor/tools/PrintReport.h"
#include "foundation/system/Printer.h"

namespace {

constexpr int kPerHalf = 50;
constexpr int kPerWhole = 100;

// True for failures that lie with the destination and not with the figure; after another kind of
// failure the next figure is still tried.
bool StopsThePrint(const PageOutput& output)
{
    return output.failure == PageOutput::kNoPrinter || output.failure == PageOutput::kPdfNotWritten;
}

}  // namespace

PrintPreviewDialog::PrintPreviewDialog(Window* parent) : BaseDialog(kResourceId, parent) {}

// The order matters: ShowSettings must fill the controls before ReadOptions reads them back, or
// the stored options would be overwritten by blank controls. RunDiagrams comes after both because
// the split and numbering it uses are settled there.
bool PrintPreviewDialog::OnInitDialog()
{
    BaseDialog::OnInitDialog();
    diagram.size = printData.setup.size;
    BuildDiagram(1, printData.setup.moves.Count());
    SetUpPreview();
    ShowSettings();
    ReadOptions();
    RunDiagrams(false);
    UpdateControls(true);
    KeepChildrenWhole();
    return true;
}

void PrintPreviewDialog::SetUpPreview()
{
    preview.BindToItem(*this, kPreviewId);
    BoardScene& scene = preview.scene;
    scene.stones = environment->stones;
    // The scene keeps pointers to the dialog's own game information and board, so BuildDiagram can
    // refill the board without binding it again.
    scene.info = &printData.info.game;
    scene.position = &diagram;
    scene.ownLabels.FillForType(printData.info.header.dataKind);
    scene.firstText = printData.title1;
    scene.lastText = printData.title2;
    scene.printEvaluation = 1;
    scene.printHeader = 1;
    scene.ownSettings.showSceneTexts = 0;
    scene.ownSettings.showExplanations = 0;
    preview.EnsureOffscreen();
}

void PrintPreviewDialog::ShowSettings()
{
    const PrintSettings& s = *settings;
    CheckDlgButton(kBackgroundId, s.background);
    CheckDlgButton(kCoordinatesId, s.coordinates);
    CheckDlgButton(kMoveNumbersId, s.moveNumbers);
    CheckDlgButton(kBitmapStonesId, s.bitmapStones);
    // The stored value counts the radio buttons from 1, so 3 checks 1066 + 3 - 1 = 1068. A value
    // outside the range checks nothing, and ReadOptions then stores 0, which MovesPerDiagram
    // treats as no split.
    if (s.split >= 1 && s.split <= 3) {
        CheckRadioButton(kNoSplitId, kEvery100Id, kNoSplitId + s.split - 1);
    }
    if (s.numbering >= 1 && s.numbering <= 2) {
        CheckRadioButton(kAbsoluteId, kRelativeId, kAbsoluteId + s.numbering - 1);
    }
    // The method always starts at copying, whatever is stored.
    CheckRadioButton(kMaskId, kPixelId, kCopyId);
}

void PrintPreviewDialog::ReadOptions()
{
    // This is a reference to the shared settings, so a change made here takes effect at once and
    // closing the dialog does not undo it.
    PrintSettings& s = *settings;
    s.background = Checked(kBackgroundId) ? 1 : 0;
    s.coordinates = Checked(kCoordinatesId) ? 1 : 0;
    s.moveNumbers = Checked(kMoveNumbersId) ? 1 : 0;
    s.bitmapStones = Checked(kBitmapStonesId) ? 1 : 0;
    // Turns the checked button into its place counted from 1, the reverse of ShowSettings: with
    // kPixelId checked, 1077 - 1075 + 1 = 3. With no button checked it gives 0.
    const auto indexOf = [this](int first, int last) {
        const int id = GetCheckedRadioButton(first, last);
        return id == 0 ? 0 : id - first + 1;
    };
    s.split = indexOf(kNoSplitId, kEvery100Id);
    s.numbering = indexOf(kAbsoluteId, kRelativeId);
    s.method = indexOf(kMaskId, kPixelId);
    BoardDisplaySettings& own = preview.scene.ownSettings;
    own.boardType =
        s.background ? BoardDisplaySettings::kNormalBoard : BoardDisplaySettings::kTransparentBoard;
    own.showCoordinates = s.coordinates;
    own.showMoveNumbers = s.moveNumbers;
    own.bitmapStones = s.bitmapStones;
    own.printStoneMode = s.method;
    // The scene gets the checked zoom, while the stored zoom, which the shrink and enlarge buttons
    // step, is left as it is.
    preview.scene.scalePercent = s.ValidZoom();
}

// Without a split all the moves go into one diagram, so the result is 0 for a record without
// moves; DiagramCount allows for that.
int PrintPreviewDialog::MovesPerDiagram() const
{
    const int total = printData.setup.moves.Count();
    switch (settings->split) {
        case PrintSettings::kEvery50:
            return kPerHalf;
        case PrintSettings::kEvery100:
            return kPerWhole;
        default:
            return total;
    }
}

int PrintPreviewDialog::DiagramCount(int total, int per)
{
    // Keeps a record without moves from dividing by zero below.
    if (per <= 0) {
        return 1;
    }
    // Rounds up: 120 moves at 50 give 119 / 50 + 1 = 3 diagrams, and 100 moves give 99 / 50 + 1 =
    // 2, with no empty third.
    return std::max(1, (total - 1) / per + 1);
}

void PrintPreviewDialog::RunDiagrams(bool print)
{
    const int total = printData.setup.moves.Count();
    const int per = MovesPerDiagram();
    diagramCount = DiagramCount(total, per);
    printedCount = 0;
    PrintReport report;
    for (int k = 1; k <= diagramCount; ++k) {
        // 120 moves at 50 make the figures 1 to 50, 51 to 100 and 101 to 120, the last cut short
        // by the total. Without moves the range is 1 to 0, an empty figure that still shows the
        // setup stones.
        const int first = 1 + (k - 1) * per;
        const int last = std::min(first + per - 1, total);
        BuildDiagram(first, last);
        if (!print) {
            continue;
        }
        // Where there is neither a printer nor a folder for the PDF file, or a PDF file could
        // not be written (a full disk), the figures left would fail the same way, each after
        // its own printing box: they are not tried.
        const bool stop = !report.figures.empty() && StopsThePrint(report.figures.back().output);
        // A figure that is not tried takes over the output of the one before it, so the stop
        // carries on to the end and the report still counts the figure as not printed.
        report.Add(first, last, stop ? report.figures.back().output : PrintDiagram());
    }
    if (print) {
        printedCount = report.Printed();
        // One print, one message once the last figure has gone out: the files written, or
        // what was not printed and why.
        report.Show();
        // An Enter too many after the message must not print the whole set again.
        if (Window* close = Item(DialogResult::Ok)) {
            close->SetFocus();
        }
    }
}

// The setup stones, moves before `first` played without numbers (so that their captures
// apply), then first..last laid out with numbers; a move on a stone becomes an overlap note.
// The diagram carries the evaluation and comment of the position after `last`.
void PrintPreviewDialog::BuildDiagram(int first, int last)
{
    const BoardSetup& setup = printData.setup;
    diagram.Reset();
    diagram.overlaps.Clear();
    diagram.note = printData.NoteAfter(last);
    diagram.size = setup.size;
    diagram.points.PlaceSetupStones(setup.setup, true, true);
    const int colour = printData.firstColour;
    // The figure 51 to 100 first needs moves 1 to 50 on the board, played with number 0.
    if (first > 1) {
        diagram.PlayMoveList(setup.moves.Left(first - 1), colour, 0);
    }
    // The figure 51 to 100 starts at 51 with absolute numbers and at 1 with relative ones.
    const int number = settings->numbering == PrintSettings::kRelativeNumbers ? 1 : first;
    const int count = std::max(0, last - first + 1);
    // The first colour of the record serves here as well, because figures begin at odd moves only
    // (1, 51, 101). A split into an odd number of moves would break this where the colours
    // alternate.
    diagram.PlayListWithOverlaps(setup.moves.Mid(first, count), colour, number);
}

// Prints whatever BuildDiagram last laid out, and returns only when the modal progress box has
// closed.
PageOutput PrintPreviewDialog::PrintDiagram()
{
    PrintProgressDialog progress(nullptr);
    progress.page = &preview;
    progress.DoModal();
    return progress.output;
}

// Takes the move number option from the scene and not from the checkbox, so ReadOptions has to run
// first.
void PrintPreviewDialog::UpdateControls(bool refresh)
{
    const BoardDisplaySettings& own = preview.scene.ownSettings;
    const bool numbers = own.showMoveNumbers != 0;
    for (int id = kNoSplitId; id <= kEvery100Id; ++id) {
        EnableItem(id, numbers);
    }
    const int split = GetCheckedRadioButton(kNoSplitId, kEvery100Id);
    const bool splitting = split == kNoSplitId + 1 || split == kEvery100Id;
    // With a single diagram both kinds of numbering start at 1, so the choice matters only when
    // the moves are split.
    EnableItem(kAbsoluteId, numbers && splitting);
    EnableItem(kRelativeId, numbers && splitting);
    // The limits are compared before the step: at 50 the shrink button still works and leads to
    // 40, where it is disabled.
    EnableItem(kShrinkId, settings->zoom > kSmallestShown);
    EnableItem(kEnlargeId, settings->zoom < kLargestShown);
    if (refresh) {
        preview.Render();
        preview.InvalidateAll();
    }
}

void PrintPreviewDialog::OptionsChanged(bool rebuild)
{
    ReadOptions();
    if (rebuild) {
        RunDiagrams(false);
    }
    UpdateControls(true);
}

bool PrintPreviewDialog::OnCommand(int id, int notifyCode)
{
    switch (id) {
        case kMoveNumbersId:
        case kNoSplitId:
        case kNoSplitId + 1:
        case kEvery100Id:
        case kAbsoluteId:
        case kRelativeId:
            // The split and the numbering decide what BuildDiagram puts on the board, so the
            // diagrams are built again. The options in the next group change only how the same
            // board is drawn.
            OptionsChanged(true);
            return true;
        case kBackgroundId:
        case kCoordinatesId:
        case kBitmapStonesId:
        case kMaskId:
        case kCopyId:
        case kPixelId:
            OptionsChanged(false);
            return true;
        case kSpeedId:
        case kQualityId:
            // Both presets work through the checkboxes, which must be set first because
            // OptionsChanged takes the options from the controls.
            CheckDlgButton(kBackgroundId, id == kQualityId ? 1 : 0);
            CheckDlgButton(kBitmapStonesId, id == kQualityId ? 1 : 0);
            OptionsChanged(false);
            return true;
        case kShrinkId:
        case kEnlargeId:
            // The zoom has no control that ReadOptions could read, so it is stepped in the
            // settings directly and reaches the scene through OptionsChanged.
            settings->zoom += id == kShrinkId ? -kZoomStep : kZoomStep;
            OptionsChanged(false);
            return true;
        case kPaperId:
            Printer::Setup();
            UpdateControls(true);
            return true;
        case kPrintId:
            ReadOptions();
            RunDiagrams(true);
            return true;
        default:
            return BaseDialog::OnCommand(id, notifyCode);
    }
}

bool PrintPreviewDialog::OnHelp()
{
    HelpLauncher::Of(*environment).ShowHelp("Dlog印刷", this);
    return true;
}
