#pragma once

#include <string>
#include <string_view>

#include "foundation/files/kinds/TextFile.h"

// The header of a fixed-width record container: five numbers in fixed-width lines.
struct Kd6Header {
    std::string signature = "kd6";
    int lineWidth = 25;    // W: bytes of a header line, CR LF included
    int headerLines = 10;  // N
    int entryWidth = 25;   // R: bytes of an index entry line, CR LF included
    int count = 0;         // C: records 1..C

    // Byte offset of index entry i.
    long EntryOffset(int i) const;
    // Byte offset just past entry C.
    long IndexEnd() const;
};

// One index entry: "1 0000000275 0000700007" (used, position, length, capacity).
struct Kd6IndexEntry {
    bool used = false;
    long position = 0;  // byte offset of the record's data line
    int length = 0;     // bytes of the data line, CR LF included, padding excluded
    int capacity = 0;   // bytes reserved for the line, padding and CR LF included

    std::string Format() const;
    // False (the fields as far as they read) when the text is not an entry of that form.
    bool Parse(std::string_view text);
};

// A text file used as a table of numbered records: a header, an index of fixed-width entries
// and one data line per record ("n,0" and the tilde-escaped text), readable, appendable and
// rewritable by number without rewriting the file. Records are numbered 1..C without gaps.
//
// Everything read from the file is checked before it is used; each problem found leaves a
// message in GetLastError. The header is judged by its own lines and the file's length alone:
// Open fails when its fields do not read as a container's, when its header lines take in index
// entries, or when the file is too short for its index (both as the header gives it and as its
// index lines bear it out). A damaged entry, wherever it stands, costs its own record: Read
// yields the empty text for it, and the others read as before.
//
// A record is read only from a data line that is its own: one that ends where its entry says
// (after its length, only the padding's spaces and a line end up to its capacity) and whose
// number is the record's. A record whose entry names another line, whether another record's,
// part of one or one that a byte put in or taken out has shifted, is named as damaged: no
// record is ever read as another's.
//
// A header whose widths the file's lines do not bear out (its header lines do not end where the
// line width and the header lines say, or its index lines are not entry-width lines) opens for
// reading: the records are read through the entry width the index lines bear out, where they
// bear one out, else through the header's, and every change is refused with that reason, for a
// write through the wrong widths would land across lines.
//
// A write never lands on the data line that an entry of another record points at, whatever
// the lines hold: a change that would is refused before anything is written, and every refusal
// leaves its reason in GetLastError. The bytes land exactly where the change plans them (the
// file is written as bytes, every line end spelled out), and each write is handed to the system
// and checked as it is made: a change that could not be written says so itself. The container
// is changed in place; a caller that must not lose the old file on a failed write works on a
// copy (as the ranking files do).
//
// A change reads the index a block at a time and the lines after it only as far as it walks
// them, so its memory never follows the record count the header claims. A header that claims
// more records than the file can hold (each needs its index line and at least a line end) is
// refused for changes, before the index is read; its records that read still read.
class Kd6File {
public:
    // Why the last Open failed: the file could not be opened at all, it is no container (its
    // first header line is not "kd6"), it is one whose header is damaged (its fields do not
    // read, or its header lines take in index entries), or one whose header is whole but whose
    // index the file ends inside.
    enum class OpenFault { None, NotOpened, NotKd6, DamagedHeader, CutIndex };

    bool scramble = false;  // never set: new records are written in the plain form

    explicit Kd6File(std::string path = std::string());
    // Closes the file, writing the header when records were added or changed.
    ~Kd6File();
    Kd6File(const Kd6File&) = delete;
    Kd6File& operator=(const Kd6File&) = delete;

