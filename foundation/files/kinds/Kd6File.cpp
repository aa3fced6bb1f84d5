#include "foundation/files/kinds/Kd6File.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <utility>
#include <vector>

#include "foundation/text/StrUtil.h"
#include "platform/text/TextCodec.h"

namespace {

constexpr int kEntryText = 23;  // characters of an index entry before its line end
// The header's fields are read from lines of this width, the one every writer uses.
constexpr int kLineWidth = 25;
// The header lines every writer makes: any past them are blank.
constexpr int kWriterHeaderLines = 10;
// The first index lines, compared with the header's entry width: enough of them that one line
// broken by a bad byte is told from a width that the lines contradict.
constexpr long kWitnessLines = 8;
// No writer makes index lines wider than 25 bytes. An entry width far beyond that would have
// every append walk, move and write that many bytes for one entry.
constexpr int kMaxEntryWidth = 4096;
// An entry holds a line's position as an int: no line may start past it.
constexpr long kMaxOffset = INT_MAX;
// The bytes read or written at a time while walking the index or a long line.
constexpr long kBlock = 64 * 1024;
// The longest line an entry can describe: its length has five digits.
constexpr int kMaxLine = 99999;
const std::string kCrLf = "\r\n";
const std::string kPositionError = "位置エラーcx!=fp index拡大失敗";
const std::string kLengthError = "位置エラーcl!=sd index拡大失敗";
const std::string kNotWritten = "ファイルに書き込めません";
const std::string kNotRead = "ファイルを読めません";
const std::string kTooLarge = "ファイルが大きすぎます";
const std::string kWidthFault = "kd6ファイルの行の幅がヘッダーと合っていません";

std::string PastEndMessage(int record)
{
    return "索引 " + StrUtil::FromInt(record) + " がファイルの終わりより先を指しています";
}

// Byte i of a free line `width` bytes long: spaces, then its line end.
char FreeLineByte(long i, long width)
{
    return i == width - 1 ? '\n' : i == width - 2 ? '\r' : ' ';
}

// A header field: one decimal number, right-aligned or not, and nothing else but white space
// (a line end in the padding moves no digit). A stray byte among the spaces, a NUL or a second
// number makes the field say nothing: reading only its first number would take a damaged count
// for a true one.
bool ParseHeaderField(std::string_view field, int& value)
{
    size_t from = 0;
    size_t to = field.size();
    while (from < to && StrUtil::IsAsciiSpace(static_cast<unsigned char>(field[from]))) {
        ++from;
    }
    while (to > from && StrUtil::IsAsciiSpace(static_cast<unsigned char>(field[to - 1]))) {
        --to;
    }
    const size_t digits = from < to && field[from] == '-' ? from + 1 : from;
    if (digits == to) {
        return false;
    }
    for (size_t i = digits; i < to; ++i) {
        if (field[i] < '0' || field[i] > '9') {
            return false;
        }
    }
    value = StrUtil::ToInt(field.substr(from, to - from));
    return true;
}

bool IsDigitRun(std::string_view text, size_t from, size_t count)
{
    for (size_t i = from; i < from + count; ++i) {
        if (i >= text.size() || text[i] < '0' || text[i] > '9') {
            return false;
        }
    }
    return true;
}

// Whether a window read as an index line (its one line end its last byte) is one: an entry,
// "1 0000000275 0000700007", then spaces up to its CR LF. One bad byte breaks one line alone,
// so one byte may be off that form; a free line (spaces) or the end of a data line is far off
// it, and cannot bear out the width it happens to end at.
bool HasEntryForm(std::string_view line)
{
    int off = line.size() < kEntryText + 2 || line[line.size() - 2] != '\r' ? 1 : 0;
    for (size_t i = 0; i + 2 < line.size() && off < 2; ++i) {
        const char c = line[i];
        const bool digit = c >= '0' && c <= '9';
        if (i == 0) {
            off += c == '0' || c == '1' ? 0 : 1;
        } else if (i == 1 || i == 12 || i >= kEntryText) {
            off += c == ' ' ? 0 : 1;
        } else {
            off += digit ? 0 : 1;
        }
    }
    return off < 2;
}

// A lone CR or LF would become a line end on disk and move every later byte of the line, so
// each one is made a CR LF, which the one-line escape then keeps inside the line.
std::string WithPairedLineEnds(const std::string& text)
{
    std::string paired;
    paired.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            paired += "\r\n";
            ++i;
        } else if (c == '\r' || c == '\n') {
            paired += "\r\n";
        } else {
            paired += c;
        }
    }
    return paired;
}

// Whether `freed` bytes after the index make room for one more entry of `width` bytes. The
// first entry takes the free line that creation left, which has its width exactly; a later one
// leaves after it a free line of at least a line end.
bool IsEnoughRoom(long freed, long width, bool first)
{
    return freed >= width + 2 || (first && freed == width);
}

// An entry that parses claims the bytes of its record's data line, at least the byte it points
// at, whatever those bytes hold.
long ClaimEnd(const Kd6IndexEntry& entry)
{
    return entry.position + std::max(entry.length - 2, 1);
}

// The bytes of a record's data line with its padding and line end, up to its capacity: a record
// reads only while they are as its entry says, so a rewrite of another record leaves them all.
long LineEnd(const Kd6IndexEntry& entry)
{
    return std::max(entry.position + entry.capacity, ClaimEnd(entry));
}

