/*
 * Checks both routes of the clipboard: texts kept inside the program when no provider is
 * installed, and calls handed to an installed one.
 */
#include <gtest/gtest.h>

#include "foundation/system/Clipboard.h"
#include "support/TestSupport.h"

namespace {

class RefusingClipboard : public ClipboardProvider {
public:
    bool PutText(const std::string&) override { return false; }
    std::string GetText() override { return std::string(); }
};

TEST(Clipboard, KeepsTextsInsideTheProgramWithoutASystemClipboard)
{
    Clipboard::SetProvider(nullptr);
    Clipboard::PutText(nullptr, "棋譜\t表\r\n");
    EXPECT_SJIS_EQ("棋譜\t表\r\n", Clipboard::GetText(nullptr));
}

TEST(Clipboard, GoesThroughTheInstalledProvider)
{
    RefusingClipboard refusing;
    Clipboard::SetProvider(&refusing);
    Clipboard::PutText(nullptr, "abc");
    EXPECT_EQ("", Clipboard::GetText(nullptr));
    // Uninstalls the provider, a local of this test, before it is destroyed.
    Clipboard::SetProvider(nullptr);
}

}  // namespace