    void SetDefaults();
    void SetPath(const std::string& path);
    // Makes a new container of count empty index lines (and count empty records with the fill
    // flag), then closes it. Nothing happens for a blank path. False when it could not be made.
    bool Create(int count, bool fill);
    // Opens the container for reading and writing, or for reading only (a file the user may
    // not change can still be read).
    bool Open(bool writable = true);
    // Writes the header when something changed, then closes; false when a write failed.
    bool Close();
    bool IsOpen() const { return file_.IsOpen(); }
    int GetCount() const { return header_.count; }
    const Kd6Header& GetHeader() const { return header_; }
    // The text of record n; empty when n is outside 1..C or the record cannot be read.
    std::string Read(int n);
    // The same, false (with the reason in GetLastError) when the record cannot be read: n
    // outside 1..C, a damaged entry, a data line past the file's end, not a data line, or not
    // record n's own.
    bool TryRead(int n, std::string& text);
    // Adds record C + 1 and writes the new count in the header; false (the file as it was)
    // when the index cannot grow without moving or overwriting a line it cannot account for,
    // when the new lines would land where an entry points past the file's end, when the header
    // claims more records than the file can hold, or when the file would grow past the
    // positions an entry can name. False too when a write failed: the count then stays as it
    // was, and nothing more is written to the file.
    bool Append(const std::string& text);
    // Stores the text as record n: 0 appends, beyond C appends empty records up to n, one by
    // one (a refused append stops them; those appended before it stay, whole). False (nothing
    // written) when record n's entry is damaged, for instance when its line would land on the
    // header, the index or another record's data; false too when a write failed.
    bool Write(int n, const std::string& text);
    const std::string& GetLastError() const { return lastError_; }
    // The system's error number of the first write or move of the file that failed since it was
    // opened, kept after Close; 0 when none did.
    int Error() const { return file_.Error(); }
    OpenFault GetOpenFault() const { return openFault_; }

    // Internal steps, public for the tests of the file layout.
    bool WriteHeader();
    bool ReadHeader();
    bool WriteEntry(int i, const Kd6IndexEntry& entry);
    bool ReadEntry(int i, Kd6IndexEntry& entry);
    std::string EncodeRecord(const std::string& text, int n) const;
    // False when the line is not a readable data line: no "n," and key length, a scrambled
    // payload, or a line end inside it (the escape leaves none, so one there is damage).
    bool DecodeRecord(const std::string& line, std::string& text);

private:
    struct WalkedLine;
    struct Growth;

    bool Fail(const std::string& message);
    bool CanWrite();
    bool WriteBlankLines(int count);
    bool WriteCount(int count);
    bool CheckEntry(int i, const Kd6IndexEntry& entry, long fileLength);
    bool ReadOwnLine(int n, const Kd6IndexEntry& entry, std::string& line);
    Kd6Header IndexAsRead() const;
    bool HeaderHoldsNoEntry(const Kd6Header& read);
    bool LinesBearOutWidths();
    bool IndexLinesBearOut(long width);
    int LinesEntryWidth();
    bool EndsLineAt(long end);
    bool IndexIsCut(const Kd6Header& read);
    template <typename Visit>
    bool ForEachEntry(Visit visit);
    std::string LineEndBefore(long end);
    bool PlanGrowth(Growth& growth);
    bool WalkFileLines(Growth& growth);
    bool ReadClaims(Growth& growth);
    bool MakeIndexRoom(Growth& growth);
    bool WalkMovedLines(Growth& growth);
    bool TakeLine(Growth& growth, const WalkedLine& line);
    bool IsFreeLine(int number);
    void LayFreeLine(Growth& growth);
    bool CommitGrowth(const Growth& growth, const Kd6IndexEntry& entry);
    bool WriteFreeLine(long start, long to, long width);
    bool Rewrite(int n, const std::string& text);
    bool MoveToEnd(int n, const Kd6IndexEntry& old, int pastEnd, const std::string& line);

    TextFile file_;
    Kd6Header header_;
    bool dirty_ = false;
    std::string lastError_;
    OpenFault openFault_ = OpenFault::None;
    // Why every change is refused, when the file's lines do not bear out the header's widths.
    std::string widthFault_;
    // The entry width of the index lines, where they bear out another than the header gives;
    // records are then read through it (0: through the header's).
    int linesEntryWidth_ = 0;
};
