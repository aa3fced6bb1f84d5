// Every entry point of the platform that takes a path turns the program's escaped names
// (TextCodec's path escape) back into the real ones: files, folders, dialogs, process start,
// PDF printing, sound and pictures.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/Platform.h"
#include "platform/draw/DeviceContext.h"
#include "platform/draw/GdiObjects.h"
#include "platform/system/Printing.h"
#include "platform/system/Process.h"
#include "platform/system/Sound.h"
#include "platform/text/TextCodec.h"
#include "platform/windows/CommonDialogs.h"
#include "platform/windows/TestHooks.h"
#include "support/TestSupport.h"

namespace {

// "柯洁" (the second character has no Shift-JIS form) in the system's UTF-8.
const std::string kChinese = reinterpret_cast<const char*>(u8"柯洁");

class NativeNamesTest : public testing::Test {
protected:
    void SetUp() override
    {
        Platform::EnsureApplication();
        TestHooks::Reset();
        // A folder whose own name needs the escape, made by the system's name.
        native_ = folder_.Path() + "/" + kChinese;
        ASSERT_EQ(0, mkdir(native_.c_str(), 0755));
        carried_ = TextCodec::FromNativePath(native_);
    }
    void TearDown() override { TestHooks::Reset(); }

    static std::string ReadNative(const std::string& native)
    {
        std::ifstream in(native, std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }
    static bool ExistsNative(const std::string& native)
    {
        struct stat info {};
        return stat(native.c_str(), &info) == 0;
    }

    testsupport::TempFolder folder_;
    std::string native_;   // the folder, UTF-8
    std::string carried_;  // the same folder as the program carries it
};

TEST_F(NativeNamesTest, ProcessGetsTheRealNamesAsArguments)
{
    const std::string out = carried_ + "/" + TextCodec::FromNativePath(kChinese + ".txt");
    ASSERT_TRUE(Process::Start("/bin/sh", {"-c", "printf '%s' \"$1\" > \"$0\"", out, carried_}));
    const std::string written = native_ + "/" + kChinese + ".txt";
    TestHooks::PumpEventsUntil([&] { return !ReadNative(written).empty(); });
    EXPECT_EQ(native_, ReadNative(written));
}

TEST_F(NativeNamesTest, PdfPicturesAndSoundsUseTheRealNames)
{
    TestHooks::SetPdfFolder(carried_);
    TestHooks::SimulateNoPrinter(true);
    {
        PrintJob job;
        ASSERT_TRUE(job.Start("print"));
        ASSERT_TRUE(job.StartPage());
        ASSERT_TRUE(job.EndPage());
        ASSERT_TRUE(job.End());
    }
    EXPECT_EQ(0u, ReadNative(native_ + "/print.pdf").rfind("%PDF", 0));

    GdiBitmap picture;
    ASSERT_TRUE(picture.CreateFromPixels(2, 1, {MakeRgb(255, 0, 0), MakeRgb(0, 0, 255)}));
    const std::string png = carried_ + "/" + TextCodec::FromNativePath(kChinese + ".png");
    ASSERT_TRUE(picture.SavePng(png));
    EXPECT_TRUE(ExistsNative(native_ + "/" + kChinese + ".png"));
    GdiBitmap back;
    ASSERT_TRUE(back.LoadImageFile(png));
    EXPECT_EQ(MakeRgb(0, 0, 255), back.Pixels()[1]);

    std::vector<char> wave = {'R', 'I', 'F', 'F', 36, 0, 0, 0, 'W', 'A', 'V', 'E'};
    std::ofstream(native_ + "/stone.wav", std::ios::binary).write(wave.data(), wave.size());
    SoundClip clip;
    EXPECT_TRUE(clip.LoadFile(carried_ + "/stone.wav"));
}

TEST_F(NativeNamesTest, DialogChoicesComeBackWithTheirRealNames)
{
    // A file named in an old encoding (bytes that are no UTF-8): the dialog shows each such
    // byte as U+FFFD, which names no file; the choice is still found.
    const std::string oldName = "old\x82\xA0.sgf";
    std::ofstream(native_ + "/" + oldName) << "(;)";
    const std::string shown = native_ + "/old\xEF\xBF\xBD\xEF\xBF\xBD.sgf";
    const std::string chosen = SystemFileDialog::ChosenPath(shown);
    EXPECT_EQ(native_ + "/" + oldName, TextCodec::ToNativePath(chosen));
    EXPECT_SJIS_EQ(TextCodec::FromNativePath(native_ + "/" + oldName), chosen);

    const std::string plain = native_ + "/" + kChinese + ".sgf";
    EXPECT_EQ(plain, TextCodec::ToNativePath(SystemFileDialog::ChosenPath(plain)));
}

}  // namespace
