/*
 * Flattens a graph of linked positions into a tree of nodes, with an explicit stack instead of
 * recursion. Run opens the reader, resets the results of the last run and pushes position 1;
 * ConvertNode then pops one link at a time, adds a node for its position and pushes that
 * position's candidates, which carry the new node's key as their parent. The visited table keeps a
 * position from being expanded twice, so cycles end. Damage is collected in lists that DamageText
 * words after the run.
 */
#include "formats/exchange/joseki/JosekiImporter.h"

#include <algorithm>
#include <vector>

#include "formats/exchange/common/ExchangeFile.h"
#include "foundation/text/StrUtil.h"
#include "model/rules/EvalCode.h"

namespace {

constexpr int kJosekiKind = 62;

}  // namespace

bool JosekiImporter::Run()
{
    if (target == nullptr) {
        return false;
    }
    errorLines.Clear();
    stack_.Clear();
    visited_.clear();
    damaged = false;
    unreadPositions.Clear();
    cutPositions.Clear();
    cutHeaderRecords.Clear();
    refusal = Refusal::None;
    const bool opened = reader_.Open(path);
    if (!opened) {
        // Run goes on after a failed open: the closed reader reports 0 positions, so the walk is
        // skipped while the record still gets its file name, title and kind.
        RefuseUnopened();
    }
    cutHeaderRecords = reader_.ReadHeader(*target);
    for (int record : cutHeaderRecords) {
        Error(0, "見出しの記録 " + StrUtil::FromInt(record) + " の途中が壊れています");
        damaged = true;
    }
    count_ = std::max(reader_.PositionCount(), 0);

    target->Clear();
    target->header.sourceFile = ExchangeFile::FileName(path);
    target->game.title = ExchangeFile::ShownTitle(path);
    target->header.dataKind = kJosekiKind;
    // Without the check of opened, the 0 positions of a closed reader would overwrite the refusal
    // RefuseUnopened has set.
    if (opened && count_ < 1) {
        Error(0, "局面がありません");
        refusal = Refusal::NoPositions;
    }
    bool started = false;
    if (count_ >= 1) {
        Position start;
        started = reader_.ReadPosition(start, 1);
        // Position 1 is read here for its setup stones and to decide whether the walk can start;
        // ConvertNode reads it again for its node.
        if (started) {
            target->game.rules.setup.MergeText(start.points.SetupStonesText());
            JosekiStackEntry first;
            first.target = 1;
            stack_.Push(first);
        } else {
            Error(1, WithReason("局面を読めません"));
            refusal = Refusal::Unreadable;
        }
    }
    while (!stack_.IsEmpty()) {
        ConvertNode();
    }
    reader_.Close();
    return started;
}

void JosekiImporter::ConvertNode()
{
    const JosekiStackEntry entry = stack_.Pop();
    const int n = entry.target;
    if (n < 1 || n > count_) {
        Error(entry.source,
              n == 0 ? "リンク先がありません" : "リンク先" + StrUtil::FromInt(n) + "がありません");
        AddLeaf(entry);
        return;
    }
    // A second link to a converted position adds nothing, not even a leaf for its move. Positions
    // that could not be read are not in the table, so another link to one tries the read again and
    // adds another leaf.
    if (visited_.count(n) > 0) {
        Error(n, "同一局面反復");
        return;
    }
    Position position;
    if (!reader_.ReadPosition(position, n)) {
        // A position whose data is cut: the move that leads to it is known and kept, what the
        // position held is not made up.
        Error(n, WithReason("局面を読めません"));
        damaged = true;
        unreadPositions.Add(n);
        AddLeaf(entry);
        return;
    }
    if (reader_.LastPositionDamaged()) {
        Error(n, "局面の記録の途中が壊れています（読めたところまで取り込みました）");
        damaged = true;
        cutPositions.Add(n);
    }
    const int key = AddNode(entry, position);
    visited_[n] = key;
    PushCandidates(position, n, key);
}

