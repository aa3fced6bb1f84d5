/*
 * Opens the modal text prompt once for each case and checks the text it returns, its window
 * caption, the focus and okPressed. The script given to OnDialogOpen runs while GetText is still
 * waiting, so it copies what it sees into locals that are compared after the dialog has closed.
 */
#include <string>

#include <gtest/gtest.h>

#include "app/pickers/InputDialog.h"
#include "platform/Platform.h"
#include "platform/windows/TestHooks.h"
#include "support/TestSupport.h"

TEST(InputDialog, ReturnsTheTypedTextOnOkAndNothingOnCancel)
{
    Platform::EnsureApplication();
    // The Cancel case types the same text as the first, so its empty result shows that typed text
    // is dropped. An empty caption falls back to "Input".
    const struct {
        const char* caption;
        const char* typed;
        int button;
        const char* expected;
        const char* shownCaption;
    } cases[] = {
        {"分類検索", "石の下", DialogResult::Ok, "石の下", "分類検索"},
        {"分類検索", "石の下", DialogResult::Cancel, "", "分類検索"},
        {"分類検索", "", DialogResult::Ok, "", "分類検索"},
        {"", "abc", DialogResult::Ok, "abc", "Input"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testsupport::Readable(c.typed));
        TestHooks::Reset();
        InputDialog dialog;
        std::string caption;
        bool editHasFocus = false;
        TestHooks::OnDialogOpen(InputDialog::kResourceId, [&](Dialog& d) {
            caption = d.GetText();
            editHasFocus = Window::FocusWindow() == d.Item(InputDialog::kEditId);
            if (*c.typed != '\0') {
                TestHooks::CommitInputMethodText(*d.Item(InputDialog::kEditId), c.typed);
            }
            TestHooks::ClickItem(d, c.button);
        });
        EXPECT_SJIS_EQ(c.expected, dialog.GetText(c.caption));
        EXPECT_SJIS_EQ(c.shownCaption, caption);
        EXPECT_TRUE(editHasFocus);
        EXPECT_EQ(dialog.okPressed, c.button == DialogResult::Ok ? 1 : 0);
    }
    TestHooks::Reset();
}
