#include "formats/collection/CollectionFile.h"

#include <cstdio>
#include <cstring>
#include <utility>

#include <sys/stat.h>

#include "formats/collection/RecordCipher.h"
#include "foundation/ProgressBoard.h"
#include "foundation/containers/ByteArena.h"
#include "foundation/containers/LargePageHeap.h"
#include "foundation/containers/MemoryBlock.h"
#include "foundation/files/writing/ReplacingFile.h"
#include "foundation/text/StrUtil.h"
#include "foundation/text/TaggedFields.h"
#include "model/search/Collection.h"
#include "model/search/ScanBoard.h"
#include "platform/text/TextCodec.h"

namespace {

constexpr char kEncipheredMark = '>';
constexpr size_t kChunkSize = 1 << 20;
constexpr int kProgressStep = 1000;

bool IsEnciphered(std::string_view line)
{
    return !line.empty() && line[0] == kEncipheredMark;
}

// The escaped text of an enciphered line; false when it cannot be deciphered.
bool DecipherLine(std::string_view view, std::string& escaped)
{
    const std::string_view field = view.substr(1, RecordCipher::kFieldLength);
    const std::string_view cipher = view.size() > 1 + RecordCipher::kFieldLength
                                        ? view.substr(1 + RecordCipher::kFieldLength)
                                        : std::string_view();
    return RecordCipher::Decipher(field, cipher, escaped);
}

std::string EncipherLine(const std::string& escaped)
{
    std::string field;
    std::string cipher;
    if (!RecordCipher::Encipher(escaped, field, cipher)) {
        return escaped;
    }
    std::string line(1, kEncipheredMark);
    line += field;
    line += cipher;
    return line;
}

// Loads the record from an escaped text. Unescaping changes only texts that hold a tilde or a
// DEL byte; the rest, most record lines, are read as they are, without a copy. The others are
// unescaped into the caller's buffer, which serves every line.
void LoadEscaped(GameRecord& record, std::string_view escaped, std::string& buffer)
{
    const bool plain = std::memchr(escaped.data(), '~', escaped.size()) == nullptr &&
                       std::memchr(escaped.data(), '\x7f', escaped.size()) == nullptr;
    if (plain) {
        record.Load(escaped);
    } else {
        StrUtil::UnescapeTilde(escaped, buffer);
        record.Load(buffer);
    }
}

// How a file ends its lines, found in a first quick pass: LF (with or without a CR before
// it), or, in a file that holds CR but no LF (an old Mac file), CR alone.
struct LineShape {
    char end = '\n';
    size_t lines = 0;  // the lines ForEachFileLine will hand out
    size_t bytes = 0;  // the file's size when it was counted
};

// Hands every line that ends in the chunk to the visitor (the text before its line end, with
// the pending start of the line from earlier chunks; with LF ends a CR before the LF is
// dropped); keeps the rest pending. The visitor reads the line where it stands: the one
// buffer serves every line, so reading a file allocates nothing per line.
template <typename Visit>
void SplitChunk(const char* data, size_t size, char end, std::string& pending, Visit& visit)
{
    size_t start = 0;
    for (;;) {
        const void* found = std::memchr(data + start, end, size - start);
        if (found == nullptr) {
            pending.append(data + start, size - start);
            return;
        }
        const size_t at = static_cast<const char*>(found) - data;
        pending.append(data + start, at - start);
        if (end == '\n' && !pending.empty() && pending.back() == '\r') {
            pending.pop_back();
        }
        visit(std::as_const(pending));
        pending.clear();
        start = at + 1;
    }
}

// Reads the file by chunks and hands every line (without its line end) to the visitor; a
// final line without a line end counts, an empty rest after the last one does not. A UTF-8
// byte-order mark at the start is dropped. False when the file exists but cannot be read.
template <typename Visit>
bool ForEachFileLine(const std::string& path, char end, bool& missing, Visit visit)
{
    const std::string native = TextCodec::ToNativePath(path);
    struct stat info {};
    missing = native.empty() || stat(native.c_str(), &info) != 0;
    if (missing) {
        return true;
    }
    FILE* file = S_ISDIR(info.st_mode) ? nullptr : std::fopen(native.c_str(), "rb");
    if (file == nullptr) {
        return false;
    }
    std::string pending;
    std::string chunk(kChunkSize, '\0');
    size_t skip = 0;
    size_t got = std::fread(chunk.data(), 1, kChunkSize, file);
    if (got >= 3 && std::memcmp(chunk.data(), "\xEF\xBB\xBF", 3) == 0) {
        skip = 3;
    }
    for (; got > 0; got = std::fread(chunk.data(), 1, kChunkSize, file), skip = 0) {
        SplitChunk(chunk.data() + skip, got - skip, end, pending, visit);
    }
    const bool ok = std::ferror(file) == 0;
    std::fclose(file);
    if (ok && !pending.empty()) {
        visit(std::as_const(pending));
    }
    return ok;
}

// The line ends of the file and the number of lines, counted in one quick pass, so that the
// records can be made in place once instead of being moved as the collection grows (a record
// is a large value: moving them doubles the memory at each growth).
size_t CountByte(const char* data, size_t size, char byte)
{
    size_t count = 0;
    for (const char *at = data, *end = data + size;
         (at = static_cast<const char*>(std::memchr(at, byte, end - at))) != nullptr; ++at) {
        ++count;
    }
    return count;
}

LineShape ShapeOfFile(const std::string& path)
{
    LineShape shape;
    FILE* file = std::fopen(TextCodec::ToNativePath(path).c_str(), "rb");
    if (file == nullptr) {
        return shape;
    }
    std::string chunk(kChunkSize, '\0');
    size_t lf = 0;
    size_t cr = 0;
    bool empty = true;
    char last = 0;
    size_t got = 0;
    while ((got = std::fread(chunk.data(), 1, kChunkSize, file)) > 0) {
        lf += CountByte(chunk.data(), got, '\n');
        cr += lf == 0 ? CountByte(chunk.data(), got, '\r') : 0;
        empty = false;
        last = chunk[got - 1];
        shape.bytes += got;
    }
    std::fclose(file);
    if (lf == 0 && cr > 0) {
        shape.end = '\r';
    }
    shape.lines = (shape.end == '\r' ? cr : lf) + (!empty && last != shape.end ? 1 : 0);
    return shape;
}

// Whether the header line holds more than a header: a line-end byte that did not split the
// file, bytes its tagged text cannot account for, or a field that no header has (the start of
// a record that lost its line end).
bool HeaderHoldsMore(std::string_view line)
{
    static constexpr std::string_view kHeaderKeys = "EMskAmv";
    if (std::memchr(line.data(), '\r', line.size()) != nullptr ||
        std::memchr(line.data(), '\n', line.size()) != nullptr) {
        return true;
    }
    const std::string text = StrUtil::UnescapeTilde(line);
    TaggedFields fields(text);
    int offset = 0;
    while (offset < static_cast<int>(text.size())) {
        const FieldSpan span = fields.FieldAt(offset);
        if (span.position == 0 || kHeaderKeys.find(text[offset + 1]) == std::string_view::npos) {
            return true;
        }
        offset = span.position + span.length - 1;
    }
    return false;
}

class ChunkedWriter {
public:
    explicit ChunkedWriter(ReplacingFile& file) : file_(file) { buffer_.reserve(kChunkSize * 2); }
    void Line(const std::string& text)
    {
        buffer_ += text;
        buffer_ += "\r\n";
        if (buffer_.size() >= kChunkSize) {
            Flush();
        }
    }
    void Flush()
    {
        file_.Write(buffer_.data(), buffer_.size());
        buffer_.clear();
    }

private:
    ReplacingFile& file_;
    std::string buffer_;
};

}  // namespace

