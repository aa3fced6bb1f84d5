// The pattern test of SearchCondition: the images of the pattern under the eight symmetries
// and the replay of a record's opening against them.

#include <algorithm>

#include "model/record/GameRecord.h"
#include "model/rules/Orientation.h"
#include "model/rules/RulesBoard.h"
#include "model/rules/StoneColor.h"
#include "model/rules/TurnOrder.h"
#include "model/search/SearchCondition.h"

namespace {

constexpr int kSymmetries = 8;

// What the pattern image says of one board after a move: it fails for good, some point still
// waits for a stone, or every point of the area holds what the image prescribes.
enum class Comparison { Fails, Open, Matches };

Comparison Compare(const IntBoard& board, const IntBoard& image, const ByteBoard& area,
                   const BoardSize& size)
{
    bool open = false;
    for (int x = 1; x <= size.x; ++x) {
        for (int y = 1; y <= size.y; ++y) {
            if (!area.IsSet(x, y)) {
                continue;
            }
            int wanted = image.ValueAt(x, y);
            int there = board.ValueAt(x, y);
            if (there == 0) {
                open = open || wanted != 0;
            } else if (StoneColor::IsStone(there) && wanted != there) {
                return Comparison::Fails;
            }
        }
    }
    return open ? Comparison::Open : Comparison::Matches;
}

}  // namespace

int SearchCondition::PreparePatterns()
{
    if (boardSize.x < 3 || boardSize.x > 19) {
        boardSize.Reset();
    }
    int n = boardSize.x;
    patternImages.Clear();
    areaImages.Clear();
    for (int s = 1; s <= kSymmetries; ++s) {
        Orientation orientation;
        orientation.symmetry = s;
        IntBoard image;
        image.Clear();
        image.TransformFrom(pattern, orientation, n);
        patternImages.Add(image);
        ByteBoard area;
        area.Fill(0);
        area.TransformFrom(patternArea, orientation, n);
        areaImages.Add(area);
    }
    scanner_.Prepare(patternImages, areaImages, boardSize, oneOrientationOnly ? 1 : kSymmetries);
    if (signatures_ != nullptr) {
        signatures_->Trim();
    }
    return kSymmetries;
}

bool SearchCondition::ScannerFits() const
{
    int symmetries = oneOrientationOnly ? 1 : kSymmetries;
    return scanner_.IsPrepared() && scanner_.PreparedSize() == boardSize &&
           scanner_.PreparedSymmetries() == symmetries;
}

bool SearchCondition::MatchPattern(const GameRecord& record)
{
    if (!patternTest) {
        return true;
    }
    // The one-replay scanner holds what the last PreparePatterns saw; when the fields have
    // changed since, the images are compared one by one as they stand.
    if (ScannerFits()) {
        if (!OpeningSignatureCache::Serves(record)) {
            return MatchPatternByReplay(record);
        }
        if (scanner_.UsesSignatures()) {
            return MatchBySignature(record);
        }
        int limit = std::min(record.mainLine.Count(), moveLimit);
        return limit >= 0 &&
               scanner_.MayMatch(record.game.rules.setup.black, record.mainLine, limit,
                                 record.game.rules.firstPlayer) &&
               MatchPatternByReplay(record);
    }
    int symmetries = oneOrientationOnly ? 1 : kSymmetries;
    for (int s = 1; s <= symmetries; ++s) {
        if (MatchPatternAt(record, s)) {
            return true;
        }
    }
    return false;
}

bool SearchCondition::MatchPatternByReplay(const GameRecord& record)
{
    if (!ScannerFits()) {
        return false;
    }
    const RulesInfo& rules = record.game.rules;
    return scanner_.Matches(rules.boardSize, rules.setup, rules.firstPlayer, record.mainLine,
                            moveLimit);
}

// A signature is trusted only while the record's move list keeps the stamp it was made from,
// and its board and first player are the same; otherwise it is built again from the record as
// it stands.
bool SearchCondition::MatchBySignature(const GameRecord& record)
{
    int limit = std::min(record.mainLine.Count(), moveLimit);
    if (limit < 0) {
        return false;
    }
    if (signatures_ == nullptr) {
        signatures_ = std::make_shared<OpeningSignatureCache>();
    }
    const RulesInfo& rules = record.game.rules;
    const OpeningSignature& signature = signatures_->Signature(record, scanner_.Board());
    if (signature.SetupUnlisted()) {
        return MatchPatternByReplay(record);
    }
    PatternScanner::Pending pending;
    PatternScanner::Verdict verdict = scanner_.Decide(signature, limit, &pending);
    if (verdict.result == PatternScanner::Verdict::kUndecided) {
        return scanner_.MayMatchAfter(signature, pending, record.mainLine, limit,
                                      rules.firstPlayer) &&
               MatchPatternByReplay(record);
    }
    return verdict.result == PatternScanner::Verdict::kMatches;
}

bool SearchCondition::MatchPatternAt(const GameRecord& record, int s) const
{
    const IntBoard& image = patternImages[s];
    const ByteBoard& area = areaImages[s];
    const RulesInfo& rules = record.game.rules;
    RulesBoard board;
    board.board.Clear();
    board.size = rules.boardSize;
    board.board.FromSetupStones(rules.setup);
    TurnOrder turns;
    turns.Init(rules.firstPlayer);
    int limit = std::min(record.mainLine.Count(), moveLimit);
    if (!rules.setup.white.IsEmpty()) {
        limit = 0;
    }
    for (int g = 0; g <= limit; ++g) {
        if (g > 0) {
            board.Play(record.mainLine.MoveAt(g), turns.ColourAt(g));
        }
        if (boardSize.x < 1) {
            return true;
        }
        Comparison result = Compare(board.board, image, area, boardSize);
        if (result != Comparison::Open) {
            return result == Comparison::Matches;
        }
    }
    return false;
}
