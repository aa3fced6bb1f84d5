#include <algorithm>
#include <unordered_map>
#include <vector>

#include "model/record/GameRecord.h"
#include "model/record/NodeChildIndex.h"
#include "model/record/VariationNodeNumber.h"
#include "model/rules/EvalCode.h"

// The best result of a position combines the best results of its children; a final position
// gives its own position evaluation. The walks here keep their own stacks, so a chain of
// thousands of nodes costs no call depth, and they visit every position once, so a damaged tree
// (a node that is its own parent, a cycle of parents) ends the walk: a position met a second
// time counts as one that cannot be evaluated.
namespace {

constexpr int kNormalMove = VariationNode::kNormalMove;

class TreeWalk {
public:
    explicit TreeWalk(const GameRecord& record)
        : record_(record),
          children_(record.variations),
          lastMainLine_(std::min(record.MainLineCount(), kLastMainLineKey))
    {
    }

    // The child keys in the record's order: the nodes in list order, then the main line.
    std::vector<int> ChildrenOf(int key) const
    {
        std::vector<int> keys;
        for (int index : children_.ChildrenOf(key)) {
            keys.push_back(VariationNodeNumber(index));
        }
        if (key >= 0 && key < lastMainLine_) {
            keys.push_back(key + 1);
        }
        return keys;
    }

    int PositionEvaluation(int key) const
    {
        const VariationNode* node = record_.NodeForKey(key);
        return node == nullptr ? 0 : node->positionEvaluation;
    }

    int MoveEvaluation(int key) const
    {
        const VariationNode* node = record_.NodeForKey(key);
        return node == nullptr ? kNormalMove : node->moveEvaluation;
    }

    // The best result of every position below the key (the key included), each with the side
    // to move there.
    std::unordered_map<int, int> BestResults(int key, bool blackToMove) const;

private:
    const GameRecord& record_;
    NodeChildIndex children_;
    int lastMainLine_;
};

struct Frame {
    int key;
    bool blackToMove;
    std::vector<int> children;
    size_t next = 0;
    int running = 0;
    bool failed = false;
};

std::unordered_map<int, int> TreeWalk::BestResults(int key, bool blackToMove) const
{
    const int kind = record_.DataKind();
    // A child's result joins its parent's running value; one unknown result makes the parent's
    // result unknown.
    auto fold = [kind](Frame& parent, int value) {
        if (value == 0) {
            parent.failed = true;
        } else if (!parent.failed) {
            parent.running = EvalMinMax::Combine(kind, parent.blackToMove, parent.running, value);
        }
    };
    std::unordered_map<int, int> results{{key, 0}};
    std::vector<Frame> stack;
    stack.push_back(Frame{key, blackToMove, ChildrenOf(key)});
    while (!stack.empty()) {
        Frame& top = stack.back();
        if (top.next < top.children.size()) {
            int child = top.children[top.next++];
            if (!results.emplace(child, 0).second) {
                top.failed = true;  // met twice: the tree is damaged
                continue;
            }
            bool childBlack = !top.blackToMove;
            stack.push_back(Frame{child, childBlack, ChildrenOf(child)});
            continue;
        }
        int value =
            top.children.empty() ? PositionEvaluation(top.key) : (top.failed ? 0 : top.running);
        results[top.key] = value;
        stack.pop_back();
        if (!stack.empty()) {
            fold(stack.back(), value);
        }
    }
    return results;
}

// Class of a move evaluation: the good moves (1..3) form one class, the doubtful and bad ones
// stay apart, and no evaluation is class 0.
int EvaluationClass(int evaluation)
{
    if (evaluation < 1) {
        return 0;
    }
    return evaluation <= 3 ? 1 : evaluation;
}

bool CandidatesAgree(const TreeWalk& walk, const std::unordered_map<int, int>& results, int kind,
                     int key, bool blackToMove)
{
    struct Candidate {
        int value;
        int evaluation;
    };
    std::vector<Candidate> candidates;
    for (int child : walk.ChildrenOf(key)) {
        auto found = results.find(child);
        int value = found == results.end() ? 0 : found->second;
        int evaluation = walk.MoveEvaluation(child);
        if (value == 0 || evaluation == 0) {
            return false;
        }
        candidates.push_back(Candidate{value, evaluation});
    }
    for (const Candidate& c : candidates) {
        for (const Candidate& d : candidates) {
            if (c.evaluation <= kNormalMove && d.evaluation >= c.evaluation &&
                EvalMinMax::Combine(kind, blackToMove, c.value, d.value) != c.value) {
                return false;
            }
            if (d.value == c.value &&
                EvaluationClass(c.evaluation) != EvaluationClass(d.evaluation)) {
                return false;
            }
        }
    }
    return true;
}

// A position met a second time while the results were gathered sits on a damaged cycle; the
// sides to move of the first meeting hold.
std::unordered_map<int, bool> SidesToMove(const TreeWalk& walk, int key, bool blackToMove)
{
    std::unordered_map<int, bool> sides;
    std::vector<int> pending{key};
    sides[key] = blackToMove;
    while (!pending.empty()) {
        int current = pending.back();
        pending.pop_back();
        for (int child : walk.ChildrenOf(current)) {
            if (sides.emplace(child, !sides[current]).second) {
                pending.push_back(child);
            }
        }
    }
    return sides;
}

}  // namespace

int GameRecord::BestResult(int key, bool blackToMove) const
{
    TreeWalk walk(*this);
    return walk.BestResults(key, blackToMove)[key];
}

bool GameRecord::CheckCandidates(int key, bool blackToMove) const
{
    TreeWalk walk(*this);
    std::unordered_map<int, int> results = walk.BestResults(key, blackToMove);
    return CandidatesAgree(walk, results, DataKind(), key, blackToMove);
}

int GameRecord::FindEvaluationError(int key, bool blackToMove) const
{
    TreeWalk walk(*this);
    std::unordered_map<int, int> results = walk.BestResults(key, blackToMove);
    std::unordered_map<int, bool> sides = SidesToMove(walk, key, blackToMove);
    // Depth first, pre-order: children are pushed in reverse so the first is checked first.
    std::unordered_map<int, bool> checked;
    std::vector<int> pending{key};
    while (!pending.empty()) {
        int current = pending.back();
        pending.pop_back();
        if (!checked.emplace(current, true).second) {
            continue;
        }
        if (!CandidatesAgree(walk, results, DataKind(), current, sides[current])) {
            return current;
        }
        std::vector<int> children = walk.ChildrenOf(current);
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            pending.push_back(*it);
        }
    }
    return -1;
}
