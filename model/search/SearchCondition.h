#pragma once

#include <memory>
#include <string>
#include <utility>

#include "foundation/containers/OneBasedList.h"
#include "foundation/values/DateRange.h"
#include "model/rules/BoardSize.h"
#include "model/rules/ByteBoard.h"
#include "model/rules/IntBoard.h"
#include "model/search/OpeningSignatureCache.h"
#include "model/search/PatternScanner.h"

struct GameRecord;

// The record filter of the database list and of the opening search: up to seven tests on a
// record (event, players, date, keyword, handicap, board size, board pattern), all of which
// must pass while the condition is on. Kept as a keyed text with the view state of a file.
//
// The pattern test needs PreparePatterns after the pattern, its area or the board size change.
// It first asks each record's opening signature (built on the record's first search, kept in
// memory beside it and shared by copies of the condition) and replays only the records that
// the signature leaves open.
class SearchCondition {
public:
    static constexpr int kEitherColour = 0;
    static constexpr int kBlackOnly = 1;
    static constexpr int kWhiteOnly = 2;
    static constexpr int kAnyResult = 0;
    static constexpr int kWinsOnly = 1;
    static constexpr int kLossesOnly = 2;
    static constexpr int kStickyNoteList = 1;

    bool conditionOn = false;               // "a"
    int listMode = 0;                       // "b": 1 = the sticky-note list; kept by Reset
    bool eventTest = false;                 // "c"
    std::string eventText;                  // "d"
    bool firstPlayerTest = false;           // "e"
    std::string firstPlayerName;            // "f"
    bool secondPlayerTest = false;          // "g"
    std::string secondPlayerName;           // "h"
    bool exactPlayerNames = false;          // "i"
    int firstPlayerColour = kEitherColour;  // "j"
    int firstPlayerResult = kAnyResult;     // "k"
    bool dateTest = false;                  // "l"
    bool dateIsRange = false;               // "m": false = the one day dates.from
    DateRange dates;                        // "n"
    bool keywordTest = false;               // "o"
    std::string keyword;                    // "p"
    bool exactKeyword = false;              // "q"
    bool handicapTest = false;              // "r"
    int fewestHandicapStones = 2;           // "s"
    int mostHandicapStones = 9;             // "t"
    bool boardSizeTest = false;             // "u"
    BoardSize boardSize;                    // "v": also the size of the pattern area
    bool patternTest = false;               // "w"
    IntBoard pattern = EmptyPattern();      // "x": 1 black, 2 white
    bool exactPattern = false;              // "y": the dialog's choice, not read by the tests
    bool oneOrientationOnly = true;         // "z"
    ByteBoard patternArea;                  // "A": non-zero = the pattern prescribes the point
    int moveLimit = 40;                     // "B"

    // The pattern and its area under symmetry s (1..8), made by PreparePatterns.
    IntBoardList patternImages;
    OneBasedList<ByteBoard> areaImages;

    // Every field to its reset value; the list mode stays.
    void Reset();
    std::string ToString() const;
    // An empty text resets; otherwise every field from its key, missing keys as defaults.
    void FromString(const std::string& text);

    // Returns 8, the number of images made. Also lets go of the signatures of records that the
    // searches since the previous call did not meet.
    int PreparePatterns();
    bool Matches(const GameRecord& record);

    // Exact: equal bytes; otherwise the search text occurs in the record text.
    static bool TextMatch(const std::string& recordText, const std::string& searchText, bool exact);
    // 1 when black may match and matches, else 2 when white may match and matches, else 0.
    static int MatchPlayerSide(const GameRecord& record, const std::string& name, bool mayBeBlack,
                               bool mayBeWhite, bool exact);

    // Each test passes when its flag is off.
    bool MatchEvent(const GameRecord& record) const;
    bool MatchPlayers(const GameRecord& record) const;
    bool MatchDate(const GameRecord& record) const;
    bool MatchFreeText(const GameRecord& record) const;
    bool MatchHandicap(const GameRecord& record) const;
    bool MatchBoardSize(const GameRecord& record) const;
    bool MatchPattern(const GameRecord& record);
    // The straightforward replay of the record with the rules board under image s alone.
    bool MatchPatternAt(const GameRecord& record, int s) const;
    // The pattern test with the one-replay scanner alone, no signature asked (the benchmark's
    // reference); false when the prepared images no longer fit the fields.
    bool MatchPatternByReplay(const GameRecord& record);

    // The signatures built so far (none before the first pattern search, unless given).
    const OpeningSignatureCache* Signatures() const { return signatures_.get(); }
    // Searches with the signatures of the collection about to be searched (the ones made as it
    // was read), shared with it; nullptr: with signatures of its own, made on the first search.
    void UseSignatures(std::shared_ptr<OpeningSignatureCache> signatures)
    {
        signatures_ = std::move(signatures);
    }

private:
    static IntBoard EmptyPattern();
    bool MatchFirstPlayer(const GameRecord& record) const;
    bool MatchSecondPlayer(const GameRecord& record) const;
    bool ScannerFits() const;
    // Settles the record from its signature where it can, else replays it.
    bool MatchBySignature(const GameRecord& record);

    PatternScanner scanner_;
    std::shared_ptr<OpeningSignatureCache> signatures_;
};

// The complete object that owners keep: the condition with its prepared images.
using SearchConditionHolder = SearchCondition;
