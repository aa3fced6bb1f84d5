/*
 * Collects the text lines that go with a board and draws them in rows over it. `BuildSideTexts`
 * fills the shared `lines` list in display order, and `DrawSideTexts` reads it, so the build has
 * to come first. Orientation is applied only while drawing: it decides the side the rows go to and
 * rewrites direction words, leaving the collected lines as they were.
 */
#include "foundation/text/StrUtil.h"
#include "model/rules/Orientation.h"
#include "ui/board/BoardRenderer.h"
#include "ui/board/BoardScene.h"
#include "ui/board/BoardTextStyle.h"

// The explanation lines beside the board: evaluations and notes of the position and of its
// last move, drawn in rows at the top or the bottom of the drawing.

namespace {

// Labels of the last move that carry follow-up evaluations for both sides.
constexpr int kLadderCode = 220;
constexpr int kKoCode = 230;
// A last-move label that names no evaluation of its own.
constexpr int kNeutralCode = 80;
// Lines of text beside the board are this many pixels high, inside a margin.
constexpr int kSideTextRowHeight = 30;
constexpr int kSideTextInset = 10;

}  // namespace

void BoardRenderer::AddSideText(const std::string& prefix, const std::string& text,
                                const std::string& more)
{
    // A prefix mark is not written alone, but `more` without `text` still makes a line.
    if (text.empty() && more.empty()) {
        return;
    }
    // A text of several lines (a caption message, a comment) takes one row for each.
    const std::string whole = prefix + text + more;
    if (whole.find("\r\n") == std::string::npos) {
        lines->Add(whole);
        return;
    }
    // Only the first row carries the prefix, as the split comes after the joining.
    StringArray rows;
    rows.Split(whole, "\r\n");
    for (const std::string& row : rows) {
        lines->Add(row);
    }
}

void BoardRenderer::BuildSideTexts()
{
    // Without this the lines of the previous position would stay above the new ones.
    lines->Clear();
    const BoardDisplaySettings& s = Settings();
    if (s.showSceneTexts) {
        AddSideText("", scene->firstText, "");
    }
    if (s.showExplanations) {
        AddPositionEvaluation();
        AddSideText("※", scene->GetPosition().note.text, "");
        AddLastMoveTexts();
    }
    if (s.showSceneTexts) {
        AddSideText("", scene->lastText, "");
    }
}

void BoardRenderer::AddPositionEvaluation()
{
    const Position& position = scene->GetPosition();
    const EvalList& list = scene->labels->positionEvaluations;
    int code = position.note.evaluation;
    // The default stands in only when the position has no code, the setting asks for it and there
    // are no candidates. A code that stays 0 is still looked up, and `AddSideText` drops it if the
    // item has no text. Negative codes, a negative default included, write nothing.
    if (code == 0 && Settings().defaultPositionEvaluation &&
        position.points.CountCandidates() == 0) {
        code = list.defaultCode;
    }
    if (code < 0) {
        return;
    }
    const EvalItem& item = list.ItemByCode(code);
    AddSideText("■", item.label, Settings().showLabelComments ? item.alternative : "");
}

void BoardRenderer::AddLastMoveTexts()
{
    const CellAnnotation& note = scene->GetPosition().lastMoveCell.annotation;
    const EvalList& moves = scene->labels->moveEvaluations;
    const int code = note.a.code;
    // The label line is left out for these two codes, but the move's own text below is still
    // written.
    if (code != 0 && code != kNeutralCode) {
        const EvalItem& item = moves.ItemByCode(code);
        AddSideText("★", item.label, Settings().showLabelComments ? item.alternative : "");
    }
    AddSideText("☆", note.a.text, "");
    if (code == kLadderCode) {
        AddFollowUps("ｼﾁｮｳ黒良→", "ｼﾁｮｳ白良→");
    } else if (code == kKoCode) {
        AddFollowUps("コウ黒強→", "コウ白強→");
    }
}

void BoardRenderer::AddFollowUps(const std::string& blackPrefix, const std::string& whitePrefix)
{
    const CellAnnotation& note = scene->GetPosition().lastMoveCell.annotation;
    const EvalList& moves = scene->labels->moveEvaluations;
    const TextLabel* labels[2] = {&note.b, &note.c};
    const std::string* prefixes[2] = {&blackPrefix, &whitePrefix};
    // The arrays run in step: black's prefix goes with the first label, white's with the second. A
    // label without a positive code is passed over. The alternative text is written here whatever
    // `showLabelComments` says.
    for (int i = 0; i < 2; ++i) {
        if (labels[i]->code > 0) {
            const EvalItem& item = moves.ItemByCode(labels[i]->code);
            AddSideText(*prefixes[i], item.label, item.alternative + " " + labels[i]->text);
        }
    }
}

int BoardRenderer::SideTextPlacement() const
{
    const BoardDisplaySettings& s = Settings();
    if (s.explanationPlacement != BoardDisplaySettings::kPlaceAutomatic) {
        return s.explanationPlacement;
    }
    const Position& position = scene->GetPosition();
    // The side depends on where the move is seen, not on where it was recorded, so the point is
    // turned first.
    const Move shown = s.TransformPoint(position.lastMove, position.size.x, true);
    const int row = shown.IsBoardPoint() ? shown.y : 1;
    // The text goes to the half away from the last move. On 19 lines the limit is 10: shown rows 1
    // to 10 put it at the bottom, 11 to 19 at the top. A move that is no board point counts as row
    // 1.
    return row <= position.size.y / 2 + 1 ? BoardDisplaySettings::kPlaceBottom
                                          : BoardDisplaySettings::kPlaceTop;
}

void BoardRenderer::DrawSideTexts()
{
    const int k = lines->GetCount();
    if (k == 0) {
        return;
    }
    CellPainter area = target.Inset(kSideTextInset, kSideTextInset);
    if (Settings().showCoordinates) {
        const int w = Settings().coordinateWidth;
        area.rect.DeflateEdges(w, 0, w, 0);
    }
    // Whole rows only: a height of 310 gives 10.
    const int n = area.rect.Height() / kSideTextRowHeight;
    if (n < 1) {
        return;  // no room for a single line
    }
    const bool top = SideTextPlacement() == BoardDisplaySettings::kPlaceTop;
    for (int i = 1; i <= k; ++i) {
        // Rows and lines count from 1. At the bottom the last line lands on row n: 3 lines in 10
        // rows take rows 8, 9 and 10.
        const int row = top ? i : i - k + n;
        DrawSideTextRow(area.GridCell(n, 1, row, 1), (*lines)[i]);
    }
}

void BoardRenderer::DrawSideTextRow(const CellPainter& row, const std::string& line)
{
    const BoardDisplaySettings& s = Settings();
    std::string text = s.userOrientation.RewriteDirectionWords(line);
    DirectionWords::ToKanji(text);
    Color white;
    white.Set(255, 255, 255);
    // A copy, because the tint shortens it by a pixel to leave a strip between rows, while the
    // text is placed in the full row.
    CellPainter lightened = row;
    if (s.explanationTint) {
        lightened.rect.bottom -= 1;
        lightened.Tint(white, 0.5);
    } else {
        lightened.DiagonalDots(white, 4);
    }
    const BoardTextStyle style = BoardTextStyle::LeftAligned(13, 26, s.explanationColour);
    CellPainter(row).DrawTextWith(text, style.font, style.placement);
}