std::string CollectionFile::RecordLine(const GameRecord& record, bool encipher)
{
    std::string converted;
    return LineOf(record, encipher, converted);
}

// The line as it was read when it can be written as it is (most lines of most saves), else the
// converted line; either way made in the caller's text, which is returned.
const std::string& CollectionFile::LineOf(const GameRecord& record, bool encipher,
                                          std::string& converted)
{
    if (record.modified || !record.CopyReadLine(converted)) {
        const std::string escaped = StrUtil::EscapeTilde(record.Save());
        converted = encipher ? EncipherLine(escaped) : escaped;
        return converted;
    }
    if (IsEnciphered(converted) == encipher) {
        return converted;
    }
    if (encipher) {
        converted = EncipherLine(converted);
        return converted;
    }
    std::string plain;
    if (DecipherLine(converted, plain)) {
        converted = std::move(plain);
    }
    return converted;
}

bool CollectionFile::Write(int* error)
{
    if (header == nullptr || collection == nullptr) {
        return false;
    }
    ReplacingFile file(path);
    bool written = file.Open();
    if (written) {
        ChunkedWriter writer(file);
        writer.Line(StrUtil::EscapeTilde(header->Save()));
        std::string converted;
        for (const GameRecord& record : collection->records) {
            writer.Line(LineOf(record, encipher, converted));
        }
        writer.Flush();
        written = file.Commit();
    }
    if (error != nullptr) {
        *error = written ? 0 : file.Error();
    }
    return written;
}

