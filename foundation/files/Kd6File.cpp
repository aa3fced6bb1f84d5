#include "foundation/files/Kd6File.h"

#include <cstdio>

#include "foundation/text/StrUtil.h"
#include "platform/text/TextCodec.h"

namespace {

constexpr int kEntryText = 23;  // characters of an index entry before its line end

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
    if (!fieldsFit || read.IndexEnd() > file_.GetLength() || !WidthsAreBorneOut(read)) {
        openFault_ = OpenFault::DamagedHeader;
        return Fail("kd6ファイルのヘッダーが壊れています");
    }
    header_ = read;
    return true;
}

// The widths must be those of the file's own lines: the first and the last header line end
// where the line width says, and the first index line where the entry width says. A container
// with no index line yet can only have the standard entry width. (A width that nothing in the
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
    return read.count == 0 && read.entryWidth == Kd6Header().entryWidth;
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
    if (!file_.IsOpen()) {
        return false;
    }
    std::string line = EncodeRecord(text, header_.count + 1);
    const int onDisk = static_cast<int>(line.size()) + 1;  // the LF becomes CR LF
    if (onDisk > 99999) {
        return Fail("レコードが長すぎます");
    }
    dirty_ = true;
    if (!MakeIndexRoom()) {
        return false;
    }
    Kd6IndexEntry entry;
    entry.used = true;
    entry.position = file_.GetLength();
    entry.length = entry.capacity = onDisk;
    file_.WriteAt(entry.position, line);
    WriteEntry(header_.count, entry);
    return !file_.HasFailed();
}

bool Kd6File::MoveDataLine(long at, int lineLength, int record)
{
    Kd6IndexEntry entry;
    if (!ReadEntry(record, entry)) {
        return false;
    }
    if (entry.position != at) {
        return Fail("位置エラーcx!=fp index拡大失敗");
    }
    if (entry.capacity != lineLength + 2 || entry.length < 2 || entry.length > entry.capacity) {
        return Fail("位置エラーcl!=sd index拡大失敗");
    }
    std::string data = file_.ReadAt(at, entry.length - 2) + "\n";
    entry.position = file_.GetLength();
    entry.capacity = entry.length;
    file_.WriteAt(entry.position, data);
    WriteEntry(record, entry);
    return true;
}

bool Kd6File::MakeIndexRoom()
{
    Kd6Header& h = header_;
    if (h.count == 0) {
        // Creation left a free index line for the first entry.
        h.count = 1;
        Kd6IndexEntry first;
        first.used = true;
        first.position = static_cast<long>(h.headerLines) * h.lineWidth;
        WriteEntry(1, first);
        return true;
    }
    // The lines after the index are moved to the end of the file until one entry's worth of
    // bytes is free; a line moved to the end can be met again and moved once more.
    const long indexEnd = h.IndexEnd();
    long p = indexEnd;
    long freed = 0;
    while (freed < h.entryWidth + 2) {
        file_.Seek(p);
        std::string line = file_.ReadLine();
        const int s = static_cast<int>(line.size());
        const int record = StrUtil::ToInt(line);
        if (record > h.count) {
            return Fail("位置エラーcx!=fp index拡大失敗");
        }
        if (record > 0 && !MoveDataLine(p, s, record)) {
            return false;
        }
        freed += s + 2;
        p += s + 2;
    }
    file_.WriteAt(indexEnd, StrUtil::Spaces(static_cast<int>(freed) - 2) + "\n");
    ++h.count;
    return true;
}

bool Kd6File::Write(int n, const std::string& text)
{
    if (!file_.IsOpen() || n < 0) {
        return false;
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
    dirty_ = true;
    if (onDisk <= entry.capacity) {
        entry.length = onDisk;
        WriteEntry(n, entry);
        file_.WriteAt(entry.position, line + StrUtil::Spaces(entry.capacity - onDisk) + "\n");
    } else {
        // The old place becomes a free line and the record moves to the end of the file.
        file_.WriteAt(entry.position, StrUtil::Spaces(entry.capacity - 2) + "\n");
        entry.used = true;
        entry.position = file_.GetLength();
        entry.length = entry.capacity = onDisk;
        WriteEntry(n, entry);
        file_.WriteAt(entry.position, line + "\n");
    }
    return !file_.HasFailed();
}
