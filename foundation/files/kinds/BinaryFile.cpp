/*
 * Reads a file whole into memory or writes it through a replacement, with one stream open at a
 * time. A failed write only sets a flag, which Close turns into its result. The stream is borrowed
 * from the replacement when writing and closed here when reading.
 */
#include "foundation/files/kinds/BinaryFile.h"

#include "foundation/containers/MemoryBlock.h"
#include "foundation/files/NativeFile.h"

BinaryFile::BinaryFile(std::string path) : path_(std::move(path)) {}

BinaryFile::~BinaryFile()
{
    // An unfinished new version never replaces the old file.
    if (replacing_) {
        replacing_.reset();
        // Without this, Close would take its other branch and fclose a stream that was only
        // borrowed.
        stream_ = nullptr;
    }
    Close();
}

bool BinaryFile::OpenWrite()
{
    Close();
    failed_ = false;
    replacing_ = std::make_unique<ReplacingFile>(path_);
    if (!replacing_->Open()) {
        replacing_.reset();
        return false;
    }
    stream_ = replacing_->Stream();
    return true;
}

bool BinaryFile::OpenRead()
{
    Close();
    failed_ = false;
    stream_ = NativeFile::Open(path_, "rb");
    return stream_ != nullptr;
}

bool BinaryFile::ReadAll(MemoryBlock& block, bool addZero)
{
    readLength_ = 0;
    if (stream_ == nullptr || std::fseek(stream_, 0, SEEK_END) != 0) {
        return false;
    }
    long length = std::ftell(stream_);
    std::fseek(stream_, 0, SEEK_SET);
    // The limit, 2147483632, leaves room for the added zero: length + 1 still fits an int.
    if (length < 0 || length > 0x7FFFFFF0L) {
        return false;
    }
    block.Allocate(static_cast<int>(length) + (addZero ? 1 : 0));
    char* data = reinterpret_cast<char*>(block.GetData());
    size_t got = length > 0 ? std::fread(data, 1, static_cast<size_t>(length), stream_) : 0;
    readLength_ = static_cast<int>(got);
    if (addZero) {
        // After a short read the zero follows the bytes actually read.
        data[got] = 0;
    }
    return got == static_cast<size_t>(length);
}

void BinaryFile::WriteText(const std::string& text)
{
    if (stream_ == nullptr || text.empty()) {
        return;
    }
    if (std::fwrite(text.data(), 1, text.size(), stream_) != text.size()) {
        failed_ = true;
    }
}

void BinaryFile::WriteTexts(const std::string& a, const std::string& b, const std::string& c)
{
    WriteText(a);
    WriteText(b);
    WriteText(c);
}

bool BinaryFile::Close()
{
    bool ok = !failed_;
    if (replacing_) {
        ok = replacing_->Finish(ok);
        replacing_.reset();
    } else if (stream_ != nullptr) {
        // fclose stands first so that it runs even after a failed write.
        ok = std::fclose(stream_) == 0 && ok;
    }
    stream_ = nullptr;
    failed_ = false;
    return ok;
}
