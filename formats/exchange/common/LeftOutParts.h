#pragma once

#include "foundation/text/StringArray.h"
#include "model/record/GameRecord.h"

// The parts of a record that an exchange file has no place for, named for the export's error
// list one line per kind, with how many of them the record holds ("参考図1件は書き出せません"),
// so that whoever hands the file on knows what it does not carry.
class LeftOutParts {
public:
    // What a file holds of the game information beside what every exchange file holds (the
    // first day's date, the event's name and subtitle, the place, both players' names and
    // ranks, the board, the setup, the komi, the main time and the note), for the record at
    // hand.
    struct InfoPlaces {
        bool dateRemarks = false;  // the remarks on the dates
        bool recorderName = false;
        // The time settings in words (thinking periods, byo-yomi, the remark) and the time each
        // side used.
        bool timeTexts = false;
        bool firstPlayer = false;
        bool winner = false;  // the winner, with the manner and margin
        bool resultRemarks = false;
    };

    // Names, in one line ("タイトル、終了日は書き出せません"), every field of the game
    // information that holds something the file has no place for, as the game-information
    // dialog labels it, in the order of the record. Nothing when the file holds all of it.
    static void AddInfoFields(StringArray& lines, const GameInfo& game, const InfoPlaces& places);
    // What neither the SGF nor the IGD file holds: the reference diagrams, the evaluations, the
    // marks and the problem's statement and level. Nothing for a record without them.
    // `firstColour` is the colour the file shows moving first (0 when it shows none): a statement
    // that says only that (黒先, 白先, without a note) is held by the file and not named.
    static void AddShared(StringArray& lines, const GameRecord& record, int firstColour);
    // "<what><count>件は書き出せません"; nothing for a count of 0.
    static void AddCount(StringArray& lines, const char* what, int count);

    // The positions of the main line and the variations that carry an evaluation.
    static int EvaluationCount(const GameRecord& record);
    // The marks on the positions of the main line and the variations.
    static int MarkCount(const GameRecord& record);
};