// The number a line's text starts with, read as StrUtil::ToInt reads the whole text, from the
// bytes of the text fed to it in order: leading white space is skipped and only the bytes that
// a number can take are kept.
class LeadingNumber {
public:
    void Feed(std::string_view bytes)
    {
        for (char c : bytes) {
            if (head_.empty() && StrUtil::IsAsciiSpace(static_cast<unsigned char>(c))) {
                continue;
            }
            if (head_.size() >= kKept) {
                return;
            }
            head_ += c;
        }
    }
    int Value() const { return StrUtil::ToInt(head_); }

private:
    // A sign and more digits than any long holds: a longer run reads the same, at the limit.
    static constexpr size_t kKept = 40;
    std::string head_;
};

}  // namespace

// A line after the index as a growth walks it: the bytes [start, stop), its text ending at
// textEnd (its line end after it), the number its text starts with, and the first record whose
// entry claims it (0: none), with that entry and whether another entry claims it too.
struct Kd6File::WalkedLine {
    long start = 0;
    long stop = 0;
    long textEnd = 0;
    int number = 0;
    int claimant = 0;
    bool shared = false;
    Kd6IndexEntry claim;
};

// One more index entry, planned in memory: nothing is written until the plan is whole. The
// plan holds only the lines it walks and the bytes it adds, never the index or the data.
struct Kd6File::Growth {
    bool first = false;  // the index is empty: its entry takes the free line creation left
    long base = 0;       // where data starts: the end of the index before it grows
    long end = 0;        // the file's length
    std::vector<WalkedLine> lines;  // the lines of the file the walk passes, in order
    int pastEnd = 0;                // the first record whose claim reaches past the end
    // The bytes added at the end: the line end that an unterminated last line lacks, then the
    // lines that move, then the new record's line.
    std::string tail;
    long freed = 0;  // bytes from base on that become one free line
    std::vector<std::pair<int, Kd6IndexEntry>> moved;  // records that move, their new entries

    bool Enough(long width) const { return IsEnoughRoom(freed, width, first); }
};

long Kd6Header::EntryOffset(int i) const
{
    return static_cast<long>(headerLines) * lineWidth + static_cast<long>(i - 1) * entryWidth;
}

long Kd6Header::IndexEnd() const
{
    return static_cast<long>(count) * entryWidth + static_cast<long>(headerLines) * lineWidth;
}

std::string Kd6IndexEntry::Format() const
{
    return std::string(used ? "1" : "0") + " " +
           StrUtil::FromIntWidth(static_cast<int>(position), 10, true) + " " +
           StrUtil::FromIntWidth(length, 5, true) + StrUtil::FromIntWidth(capacity, 5, true);
}

bool Kd6IndexEntry::Parse(std::string_view text)
{
    used = StrUtil::CharAt(text, 1) != '0';
    position = StrUtil::ParseIntField(text, 3, 10);
    length = StrUtil::ParseIntField(text, 14, 5);
    capacity = StrUtil::ParseIntField(text, 19, 5);
    return text.size() >= kEntryText && IsDigitRun(text, 2, 10) && IsDigitRun(text, 13, 10);
}

Kd6File::Kd6File(std::string path) : file_(std::move(path)) {}

Kd6File::~Kd6File()
{
    // A header left unwritten would hide the records added since the file was opened.
    Close();
}

void Kd6File::SetDefaults()
{
    header_ = Kd6Header();
    dirty_ = false;
    widthFault_.clear();
    linesEntryWidth_ = 0;
}

void Kd6File::SetPath(const std::string& path)
{
    Close();
    file_.path = path;
}

bool Kd6File::Fail(const std::string& message)
{
    lastError_ = message;
    return false;
}

// A file whose earlier write failed may hold part of that change: nothing more is written.
// Every record needs its index line and a data line of at least its line end: a header that
// claims more records than that is damaged, and a change would walk its index in time that
// follows the claim rather than the file.
bool Kd6File::CanWrite()
{
    if (!file_.IsOpen()) {
        return Fail("ファイルが開いていません");
    }
    if (file_.HasFailed()) {
        return Fail(kNotWritten);
    }
    if (!widthFault_.empty()) {
        return Fail(widthFault_);
    }
    if (header_.IndexEnd() + 2L * header_.count > file_.GetLength()) {
        return Fail("kd6ファイルのレコード数がファイルの長さを超えています");
    }
    return true;
}

bool Kd6File::Create(int count, bool fill)
{
    if (StrUtil::IsBlank(file_.path)) {
        return false;
    }
    Close();
    SetDefaults();
    // The new container is built beside the old file and takes its place only when whole.
    const std::string target = file_.path;
    file_.path = target + ".new";
    bool ok = file_.Open(TextFile::modeCreate | TextFile::modeReadWrite | TextFile::modeBinary);
    if (ok) {
        ok = WriteBlankLines(count);
        for (int i = 0; fill && ok && i < count; ++i) {
            ok = Append(std::string());
        }
        ok = WriteHeader() && ok;
        dirty_ = false;
        ok = file_.Close() && ok;
    }
    const std::string made = TextCodec::ToNativePath(file_.path);
    file_.path = target;
    if (ok && std::rename(made.c_str(), TextCodec::ToNativePath(target).c_str()) == 0) {
        return true;
    }
    std::remove(made.c_str());
    SetDefaults();
    return Fail("ファイルを作成できません");
}

