#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class TaggedFields;

// One problem-game configuration: which records are asked and how, how a click is judged, and
// how the result is scored, timed and recorded. Flags hold 0 or 1.
//
// A new configuration has empty texts and every other field 0; `SetDefaults` gives the
// defaults of a game and leaves the texts and `problemCount` alone.
struct GameSettings {
    std::string buttonText;           // a: the user configuration's button caption
    std::string description;          // b: its tooltip
    std::string title;                // c: the game dialog's caption
    std::string fileKey;              // d: key in the names of the game's ranking file and logs
    uint8_t useGameRecords = 0;       // e: the problems are the game records (data kind 9)
    uint8_t reviewWrongAnswers = 0;   // x: the problems are those of the wrong-answer list
    int problemCount = 0;             // f: lowered by the game to the number available
    uint8_t randomOrder = 0;          // g
    uint8_t showRecordInfo = 0;       // h: the record's title, event, players (else the kind)
    uint8_t showStones = 0;           // i: 0 plays blindfold
    uint8_t mainLineAnswer = 0;       // y: only the main line's next move is correct
    int32_t penaltySeconds = 0;       // j: added for each problem not solved
    int allowedWrong = 0;             // k: wrong answers that end the game; 0 or less: none do
    int movesAsked = 0;               // l: the player's own moves that make up one problem
    uint8_t computerReplies = 0;      // m
    uint8_t scoreByCorrectCount = 0;  // o
    uint8_t scoreByCorrectMoves = 0;  // u: wins over o when both are set
    uint8_t useTime = 0;              // p
    uint8_t showAccuracy = 0;         // q
    uint8_t showCorrectCount = 0;     // r: the score shown as a distance
    std::string completedComment;     // s
    std::string notCompletedComment;  // t
    uint8_t recordRanking = 0;        // w: ranking file, ranking dialog, result files
    uint8_t recordAllResults = 0;     // z: every result goes to the "_Rec.txt" log
    uint8_t writeProblemLog = 0;      // n: every game goes to the "_Lsit.txt" log
    uint8_t keepWrongAnswers = 0;     // v

    bool operator==(const GameSettings&) const = default;

    void SetDefaults();
    // Writes every field by its key (write), or reads them all (an absent key gives an empty
    // text, 0 or a clear flag).
    void Exchange(TaggedFields& fields, bool write);
    std::string ToText() const;
    // A blank text only sets the defaults; any other text is read field by field.
    void FromText(std::string_view text);

    // A file key that may stand in a file name as it is: no "/" and no leading ".".
    static bool IsSafeFileKey(std::string_view key);
};
