// Every dialog of both programs, opened as the program opens it: what its first paint shows
// stays. The picture a person sees first equals the picture once the relayout that follows a
// change of size could have come: the dialog's timers are held from its opening, and its
// relayout tick is run by hand with the delay passed. Where they differ, both pictures are saved
// in build/test-pictures/dialogs/ (<id>-first.png, <id>-settled.png).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DialogCases.h"
#include "ProgramFolderCopy.h"
#include "database/DatabaseDialog.h"
#include "platform/Platform.h"
#include "platform/draw/GdiObjects.h"
#include "platform/windows/TestHooks.h"
#include "support/ShownPixels.h"
#include "support/TestSupport.h"
#include "ui/controls/SkinDialog.h"

using namespace dialogcases;

namespace {

// Runs the relayout's timer tick of a skin dialog as it comes once the delay has passed; what
// the tick posts runs too.
void RunRelayoutTick(Dialog& dialog)
{
    auto* skin = dynamic_cast<SkinDialog*>(&dialog);
    if (skin != nullptr) {
        skin->stopwatch.start -= static_cast<uint32_t>(skin->relayoutDelay + 1);
        TestHooks::AdvanceTimers(dialog, SkinDialog::kTimerInterval);
    }
    TestHooks::PumpEvents();
    dialog.UpdateWindow();
}

// The database window as it comes back at the rectangle of the last run: a place and a size of
// its own, other than those it opens at.
void OpenReturningDatabase(LayoutWorld& w)
{
    ProgramFolderCopy folder(false);
    const PixelSize screen = Platform::ScreenSize();
    w.environment.mainRect.Set(10, 20, 10 + screen.cx * 3 / 4, 20 + screen.cy * 3 / 4);
    DatabaseDialog window;
    window.environment = &w.environment;
    window.document.path = w.document.path;
    window.DoModal();
}

std::vector<DialogCase> FirstPaintCases()
{
    std::vector<DialogCase> cases = Cases();
    cases.push_back(
        DialogCase("DatabaseReturning", DatabaseDialog::kResourceId, OpenReturningDatabase)
            .Variant("returning"));
    return cases;
}

using DialogFirstPaint = DialogTest<DialogCase>;

}  // namespace

TEST_P(DialogFirstPaint, WhatShowsFirstStaysAfterTheRelayoutDelay)
{
    const DialogCase& c = GetParam();
    TestHooks::KeepFirstPictures(true);
    // A focused edit box's caret would blink between the two pictures on a slow machine.
    TestHooks::SteadyCarets(true);
    LayoutWorld world;
    bool checked = false;
    TestHooks::OnDialogOpen(c.resourceId, [&](Dialog& d) {
        TestHooks::HoldTimers(d, true);
        GdiBitmap first;
        ASSERT_TRUE(TestHooks::PumpEventsUntil([&] { return TestHooks::FirstPicture(d, first); }));
        RunRelayoutTick(d);
        GdiBitmap settled;
        ASSERT_TRUE(d.GrabShown(settled));
        const int differing = testsupport::DifferingPixels(first, settled);
        EXPECT_EQ(differing, 0) << "first " << first.Size().cx << " x " << first.Size().cy
                                << ", settled " << settled.Size().cx << " x " << settled.Size().cy;
        if (differing != 0) {
            first.SavePng(testsupport::PicturePath(PictureName(c, "-first")));
            settled.SavePng(testsupport::PicturePath(PictureName(c, "-settled")));
        }
        checked = true;
        TestHooks::HoldTimers(d, false);
        d.EndDialog(DialogResult::Cancel);
    });
    c.open(world);
    TestHooks::SteadyCarets(false);
    EXPECT_TRUE(checked) << "the dialog did not open";
    EXPECT_TRUE(TestHooks::TimedOutDialogs().empty());
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, DialogFirstPaint, testing::ValuesIn(FirstPaintCases()),
                         CaseName);