// The key returned is what children store as their parent: 0 for the start annotation, 1000 plus
// the 1-based index for a variation, so the third variation has key 1003.
int JosekiImporter::AddNode(const JosekiStackEntry& entry, const Position& position)
{
    VariationNode node;
    node.key = entry.parentKey;
    node.move = entry.move;
    node.moveEvaluation = EvalCode::ToFiveStepMoveCode(entry.evaluationCode);
    node.positionEvaluation = position.note.evaluation;
    node.comment = entry.text.empty() ? position.note.comment
                                      : "★" + entry.text + "\r\n" + position.note.comment;
    for (int i = 1; i <= position.points.CountMarks(); ++i) {
        const Move point = position.points.NthMark(i);
        node.marks.SetMark(point, position.points.CellAt(point).mark);
    }
    if (entry.target == 1) {
        target->annotations.Add(node);
        return 0;
    }
    target->variations.Add(node);
    return 1000 + target->variations.GetCount();
}

// The stack is last-in first-out, so of candidates 1, 2 and 3 the third is converted first, with
// all that hangs below it, before the second is popped.
void JosekiImporter::PushCandidates(const Position& position, int number, int key)
{
    const PointTable& points = position.points;
    const int count = points.CountCandidates();
    for (int i = 1; i <= count; ++i) {
        const Move move = points.NthCandidate(i);
        const CellAnnotation& annotation = points.CellAt(move).annotation;
        JosekiStackEntry entry;
        entry.target = annotation.link.target;
        entry.parentKey = key;
        entry.move = move;
        entry.evaluationCode = annotation.a.code;
        entry.text = annotation.a.text;
        entry.source = number;
        if (annotation.link.IsRotated()) {
            // The rotation is only reported; the link is still pushed and followed like the
            // others.
            Error(number, "回転リンク");
        }
        stack_.Push(entry);
    }
}

void JosekiImporter::AddLeaf(const JosekiStackEntry& entry)
{
    // Source 0 marks the entry Run pushes for position 1, which no candidate move leads to, so
    // there is no move to keep.
    if (entry.source < 1) {
        return;
    }
    JosekiStackEntry leaf = entry;
    // A target other than 1 makes AddNode store the leaf as a variation, not as the start
    // annotation.
    leaf.target = -1;
    AddNode(leaf, Position());
}

std::string JosekiImporter::DamageText() const
{
    auto numbers = [](const IntArray& list) {
        return StrUtil::NumberList(std::vector<int>(list.begin(), list.end()));
    };
    std::string text;
    auto add = [&text](const std::string& line) {
        text += (text.empty() ? "" : StrUtil::NewLine()) + line;
    };
    if (!cutHeaderRecords.IsEmpty()) {
        add("見出しの記録 " + numbers(cutHeaderRecords) + " の途中が壊れています");
    }
    if (!cutPositions.IsEmpty()) {
        add("局面 " + numbers(cutPositions) +
            " の記録の途中が壊れています。読めたところまで取り込みました");
    }
    if (!unreadPositions.IsEmpty()) {
        add("局面 " + numbers(unreadPositions) + " を読めません。そこへ進む手だけを取り込みました");
    }
    return text;
}

// Must run before the reader is closed or reopened, as the fault and the error text belong to the
// last open.
void JosekiImporter::RefuseUnopened()
{
    const Kd6File::OpenFault fault = reader_.OpenFault();
    if (fault == Kd6File::OpenFault::DamagedHeader || fault == Kd6File::OpenFault::CutIndex) {
        // The file opened and is a joseki container, but nothing of it can be trusted; the
        // reason names the part that is damaged.
        Error(0, reader_.LastError());
        refusal = Refusal::Unreadable;
    } else {
        Error(0, WithReason("ファイルを開けません"));
        refusal = Refusal::NotOpened;
    }
}

std::string JosekiImporter::WithReason(const std::string& message) const
{
    const std::string& reason = reader_.LastError();
    return reason.empty() ? message : message + "（" + reason + "）";
}

// Number 0 stands for the file as a whole or for its header records, which belong to no position.
void JosekiImporter::Error(int number, const std::string& message)
{
    errorLines.Add(StrUtil::FromInt(number) + ":" + message);
}
