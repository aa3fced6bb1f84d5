/*
 * Supplies what tests share: data and picture paths, readable Shift-JIS comparisons, temporary
 * folders, names of a chosen size and simulated printing failures. Real data comes from two roots,
 * the repository's copy being tried before the shared one. Shift-JIS names go through TextCodec
 * where their form on disk matters. A lookup that finds nothing returns an empty string, an empty
 * list or -1, leaving the caller to skip or fail. A TempFolder owns its folder on disk, while
 * NoPdfFolder::Set changes settings in TestHooks rather than in the object.
 */
#include "support/TestSupport.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/text/TextCodec.h"
#include "platform/windows/TestHooks.h"

namespace testsupport {

std::string Readable(std::string_view sjis)
{
    std::string out;
    size_t i = 0;
    while (i < sjis.size()) {
        auto c = static_cast<unsigned char>(sjis[i]);
        // Bytes 0xA1 to 0xDF lie between the two ranges because half-width katakana take one byte:
        // 0x82 0xA0 is one character of two bytes, 0xB1 a character by itself. A lead byte at the
        // very end has no partner and is taken alone, which keeps the reads below inside the text.
        bool lead = (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
        size_t len = (lead && i + 1 < sjis.size()) ? 2 : 1;
        std::string piece;
        // Control bytes are kept out of the conversion so that they show in a failure message: a
        // CR LF appears as \x0D\x0A instead of breaking the line.
        if (c >= 0x20 && c != 0x7F && TextCodec::SjisToUtf8(sjis.substr(i, len), piece)) {
            out += piece;
        } else {
            for (size_t k = 0; k < len; ++k) {
                char hex[8];
                // Without the cast a byte such as 0x82 could be widened as a negative number and
                // print as FFFFFF82.
                std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(sjis[i + k]));
                out += hex;
            }
        }
        i += len;
    }
    return out;
}

::testing::AssertionResult SjisEqual(const char* expectedExpr, const char* actualExpr,
                                     std::string_view expected, std::string_view actual)
{
    if (expected == actual) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "Expected equality of " << expectedExpr << " and " << actualExpr << "\n  "
           << expectedExpr << ": \"" << Readable(expected) << "\"\n  " << actualExpr << ": \""
           << Readable(actual) << "\"";
}

std::string TestDataPath(std::string_view relative)
{
    return std::string(KIYO_TEST_DATA) + "/" + std::string(relative);
}

std::string SharedDataPath(std::string_view relative)
{
    return std::string(KIYO_SHARED_DATA) + "/" + std::string(relative);
}

bool HasSharedData()
{
    return std::filesystem::is_directory(KIYO_SHARED_DATA);
}

std::string NoSharedData()
{
    return "the shared data folder " +
           std::filesystem::path(KIYO_SHARED_DATA).lexically_normal().string() +
           " is absent: this test needs real files that are not copied into tests/data";
}

std::string RealDataPath(std::string_view relative)
{
    for (const std::string& path : {TestDataPath(relative), SharedDataPath(relative)}) {
        if (std::filesystem::is_regular_file(path)) {
            return path;
        }
    }
    return std::string();
}

namespace {

void AddFiles(const std::string& root, std::string_view folder, std::string_view extension,
              std::vector<std::string>& files)
{
    const std::filesystem::path top = std::filesystem::path(root) / folder;
    // The directory iterator would throw on a missing folder; this way an absent shared root
    // simply adds no files.
    if (!std::filesystem::is_directory(top)) {
        return;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(top)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) {
            // The path is kept relative to the root, so a file present under both roots gives the
            // same string twice and RealDataFiles can drop one.
            files.push_back(std::filesystem::relative(entry.path(), root).string());
        }
    }
}

}  // namespace

std::vector<std::string> RealDataFiles(std::string_view folder, std::string_view extension)
{
    std::vector<std::string> files;
    AddFiles(KIYO_TEST_DATA, folder, extension, files);
    AddFiles(KIYO_SHARED_DATA, folder, extension, files);
    // std::unique removes only neighbouring duplicates, so the list must be sorted first.
    std::sort(files.begin(), files.end());
    files.erase(std::unique(files.begin(), files.end()), files.end());
    return files;
}

long long BytesReadSoFar()
{
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value = 0;
    // Each entry is a key with its colon followed by a number. The loop also ends when the file
    // could not be opened, and the result is then -1.
    while (io >> key >> value) {
        if (key == "rchar:") {
            return value;
        }
    }
    return -1;
}

long GroupOf(const std::string& path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? static_cast<long>(info.st_gid) : -1;
}

long OtherGroupFor(const std::string& path)
{
    const long own = GroupOf(path);
    if (geteuid() == 0) {
        // Root may give a file to a group it does not belong to, so any number different from the
        // file's own will do: 100 normally, 101 for a file already in 100.
        return own == 100 ? 101 : 100;
    }
    gid_t groups[256];
    const int count = getgroups(256, groups);
    // A failed getgroups returns -1, so the loop does not run and the caller is told that there is
    // no other group.
    for (int i = 0; i < count; ++i) {
        if (static_cast<long>(groups[i]) != own) {
            return static_cast<long>(groups[i]);
        }
    }
    return -1;
}