// The header lines and count + 1 free index lines of a new container, all spaces.
bool Kd6File::WriteBlankLines(int count)
{
    const long lines = header_.headerLines + std::max(static_cast<long>(count) + 1, 0L);
    std::string block;
    long at = 0;
    for (long i = 0; i < lines; ++i) {
        const int width = i < header_.headerLines ? header_.lineWidth : header_.entryWidth;
        block += StrUtil::Spaces(width - 2) + kCrLf;
        if (static_cast<long>(block.size()) >= kBlock || i + 1 == lines) {
            if (!file_.WriteAt(at, block)) {
                return false;
            }
            at += static_cast<long>(block.size());
            block.clear();
        }
    }
    return true;
}

bool Kd6File::Open(bool writable)
{
    Close();
    lastError_.clear();
    openFault_ = OpenFault::NotOpened;
    // Every line end is written as it is meant, so that each byte lands where the entries say.
    const int mode =
        (writable ? TextFile::modeReadWrite : TextFile::modeRead) | TextFile::modeBinary;
    if (StrUtil::IsBlank(file_.path) || !file_.Open(mode)) {
        return false;
    }
    if (!ReadHeader()) {
        file_.Close();
        SetDefaults();
        return false;
    }
    openFault_ = OpenFault::None;
    dirty_ = false;
    return true;
}

bool Kd6File::Close()
{
    if (!file_.IsOpen()) {
        return true;
    }
    if (dirty_) {
        WriteHeader();
        dirty_ = false;
    }
    return file_.Close();
}

bool Kd6File::WriteHeader()
{
    const Kd6Header& h = header_;
    const int width = h.lineWidth - 2;
    return file_.WriteAt(0, h.signature) &&
           file_.WriteAt(h.lineWidth, StrUtil::FromIntWidth(h.lineWidth, width)) &&
           file_.WriteAt(2L * h.lineWidth, StrUtil::FromIntWidth(h.headerLines, width)) &&
           file_.WriteAt(3L * h.lineWidth, StrUtil::FromIntWidth(h.entryWidth, width)) &&
           WriteCount(h.count);
}

bool Kd6File::WriteCount(int count)
{
    const int w = header_.lineWidth;
    return file_.WriteAt(4L * w, StrUtil::FromIntWidth(count, w - 2));
}

bool Kd6File::ReadHeader()
{
    SetDefaults();
    const int w = header_.lineWidth;
    std::string signature = file_.ReadAt(0, w - 2);
    StrUtil::Trim(signature);
    if (signature != "kd6") {
        openFault_ = OpenFault::NotKd6;
        return Fail("kd6ファイルではありません");
    }
    Kd6Header read;
    auto field = [&](int line, int& value) {
        return ParseHeaderField(file_.ReadAt(static_cast<long>(line) * w, w - 2), value);
    };
    const bool fieldsRead = field(1, read.lineWidth) && field(2, read.headerLines) &&
                            field(3, read.entryWidth) && field(4, read.count);
    // The fields were read from lines of 25 bytes: a header that gives its lines another width
    // disagrees with where its own fields lie, and would be written back across them. The other
    // fields must fit their lines, an entry must hold its 23 characters and the whole index
    // must lie inside the file. The size of the index is computed only when every field has
    // passed (none negative): two products of such ints, each below 2^62, sum within 64 bits,
    // which two products of fields near the int's lower limit would not.
    const bool fieldsFit = fieldsRead && read.lineWidth == kLineWidth && read.headerLines >= 5 &&
                           read.entryWidth >= kEntryText + 2 && read.entryWidth <= kMaxEntryWidth &&
                           read.count >= 0;
    const long length = file_.GetLength();
    if (fieldsFit && read.EntryOffset(1) <= length && HeaderHoldsNoEntry(read)) {
        header_ = read;
        if (read.IndexEnd() <= length && LinesBearOutWidths()) {
            return true;
        }
        // The records are read through the entry width the index lines bear out, where they
        // bear one out: through it, an index that the header's width would run past the end
        // of the file may lie inside it.
        linesEntryWidth_ = LinesEntryWidth();
        if (read.IndexEnd() <= length || linesEntryWidth_ != 0) {
            widthFault_ = kWidthFault;
            return true;
        }
        SetDefaults();
    }
    if (fieldsFit && read.IndexEnd() > length && IndexIsCut(read)) {
        openFault_ = OpenFault::CutIndex;
        return Fail("kd6ファイルの索引が途中で切れています");
    }
    openFault_ = OpenFault::DamagedHeader;
    return Fail("kd6ファイルのヘッダーが壊れています");
}

// A header of more lines than a writer makes has blank lines past the tenth, never an index
// entry: a header-line count that a damaged digit raised ("11" for "10") would have every
// record read the entry of the next and every write land on another record's line. The lines
// are read a block at a time; they lie inside the file.
bool Kd6File::HeaderHoldsNoEntry(const Kd6Header& read)
{
    const long width = read.lineWidth;
    const long end = read.EntryOffset(1);
    const long perBlock = std::max(kBlock / width, 1L);
    for (long at = kWriterHeaderLines * width; at < end;) {
        const long lines = std::min(perBlock, (end - at) / width);
        const std::string bytes = file_.ReadAt(at, static_cast<int>(lines * width));
        if (static_cast<long>(bytes.size()) != lines * width) {
            return false;
        }
        for (long k = 0; k < lines; ++k) {
            Kd6IndexEntry entry;
            if (entry.Parse(
                    std::string_view(bytes).substr(static_cast<size_t>(k * width), kEntryText))) {
                return false;
            }
        }
        at += lines * width;
    }
    return true;
}

