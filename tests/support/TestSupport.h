#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

// Helpers shared by every test program.
namespace testsupport {

// A Shift-JIS text made readable for a failure message: converted to UTF-8, with any byte
// that does not convert shown as \xNN.
std::string Readable(std::string_view sjis);

// The folder of hand-made fixtures (tests/data) and of the shared real data.
std::string TestDataPath(std::string_view relative);
std::string SharedDataPath(std::string_view relative);

// Where a picture meant for a person to look at goes: build/test-pictures/<name> (the folder is
// made on first use). Only pictures go there; files a test reads back go to its TempFolder.
std::string PicturePath(std::string_view name);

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
#define EXPECT_SJIS_EQ(expected, actual)                                                        \
    EXPECT_PRED_FORMAT2(::testsupport::SjisEqual, expected, actual)
#define ASSERT_SJIS_EQ(expected, actual)                                                        \
    ASSERT_PRED_FORMAT2(::testsupport::SjisEqual, expected, actual)

namespace testsupport {
::testing::AssertionResult SjisEqual(const char* expectedExpr, const char* actualExpr,
                                     std::string_view expected, std::string_view actual);
}
