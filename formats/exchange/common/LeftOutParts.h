#pragma once

#include "foundation/text/StringArray.h"
#include "model/record/GameRecord.h"

// The parts of a record that an exchange file has no place for, named for the export's error
// list one line per kind, with how many of them the record holds ("参考図1件は書き出せません"),
// so that whoever hands the file on knows what it does not carry.
class LeftOutParts {
public:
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