// Whether a whole header whose index runs past the end of the file has an index cut short
// rather than a wrong count: every whole index line that the file holds is an entry. (A count
// too large for the file reaches past the index into free or data lines, which are none.) The
// lines are read a block at a time, up to the first that is no entry.
bool Kd6File::IndexIsCut(const Kd6Header& read)
{
    const long width = read.entryWidth;
    const long length = file_.GetLength();
    const long perBlock = std::max(kBlock / width, 1L);
    for (long at = read.EntryOffset(1); at + width <= length;) {
        const long lines = std::min(perBlock, (length - at) / width);
        const std::string bytes = file_.ReadAt(at, static_cast<int>(lines * width));
        if (static_cast<long>(bytes.size()) != lines * width) {
            return false;
        }
        for (long k = 0; k < lines; ++k) {
            const std::string_view line = std::string_view(bytes).substr(
                static_cast<size_t>(k * width), static_cast<size_t>(width));
            Kd6IndexEntry entry;
            if (line.back() != '\n' || !entry.Parse(line.substr(0, kEntryText))) {
                return false;
            }
        }
        at += lines * width;
    }
    return true;
}

// The widths must be those of the file's own lines: the first header line ends where the line
// width says, and so does the header where the line width and the header lines say. The index
// lines are entry-width lines: a width that only a later line end bears out, as 50 over index
// lines of 25, would have every write put an entry across two lines.
//
// Each of the first index lines bears the entry width out (an entry, its one line end its last
// byte), contradicts it (a line end before its last byte, or an entry whose line runs on past
// it), or says nothing (bytes that were never written, or no index line at all: a window that a
// wrong width puts past the index, on a free or data line that happens to end there, must not
// count, or a two-record index read at twice its width and more would pass). One bad byte breaks
// one line alone and costs its record alone, so one line may contradict while another bears the
// width out; a wrong width is contradicted by nearly all of them. Before the first entry, the
// line that creation left need only end where the entry width says; a container that ends
// before that line can only have the standard entry width.
bool Kd6File::LinesBearOutWidths()
{
    const Kd6Header& h = header_;
    const long headerEnd = h.EntryOffset(1);
    if (!EndsLineAt(h.lineWidth) || !EndsLineAt(headerEnd)) {
        return false;
    }
    if (h.count == 0) {
        return headerEnd + h.entryWidth <= file_.GetLength()
                   ? EndsLineAt(headerEnd + h.entryWidth)
                   : h.entryWidth == Kd6Header().entryWidth;
    }
    return IndexLinesBearOut(h.entryWidth);
}

// Whether the first index lines bear the width out, read as lines of that width; the index
// they make lies inside the file, so every line asked for is there.
bool Kd6File::IndexLinesBearOut(long width)
{
    const long lines = std::min(static_cast<long>(header_.count), kWitnessLines);
    const std::string bytes = file_.ReadAt(header_.EntryOffset(1), static_cast<int>(lines * width));
    if (static_cast<long>(bytes.size()) != lines * width) {
        return false;
    }
    int bearing = 0;
    int contradicting = 0;
    for (long k = 0; k < lines; ++k) {
        const std::string_view line = std::string_view(bytes).substr(static_cast<size_t>(k * width),
                                                                     static_cast<size_t>(width));
        const size_t lf = line.find('\n');
        Kd6IndexEntry entry;
        if (lf == line.size() - 1) {
            bearing += HasEntryForm(line) ? 1 : 0;
        } else if (lf != std::string_view::npos || entry.Parse(line.substr(0, kEntryText))) {
            ++contradicting;
        }
    }
    return bearing > 0 && contradicting <= 1;
}

// The entry width that the index lines bear out where they contradict the header's: the length
// that most of the first of them have, when it bears itself out over them as the header's would
// have to and the index it makes lies inside the file. Only a header whose own lines end where
// it says is read so. 0 when the lines bear out no other width: the records are then read
// through the header's, and each whose entry names no line of its own is damaged.
int Kd6File::LinesEntryWidth()
{
    const Kd6Header& h = header_;
    const long start = h.EntryOffset(1);
    const long length = file_.GetLength();
    if (h.count == 0 || !EndsLineAt(h.lineWidth) || !EndsLineAt(start)) {
        return 0;
    }
    const long lines = std::min(static_cast<long>(h.count), kWitnessLines);
    const std::string bytes =
        file_.ReadAt(start, static_cast<int>(std::min(lines * kMaxEntryWidth, length - start)));
    std::vector<long> widths;
    for (size_t from = 0; static_cast<long>(widths.size()) < lines;) {
        const size_t lf = bytes.find('\n', from);
        if (lf == std::string::npos) {
            break;
        }
        widths.push_back(static_cast<long>(lf + 1 - from));
        from = lf + 1;
    }
    long width = 0;
    long most = 0;
    for (long candidate : widths) {
        const long times = std::count(widths.begin(), widths.end(), candidate);
        if (times > most) {
            width = candidate;
            most = times;
        }
    }
    // Both factors are bounded (an int count, a width of at most kMaxEntryWidth): the product
    // fits in 64 bits.
    if (width < kEntryText + 2 || width > kMaxEntryWidth || width == h.entryWidth ||
        start + h.count * width > length || !IndexLinesBearOut(width)) {
        return 0;
    }
    return static_cast<int>(width);
}