bool CollectionFile::Read()
{
    if (header == nullptr || collection == nullptr) {
        return false;
    }
    ProgressBoard progress;
    progress.Move(0, 1);
    progress.SetText("");
    collection->records.clear();
    collection->records.shrink_to_fit();
    collection->ResetSignatures();
    undecipherableLines = 0;
    damagedBoardSizes = 0;
    cutRecords.Clear();
    const LineShape shape = ShapeOfFile(path);
    // The records keep their lines in blocks they share, made at the file's size: only the
    // part the lines fill is ever touched. The block is made before the records' own memory:
    // made while the heap grows, it may land at the heap's end and keep the heap from growing
    // in place, which would leave the records' memory without large pages.
    ByteArena lines(shape.bytes, true);
    collection->records.reserve(shape.lines > 0 ? shape.lines - 1 : 0);
    MemoryBlock::PreferLargePages(collection->records.data(),
                                  collection->records.capacity() * sizeof(GameRecord));
    // The records' opening signatures are made as they are read (the records stand where the
    // reserve put them), so that the first search finds them.
    OpeningSignatureCache& signatures = *collection->Signatures();
    ScanBoard board;
    int number = 0;
    bool missing = false;
    bool headerHoldsMore = false;
    LargePageHeap heap;
    bool ok = ForEachFileLine(path, shape.end, missing, [&](const std::string& line) {
        heap.Update();
        if (++number == 1) {
            headerHoldsMore = HeaderHoldsMore(line);
            header->Load(StrUtil::UnescapeTilde(line));
            return;
        }
        if (number % kProgressStep == 0) {
            progress.SetInt(number);
        }
        const GameRecord& record = AddRecord(line, number - 1, lines);
        if (OpeningSignatureCache::Serves(record)) {
            signatures.Signature(record, board);
        }
    });
    // A file whose bytes give no record line although there is more than a header is not a
    // collection this program can read: reading it as empty would let a save replace it.
    if (ok && number == 1 && headerHoldsMore) {
        ok = false;
    }
    if (!ok) {
        collection->records.clear();
        collection->ResetSignatures();
    }
    progress.SetText("");
    progress.Move(-1, 1);
    return ok;
}

GameRecord& CollectionFile::AddRecord(std::string_view line, int position, ByteArena& lines)
{
    GameRecord& record = collection->records.emplace_back();
    TaggedTextWatch watch;
    if (IsEnciphered(line)) {
        std::string escaped;
        if (DecipherLine(line, escaped)) {
            LoadEscaped(record, escaped, unescaped_);
        } else {
            ++undecipherableLines;
        }
    } else if (!line.empty()) {
        LoadEscaped(record, line, unescaped_);
    }
    if (watch.Damaged()) {
        cutRecords.Add(position);
    }
    BoardSize& size = record.game.rules.boardSize;
    if (!size.IsValid()) {
        size.Reset();
        ++damagedBoardSizes;
    }
    record.KeepReadLine(lines, line);
    record.modified = false;
    record.position = position;
    return record;
}
