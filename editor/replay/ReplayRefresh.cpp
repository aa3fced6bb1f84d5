// The replay's refresh, which every handler ends with.

#include "editor/BoardDialogParts.h"
#include "editor/RecordBrowseCommands.h"
#include "editor/replay/ReplayDialog.h"
#include "foundation/text/StrUtil.h"
#include "ui/board/BoardDisplaySettings.h"

namespace {

// The last key of the main line; anything above it is a position in a variation.
constexpr int kLastMainLineKey = 1000;

}  // namespace

void ReplayDialog::Refresh()
{
    const GameRecord& record = Record();
    const int k = model.currentKey;
    const int c = model.Cursor();
    const int n = record.MainLineCount();
    const int d = model.diagramIndexes.GetCount();
    // Stepping to a position without diagrams ends the diagram view. This has to come first,
    // because everything below chooses between record and diagram by diagramIndex.
    if (d == 0) {
        diagramIndex = 0;
    }
    BoardDisplaySettings* settings = context.boardSettings;
    if (settings != nullptr) {
        Color none;
        Color tint;
        tint.Set(240, 200, 140);
        // The settings outlive this refresh, so the override is written each time: leaving a
        // diagram must take the tint away again.
        settings->fillColourOverride = diagramIndex > 0 ? tint : none;
        settings->lastMoveMark = k <= kLastMainLineKey ? "★" : "■";
        settings->lastMoveScale = k <= kLastMainLineKey ? 1.0 : 0.8;
    }
    boardViews.BindModel(diagramIndex > 0 ? &diagramModel.position : &model.position);
    // With 120 main-line moves this holds at move 120 of the main line, but not at move 120 inside
    // a variation.
    const bool atEnd = k <= kLastMainLineKey && c == n;
    // The captions are part of the scene, so they must be set before the boards are redrawn.
    SetCaptions(d, atEnd);
    boardViews.RedrawAll();
    infoPane.extraLines.Clear();
    infoPane.SetMainLineEnd(atEnd);
    infoPane.Redraw();
    infoPane.InvalidateAll();
    const RecordViewModel& shown =
        diagramIndex > 0 ? static_cast<const RecordViewModel&>(diagramModel) : model;
    BoardDialogParts::RefreshNavigation(navigationBar, shown, model.options.singleStep != 0);
    EnableButtons(d, record.diagrams.FirstAfter(k) > 0);
}

// Line 1 names the shown diagram; line 2 tells of diagrams here, or the result at the end.
void ReplayDialog::SetCaptions(int d, bool atEnd)
{
    std::string& first = boardView.scene.firstText;
    std::string& last = boardView.scene.lastText;
    first.clear();
    last.clear();
    if (diagramIndex > 0) {
        first = "参考図" + StrUtil::FullWidthOf(std::to_string(diagramIndex));
    }
    if (d > 0) {
        last = "参考図があります";
    }
    // Written after the diagram note, so at the end of the main line the result replaces it even
    // if diagrams exist there.
    if (atEnd) {
        last = Record().game.result.ResultText();
    }
    if (context.boardSettings != nullptr) {
        context.boardSettings->showSceneTexts = 1;
    }
}

void ReplayDialog::EnableButtons(int d, bool diagramAhead)
{
    using B = RecordBrowseCommands;
    const int k = model.currentKey;
    const bool shown = diagramIndex > 0;
    const bool variation = k > kLastMainLineKey;
    // Looks ahead from the move number, not from the key.
    const bool variationAhead = Record().variations.FirstAfterMove(model.Cursor()) > 0;
    const int candidates = model.position.points.CountCandidates();
    // With three diagrams here and the first one shown, "next" and "end" are on and "previous" is
    // off. With none shown all three are off, and only the show button is on.
    const std::pair<int, bool> states[] = {
        {B::kShowDiagramButton, d > 0},
        {B::kPreviousDiagramButton, d > 0 && diagramIndex > 1},
        {B::kNextDiagramButton, d > 0 && diagramIndex > 0 && diagramIndex < d},
        {B::kEndDiagramButton, shown},
        {B::kMainLineButton, !shown && variation},
        {B::kToVariationButton, !shown && !variation && variationAhead},
        {B::kNextVariationButton, (!shown && variation) || candidates > 1},
        {B::kToDiagramButton, !shown && diagramAhead},
        {B::kBestLineButton, !shown && candidates > 0},
    };
    for (const auto& [id, on] : states) {
        // A button that the dialog does not contain is skipped.
        if (Window* button = Item(id)) {
            button->Enable(on);
        }
    }
}