// Whether a line of the file ends just before the offset.
bool Kd6File::EndsLineAt(long end)
{
    return end >= 1 && end <= file_.GetLength() && file_.ReadAt(end - 1, 1) == "\n";
}

bool Kd6File::WriteEntry(int i, const Kd6IndexEntry& entry)
{
    std::string text = entry.Format();
    text.resize(static_cast<size_t>(header_.entryWidth - 2), ' ');
    return file_.WriteAt(header_.EntryOffset(i), text + kCrLf);
}

// The header as the index is read: the file's own, with the entry width of the index lines where
// they bear out another. Changes are refused then, so they always go through the header's.
Kd6Header Kd6File::IndexAsRead() const
{
    Kd6Header read = header_;
    if (linesEntryWidth_ != 0) {
        read.entryWidth = linesEntryWidth_;
    }
    return read;
}

bool Kd6File::ReadEntry(int i, Kd6IndexEntry& entry)
{
    entry = Kd6IndexEntry();
    if (!entry.Parse(file_.ReadAt(IndexAsRead().EntryOffset(i), kEntryText))) {
        return Fail("索引 " + StrUtil::FromInt(i) + " が壊れています");
    }
    return true;
}

// Hands visit(record, entry) every entry of the index that parses, in order, reading the index
// a block at a time; false when the file ends inside the index.
template <typename Visit>
bool Kd6File::ForEachEntry(Visit visit)
{
    const long width = header_.entryWidth;
    const long count = header_.count;
    const long perBlock = std::max(kBlock / width, 1L);
    for (long first = 1; first <= count; first += perBlock) {
        const long entries = std::min(perBlock, count - first + 1);
        const std::string bytes = file_.ReadAt(header_.EntryOffset(static_cast<int>(first)),
                                               static_cast<int>(entries * width));
        if (static_cast<long>(bytes.size()) < (entries - 1) * width + kEntryText) {
            return false;
        }
        for (long k = 0; k < entries; ++k) {
            const std::string_view text =
                std::string_view(bytes).substr(static_cast<size_t>(k * width), kEntryText);
            // Most damaged entries fail the digit test, which is cheaper than parsing them.
            Kd6IndexEntry entry;
            if (IsDigitRun(text, 2, 10) && entry.Parse(text)) {
                visit(static_cast<int>(first + k), entry);
            }
        }
    }
    return true;
}

bool Kd6File::CheckEntry(int i, const Kd6IndexEntry& entry, long fileLength)
{
    // A data line lies after the index: an entry pointing into the header or the index would
    // have a write overwrite the entries themselves.
    if (entry.length < 2 || entry.capacity < entry.length ||
        entry.position < IndexAsRead().IndexEnd() || entry.position + entry.capacity > fileLength) {
        return Fail("索引 " + StrUtil::FromInt(i) + " の位置または長さが壊れています");
    }
    return true;
}

std::string Kd6File::EncodeRecord(const std::string& text, int n) const
{
    // The writer never scrambles (the flag is never set), so every record is written plain.
    std::string line = StrUtil::FromInt(n) + ",0" + WithPairedLineEnds(text);
    return StrUtil::EscapeTilde(line) + kCrLf;
}

bool Kd6File::DecodeRecord(const std::string& line, std::string& text)
{
    text.clear();
    int comma = StrUtil::FindNth(line, ',', 1);
    char digit = StrUtil::CharAt(line, comma + 1);
    if (comma == 0 || digit < '0' || digit > '9') {
        return Fail("データ行が壊れています");
    }
    if (digit != '0') {
        // A scrambled record: its cipher is not known here, so it is reported, not guessed.
        return Fail("暗号化されたレコードは読めません");
    }
    if (line.find_first_of("\r\n") != std::string::npos) {
        return Fail("データ行が壊れています");
    }
    text = StrUtil::UnescapeTilde(StrUtil::MidFrom(line, comma + 2));
    return true;
}

std::string Kd6File::Read(int n)
{
    std::string text;
    TryRead(n, text);
    return text;
}

bool Kd6File::TryRead(int n, std::string& text)
{
    text.clear();
    if (!file_.IsOpen()) {
        return Fail("ファイルが開いていません");
    }
    if (n < 1 || n > header_.count) {
        return Fail("レコード " + StrUtil::FromInt(n) + " がありません");
    }
    Kd6IndexEntry entry;
    std::string line;
    if (!ReadEntry(n, entry) || !CheckEntry(n, entry, file_.GetLength()) ||
        !ReadOwnLine(n, entry, line)) {
        return false;
    }
    return DecodeRecord(line, text);
}

