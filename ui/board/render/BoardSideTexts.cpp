#include "ui/board/render/BoardSideTexts.h"

#include "ui/board/render/BoardScene.h"

namespace {

// Labels of the last move that carry follow-up evaluations for both sides.
constexpr int kLadderCode = 220;
constexpr int kKoCode = 230;
// A last-move label that names no evaluation of its own.
constexpr int kNeutralCode = 80;

}  // namespace

void BoardSideTexts::Add(StringArray& lines, const std::string& prefix, const std::string& text,
                         const std::string& more)
{
    if (text.empty() && more.empty()) {
        return;
    }
    const std::string whole = prefix + text + more;
    if (whole.find("\r\n") == std::string::npos) {
        lines.Add(whole);
        return;
    }
    StringArray rows;
    rows.Split(whole, "\r\n");
    for (const std::string& row : rows) {
        lines.Add(row);
    }
}

void BoardSideTexts::Build(const BoardScene& scene, StringArray& lines)
{
    lines.Clear();
    const BoardDisplaySettings& s = scene.Settings();
    if (s.showSceneTexts) {
        Add(lines, "", scene.firstText, "");
    }
    if (s.showExplanations) {
        AddPositionEvaluation(scene, lines);
        // The position's comment: the viewer models put the comment of the node shown there.
        Add(lines, "※", scene.GetPosition().note.comment, "");
        AddLastMoveTexts(scene, lines);
    }
    if (s.showSceneTexts) {
        Add(lines, "", scene.lastText, "");
    }
}

void BoardSideTexts::AddPositionEvaluation(const BoardScene& scene, StringArray& lines)
{
    const BoardDisplaySettings& s = scene.Settings();
    const Position& position = scene.GetPosition();
    const EvalList& list = scene.labels->positionEvaluations;
    int code = position.note.evaluation;
    if (code == 0 && s.defaultPositionEvaluation && position.points.CountCandidates() == 0) {
        code = list.defaultCode;
    }
    if (code < 0) {
        return;
    }
    const EvalItem& item = list.ItemByCode(code);
    Add(lines, "■", item.label, s.showLabelComments ? item.alternative : "");
}

void BoardSideTexts::AddLastMoveTexts(const BoardScene& scene, StringArray& lines)
{
    const CellAnnotation& note = scene.GetPosition().lastMoveCell.annotation;
    const EvalList& moves = scene.labels->moveEvaluations;
    const int code = note.a.code;
    if (code != 0 && code != kNeutralCode) {
        const EvalItem& item = moves.ItemByCode(code);
        Add(lines, "★", item.label, scene.Settings().showLabelComments ? item.alternative : "");
    }
    Add(lines, "☆", note.a.text, "");
    if (code == kLadderCode) {
        AddFollowUps(scene, lines, "ｼﾁｮｳ黒良→", "ｼﾁｮｳ白良→");
    } else if (code == kKoCode) {
        AddFollowUps(scene, lines, "コウ黒強→", "コウ白強→");
    }
}

void BoardSideTexts::AddFollowUps(const BoardScene& scene, StringArray& lines,
                                  const std::string& blackPrefix, const std::string& whitePrefix)
{
    const CellAnnotation& note = scene.GetPosition().lastMoveCell.annotation;
    const EvalList& moves = scene.labels->moveEvaluations;
    const TextLabel* labels[2] = {&note.b, &note.c};
    const std::string* prefixes[2] = {&blackPrefix, &whitePrefix};
    for (int i = 0; i < 2; ++i) {
        if (labels[i]->code > 0) {
            const EvalItem& item = moves.ItemByCode(labels[i]->code);
            Add(lines, *prefixes[i], item.label, item.alternative + " " + labels[i]->text);
        }
    }
}

std::string BoardSideTexts::WithLinesLeftOut(const std::string& line, int leftOut)
{
    return line + "…（あと" + std::to_string(leftOut) + "行）";
}

int BoardSideTexts::PreferredPlacement(const BoardScene& scene)
{
    const BoardDisplaySettings& s = scene.Settings();
    if (s.explanationPlacement != BoardDisplaySettings::kPlaceAutomatic) {
        return s.explanationPlacement;
    }
    const Position& position = scene.GetPosition();
    const Move shown = s.TransformPoint(position.lastMove, position.size.x, true);
    const int row = shown.IsBoardPoint() ? shown.y : 1;
    return row <= position.size.y / 2 + 1 ? BoardDisplaySettings::kPlaceBottom
                                          : BoardDisplaySettings::kPlaceTop;
}
