#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/system/VersionStamp.h"
#include "support/ProgramFileImage.h"
#include "support/TestSupport.h"

namespace {

// Stamps built at run time.
std::string ProgramStamp(const std::string& numbers)
{
    return "\n@KiyoProgram" + std::string("Version:") + numbers + ";" + std::string(1, '\0');
}
std::string LayerStamp(const std::string& numbers)
{
    return "\n@Kiyo" + std::string("Version:") + numbers + ";" + std::string(1, '\0');
}

constexpr uint64_t kHundredMegabytes = 100ull << 20;

// A program file of 100 megabytes whose stamps lie near its end, as in a program built with
// its debugging information, is read from its section table: its stamp is found and the file
// is not read through.
TEST(VersionStamp, ReadsTheStampOfALargeProgramFromItsSectionTable)
{
    testsupport::TempFolder folder;
    const std::string path = folder.Path() + "/Kiyorin";
    ASSERT_TRUE(testsupport::WriteProgramFile(path, LayerStamp("1.0.0.0") + ProgramStamp("2.1.1.0"),
                                              kHundredMegabytes));
    ASSERT_GT(std::filesystem::file_size(path), kHundredMegabytes);
    VersionNumbers numbers;
    const long long before = testsupport::BytesReadSoFar();
    ASSERT_TRUE(VersionStamp::Read(path, numbers));
    const long long read = testsupport::BytesReadSoFar() - before;
    EXPECT_EQ((VersionNumbers{2, 1, 1, 0}), numbers);
    if (before >= 0) {
        EXPECT_LT(read, 1 << 20);
    }
}

// What a program file may hold instead of a readable stamp: the reader takes the program's own
// stamp before the layer's, and finds nothing, without a fault, in a file that is no program,
// keeps its stamp elsewhere or is cut short.
TEST(VersionStamp, ReadsOnlyAWholeStampInItsSection)
{
    struct Case {
        const char* what;
        std::string stamps;
        const char* section;
        uint64_t cutAtEnd;  // bytes taken off the end of the file
        bool found;
        VersionNumbers numbers;
    };
    const Case cases[] = {
        {"the layer's stamp alone", LayerStamp("3.4.5.6"), ".kiyo_version", 0, true, {3, 4, 5, 6}},
        {"the program's after the layer's",
         LayerStamp("1.0.0.0") + ProgramStamp("2.0.7.1"),
         ".kiyo_version",
         0,
         true,
         {2, 0, 7, 1}},
        {"a broken program stamp",
         ProgramStamp("2.x.1.0") + LayerStamp("1.0.0.0"),
         ".kiyo_version",
         0,
         true,
         {1, 0, 0, 0}},
        {"three numbers", LayerStamp("1.0.0"), ".kiyo_version", 0, false, {}},
        {"a number past 65535", LayerStamp("1.65536.0.0"), ".kiyo_version", 0, false, {}},
        {"a stamp in another section", LayerStamp("1.0.0.0"), ".rodata", 0, false, {}},
        {"the section table cut short", LayerStamp("1.0.0.0"), ".kiyo_version", 10, false, {}},
        {"no section table", LayerStamp("1.0.0.0"), ".kiyo_version", 3 * 64, false, {}},
    };
    testsupport::TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = folder.Path() + "/program";
        ASSERT_TRUE(testsupport::WriteProgramFile(path, c.stamps, 4096, c.section));
        std::filesystem::resize_file(path, std::filesystem::file_size(path) - c.cutAtEnd);
        VersionNumbers numbers{9, 9, 9, 9};
        EXPECT_EQ(c.found, VersionStamp::Read(path, numbers));
        EXPECT_EQ((c.found ? c.numbers : VersionNumbers{9, 9, 9, 9}), numbers);
    }
    // A file of text that holds a stamp is no program file.
    const std::string text = folder.Path() + "/stamp.txt";
    std::ofstream(text, std::ios::binary) << LayerStamp("1.0.0.0");
    VersionNumbers numbers;
    EXPECT_FALSE(VersionStamp::Read(text, numbers));
    EXPECT_FALSE(VersionStamp::Read(folder.Path(), numbers));
    EXPECT_FALSE(VersionStamp::Read(folder.Path() + "/missing", numbers));
}

}  // namespace