// The data line that record n's entry names (CheckEntry has passed it), when it is record n's
// own: it ends where the entry says (its length, then only spaces and a line end up to its
// capacity) and it is numbered n. An entry read through a wrong width, or one damaged so that
// it names another line, names one that is not: that record is damaged. So is a record whose
// line a byte put in or taken out has shifted, with those after it: they no longer end where
// their entries say.
bool Kd6File::ReadOwnLine(int n, const Kd6IndexEntry& entry, std::string& line)
{
    const size_t text = static_cast<size_t>(entry.length - 2);
    const size_t capacity = static_cast<size_t>(entry.capacity);
    const std::string bytes = file_.ReadAt(entry.position, entry.capacity);
    if (bytes.size() != capacity || bytes.find_first_not_of(' ', text) != capacity - 2 ||
        bytes.compare(capacity - 2, 2, kCrLf) != 0) {
        return Fail("索引 " + StrUtil::FromInt(n) + " の位置または長さがデータ行と合っていません");
    }
    line = bytes.substr(0, text);
    // The number before the first comma, digits alone; leading zeros, which no writer makes,
    // leave it the same number.
    const size_t comma = line.find(',');
    if (comma == std::string::npos || comma == 0 || !IsDigitRun(line, 0, comma)) {
        return Fail("データ行が壊れています");
    }
    const size_t first = std::min(line.find_first_not_of('0'), comma);
    const std::string number = line.substr(first, comma - first);
    if (number == StrUtil::FromInt(n)) {
        return true;
    }
    // Another record's line is named as such; a number that is no record's is a damaged line.
    long record = 0;
    for (size_t i = 0; i < number.size() && record <= header_.count; ++i) {
        record = record * 10 + (number[i] - '0');
    }
    if (record >= 1 && record <= header_.count) {
        return Fail("索引 " + StrUtil::FromInt(n) + " がレコード " + number +
                    " の行を指しています");
    }
    return Fail("データ行が壊れています");
}

bool Kd6File::Append(const std::string& text)
{
    if (!CanWrite()) {
        return false;
    }
    const std::string line = EncodeRecord(text, header_.count + 1);
    if (line.size() > kMaxLine) {
        return Fail("レコードが長すぎます");
    }
    Growth growth;
    if (!PlanGrowth(growth)) {
        return false;
    }
    Kd6IndexEntry entry;
    entry.used = true;
    entry.position = growth.end + static_cast<long>(growth.tail.size());
    entry.length = entry.capacity = static_cast<int>(line.size());
    if (entry.position + entry.length > kMaxOffset) {
        return Fail(kTooLarge);
    }
    growth.tail += line;
    return CommitGrowth(growth, entry);
}

// New lines go at the end of the file; an unterminated last line needs a line end before them,
// so that they do not join it.
std::string Kd6File::LineEndBefore(long end)
{
    return file_.ReadAt(end - 1, 1) == "\n" ? "" : kCrLf;
}

// Plans the free line that the new entry will take: the lines after the index are walked as
// far as the room needs, the index is read once for the entries that claim them, and the walk
// then decides which lines move.
bool Kd6File::PlanGrowth(Growth& growth)
{
    growth.first = header_.count == 0;
    growth.base = header_.IndexEnd();
    growth.end = file_.GetLength();
    if (growth.end >= kMaxOffset) {
        return Fail(kTooLarge);  // no new line could be named by an entry
    }
    growth.tail = LineEndBefore(growth.end);
    if (!WalkFileLines(growth) || !ReadClaims(growth)) {
        return false;
    }
    // An entry that points past the end already would read the new lines as its own, and a
    // write through it would overwrite them, so nothing is added while one does.
    if (growth.pastEnd != 0) {
        return Fail(PastEndMessage(growth.pastEnd));
    }
    if (!MakeIndexRoom(growth)) {
        return false;
    }
    LayFreeLine(growth);
    return true;
}

// The lines from the end of the index on, with their line ends as they are, as far as the walk
// can take them: every line walked frees its bytes, whether it is free or moves. The file is
// read a block at a time and only where each line ends and how its text starts are kept, so a
// long line costs no memory.
bool Kd6File::WalkFileLines(Growth& growth)
{
    const long width = header_.entryWidth;
    long freed = 0;
    long at = growth.base;  // the next byte to read
    WalkedLine line;
    line.start = at;
    LeadingNumber number;
    char before = '\0';  // the last byte read, when it belongs to the line
    auto endLine = [&](long stop, long textEnd) {
        line.stop = stop;
        line.textEnd = textEnd;
        line.number = number.Value();
        growth.lines.push_back(line);
        freed += stop - line.start;
        line = WalkedLine();
        line.start = stop;
        number = LeadingNumber();
        before = '\0';
    };
    while (!IsEnoughRoom(freed, width, growth.first)) {
        if (at == growth.end) {
            if (at > line.start) {
                // An unterminated last line: the line end added before the new lines ends it.
                endLine(at + static_cast<long>(growth.tail.size()), at);
            }
            break;
        }
        const std::string bytes =
            file_.ReadAt(at, static_cast<int>(std::min(kBlock, growth.end - at)));
        if (bytes.empty()) {
            return Fail(kNotRead);
        }
        const std::string_view view(bytes);
        size_t from = 0;
        while (from < bytes.size() && !IsEnoughRoom(freed, width, growth.first)) {
            const size_t lf = bytes.find('\n', from);
            if (lf == std::string::npos) {
                number.Feed(view.substr(from));
                before = bytes.back();
                from = bytes.size();
                break;
            }
            number.Feed(view.substr(from, lf - from));
            const char last = lf > from ? bytes[lf - 1] : before;
            const long stop = at + static_cast<long>(lf) + 1;
            const bool crlf = last == '\r' && stop - 1 > line.start;
            endLine(stop, stop - 1 - (crlf ? 1 : 0));
            from = lf + 1;
        }
        at += static_cast<long>(from);
    }
    return true;
}

