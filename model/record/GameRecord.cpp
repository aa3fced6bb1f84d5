/*
 * Answers questions about one record's tree, turns the record into tagged text and back, and keeps
 * the line it was read from. Lookups work on integer keys: a main-line key leads to the main line
 * and its annotations, a node key to the variation list, and a node's stored parent key links the
 * two. Load notes where the moves stood, KeepReadLine uses that offset to store the line without
 * them, and CopyReadLine joins them back in. NodeChildren gathers the keys following a position
 * and filters them.
 */
#include "model/record/GameRecord.h"

#include <algorithm>

#include "foundation/text/StrUtil.h"
#include "foundation/text/TaggedFields.h"
#include "model/info/DataKind.h"
#include "model/info/FieldViews.h"
#include "model/record/VariationNodeNumber.h"

// A collection holds its records by value, so each byte of a record is paid once per record of
// the largest collections (100 KB a byte at 100,000 records): the parts most records leave
// empty are rare parts, texts and lists, one pointer each.
static_assert(sizeof(GameRecord) <= 672);

namespace {

constexpr int kMaxRootSteps = 500;

// The last main-line key that has a position: a main line longer than 1000 moves keeps its
// further moves, but they address no position.
int LastMainLinePosition(const GameRecord& record)
{
    // With 1200 moves this gives 1000, so position 1000 gets no main-line child: key 1001 would
    // already mean the first variation node.
    return std::min(record.MainLineCount(), kLastMainLineKey);
}

}  // namespace

void GameRecord::Clear()
{
    RecordInfo::Clear();
    mainLine = MoveList();
    variations.Clear();
    annotations.Clear();
    diagrams.Clear();
}

void GameRecord::ChildKeys(IntArray& keys, int key) const
{
    variations.Children(keys, key);
    // A node key is above 1000 and so fails this test, which leaves a node with only other nodes
    // as children.
    if (key >= 0 && key < LastMainLinePosition(*this)) {
        keys.Add(key + 1);
    }
}

void GameRecord::CandidateMoves(CandidateRowList& rows, int key) const
{
    if (key >= 0 && key < LastMainLinePosition(*this)) {
        rows.Add(CandidateRow{mainLine.MoveAt(key + 1), key + 1});
    }
    for (int i = 1; i <= variations.GetCount(); ++i) {
        if (variations[i].key == key) {
            rows.Add(CandidateRow{variations[i].move, VariationNodeNumber(i)});
        }
    }
}

const VariationNode* GameRecord::NodeForKey(int key) const
{
    if (IsNodeKey(key)) {
        return &variations[NodeIndexOfKey(key)];
    }
    int index = annotations.FindByKey(key);
    return index == 0 ? nullptr : &annotations[index];
}

VariationNode* GameRecord::NodeForKey(int key)
{
    // Without as_const the call would pick this same overload and recurse forever; the cast is
    // sound because the record itself is not const here.
    return const_cast<VariationNode*>(std::as_const(*this).NodeForKey(key));
}

int GameRecord::BranchRootMove(int key) const
{
    // The step limit ends the walk on a cycle of parents. The main-line test opens each step, so a
    // chain of 499 nodes still resolves and one of 500 gives 0. Example: key 1003 with parent
    // 1001, whose parent is 12, returns 12 in the third step.
    for (int step = 0; step < kMaxRootSteps; ++step) {
        if (!IsNodeKey(key)) {
            return key;
        }
        int index = NodeIndexOfKey(key);
        if (index > variations.GetCount()) {
            return 0;
        }
        key = variations[index].key;
    }
    return 0;
}

int GameRecord::FindComment(const std::string& text, int startKey) const
{
    auto contains = [&text](const VariationNode& node) {
        return StrUtil::Find(node.comment, text) != 0;
    };
    if (IsNodeKey(startKey)) {
        for (int i = std::max(NodeIndexOfKey(startKey), 1); i <= variations.GetCount(); ++i) {
            if (contains(variations[i])) {
                return VariationNodeNumber(i);
            }
        }
    } else {
        // Annotations are in ascending key order, so the first hit is the nearest one at or after
        // the start.
        for (const VariationNode& node : annotations.Items()) {
            if (node.key >= startKey && contains(node)) {
                return node.key;
            }
        }
    }
    // Both kinds of start key continue here with a full pass, annotations before nodes. A
    // main-line start therefore wraps round to earlier annotations before it looks at any node.
    for (const VariationNode& node : annotations.Items()) {
        if (contains(node)) {
            return node.key;
        }
    }
    for (int i = 1; i <= variations.GetCount(); ++i) {
        if (contains(variations[i])) {
            return VariationNodeNumber(i);
        }
    }
    return 0;
}

int GameRecord::AnnotationCount() const
{
    return variations.GetCount() + annotations.GetCount() + diagrams.GetCount();
}

bool GameRecord::IsPlayableProblem() const
{
    if (mainLine.Count() == 0 && variations.IsEmpty()) {
        return false;
    }
    return DataKind::IsProblem(header.dataKind) || game.rules.setup.white.Count() > 0;
}

