#include "formats/collection/CollectionFile.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "formats/collection/RecordCipher.h"
#include "foundation/ProgressBoard.h"
#include "foundation/containers/LargePageHeap.h"
#include "foundation/containers/MemoryBlock.h"
#include "foundation/files/ReplacingFile.h"
#include "foundation/text/StrUtil.h"
#include "foundation/text/TaggedFields.h"
#include "model/search/Collection.h"
#include "model/search/ScanBoard.h"
#include "platform/text/TextCodec.h"

namespace {

constexpr char kEncipheredMark = '>';
constexpr size_t kChunkSize = 1 << 20;  // the writer's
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

// How a file ends its lines: LF (with or without a CR before it), or, in a file that holds CR
// but no LF (an old Mac file), CR alone.
struct LineShape {
    char end = '\n';
    size_t lines = 0;  // the lines ForEachLine will hand out
};

size_t CountByte(const char* data, size_t size, char byte)
{
    size_t count = 0;
    for (const char *at = data, *end = data + size;
         (at = static_cast<const char*>(std::memchr(at, byte, end - at))) != nullptr; ++at) {
        ++count;
    }
    return count;
}

// The line ends of the bytes and the number of lines, counted in one quick pass, so that the
// records can be made in place once instead of being moved as the collection grows (a record
// is a large value: moving them doubles the memory at each growth).
LineShape ShapeOf(std::string_view bytes)
{
    LineShape shape;
    const size_t lf = CountByte(bytes.data(), bytes.size(), '\n');
    const size_t cr = lf == 0 ? CountByte(bytes.data(), bytes.size(), '\r') : 0;
    if (lf == 0 && cr > 0) {
        shape.end = '\r';
    }
    shape.lines =
        (shape.end == '\r' ? cr : lf) + (!bytes.empty() && bytes.back() != shape.end ? 1 : 0);
    return shape;
}

// Hands every line of the bytes (without its line end; with LF ends a CR before the LF is
// dropped) to the visitor, as a view where it stands; a final line without a line end counts,
// an empty rest after the last one does not.
template <typename Visit>
void ForEachLine(std::string_view bytes, char end, Visit visit)
{
    size_t start = 0;
    while (start < bytes.size()) {
        const void* found = std::memchr(bytes.data() + start, end, bytes.size() - start);
        const size_t at =
            found == nullptr ? bytes.size() : static_cast<const char*>(found) - bytes.data();
        size_t length = at - start;
        if (end == '\n' && found != nullptr && length > 0 && bytes[at - 1] == '\r') {
            --length;
        }
        visit(bytes.substr(start, length));
        start = at + 1;
    }
}

// Reads the whole file into one block, with large pages where the system has them (a large
// collection is read with a few hundred page faults instead of one per 4 KB, and its records
// keep their lines where they stand in it). A missing file gives no block and true; false
// when the file exists but cannot be read whole (a folder, a file that grows as it is read,
// one of 2 GB or more).
bool ReadWholeFile(const std::string& path, bool& missing, std::shared_ptr<MemoryBlock>& out)
{
    out.reset();
    const std::string native = TextCodec::ToNativePath(path);
    struct stat info {};
    missing = native.empty() || stat(native.c_str(), &info) != 0;
    if (missing) {
        return true;
    }
    if (!S_ISREG(info.st_mode) || info.st_size >= INT32_MAX) {
        return false;
    }
    const int fd = open(native.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    auto block = std::make_shared<MemoryBlock>();
    const size_t size = static_cast<size_t>(info.st_size);
    block->Allocate(static_cast<int>(size));
    MemoryBlock::PreferLargePages(block->GetData(), size);
    size_t got = 0;
    bool ok = true;
    while (ok && got < size) {
        const ssize_t n = read(fd, block->GetData() + got, size - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        ok = n > 0;
        got += ok ? static_cast<size_t>(n) : 0;
    }
    // A file that grew while it was read would be cut short: refused, so that no save
    // replaces it with what was read.
    char more = 0;
    ok = ok && read(fd, &more, 1) == 0;
    close(fd);
    if (ok && size > 0) {
        out = std::move(block);
    }
    return ok;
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

bool CollectionFile::Write()
{
    ReplacingFile file(path);
    if (header == nullptr || collection == nullptr || !file.Open()) {
        return false;
    }
    ChunkedWriter writer(file);
    writer.Line(StrUtil::EscapeTilde(header->Save()));
    std::string converted;
    for (const GameRecord& record : collection->records) {
        writer.Line(LineOf(record, encipher, converted));
    }
    writer.Flush();
    return file.Commit();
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
    std::shared_ptr<MemoryBlock> block;
    bool missing = false;
    bool ok = ReadWholeFile(path, missing, block);
    std::string_view bytes;
    if (block != nullptr) {
        bytes = std::string_view(reinterpret_cast<const char*>(block->GetData()),
                                 static_cast<size_t>(block->GetSize()));
    }
    const LineShape shape = ShapeOf(bytes);
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        bytes.remove_prefix(3);
    }
    collection->records.reserve(shape.lines > 0 ? shape.lines - 1 : 0);
    MemoryBlock::PreferLargePages(collection->records.data(),
                                  collection->records.capacity() * sizeof(GameRecord));
    // The records' opening signatures are made as they are read (the records stand where the
    // reserve put them), so that the first search finds them.
    OpeningSignatureCache& signatures = *collection->Signatures();
    ScanBoard board;
    int number = 0;
    bool headerHoldsMore = false;
    const std::shared_ptr<const MemoryBlock> shared = std::move(block);
    LargePageHeap heap;
    ForEachLine(bytes, shape.end, [&](std::string_view line) {
        heap.Update();
        if (++number == 1) {
            headerHoldsMore = HeaderHoldsMore(line);
            header->Load(StrUtil::UnescapeTilde(line));
            return;
        }
        if (number % kProgressStep == 0) {
            progress.SetInt(number);
        }
        const GameRecord& record = AddRecord(line, number - 1, shared);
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

GameRecord& CollectionFile::AddRecord(std::string_view line, int position,
                                      const std::shared_ptr<const MemoryBlock>& bytes)
{
    GameRecord& record = collection->records.emplace_back();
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
    BoardSize& size = record.game.rules.boardSize;
    if (!size.IsValid()) {
        size.Reset();
        ++damagedBoardSizes;
    }
    record.KeepReadLine(bytes, line);
    record.modified = false;
    record.position = position;
    return record;
}