// One pass over the index: the first record whose line reaches past the end of the file, and
// for each walked line the records whose claims start in it. A claim that goes on into later
// lines stops the walk at the line where it starts, so only that line needs to know of it.
bool Kd6File::ReadClaims(Growth& growth)
{
    std::vector<WalkedLine>& lines = growth.lines;
    const long from = lines.empty() ? 0 : lines.front().start;
    const long to = lines.empty() ? 0 : lines.back().stop;
    const bool read = ForEachEntry([&](int record, const Kd6IndexEntry& entry) {
        const long claimEnd = ClaimEnd(entry);
        if (growth.pastEnd == 0 && claimEnd > growth.end) {
            growth.pastEnd = record;
        }
        if (entry.position >= to || claimEnd <= from) {
            return;
        }
        auto line = std::upper_bound(
            lines.begin(), lines.end(), entry.position,
            [](long position, const WalkedLine& walked) { return position < walked.stop; });
        if (line->claimant == 0) {
            line->claimant = record;
            line->claim = entry;
        } else {
            line->shared = true;
        }
    });
    return read ? true : Fail(kNotRead);
}

// Walks the lines after the index until one entry's room is free. A line no entry points at is
// free; the line an entry points at moves to the end of the file, where the walk may meet it
// again.
bool Kd6File::MakeIndexRoom(Growth& growth)
{
    const long width = header_.entryWidth;
    for (const WalkedLine& line : growth.lines) {
        if (!TakeLine(growth, line)) {
            return false;
        }
        growth.freed += line.stop - line.start;
    }
    if (!growth.Enough(width) && !WalkMovedLines(growth)) {
        return false;
    }
    if (!growth.Enough(width)) {
        // Nothing is left to walk: the rest of the room lies past the end of the file.
        growth.freed =
            growth.first && growth.freed <= width ? width : std::max(growth.freed, width + 2);
    }
    return true;
}

// The walk past the old end of the file, over the lines it has moved there: each is the line
// of the record whose new entry points at it, which moves once more.
bool Kd6File::WalkMovedLines(Growth& growth)
{
    const long width = header_.entryWidth;
    // TakeLine adds to the tail: it is looked at afresh for each line.
    const std::string& tail = growth.tail;
    size_t at = 0;
    if (!growth.lines.empty()) {
        at = static_cast<size_t>(std::max(growth.lines.back().stop - growth.end, 0L));
    }
    while (!growth.Enough(width) && at < tail.size()) {
        const size_t lf = tail.find('\n', at);
        const size_t next = lf == std::string::npos ? tail.size() : lf + 1;
        size_t textEnd = lf == std::string::npos ? next : lf;
        if (textEnd > at && tail[textEnd - 1] == '\r' && lf != std::string::npos) {
            --textEnd;
        }
        WalkedLine line;
        line.start = growth.end + static_cast<long>(at);
        line.stop = growth.end + static_cast<long>(next);
        line.textEnd = growth.end + static_cast<long>(textEnd);
        LeadingNumber number;
        number.Feed(std::string_view(tail).substr(at, textEnd - at));
        line.number = number.Value();
        for (const auto& [record, entry] : growth.moved) {
            if (entry.position < line.stop && ClaimEnd(entry) > line.start) {
                line.shared = line.claimant != 0;
                line.claimant = record;
                line.claim = entry;
            }
        }
        if (!TakeLine(growth, line)) {
            return false;
        }
        growth.freed += line.stop - line.start;
        at = next;
    }
    return true;
}

// The line is free, or it is the data line of exactly one record, whose entry starts it and
// whose capacity is the line's; that line moves to the end.
bool Kd6File::TakeLine(Growth& growth, const WalkedLine& line)
{
    if (line.claimant == 0) {
        return IsFreeLine(line.number);
    }
    const Kd6IndexEntry& entry = line.claim;
    if (entry.position != line.start || line.shared) {
        return Fail(kPositionError);
    }
    if (entry.capacity != line.textEnd - line.start + 2 || entry.length < 2 ||
        entry.length > entry.capacity) {
        return Fail(kLengthError);
    }
    const size_t size = static_cast<size_t>(entry.length - 2);
    std::string bytes;
    if (line.start < growth.end) {
        bytes = file_.ReadAt(line.start, static_cast<int>(size));
        if (bytes.size() != size) {
            return Fail(kNotRead);
        }
    } else {
        bytes = growth.tail.substr(static_cast<size_t>(line.start - growth.end), size);
    }
    Kd6IndexEntry moved = entry;
    moved.position = growth.end + static_cast<long>(growth.tail.size());
    moved.capacity = moved.length;
    growth.tail += bytes + kCrLf;
    auto known = std::find_if(growth.moved.begin(), growth.moved.end(),
                              [&](const auto& m) { return m.first == line.claimant; });
    if (known == growth.moved.end()) {
        growth.moved.emplace_back(line.claimant, moved);
    } else {
        known->second = moved;
    }
    return true;
}

// A line no entry points at is free, unless it starts with a record's number: that record's
// entry is then damaged, and the line may be all that is left of the record.
bool Kd6File::IsFreeLine(int number)
{
    if (number <= 0) {
        return true;
    }
    Kd6IndexEntry entry;
    if (number <= header_.count && !ReadEntry(number, entry)) {
        return false;
    }
    return Fail(kPositionError);
}