// InsertMove asks this before shifting keys up by one. Annotations, nodes and diagrams count too,
// since they can hold keys past the last move: with 998 moves and an annotation at 1000, a shift
// would turn that key into 1001, a node key.
int GameRecord::HighestMainLineKey() const
{
    int highest = mainLine.Count();
    for (const VariationNode& node : annotations.Items()) {
        highest = std::max(highest, node.key);
    }
    for (const VariationNode& node : variations.Items()) {
        if (!IsNodeKey(node.key)) {
            highest = std::max(highest, node.key);
        }
    }
    for (const ReferenceDiagram& diagram : diagrams.Items()) {
        if (!IsNodeKey(diagram.anchor)) {
            highest = std::max(highest, diagram.anchor);
        }
    }
    return highest;
}

std::string GameRecord::Save() const
{
    TaggedFields writer;
    writer.PutString('c', header.Save());
    writer.PutString('j', game.Save());
    writer.PutString('q', problem.Save());
    writer.PutString('b', classification.Save());
    writer.PutString('t', mainLine.Text());
    writer.PutString('h', variations.Save());
    writer.PutString('k', annotations.Save());
    writer.PutString('s', diagrams.Save());
    return writer.TakeBuffer();
}

void GameRecord::Load(std::string_view text)
{
    const FieldViews fields(text, "cjqbthks");
    header.Load(fields.View('c'));
    game.Load(fields.View('j'));
    problem.Load(fields.View('q'));
    classification.Load(fields.View('b'));
    const std::string_view moves = fields.View('t');
    mainLine.SetText(std::string(moves));
    // The subtraction needs the view to point into text itself. An empty view gets the marker
    // instead, as its pointer need not lie there.
    loadedMovesAt_ = moves.empty() ? kNoMoves : static_cast<uint32_t>(moves.data() - text.data());
    variations.Load(fields.View('h'));
    annotations.Load(fields.View('k'));
    diagrams.Load(fields.View('s'));
}

void GameRecord::KeepReadLine(std::string_view line)
{
    // The arena ends with this call, while lineBytes_ keeps shared ownership of the block that
    // lineData_ points into.
    ByteArena own(line.size());
    KeepReadLine(own, line);
}

void GameRecord::KeepReadLine(ByteArena& arena, std::string_view line)
{
    // The offset and the main line must both still come from the Load of this record, so call this
    // right after it. An escaped line usually differs at that offset and is then kept whole.
    const size_t at = loadedMovesAt_;
    const std::string_view moves = mainLine.Text();
    // The cut is made only where the line holds exactly the moves read, so joining them back
    // gives the same bytes whatever form the line has.
    const bool cut = at != kNoMoves && !moves.empty() && at + moves.size() <= line.size() &&
                     line.substr(at, moves.size()) == moves;
    const std::string_view kept =
        cut ? arena.Append(line.substr(0, at), line.substr(at + moves.size()), lineBytes_)
            : arena.Append(line, std::string_view(), lineBytes_);
    lineData_ = kept.data();
    lineLength_ = static_cast<uint32_t>(kept.size());
    cutAt_ = cut ? static_cast<uint32_t>(at) : 0;
    cutLength_ = cut ? static_cast<uint32_t>(moves.size()) : 0;
}

// The pointer and lengths are reset together with the block, because lineData_ must not outlive
// the bytes it points to.
void GameRecord::ForgetReadLine()
{
    lineBytes_.reset();
    lineData_ = nullptr;
    lineLength_ = 0;
    cutAt_ = 0;
    cutLength_ = 0;
}

bool GameRecord::CopyReadLine(std::string& out) const
{
    out.clear();
    const std::string_view line(lineData_, lineLength_);
    if (cutLength_ == 0) {
        out.assign(line);
    } else if (mainLine.Text().size() == cutLength_) {
        out.reserve(line.size() + cutLength_);
        out.append(line.substr(0, cutAt_));
        out += mainLine.Text();
        // cutAt_ is an offset into the shortened line, so the tail begins exactly where the head
        // ended. For "ab" + "MOVES" + "cd" the kept text is "abcd" with cutAt_ 2 and cutLength_ 5.
        // If the main line's text has another length, neither branch runs and the result is false.
        out.append(line.substr(cutAt_));
    }
    return !out.empty();
}

std::string GameRecord::ReadLine() const
{
    std::string line;
    CopyReadLine(line);
    return line;
}

// The keys are a snapshot while NodeAt reads the live record, so collect again after an edit that
// renumbers keys.
void NodeChildren::Collect(int key)
{
    keys_.Clear();
    record_->ChildKeys(keys_, key);
}

bool NodeChildren::HasMainLineChild() const
{
    for (int i = 1; i <= keys_.GetCount(); ++i) {
        if (!IsNodeKey(keys_[i])) {
            return true;
        }
    }
    return false;
}

bool NodeChildren::HasBoardMove() const
{
    for (int i = 1; i <= keys_.GetCount(); ++i) {
        // A main-line child without an annotation gives nullptr here and does not count as a board
        // move.
        const VariationNode* node = NodeAt(i);
        if (node != nullptr && !node->move.IsSpecial()) {
            return true;
        }
    }
    return false;
}

void NodeChildren::KeepSpecialMoves()
{
    // Running from the end keeps the indexes still to be visited valid after a removal.
    for (int i = keys_.GetCount(); i >= 1; --i) {
        const VariationNode* node = NodeAt(i);
        if (node != nullptr && !node->move.IsSpecial()) {
            keys_.RemoveAt(i);
        }
    }
}
