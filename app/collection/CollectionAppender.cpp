/*
 * Builds a record from a board position and adds it to the end of a collection file on disk.
 * Append resolves the path, reads the whole file into memory, extends those bytes and hands them
 * to ReplacingFile, so a failed check before that last call leaves the disk untouched. The Result
 * and error number it gives are what Message turns into the text for the user.
 */
#include "app/collection/CollectionAppender.h"

#include <cstdio>

#include "formats/collection/CollectionFile.h"
#include "foundation/files/NativeFile.h"
#include "foundation/files/PathIdentity.h"
#include "foundation/files/writing/FileRuns.h"
#include "foundation/files/writing/ReplacingFile.h"
#include "foundation/files/writing/WriteFailure.h"
#include "model/record/GameRecord.h"

namespace {

// Reads the whole file; false when it cannot be read.
bool ReadAll(const std::string& path, std::string& bytes)
{
    FILE* file = NativeFile::Open(path, "rb");
    if (file == nullptr) {
        return false;
    }
    char buffer[1 << 16];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        bytes.append(buffer, got);
    }
    // fread gives 0 both at the end of the file and on an error, so only ferror tells a complete
    // read from a broken one.
    const bool ok = std::ferror(file) == 0;
    std::fclose(file);
    return ok;
}

// Whether the file's last record line (after the header line) is enciphered.
bool RecordLinesEnciphered(const std::string& bytes)
{
    const size_t headerEnd = bytes.find('\n');
    if (headerEnd == std::string::npos) {
        return false;
    }
    size_t end = bytes.size();
    // Line ends at the end of the file are skipped so that the last line with text is judged. With
    // "H\r\n>ab\r\n" the end moves from 8 to 6, the search below finds the '\n' at 2, and bytes[3]
    // is '>'.
    while (end > headerEnd + 1 && (bytes[end - 1] == '\n' || bytes[end - 1] == '\r')) {
        --end;
    }
    if (end <= headerEnd + 1) {
        return false;
    }
    const size_t start = bytes.rfind('\n', end - 1) + 1;
    return bytes[start] == '>';
}

}  // namespace

GameRecord CollectionAppender::RecordFromPosition(const GameRecord& source,
                                                  const std::string& setupText, int colourToMove,
                                                  int key)
{
    GameRecord record;
    record.header = source.header;
    // The header is copied whole, so without this the new record would carry the source's
    // autoCode.
    record.header.autoCode = 0;
    // Copied before the setup and first player are set, since it would overwrite both.
    record.game = source.game;
    record.game.rules.setup.Load(setupText);
    record.game.rules.firstPlayer = colourToMove;
    record.CutFrom(source, key);
    record.modified = true;
    return record;
}

CollectionAppender::Result CollectionAppender::Append(const std::string& path,
                                                      const GameRecord& record, int* error)
{
    const std::string target = PathIdentity::Resolved(path);
    if (!PathIdentity::IsFile(target)) {
        return Result::Missing;
    }
    std::string bytes;
    if (!ReadAll(target, bytes)) {
        return Result::Unreadable;
    }
    // The back() call below needs at least one byte.
    if (bytes.empty()) {
        return Result::NotACollection;
    }
    // Without a closing line end the new record would run on from the file's last line.
    if (bytes.back() != '\n') {
        bytes += "\r\n";
    }
    bytes += CollectionFile::RecordLine(record, RecordLinesEnciphered(bytes));
    bytes += "\r\n";
    return ReplacingFile::WriteWhole(target, bytes, ReplacingFile::Sweep::Leftovers, error)
               ? Result::Appended
               : Result::WriteFailed;
}

std::string CollectionAppender::Message(Result result, const std::string& path, int error)
{
    // A path longer than a line of the box goes on lines of its own, broken inside itself.
    const std::string shown = FileRuns::Broken(path);
    switch (result) {
        case Result::Missing:
            return shown + "\r\nが見つかりません。何も追加していません。";
        case Result::Unreadable:
            return shown + "\r\nを読み込めません。何も追加していません。";
        case Result::NotACollection:
            return shown + "\r\nは打碁集のファイルではありません。何も追加していません。";
        case Result::WriteFailed:
            return shown + "\r\nに書き込めませんでした。" + WriteFailure::Reason(path, error) +
                   "ファイルは元のままです。";
        case Result::Appended:
            break;
    }
    return {};
}