RefusedPictures WriteRefusedPictures(const std::string& folder)
{
    RefusedPictures files{folder + "/大きすぎる.bmp", folder + "/damaged.bmp"};
    // A 24-bit picture's headers, and the pixel of a 1 x 1 picture; the size asked for is in
    // the headers alone.
    std::string huge(58, '\0');
    // Writes the value lowest byte first, as BMP headers store it: 32768 is 0x8000 and becomes 00
    // 80 00 00.
    const auto put = [&huge](int at, uint32_t value) {
        for (int i = 0; i < 4; ++i) {
            huge[at + i] = static_cast<char>(value >> (8 * i));
        }
    };
    huge[0] = 'B';
    huge[1] = 'M';
    // The file size, 58, is 54 bytes of headers plus one row: a 24-bit pixel takes three bytes and
    // rows are padded to a multiple of four.
    put(2, 58);
    put(10, 54);
    put(14, 40);
    put(18, 32768);
    put(22, 32768);
    huge[26] = 1;
    huge[28] = 24;
    const std::pair<const std::string*, std::string> written[] = {{&files.huge, huge},
                                                                  {&files.damaged, "BMno"}};
    for (const auto& [path, bytes] : written) {
        std::ofstream out(TextCodec::ToNativePath(*path), std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        EXPECT_TRUE(out.good()) << *path;
    }
    return files;
}

std::string PicturePath(std::string_view name)
{
    const std::string path = std::string(KIYO_TEST_PICTURES) + "/" + std::string(name);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    return path;
}

TempFolder::TempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "kiyo-test-XXXXXX").string();
    // mkdtemp replaces the X's in the string itself, so it needs a writable buffer. On failure
    // path_ stays empty and the destructor removes nothing.
    if (char* made = mkdtemp(pattern.data())) {
        path_ = made;
    }
}

TempFolder::~TempFolder()
{
    if (!path_.empty()) {
        // The overload with an error code does not throw for a file system error, which in a
        // destructor would end the program.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
}

}  // namespace testsupport

namespace testsupport {

std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    size_t from = 0;
    // "a\r\nb\r\n" gives "a", "b" and an empty last line; an empty text gives one empty line.
    for (size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2) {
        lines.push_back(text.substr(from, at - from));
    }
    lines.push_back(text.substr(from));
    return lines;
}

std::string NameOfBytes(size_t bytes, std::string_view unit, std::string_view end)
{
    const size_t unitBytes = BytesOnDisk(unit);
    // The minimum keeps the unsigned subtraction from wrapping when the ending alone is longer
    // than the size asked for. For 12 bytes with "棋" and ".sgf" the room is 8: two units take 6
    // and two letters "a" fill the rest.
    const size_t room = bytes - std::min(bytes, BytesOnDisk(end));
    std::string name;
    // The unit must take at least one byte on disk, or `used` would not grow and the loop would
    // not end.
    for (size_t used = 0; used + unitBytes <= room; used += unitBytes) {
        name += unit;
    }
    return name + std::string(room - BytesOnDisk(name), 'a') + std::string(end);
}

size_t BytesOnDisk(std::string_view sjisName)
{
    return TextCodec::ToNativePath(sjisName).size();
}

std::vector<std::string> NamesOnLine(const std::string& line)
{
    std::string rest = line;
    const std::string counted = "ファイル）";
    const size_t count = rest.rfind("（");
    // The bracket is cut off only when the line ends as a file count does, so a name with brackets
    // of its own is left whole on other lines.
    if (count != std::string::npos && rest.size() >= counted.size() &&
        rest.compare(rest.size() - counted.size(), counted.size(), counted) == 0) {
        rest.erase(count);
    }
    // The longer " ～ " goes before " ～"; the other way round the next name would keep a leading
    // space.
    for (const std::string separator : {"、", " ～ ", " ～"}) {
        for (size_t at; (at = rest.find(separator)) != std::string::npos;) {
            rest.replace(at, separator.size(), "|");
        }
    }
    std::vector<std::string> names;
    size_t from = 0;
    for (size_t at = 0; at != std::string::npos; from = at + 1) {
        at = rest.find('|', from);
        const std::string word = rest.substr(from, at == std::string::npos ? at : at - from);
        // A separator at the end of the line leaves an empty word, and "ほか" begins the count of
        // files not named; neither is a name.
        if (!word.empty() && word.rfind("ほか", 0) != 0) {
            names.push_back(word);
        }
    }
    return names;
}

}  // namespace testsupport

namespace testsupport {

void NoPdfFolder::Set() const
{
    TestHooks::SimulateNoPrinter(true, !simulated);
    TestHooks::SimulatePdfFolderError(folderError);
    TestHooks::SetPdfFolder(TextCodec::FromNativePath(pdfFolder));
}

std::string NoPdfFolder::Told() const
{
    return "プリンタが見つからず、PDFファイルを作るフォルダにも書き込めません。\r\n" +
           TextCodec::FromNativePath(pdfFolder) + "/" + why;
}

std::vector<NoPdfFolder> NoPdfFolders(const std::string& folder)
{
    const std::string blocked = folder + "/pdf";
    // The temporary stream closes at the end of this statement, so the blocking file is on disk
    // before the cases are returned. The folder itself must already exist.
    std::ofstream(blocked) << "a file, not a folder";
    return {
        {"the machine says no PDF can be written", true, 0, folder, ""},
        {"a folder on a disk mounted read-only", false, EROFS, folder,
         "\r\n書き込みのできないディスクです。"},
        {"a folder closed to the program", false, EACCES, folder,
         "\r\nフォルダへの書き込みが許可されていません。"},
        {"a file where the folder should be", false, 0, blocked, "\r\nフォルダがありません。"},
    };
}

}  // namespace testsupport
