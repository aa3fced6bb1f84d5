#include "foundation/files/Kd6File.h"

#include <algorithm>
#include <cstdio>

#include "foundation/text/StrUtil.h"
#include "platform/text/TextCodec.h"

namespace {

constexpr int kEntryText = 23;  // characters of an index entry before its line end
const std::string kCrLf = "\r\n";
const std::string kPositionError = "位置エラーcx!=fp index拡大失敗";
const std::string kLengthError = "位置エラーcl!=sd index拡大失敗";
const std::string kNotWritten = "ファイルに書き込めません";

bool IsDigitRun(const std::string& text, size_t from, size_t count)
{
    for (size_t i = from; i < from + count; ++i) {
        if (i >= text.size() || text[i] < '0' || text[i] > '9') {
            return false;
        }
    }
    return true;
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

}  // namespace

// The index as read: entry i at entries[i - 1]. An entry that parses claims the bytes of its
// record's data line (at least the byte it points at), whatever those bytes hold.
struct Kd6File::Index {
    std::vector<Kd6IndexEntry> entries;
    std::vector<bool> readable;

    static long ClaimEnd(const Kd6IndexEntry& entry)
    {
        return entry.position + std::max(entry.length - 2, 1);
    }
    // The first record other than `except` whose claim overlaps the bytes [from, to); 0 when
    // there is none.
    int ClaimIn(long from, long to, int except = 0) const
    {
        for (size_t i = 0; i < entries.size(); ++i) {
            const int record = static_cast<int>(i) + 1;
            if (readable[i] && record != except && entries[i].position < to &&
                ClaimEnd(entries[i]) > from) {
                return record;
            }
        }
        return 0;
    }
    // The first record whose claim reaches past the byte offset `end`; 0 when there is none.
    int ClaimPast(long end) const
    {
        for (size_t i = 0; i < entries.size(); ++i) {
            if (readable[i] && ClaimEnd(entries[i]) > end) {
                return static_cast<int>(i) + 1;
            }
        }
        return 0;
    }
};

// One more index entry, planned in memory: nothing is written until the plan is whole.
struct Kd6File::Growth {
    Index index;             // with the new places of the records that move
    long base = 0;           // where data starts: the end of the index before it grows
    std::string data;        // the bytes from base on, as they are to be
    size_t readLength = 0;   // bytes of data as read from the file
    long freed = 0;          // bytes from base on that become one free line
    std::vector<int> moved;  // records whose lines move to the end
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

bool Kd6IndexEntry::Parse(const std::string& text)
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
bool Kd6File::CanWrite()
{
    if (!file_.IsOpen()) {
        return Fail("ファイルが開いていません");
    }
    return file_.HasFailed() ? Fail(kNotWritten) : true;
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
    bool ok = file_.Open(TextFile::modeCreate | TextFile::modeReadWrite | TextFile::modeText);
    if (ok) {
        for (int i = 0; i < header_.headerLines; ++i) {
            file_.WriteLine(StrUtil::Spaces(header_.lineWidth - 2));
        }
        for (int i = 0; i <= count; ++i) {
            file_.WriteLine(StrUtil::Spaces(header_.entryWidth - 2));
        }
        for (int i = 0; fill && ok && i < count; ++i) {
            ok = Append(std::string());
        }
        WriteHeader();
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

bool Kd6File::Open(bool writable)
{
    Close();
    lastError_.clear();
    openFault_ = OpenFault::NotOpened;
    const int mode = (writable ? TextFile::modeReadWrite : TextFile::modeRead) | TextFile::modeText;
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

void Kd6File::WriteHeader()
{
    const Kd6Header& h = header_;
    const int width = h.lineWidth - 2;
    file_.WriteAt(0, h.signature);
    file_.WriteAt(h.lineWidth, StrUtil::FromIntWidth(h.lineWidth, width));
    file_.WriteAt(2L * h.lineWidth, StrUtil::FromIntWidth(h.headerLines, width));
    file_.WriteAt(3L * h.lineWidth, StrUtil::FromIntWidth(h.entryWidth, width));
    file_.WriteAt(4L * h.lineWidth, StrUtil::FromIntWidth(h.count, width));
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
    read.lineWidth = StrUtil::ToInt(file_.ReadAt(w, w - 2));
    read.headerLines = StrUtil::ToInt(file_.ReadAt(2L * w, w - 2));
    read.entryWidth = StrUtil::ToInt(file_.ReadAt(3L * w, w - 2));
    read.count = StrUtil::ToInt(file_.ReadAt(4L * w, w - 2));
    // The five header fields must fit their lines, an entry must hold its 23 characters and
    // the whole index must lie inside the file. The size of the index is computed only when
    // every field has passed (none negative): two products of such ints, each below 2^62, sum
    // within 64 bits, which two products of fields near the int's lower limit would not.
    const bool fieldsFit = read.lineWidth >= 7 && read.headerLines >= 5 &&
                           read.entryWidth >= kEntryText + 2 && read.count >= 0;
    const bool whole = fieldsFit && WidthsAreBorneOut(read);
    if (whole && read.IndexEnd() <= file_.GetLength()) {
        header_ = read;
        return true;
    }
    if (whole && IndexIsCut(read)) {
        openFault_ = OpenFault::CutIndex;
        return Fail("kd6ファイルの索引が途中で切れています");
    }
    openFault_ = OpenFault::DamagedHeader;
    return Fail("kd6ファイルのヘッダーが壊れています");
}

// Whether a whole header whose index runs past the end of the file has an index cut short
// rather than a wrong count: every whole index line that the file holds is an entry. (A count
// too large for the file reaches past the index into free or data lines, which are none.)
bool Kd6File::IndexIsCut(const Kd6Header& read)
{
    const long from = read.EntryOffset(1);
    const std::string bytes = file_.ReadAt(from, static_cast<int>(file_.GetLength() - from));
    const size_t width = static_cast<size_t>(read.entryWidth);
    for (size_t at = 0; at + width <= bytes.size(); at += width) {
        Kd6IndexEntry entry;
        if (!entry.Parse(bytes.substr(at, width - 2)) || bytes[at + width - 1] != '\n') {
            return false;
        }
    }
    return true;
}

// The widths must be those of the file's own lines: the first and the last header line end
// where the line width says, and the first index line where the entry width says. A container
// without an index line can only have the standard entry width. (A width that nothing in the
// file bears out would have every append write index lines of that width.)
bool Kd6File::WidthsAreBorneOut(const Kd6Header& read)
{
    const long long length = file_.GetLength();
    const long long headerEnd = static_cast<long long>(read.headerLines) * read.lineWidth;
    const long long firstEntryEnd = headerEnd + read.entryWidth;
    auto endsLineAt = [&](long long end) {
        return end >= 1 && end <= length && file_.ReadAt(static_cast<long>(end - 1), 1) == "\n";
    };
    if (!endsLineAt(read.lineWidth) || !endsLineAt(headerEnd)) {
        return false;
    }
    if (firstEntryEnd <= length) {
        return endsLineAt(firstEntryEnd);
    }
    return read.entryWidth == Kd6Header().entryWidth;
}

void Kd6File::WriteEntry(int i, const Kd6IndexEntry& entry)
{
    std::string text = entry.Format();
    text.resize(static_cast<size_t>(header_.entryWidth - 2), ' ');
    file_.WriteAt(header_.EntryOffset(i), text + "\n");
}

bool Kd6File::ReadEntry(int i, Kd6IndexEntry& entry)
{
    entry = Kd6IndexEntry();
    if (!entry.Parse(file_.ReadAt(header_.EntryOffset(i), header_.entryWidth - 2))) {
        return Fail("索引 " + StrUtil::FromInt(i) + " が壊れています");
    }
    return true;
}

bool Kd6File::CheckEntry(int i, const Kd6IndexEntry& entry, long fileLength)
{
    // A data line lies after the index: an entry pointing into the header or the index would
    // have a write overwrite the entries themselves.
    if (entry.length < 2 || entry.capacity < entry.length || entry.position < header_.IndexEnd() ||
        entry.position + entry.capacity > fileLength) {
        return Fail("索引 " + StrUtil::FromInt(i) + " の位置または長さが壊れています");
    }
    return true;
}

std::string Kd6File::EncodeRecord(const std::string& text, int n) const
{
    // The writer never scrambles (the flag is never set), so every record is written plain.
    std::string line = StrUtil::FromInt(n) + ",0" + WithPairedLineEnds(text);
    return StrUtil::EscapeTilde(line) + "\n";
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
    if (!ReadEntry(n, entry) || !CheckEntry(n, entry, file_.GetLength())) {
        return false;
    }
    return DecodeRecord(file_.ReadAt(entry.position, entry.length - 2), text);
}

bool Kd6File::Append(const std::string& text)
{
    if (!CanWrite()) {
        return false;
    }
    std::string line = EncodeRecord(text, header_.count + 1);
    line.pop_back();  // written with its CR LF below
    const int onDisk = static_cast<int>(line.size()) + 2;
    if (onDisk > 99999) {
        return Fail("レコードが長すぎます");
    }
    Growth growth;
    if (!PlanGrowth(growth)) {
        return false;
    }
    Kd6IndexEntry entry;
    entry.used = true;
    entry.position = growth.base + static_cast<long>(growth.data.size());
    entry.length = entry.capacity = onDisk;
    growth.data += line + kCrLf;
    return CommitGrowth(growth, entry);
}

void Kd6File::ReadIndex(Index& index)
{
    const size_t count = static_cast<size_t>(header_.count);
    const size_t width = static_cast<size_t>(header_.entryWidth);
    const std::string bytes = file_.ReadAt(header_.EntryOffset(1), static_cast<int>(count * width));
    index.entries.assign(count, Kd6IndexEntry());
    index.readable.assign(count, false);
    for (size_t i = 0; i < count; ++i) {
        const size_t at = i * width;
        index.readable[i] =
            at < bytes.size() && index.entries[i].Parse(bytes.substr(at, width - 2));
    }
}

// New lines go at the end of the file. An entry that points there already would read them as
// its own, and a write through it would overwrite them, so nothing is added while one does.
// `lead` becomes the line end that an unterminated last line needs before them, so that they
// do not join it.
bool Kd6File::CheckEnd(const Index& index, long end, std::string& lead)
{
    if (const int record = index.ClaimPast(end)) {
        return Fail("索引 " + StrUtil::FromInt(record) + " がファイルの終わりより先を指しています");
    }
    lead = file_.ReadAt(end - 1, 1) == "\n" ? "" : kCrLf;
    return true;
}

// Reads the lines after the index and plans the free line that the new entry will take.
bool Kd6File::PlanGrowth(Growth& growth)
{
    ReadIndex(growth.index);
    const long end = file_.GetLength();
    std::string lead;
    if (!CheckEnd(growth.index, end, lead)) {
        return false;
    }
    growth.base = header_.IndexEnd();
    growth.data = file_.ReadAt(growth.base, static_cast<int>(end - growth.base));
    growth.readLength = growth.data.size();
    if (static_cast<long>(growth.readLength) != end - growth.base) {
        return Fail("ファイルを読めません");
    }
    growth.data += lead;
    if (!MakeIndexRoom(growth)) {
        return false;
    }
    const size_t freed = static_cast<size_t>(growth.freed);
    if (growth.data.size() < freed) {
        growth.data.resize(freed, ' ');
    }
    growth.data.replace(0, freed, StrUtil::Spaces(static_cast<int>(freed) - 2) + kCrLf);
    return true;
}

// Walks the lines after the index, with their line ends as they are, until one entry's room
// is free. A line no entry points at is free; the line an entry points at moves to the end of
// the file, where the walk may meet it again.
bool Kd6File::MakeIndexRoom(Growth& growth)
{
    const long width = header_.entryWidth;
    // The first entry takes the free line that creation left, which has its width exactly; a
    // later one leaves after it a free line of at least a line end.
    const bool first = header_.count == 0;
    auto enough = [&] { return growth.freed >= width + 2 || (first && growth.freed == width); };
    size_t at = 0;
    while (!enough()) {
        if (at >= growth.data.size()) {
            // Nothing is left to walk: the rest of the room lies past the end of the file.
            growth.freed =
                first && growth.freed <= width ? width : std::max(growth.freed, width + 2);
            break;
        }
        const size_t lf = growth.data.find('\n', at);
        const size_t next = lf == std::string::npos ? growth.data.size() : lf + 1;
        if (!TakeLine(growth, at, next)) {
            return false;
        }
        growth.freed += static_cast<long>(next - at);
        at = next;
    }
    return true;
}

// The line data[from, to) is free, or it is the data line of exactly one record, whose entry
// starts it and whose capacity is the line's; that line moves to the end.
bool Kd6File::TakeLine(Growth& growth, size_t from, size_t to)
{
    size_t textEnd = to;
    if (textEnd > from && growth.data[textEnd - 1] == '\n') {
        --textEnd;
        if (textEnd > from && growth.data[textEnd - 1] == '\r') {
            --textEnd;
        }
    }
    const long start = growth.base + static_cast<long>(from);
    const long stop = growth.base + static_cast<long>(to);
    const int record = growth.index.ClaimIn(start, stop);
    if (record == 0) {
        return IsFreeLine(growth, growth.data.substr(from, textEnd - from));
    }
    Kd6IndexEntry& entry = growth.index.entries[static_cast<size_t>(record - 1)];
    if (entry.position != start || growth.index.ClaimIn(start, stop, record) != 0) {
        return Fail(kPositionError);
    }
    if (entry.capacity != static_cast<int>(textEnd - from) + 2 || entry.length < 2 ||
        entry.length > entry.capacity) {
        return Fail(kLengthError);
    }
    const std::string moved = growth.data.substr(from, static_cast<size_t>(entry.length - 2));
    entry.position = growth.base + static_cast<long>(growth.data.size());
    entry.capacity = entry.length;
    growth.data += moved + kCrLf;
    if (growth.moved.empty() || growth.moved.back() != record) {
        growth.moved.push_back(record);
    }
    return true;
}

// A line no entry points at is free, unless it starts with a record's number: that record's
// entry is then damaged, and the line may be all that is left of the record.
bool Kd6File::IsFreeLine(const Growth& growth, const std::string& text)
{
    const int number = StrUtil::ToInt(text);
    if (number <= 0) {
        return true;
    }
    if (number <= header_.count && !growth.index.readable[static_cast<size_t>(number - 1)]) {
        return Fail("索引 " + StrUtil::FromInt(number) + " が壊れています");
    }
    return Fail(kPositionError);
}

// The writes go in an order that keeps every entry pointing at its whole line should one of
// them fail: the new lines after the old end, the entries of the moved records, the free line
// over their old places, and last the new entry. The count grows only when all were written.
bool Kd6File::CommitGrowth(const Growth& growth, const Kd6IndexEntry& entry)
{
    dirty_ = true;
    const size_t old = growth.readLength;
    file_.WriteAt(growth.base + static_cast<long>(old), growth.data.substr(old));
    for (size_t i = 0; i < growth.moved.size() && !file_.HasFailed(); ++i) {
        const int record = growth.moved[i];
        WriteEntry(record, growth.index.entries[static_cast<size_t>(record - 1)]);
    }
    if (!file_.HasFailed()) {
        file_.WriteAt(growth.base,
                      growth.data.substr(0, std::min(old, static_cast<size_t>(growth.freed))));
    }
    if (!file_.HasFailed()) {
        WriteEntry(header_.count + 1, entry);
    }
    if (file_.HasFailed()) {
        return Fail(kNotWritten);
    }
    ++header_.count;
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
    Kd6IndexEntry entry;
    if (!ReadEntry(n, entry) || !CheckEntry(n, entry, file_.GetLength())) {
        return false;
    }
    std::string line = EncodeRecord(text, n);
    line.pop_back();  // the line end is written after the padding
    const int onDisk = static_cast<int>(line.size()) + 2;
    if (onDisk > 99999) {
        return Fail("レコードが長すぎます");
    }
    Index index;
    ReadIndex(index);
    if (const int other = index.ClaimIn(entry.position, entry.position + entry.capacity, n)) {
        return Fail("索引 " + StrUtil::FromInt(n) + " の行がレコード " + StrUtil::FromInt(other) +
                    " のデータに重なっています");
    }
    if (onDisk > entry.capacity) {
        return MoveToEnd(n, entry, index, line);
    }
    dirty_ = true;
    entry.length = onDisk;
    WriteEntry(n, entry);
    file_.WriteAt(entry.position, line + StrUtil::Spaces(entry.capacity - onDisk) + kCrLf);
    return file_.HasFailed() ? Fail(kNotWritten) : true;
}

// The record moves to the end of the file; its old place becomes a free line only once its
// entry points at the new one.
bool Kd6File::MoveToEnd(int n, const Kd6IndexEntry& old, const Index& index,
                        const std::string& line)
{
    const long end = file_.GetLength();
    std::string lead;
    if (!CheckEnd(index, end, lead)) {
        return false;
    }
    dirty_ = true;
    Kd6IndexEntry entry = old;
    entry.used = true;
    entry.position = end + static_cast<long>(lead.size());
    entry.length = entry.capacity = static_cast<int>(line.size()) + 2;
    file_.WriteAt(end, lead + line + kCrLf);
    if (!file_.HasFailed()) {
        WriteEntry(n, entry);
    }
    if (!file_.HasFailed()) {
        file_.WriteAt(old.position, StrUtil::Spaces(old.capacity - 2) + kCrLf);
    }
    return file_.HasFailed() ? Fail(kNotWritten) : true;
}
