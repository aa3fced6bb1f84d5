#pragma once

#include <string>

#include "formats/exchange/common/ExportRepairs.h"
#include "foundation/text/StringArray.h"
#include "model/record/GameRecord.h"

// Writes one record as an SGF file: the game information, the setup stones and the main line
// with the comments of its moves. The start position's comment, the variations, the reference
// diagrams, the evaluations, the marks, a problem's statement and level and the parts of the
// game information without a property here (the title, the last day...) are not written. Every
// value ends at its "]": a text is written in whole characters, and a move off the board or a
// special move other than the pass as the pass (see ExportRepairs).
class SgfWriter {
public:
    // Writes the file as a new version that replaces an existing one only when all of it was
    // written; false when it could not be written, with the system's error number of the call
    // that failed in `error` when given. `changed`, when given, gets the lines that name what
    // was written otherwise than the record holds it.
    static bool Write(const std::string& path, const GameRecord& record,
                      StringArray* changed = nullptr, int* error = nullptr);
    // The bytes Write puts in the file, and (when given) the lines of what was changed.
    static std::string Text(const GameRecord& record, StringArray* changed = nullptr);
    // What the file leaves out of the record, one line for each kind, for the export's error
    // list; empty when the file holds the whole record.
    static StringArray LeftOut(const GameRecord& record);
    // The text with "]" and "\" escaped by "\" (single-byte characters only, so a trail byte
    // of a double-byte character is never touched).
    static std::string EscapeText(const std::string& text);
    // The HA value: the stone count when the setup the file holds (the stones on the board)
    // is exactly the standard handicap of a 19 x 19 board on which white moves first; empty
    // otherwise.
    static std::string HandicapText(const GameRecord& record);
    // The colour the file shows playing first: its first move's, or White's where PL says it
    // (a record without a move); 0 when it shows none (Black, without a move).
    static int FirstColourShown(const GameRecord& record);

private:
    static void AppendInfo(std::string& out, const GameRecord& record, ExportRepairs& repairs);
    static void AppendSetup(std::string& out, const GameRecord& record, ExportRepairs& repairs);
    static void AppendMoves(std::string& out, const GameRecord& record, ExportRepairs& repairs);
};
