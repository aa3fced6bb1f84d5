// Every file and folder dialog belongs to the window it opens over, as the desktop is told: it
// stays above that window, shows its icon and has no task-bar entry of its own; and, as it can
// be resized, it offers the maximise box.
#include <gtest/gtest.h>

#include "DatabaseTestSupport.h"
#include "FileDialogOpenings.h"
#include "platform/windows/TestHooks.h"
#include "support/TestSupport.h"

namespace {

using dbtest::WindowTest;

class FileDialogOwners : public WindowTest {};

}  // namespace

TEST_F(FileDialogOwners, EachBelongsToTheWindowItOpensOverWithItsIconAndMaximiseBox)
{
    for (const filedialogs::FileDialogOpening& opening : filedialogs::Openings()) {
        SCOPED_TRACE(testsupport::Readable(opening.title));
        RunOn(3, [&](DatabaseDialog& window) {
            TestHooks::RecordFileDialogView({});
            filedialogs::Open(window, opening, [](Dialog&) { TestHooks::ShowFileDialogs(true); });
            TestHooks::ShowFileDialogs(false);
            const TestHooks::FileDialogView& view = TestHooks::LastFileDialogView();
            EXPECT_SJIS_EQ(opening.title, view.title);
            EXPECT_EQ(opening.ownerResourceId, view.ownerResourceId);
            EXPECT_TRUE(view.ownersIcon);
            EXPECT_TRUE(view.resizable);
            EXPECT_TRUE(view.maximizable);
        });
    }
}
