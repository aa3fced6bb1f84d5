/*
 * Reads and writes whole text files as lines. The readers load the full file into one string
 * through ReadWholeFile, and those that need lines let ForEachLine cut it up and pass each line to
 * a lambda. Writing goes through a local TextFile instead, whose Close gives the verdict on the
 * writes before it. No state is kept between calls.
 */
#include "foundation/files/kinds/TextFileUtil.h"

#include <cstdio>

#include "foundation/files/FileSystem.h"
#include "foundation/files/NativeFile.h"
#include "foundation/files/kinds/TextFile.h"
#include "foundation/text/StringArray.h"

namespace {

// On false, `bytes` may still hold the part read before the error, so callers must not use it.
bool ReadWholeFile(const std::string& path, std::string& bytes)
{
    FILE* file = NativeFile::Open(path, "rb");
    if (file == nullptr) {
        return false;
    }
    char buffer[65536];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        bytes.append(buffer, got);
    }
    // fread returns 0 both at the end and on an error; only ferror tells them apart, and it needs
    // the stream still open.
    bool ok = std::ferror(file) == 0;
    std::fclose(file);
    return ok;
}

// Calls visit(line) for every line; a final line without a line end counts, an empty rest
// after the last line end does not.
template <typename Visit>
void ForEachLine(const std::string& bytes, Visit visit)
{
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        size_t next = end == std::string::npos ? bytes.size() : end + 1;
        size_t length = (end == std::string::npos ? bytes.size() : end) - start;
        // The length test keeps end - 1 inside this line. "a\r\n\nb" gives "a", "" and "b"; a CR
        // with no LF after it stays in the text.
        if (end != std::string::npos && length > 0 && bytes[end - 1] == '\r') {
            --length;
        }
        if (!visit(bytes.substr(start, length))) {
            return;
        }
        start = next;
    }
}

}  // namespace

std::string TextFileUtil::ReadLine(const std::string& path, int n)
{
    std::string bytes;
    std::string found;
    if (n < 1 || !ReadWholeFile(path, bytes)) {
        return found;
    }
    int number = 0;
    ForEachLine(bytes, [&](std::string line) {
        // Returning false ends the walk at the wanted line.
        if (++number == n) {
            found = std::move(line);
            return false;
        }
        return true;
    });
    return found;
}

void TextFileUtil::ReadLines(const std::string& path, StringArray& lines)
{
    lines.Clear();
    std::string bytes;
    if (!ReadWholeFile(path, bytes)) {
        return;
    }
    ForEachLine(bytes, [&](std::string line) {
        lines.Add(std::move(line));
        return true;
    });
}

bool TextFileUtil::ReadExistingLines(const std::string& path, StringArray& lines)
{
    lines.Clear();
    std::string bytes;
    if (!ReadWholeFile(path, bytes)) {
        return !FileSystem::Exists(path);
    }
    ForEachLine(bytes, [&](std::string line) {
        lines.Add(std::move(line));
        return true;
    });
    return true;
}

bool TextFileUtil::WriteLines(const std::string& path, const StringArray& lines, int* error)
{
    TextFile file(path);
    bool written = file.Create();
    if (written) {
        for (int i = 1; i <= lines.GetCount(); ++i) {
            file.WriteLine(lines[i]);
        }
        // WriteLine returns nothing, so a write that failed in the loop shows up here.
        written = file.Close();
    }
    if (error != nullptr) {
        *error = written ? 0 : file.Error();
    }
    return written;
}

bool TextFileUtil::AppendLine(const std::string& path, const std::string& text)
{
    TextFile file(path);
    // The first mode keeps the existing contents; creating with read as well avoids the new
    // version that create and write alone would start.
    if (!file.Open(TextFile::modeWrite | TextFile::modeText) &&
        !file.Open(TextFile::modeCreate | TextFile::modeReadWrite | TextFile::modeText)) {
        return false;
    }
    file.Seek(file.GetLength());
    file.WriteLine(text);
    return file.Close();
}

bool TextFileUtil::HasLine(const std::string& path)
{
    std::string bytes;
    return ReadWholeFile(path, bytes) && !bytes.empty();
}

std::string TextFileUtil::AsOneLine(std::string text)
{
    // Each byte is replaced singly, so "a\r\nb" gets two blanks.
    for (char& byte : text) {
        if (byte == '\r' || byte == '\n') {
            byte = ' ';
        }
    }
    return text;
}
