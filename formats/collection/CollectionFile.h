#pragma once

#include <string>
#include <string_view>

#include "formats/collection/CollectionHeader.h"
#include "foundation/containers/IntArray.h"

class ByteArena;
class Collection;
struct GameRecord;

// Reads and writes a whole collection file (".ki5"): Shift-JIS, CR LF line ends, the header
// line, then one line per record, each plain (the tilde-escaped tagged text of the record) or
// enciphered (">" + the RecordCipher field + the ciphertext of the escaped text).
//
// A record keeps the very line it was read from (its read line), so a record that nobody
// modified is written back byte for byte. The encipher flag of a save decides the form of
// every record line: a kept line already in that form is copied as it is, one in the other
// form is enciphered or deciphered. An enciphered line that cannot be deciphered is copied
// as it is in either case, and its record reads as empty.
//
// Points at a header and a collection it does not own; lives for one save or one open.
class CollectionFile {
public:
    std::string path;
    CollectionHeader* header = nullptr;
    Collection* collection = nullptr;
    bool encipher = false;
    // After Read: the enciphered lines that could not be deciphered.
    int undecipherableLines = 0;
    // After Read: the records whose board size was out of range; they read as 19 x 19 (their
    // lines are kept, so a save writes them back as they were).
    int damagedBoardSizes = 0;
    // After Read: the positions of the records whose text did not read to its end (a damaged
    // field, in the record or in a record nested in it); each holds what read before the
    // damage, and its line is kept, so a save writes it back as it was.
    IntArray cutRecords;

    // Writes the collection as a new version of the file, which replaces the old one only when
    // all of it was written. False, the old file unchanged, on failure, with the system's error
    // number of the call that failed in `error` when given (ReplacingFile::Error).
    bool Write(int* error = nullptr);
    // Empties the collection and fills it and the header from the file. A missing file gives
    // no records and leaves the header alone: true. False when the file exists but cannot be
    // read; the collection is then empty.
    bool Read();

    // The line the save writes for the record (without its line end).
    static std::string RecordLine(const GameRecord& record, bool encipher);

private:
    static const std::string& LineOf(const GameRecord& record, bool encipher,
                                     std::string& converted);
    // Turns one line of the file (without its line end) into the next record, which keeps
    // the line in the blocks of `lines`.
    GameRecord& AddRecord(std::string_view line, int position, ByteArena& lines);

    // The text of an escaped line, unescaped: kept from line to line.
    std::string unescaped_;
};
