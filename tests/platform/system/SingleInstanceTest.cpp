/*
 * Checks that one claimant holds a key at a time, with the holder and its rivals all living in one
 * process. The first test minimizes a window, lets a second claim on the same key fail, and pumps
 * events until the holder has answered by restoring the window. The second puts a plain file where
 * the socket belongs, claims the key over it, then writes bytes that must not count as a request.
 */
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/Platform.h"
#include "platform/system/SingleInstance.h"
#include "platform/text/TextCodec.h"
#include "platform/windows/TestHooks.h"
#include "platform/windows/Window.h"
#include "support/TestSupport.h"

namespace {

// A key of this test only, so that concurrent test runs never meet.
std::string UniqueKey(const std::string& what)
{
    return "single-instance test " + what + " " + std::to_string(getpid());
}

// Sends bytes to the socket as another program might.
void SendRaw(const std::string& sjisPath, const std::string& bytes)
{
    const std::string path = TextCodec::ToNativePath(sjisPath);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // copy() adds no terminator; the zeroed address and the byte held back supply it.
    path.copy(address.sun_path, sizeof(address.sun_path) - 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    close(fd);
}

}  // namespace

TEST(SingleInstance, ALaterClaimAsksTheHolderToBringItsWindowForward)
{
    Platform::EnsureApplication();
    Window window;
    ASSERT_TRUE(window.Create(nullptr, 0, PixelRect{100, 80, 400, 300},
                              Style::Popup | Style::Caption | Style::Visible, "holder"));
    window.ShowMinimized();
    TestHooks::PumpEvents();
    ASSERT_TRUE(window.IsMinimized());
    const PixelRect before = window.WindowRect();

    const std::string key = UniqueKey("forward");
    SingleInstance holder;
    ASSERT_TRUE(holder.Claim(key));
    EXPECT_TRUE(holder.IsHolder());
    SingleInstance later;
    EXPECT_FALSE(later.Claim(key));
    EXPECT_FALSE(later.IsHolder());
    // Holder and later claimant share this thread, so the answer is awaited by pumping events.
    EXPECT_TRUE(TestHooks::PumpEventsUntil([&] { return holder.RequestsAnswered() > 0; }));
    EXPECT_EQ(holder.RequestsAnswered(), 1);
    EXPECT_FALSE(window.IsMinimized());
    // The size in before was taken while minimized, so WindowRect must report the same size in
    // both states.
    EXPECT_EQ(window.WindowRect().Width(), before.Width());
    EXPECT_EQ(window.WindowRect().Height(), before.Height());

    // Another key is another program.
    SingleInstance other;
    EXPECT_TRUE(other.Claim(UniqueKey("other")));
}

TEST(SingleInstance, ASocketLeftBehindIsTakenOverAndStrangersAreIgnored)
{
    Platform::EnsureApplication();
    const std::string key = UniqueKey("stale");
    const std::string path = SingleInstance::SocketPath(key);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // claim.
    std::ofstream(TextCodec::ToNativePath(path)) << "left by a program that was killed";
    SingleInstance holder;
    EXPECT_TRUE(holder.Claim(key));

    SendRaw(path, "hello\n");
    SendRaw(path, std::string(4096, 'x'));
    // An ignored message gives no signal to wait for, so events are pumped for a fixed time before
    // the count is checked.
    TestHooks::PumpEventsFor(200);
    EXPECT_EQ(holder.RequestsAnswered(), 0);
}
