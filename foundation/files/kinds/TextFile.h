#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "foundation/files/writing/ReplacingFile.h"

// A text file kept open across calls, with line and byte-offset access. In text mode a line
// ends with CR LF on disk: every LF written becomes CR LF (an LF already after a CR stays as it
// is), and a line read ends at LF with a CR before it dropped, so files with LF line ends read
// alike. Offsets are byte offsets in the file on disk.
class TextFile {
public:
    // Open modes, combined with |.
    static constexpr int modeRead = 0x0000;
    static constexpr int modeWrite = 0x0001;
    static constexpr int modeReadWrite = 0x0002;
    static constexpr int modeCreate = 0x1000;  // create, or truncate an existing file
    static constexpr int modeText = 0x4000;
    static constexpr int modeBinary = 0x8000;

    std::string path;  // set before opening

    TextFile() = default;
    explicit TextFile(std::string path);
    ~TextFile();
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    // Opens the path; create + write without read writes a new version beside the old file,
    // which replaces it only when Close succeeds.
    bool Open(int mode);
    // Open(create + write + text): the whole file is written anew and replaces the old one on
    // Close. A file destroyed without Close keeps its old contents.
    bool Create();
    // Closes the file; false when a write failed or the new version could not replace the old
    // file (the old file is then unchanged). Nothing happens when the file is not open.
    bool Close();
    bool IsOpen() const { return open_; }

    void WriteLine(const std::string& text);
    // Writes the text's bytes at the offset, no line end (an LF in the text becomes CR LF in
    // text mode), and hands them to the system at once: false when the move there or the write
    // failed, then or before (HasFailed), in which case nothing is written.
    bool WriteAt(long offset, const std::string& text);
    // The next line without its line end; the empty text at the end of the file.
    std::string ReadLine();
    // Up to n bytes from the offset; fewer at the end of the file, none when it cannot move there.
    std::string ReadAt(long offset, int n);
    // False when the stream cannot move there; a move also hands the bytes written before it to
    // the system, so a failed one counts as a failed write (HasFailed).
    bool Seek(long offset);
    long GetLength();
    // True once a write, or a move that follows one, has failed since the file was opened. The
    // stream's position is then unknown: nothing more is written until it is opened again.
    bool HasFailed() const { return failed_; }
    // The system's error number of the first call that failed since the file was opened (the
    // open, a write, a move, the close or the replacing of the old file), taken as it failed;
    // 0 when none did or none told.
    int Error() const { return error_; }

private:
    enum class LastOp { None, Read, Write };

    void Write(const std::string& text);
    void PrepareFor(LastOp op);
    // Marks the file failed, remembering the first failure's error number.
    void Fail(int error);

    FILE* stream_ = nullptr;
    std::unique_ptr<ReplacingFile> replacing_;
    bool open_ = false;
    bool text_ = true;
    bool failed_ = false;
    int error_ = 0;
    LastOp last_ = LastOp::None;
};
