/*
 * Reads and writes a file through one stdio stream, translating line ends itself in text mode. An
 * Open that creates for writing borrows the stream of a ReplacingFile, which Close finishes; other
 * modes open the path directly. A failed write or seek sets failed_, and from then on Write does
 * nothing until the next Open.
 */
#include "foundation/files/kinds/TextFile.h"

#include <cerrno>

#include "foundation/files/NativeFile.h"

namespace {

// Text mode on disk: every LF that has no CR before it gets one.
std::string ToDiskText(const std::string& text)
{
    // "a\nb\r\n" becomes "a\r\nb\r\n". The look-back sees this string alone, so a CR LF pair must
    // arrive in one Write.
    std::string disk;
    disk.reserve(text.size() + 2);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) {
            disk += '\r';
        }
        disk += text[i];
    }
    return disk;
}

// Without the create bit, writing uses "r+b", which keeps the existing bytes and fails on a
// missing file; the "w" modes would empty it.
const char* StdioMode(int mode)
{
    bool create = (mode & TextFile::modeCreate) != 0;
    if ((mode & TextFile::modeReadWrite) != 0) {
        return create ? "w+b" : "r+b";
    }
    if ((mode & TextFile::modeWrite) != 0) {
        return create ? "wb" : "r+b";
    }
    return "rb";
}

}  // namespace

TextFile::TextFile(std::string path_) : path(std::move(path_)) {}

TextFile::~TextFile()
{
    // A new version that was never closed is unfinished: it must not replace the old file.
    if (replacing_) {
        // The stream goes with the ReplacingFile, so it is not closed here; clearing open_ makes
        // the Close below return at once.
        replacing_.reset();
        stream_ = nullptr;
        open_ = false;
    }
    Close();
}

bool TextFile::Open(int mode)
{
    // Finishes a file still open, but drops the result: call Close first to learn whether its
    // writes succeeded.
    Close();
    failed_ = false;
    error_ = 0;
    last_ = LastOp::None;
    text_ = (mode & modeBinary) == 0;
    bool replace = (mode & modeCreate) != 0 && (mode & modeWrite) != 0;
    if (replace) {
        replacing_ = std::make_unique<ReplacingFile>(path);
        if (replacing_->Open()) {
            stream_ = replacing_->Stream();
        } else {
            error_ = replacing_->Error();
            replacing_.reset();
        }
    } else {
        errno = 0;
        stream_ = NativeFile::Open(path, StdioMode(mode));
        error_ = stream_ == nullptr ? errno : 0;
    }
    open_ = stream_ != nullptr;
    return open_;
}

bool TextFile::Create()
{
    return Open(modeCreate | modeWrite | modeText);
}

bool TextFile::Close()
{
    if (!open_) {
        return true;
    }
    open_ = false;
    // An earlier failure counts even when closing succeeds, since Write itself returns nothing.
    bool ok = !failed_;
    if (replacing_) {
        ok = replacing_->Finish(ok, error_);
        if (!ok) {
            Fail(replacing_->Error());
        }
        replacing_.reset();
    } else if (std::fclose(stream_) != 0) {
        Fail(errno);
        ok = false;
    }
    stream_ = nullptr;
    return ok;
}

void TextFile::Fail(int error)
{
    failed_ = true;
    // The first nonzero number stays: 28 followed by 5 still reports 28.
    if (error_ == 0) {
        error_ = error;
    }
}

void TextFile::PrepareFor(LastOp op)
{
    // A stdio stream must be repositioned between a read and a write.
    if (last_ != LastOp::None && last_ != op) {
        std::fseek(stream_, 0, SEEK_CUR);
    }
    last_ = op;
}

void TextFile::Write(const std::string& text)
{
    if (!open_ || failed_ || text.empty()) {
        return;
    }
    PrepareFor(LastOp::Write);
    std::string disk = text_ ? ToDiskText(text) : text;
    if (std::fwrite(disk.data(), 1, disk.size(), stream_) != disk.size()) {
        Fail(errno);
    }
}

void TextFile::WriteLine(const std::string& text)
{
    Write(text + "\n");
}

// In text mode more bytes may land than the text holds: "ab\n" overwrites four. Use modeBinary
// where the span must be exact.
bool TextFile::WriteAt(long offset, const std::string& text)
{
    if (!open_ || !Seek(offset)) {
        return false;
    }
    Write(text);
    // A buffered write fails only when the buffer is handed on; that happens here, so that the
    // caller hears of it now and not at a later move or at Close.
    if (!failed_ && std::fflush(stream_) != 0) {
        Fail(errno);
    }
    return !failed_;
}

std::string TextFile::ReadLine()
{
    std::string line;
    if (!open_) {
        return line;
    }
    PrepareFor(LastOp::Read);
    int c = 0;
    while ((c = std::fgetc(stream_)) != EOF && c != '\n') {
        line += static_cast<char>(c);
    }
    // A final line without LF keeps its CR, as lines in binary mode do. An empty result can mean a
    // blank line or the end.
    if (c == '\n' && text_ && !line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return line;
}

std::string TextFile::ReadAt(long offset, int n)
{
    std::string bytes;
    if (!open_ || n <= 0 || !Seek(offset)) {
        return bytes;
    }
    PrepareFor(LastOp::Read);
    bytes.resize(static_cast<size_t>(n));
    // Shrinks to what was read: asking for 10 bytes with 4 left returns 4.
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), stream_));
    return bytes;
}

bool TextFile::Seek(long offset)
{
    if (!open_) {
        return false;
    }
    // The seek below is itself the repositioning stdio needs, so either operation may follow.
    last_ = LastOp::None;
    if (std::fseek(stream_, offset < 0 ? 0 : offset, SEEK_SET) != 0) {
        Fail(errno);
        return false;
    }
    return true;
}

long TextFile::GetLength()
{
    if (!open_) {
        return 0;
    }
    // Remembers the position to restore it; seeking to the end also flushes buffered writes, so
    // the length includes them.
    const long here = std::ftell(stream_);
    last_ = LastOp::None;
    if (std::fseek(stream_, 0, SEEK_END) != 0) {
        Fail(errno);
        return 0;
    }
    const long length = std::ftell(stream_);
    if (here < 0 || std::fseek(stream_, here, SEEK_SET) != 0) {
        Fail(errno);
    }
    return length < 0 ? 0 : length;
}
