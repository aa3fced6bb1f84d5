// The tests of the program on a desktop: each test program starts a desktop of its own (an X
// server in memory, a window manager and a panel) before the program's windows exist. Every test
// is skipped, saying why, on a machine without the desktop's programs; where they are installed
// and the desktop still does not start, every test fails, saying why: a desktop slow to come up
// on a loaded machine is waited for, and a failure to start is not passed over as a skip.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "DesktopSession.h"

namespace {

DesktopSession session;
std::string notStarted;

class DesktopEnvironment : public testing::Environment {
public:
    void SetUp() override
    {
        if (notStarted.empty()) {
            return;
        }
        if (session.Lacks()) {
            GTEST_SKIP() << "no desktop for the tests: " << notStarted;
        }
        FAIL() << "the desktop for the tests did not start: " << notStarted;
    }
    void TearDown() override { session.Stop(); }
};

bool OnlyListing(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--gtest_list_tests") == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    // Each line of the log goes out as it is written: a test that fails and then takes the
    // program down (or is killed) still leaves its messages.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    testing::InitGoogleTest(&argc, argv);
    if (!OnlyListing(argc, argv)) {
        if (!session.Start(notStarted) && notStarted.empty()) {
            notStarted = "the desktop did not start";
        }
        // The program's windows go to that desktop, whatever the test command chose.
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    }
    testing::AddGlobalTestEnvironment(new DesktopEnvironment);
    return RUN_ALL_TESTS();
}
