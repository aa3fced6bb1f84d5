#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

// Helpers shared by every test program.
namespace testsupport {

// A Shift-JIS text made readable for a failure message: converted to UTF-8, with any byte
// that does not convert shown as \xNN.
std::string Readable(std::string_view sjis);

// The folder of the test data kept in the repository (tests/data: hand-made fixtures and the
// real files whose licence allows a copy) and of the shared real data beside the repository
// (../shared/data), which only the team's machines have.
std::string TestDataPath(std::string_view relative);
std::string SharedDataPath(std::string_view relative);

// Whether the shared real data is present; a test that needs it skips without it:
//     if (!testsupport::HasSharedData()) { GTEST_SKIP() << testsupport::NoSharedData(); }
bool HasSharedData();
// The skip message, naming the missing folder.
std::string NoSharedData();

// A real file by its path below the data folder ("sgf/plain-19x19/honinbo-1941-g1.sgf"): the
// copy in tests/data when there is one, else the shared data's file when that is present;
// empty when neither exists.
std::string RealDataPath(std::string_view relative);
// The paths below the data folder of every real file with the extension under the given
// folder ("sgf", "problems"): the copies in tests/data and, when present, the shared data's
// files; sorted, each once.
std::vector<std::string> RealDataFiles(std::string_view folder,
                                       std::string_view extension = ".sgf");

// Where a picture meant for a person to look at goes: build/test-pictures/<name> (its folder is
// made on first use; the name may hold subfolders). Only pictures go there; files a test reads
// back go to its TempFolder.
std::string PicturePath(std::string_view name);

// The lines as one text, each ended by a line feed, so that a failed comparison shows them all.
template <typename Lines>
std::string OnePerLine(const Lines& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

// The lines of a text (a file's bytes) split at CR LF; what follows the last CR LF is the last.
std::vector<std::string> LinesOf(const std::string& text);
// The file names a line of a message's list of files gives (Shift-JIS): what stands between
// "、" and "～", without the count that ends the list ("（60ファイル）") or counts the files
// not named ("ほか46ファイル").
std::vector<std::string> NamesOnLine(const std::string& line);

// A file name (Shift-JIS) that takes exactly `bytes` bytes on disk, where a name is counted in
// UTF-8: as many of `unit` as fit before `end`, half-width letters to make up the rest, and
// `end` ("棋" takes three bytes on disk, two in Shift-JIS).
std::string NameOfBytes(size_t bytes, std::string_view unit = "a", std::string_view end = "");
// The bytes a Shift-JIS name takes on disk.
size_t BytesOnDisk(std::string_view sjisName);

// The bytes this process has read through the system so far (files and pipes: /proc/self/io
// "rchar"), or -1 where the system does not tell. Two readings show what an action read.
long long BytesReadSoFar();

// The group of the file at the (native) path, -1 when it cannot be read.
long GroupOf(const std::string& path);
// A group other than the file's own that this process may give it: any for the administrator
// (the "users" group, 100), else one of the process's other groups; -1 when there is none, and
// a test of a file shared through a group then skips.
long OtherGroupFor(const std::string& path);

// The two kinds of picture file the program refuses with a message, written into a folder:
// `huge` ("大きすぎる.bmp") a .bmp whose headers ask for 32768 x 32768 pixels, `damaged` four
// bytes that are no picture.
struct RefusedPictures {
    std::string huge;
    std::string damaged;
};
RefusedPictures WriteRefusedPictures(const std::string& folder);

// A machine without a printer whose PDF files have no folder they can be written to: the machine
// says so, the folder is on a disk mounted read-only or closed to the program, or a file stands
// where the folder should be (which stops root too).
struct NoPdfFolder {
    const char* what;
    bool simulated;   // the machine says no PDF can be written
    int folderError;  // as the system's check of the folder says it (0: as the folder is)
    std::string pdfFolder;
    std::string why;  // the line after the folder in the message, with its line break
    // Makes the machine so through the test hooks.
    void Set() const;
    // What a print says of it: no printer, the folder, and why.
    std::string Told() const;
};
// The four, with the PDF folder `folder` or, for the file in the folder's place, a file made in
// it.
std::vector<NoPdfFolder> NoPdfFolders(const std::string& folder);

// A fresh empty folder under the system's temporary folder, removed by the destructor.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder's path, with no trailing separator (UTF-8, which is also valid Shift-JIS for
    // the ASCII names the tests use).
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

}  // namespace testsupport

// Compares two Shift-JIS texts byte for byte and shows both readably when they differ.
#define EXPECT_SJIS_EQ(expected, actual) \
    EXPECT_PRED_FORMAT2(::testsupport::SjisEqual, expected, actual)
#define ASSERT_SJIS_EQ(expected, actual) \
    ASSERT_PRED_FORMAT2(::testsupport::SjisEqual, expected, actual)

namespace testsupport {
::testing::AssertionResult SjisEqual(const char* expectedExpr, const char* actualExpr,
                                     std::string_view expected, std::string_view actual);
}