// The walked bytes become one free line of spaces and a line end. Its part past the old end of
// the file is laid into the tail here (over the moved lines the walk passed again); its part
// inside the file is written by CommitGrowth.
void Kd6File::LayFreeLine(Growth& growth)
{
    const long freeEnd = growth.base + growth.freed;
    if (freeEnd <= growth.end) {
        return;
    }
    const size_t past = static_cast<size_t>(freeEnd - growth.end);
    if (growth.tail.size() < past) {
        growth.tail.resize(past, ' ');
    }
    for (long at = std::max(growth.base, growth.end); at < freeEnd; ++at) {
        growth.tail[static_cast<size_t>(at - growth.end)] =
            FreeLineByte(at - growth.base, growth.freed);
    }
}

// The writes go in an order that keeps every entry pointing at its whole line should one of
// them fail: the new lines after the old end, the entries of the moved records, the free line
// over their old places, the new entry, and last the header's count, so that the file holds
// each append whole as soon as it is made, whatever fails after it. Each write is checked as it
// is made; the count grows only when all were written.
bool Kd6File::CommitGrowth(const Growth& growth, const Kd6IndexEntry& entry)
{
    dirty_ = true;
    bool ok = file_.WriteAt(growth.end, growth.tail);
    for (size_t i = 0; ok && i < growth.moved.size(); ++i) {
        ok = WriteEntry(growth.moved[i].first, growth.moved[i].second);
    }
    ok = ok &&
         WriteFreeLine(growth.base, std::min(growth.end, growth.base + growth.freed), growth.freed);
    ok = ok && WriteEntry(header_.count + 1, entry) && WriteCount(header_.count + 1);
    if (!ok) {
        return Fail(kNotWritten);
    }
    ++header_.count;
    return true;
}

// Writes the bytes [start, to) of the free line of `width` bytes that starts at `start`, a
// block at a time: a long line that the walk passed costs no more memory than a short one.
bool Kd6File::WriteFreeLine(long start, long to, long width)
{
    for (long at = start; at < to;) {
        const long n = std::min(kBlock, to - at);
        std::string bytes(static_cast<size_t>(n), ' ');
        for (long k = std::max(width - 2 - (at - start), 0L); k < n; ++k) {
            bytes[static_cast<size_t>(k)] = FreeLineByte(at - start + k, width);
        }
        if (!file_.WriteAt(at, bytes)) {
            return false;
        }
        at += n;
    }
    return true;
}

bool Kd6File::Write(int n, const std::string& text)
{
    if (!CanWrite()) {
        return false;
    }
    if (n < 0) {
        return Fail("レコード " + StrUtil::FromInt(n) + " には書けません");
    }
    if (n == 0) {
        return Append(text);
    }
    if (n <= header_.count) {
        return Rewrite(n, text);
    }
    while (header_.count < n - 1) {
        if (!Append(std::string())) {
            return false;
        }
    }
    return Append(text);
}

bool Kd6File::Rewrite(int n, const std::string& text)
{
    const long end = file_.GetLength();
    Kd6IndexEntry entry;
    if (!ReadEntry(n, entry) || !CheckEntry(n, entry, end)) {
        return false;
    }
    const std::string line = EncodeRecord(text, n);
    if (line.size() > kMaxLine) {
        return Fail("レコードが長すぎます");
    }
    const int onDisk = static_cast<int>(line.size());
    if (onDisk > entry.capacity && end >= kMaxOffset) {
        return Fail(kTooLarge);  // the record could move to no place an entry can name
    }
    // One pass over the index: another record whose line (its padding and line end too)
    // overlaps this record's, and the first whose line reaches past the end (which a move to
    // the end would meet).
    const long from = entry.position;
    const long to = entry.position + entry.capacity;
    int other = 0;
    int pastEnd = 0;
    const bool read = ForEachEntry([&](int record, const Kd6IndexEntry& claim) {
        if (other == 0 && record != n && claim.position < to && LineEnd(claim) > from) {
            other = record;
        }
        if (pastEnd == 0 && ClaimEnd(claim) > end) {
            pastEnd = record;
        }
    });
    if (!read) {
        return Fail(kNotRead);
    }
    if (other != 0) {
        return Fail("索引 " + StrUtil::FromInt(n) + " の行がレコード " + StrUtil::FromInt(other) +
                    " のデータに重なっています");
    }
    if (onDisk > entry.capacity) {
        return MoveToEnd(n, entry, pastEnd, line);
    }
    dirty_ = true;
    entry.length = onDisk;
    const std::string padded =
        line.substr(0, line.size() - 2) + StrUtil::Spaces(entry.capacity - onDisk) + kCrLf;
    if (!WriteEntry(n, entry) || !file_.WriteAt(entry.position, padded)) {
        return Fail(kNotWritten);
    }
    return true;
}

// The record moves to the end of the file; its old place becomes a free line only once its
// entry points at the new one.
bool Kd6File::MoveToEnd(int n, const Kd6IndexEntry& old, int pastEnd, const std::string& line)
{
    if (pastEnd != 0) {
        return Fail(PastEndMessage(pastEnd));
    }
    const long end = file_.GetLength();
    const std::string lead = LineEndBefore(end);
    Kd6IndexEntry entry = old;
    entry.used = true;
    entry.position = end + static_cast<long>(lead.size());
    entry.length = entry.capacity = static_cast<int>(line.size());
    if (entry.position + entry.length > kMaxOffset) {
        return Fail(kTooLarge);
    }
    dirty_ = true;
    if (!file_.WriteAt(end, lead + line) || !WriteEntry(n, entry) ||
        !file_.WriteAt(old.position, StrUtil::Spaces(old.capacity - 2) + kCrLf)) {
        return Fail(kNotWritten);
    }
    return true;
}
