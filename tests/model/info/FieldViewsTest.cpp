#include <gtest/gtest.h>

#include "foundation/text/TaggedFields.h"
#include "model/info/FieldViews.h"

// One walk must read every field as key-by-key lookups do, on whole, odd and damaged texts.
TEST(FieldViews, ReadsEveryFieldAsTheTaggedReaderDoes)
{
    const char* texts[] = {
        "_t12ab_d13xyzit15",  // whole
        "it15_d13xyz_t12ab",  // out of order
        "_d13xyz_d12no",      // a key twice: the first wins
        "_a10bb0bc1ik10",     // empty text, false and true flags, zero
        "dk16.5_m14note",     // a real, then a text
        "_a12abz9_b11c",      // an unknown type ends the walk
        "_a1xab_b11c",        // a damaged length ends it too
        "_a15ab",             // a last text cut short
        "bk",                 // a flag without its value
        "ib",                 // a number without its digit count
        "",
    };
    const std::string_view keys = "tdiabckmzx";
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const TaggedFields reader{std::string_view(text)};
        const FieldViews views(text, keys);
        for (char key : keys) {
            SCOPED_TRACE(key);
            EXPECT_EQ(reader.GetView(key), views.View(key));
            EXPECT_EQ(reader.GetInt(key, -7), views.Int(key, -7));
            EXPECT_EQ(reader.GetDouble(key, -1.5), views.Double(key, -1.5));
            EXPECT_EQ(reader.GetBool(key, true), views.Bool(key, true));
            EXPECT_EQ(reader.GetBool(key, false), views.Bool(key, false));
        }
    }
}
