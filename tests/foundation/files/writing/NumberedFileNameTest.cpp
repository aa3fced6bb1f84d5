#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "FileTestHelpers.h"
#include "foundation/files/writing/NumberedFileName.h"
#include "support/TestSupport.h"

namespace {

// Numbered names of a pattern whose text before the number is nearly as long as the folder
// takes, or as long: each next name is one the folder takes (the text before the number giving up
// its end, between characters, where the number makes the name too long), none repeats one made
// before, and each counts among the numbered names, so that the numbers go on from the highest.
// Texts of letters and of kanji (three bytes each on disk), the numbers passing from one digit to
// two.
TEST(NumberedFileName, EveryNumberHasANameTheFolderTakes)
{
    testsupport::TempFolder folder;
    const size_t limit = static_cast<size_t>(pathconf(folder.Path().c_str(), _PC_NAME_MAX));
    for (const size_t bytes : {size_t{20}, limit - 6, limit - 5, limit - 4, limit}) {
        for (const char* unit : {"a", "棋"}) {
            SCOPED_TRACE(testing::Message()
                         << bytes << " bytes of " << testsupport::Readable(unit));
            NumberedFileName numbered;
            numbered.folder =
                folder.Path() + "/" + std::to_string(bytes) + (unit[0] == 'a' ? "a" : "k") + "/";
            std::filesystem::create_directory(TextCodec::ToNativePath(numbered.folder));
            const std::string before = testsupport::NameOfBytes(bytes, unit);
            numbered.pattern = before + "*.ki5";
            std::set<std::string> made;
            for (int n = 1; n <= 12; ++n) {
                const std::string name = numbered.NextName();
                ASSERT_EQ(numbered.Build(n), name);
                const std::string bare = name.substr(numbered.folder.size());
                EXPECT_LE(testsupport::BytesOnDisk(bare), limit);
                // The text before the number is whole wherever it fits.
                const bool whole = bytes + std::to_string(n).size() + 4 <= limit;
                EXPECT_EQ(whole, bare == before + std::to_string(n) + ".ki5") << n;
                EXPECT_EQ(n, numbered.NumberIn(bare));
                EXPECT_TRUE(made.insert(bare).second);
                filetest::WriteBytes(name, "x");
            }
            EXPECT_EQ(12, numbered.HighestNumber());
            // A name that only looks like a shortened one carries no number.
            EXPECT_EQ(0, numbered.NumberIn(before.substr(0, 10) + "13.ki5"));
        }
    }
}

}  // namespace
