/*
 * Tests the services the platform layer gives the program: printing to a PDF, clipboard, process
 * starts, sound, menus, common dialogs, controls, tooltips and the busy guard. TestHooks stands in
 * for the user and parts of the system: a test first queues answers or sets conditions, then calls
 * the service, then reads the result or what the hooks recorded. The hooks are static state shared
 * by the tests, so the fixture clears them around each one. Menu choices and posted commands
 * travel through the message queue, so events must be pumped before a test looks for them. Strings
 * are Shift-JIS in memory, and paths are converted before the test itself opens a file.
 */
#include <algorithm>
#include <cerrno>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "foundation/FileTestHelpers.h"
#include "platform/Platform.h"
#include "platform/draw/DeviceContext.h"
#include "platform/draw/GdiObjects.h"
#include "platform/system/BusyGuard.h"
#include "platform/system/Printing.h"
#include "platform/system/Process.h"
#include "platform/system/Sound.h"
#include "platform/system/System.h"
#include "platform/system/SystemClipboard.h"
#include "platform/text/TextCodec.h"
#include "platform/windows/CommonDialogs.h"
#include "platform/windows/Controls.h"
#include "platform/windows/Menu.h"
#include "platform/windows/TestHooks.h"
#include "platform/windows/ToolTip.h"
#include "support/TestSupport.h"

namespace {

class ServicesTest : public testing::Test {
protected:
    // The application object has to exist before a test makes its first window, so it is ensured
    // here rather than in each test.
    void SetUp() override
    {
        Platform::EnsureApplication();
        TestHooks::Reset();
    }
    // Runs after a failed ASSERT as well, so an unused answer or a simulated missing printer does
    // not leak into the next test.
    void TearDown() override { TestHooks::Reset(); }
};

// Returns the whole file as raw bytes. A file that is missing or cannot be opened gives an empty
// string, which the launcher test relies on while it waits for its output.
std::string ReadNative(const std::string& sjisPath)
{
    std::ifstream in(TextCodec::ToNativePath(sjisPath), std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

// Follows the same path conversion as ReadNative. Any failure of stat counts as "not there", and a
// folder counts as existing.
bool Exists(const std::string& sjisPath)
{
    struct stat st {};
    return stat(TextCodec::ToNativePath(sjisPath).c_str(), &st) == 0;
}

// Walks through one whole job in its required order: Start, StartPage, drawing, EndPage, End. The
// file is only read after End, when the document is complete.
TEST_F(ServicesTest, PrintingWithoutAPrinterWritesAPdfNamedAfterTheJob)
{
    testsupport::TempFolder folder;
    TestHooks::SetPdfFolder(folder.Path());
    TestHooks::SimulateNoPrinter(true);
    PixelSize page;
    ASSERT_TRUE(Printers::DefaultPageSize(page));
    // A4 at 600 dots per inch inside margins of 10 mm.
    EXPECT_NEAR(4488, page.cx, 10);
    // 297 mm less two margins of 10 mm is 277 mm, and 277 / 25.4 * 600 is about 6543 dots; the
    // width is 190 mm, or about 4488. The tolerance of 10 leaves room for rounding.
    EXPECT_NEAR(6543, page.cy, 10);
    EXPECT_FALSE(Exists(folder.Path() + "/棋譜印刷.pdf"));  // finding the size prints nothing

    PrintJob job;
    ASSERT_TRUE(job.Start("棋譜印刷"));
    EXPECT_TRUE(job.PrintsToFile());
    EXPECT_SJIS_EQ(folder.Path() + "/棋譜印刷.pdf", job.OutputPath());
    EXPECT_EQ(page, job.PageSize());
    // A started job has no page yet. The context exists only from StartPage on, so drawing code
    // must not fetch it earlier.
    EXPECT_EQ(nullptr, job.PageDC());
    ASSERT_TRUE(job.StartPage());
    DeviceContext* dc = job.PageDC();
    ASSERT_NE(nullptr, dc);
    EXPECT_TRUE(dc->IsPrinting());
    EXPECT_EQ((PixelRect{0, 0, page.cx, page.cy}), dc->GetClipBox());
    GdiFont font;
    font.Create(120, 0, FontWeight::Normal, false, false, "ＭＳ 明朝");
    dc->SelectFont(&font);
    dc->TextOut(300, 300, "第一譜　黒番 本因坊秀策");
    dc->Rectangle(200, 200, 2000, 2000);
    GdiBitmap board;  // a page drawn offscreen first, then copied onto the printer's page
    // Two board-coloured pixels and two of colour 0 on the diagonals; StretchBlt enlarges each to
    // 500 x 500 dots on the page.
    board.CreateFromPixels(2, 2, {MakeRgb(230, 180, 80), 0, 0, MakeRgb(230, 180, 80)});
    DeviceContext boardDC;
    boardDC.SelectBitmap(&board);
    EXPECT_TRUE(dc->StretchBlt(2200, 200, 1000, 1000, boardDC, 0, 0, 2, 2, Rop::SrcCopy));
    boardDC.SelectBitmap(nullptr);
    EXPECT_TRUE(job.EndPage());
    ASSERT_TRUE(job.End());
    std::string pdf = ReadNative(folder.Path() + "/棋譜印刷.pdf");
    // Searching backwards from position 0 can match only at position 0, so this asks whether the
    // file starts with the PDF mark.
    EXPECT_EQ(0u, pdf.rfind("%PDF", 0));
    EXPECT_GT(pdf.size(), 1000u);
    EXPECT_NE(std::string::npos, pdf.find("IPAMincho"));  // the text's face is embedded
}

// Two ways of getting no document: a job destroyed before its end, and a system where not even the
// PDF can take the printer's place.
TEST_F(ServicesTest, AbandonedJobLeavesNoFileAndNoPrinterAtAllRefusesToStart)
{
    testsupport::TempFolder folder;
    TestHooks::SetPdfFolder(folder.Path());
    TestHooks::SimulateNoPrinter(true);
    {
        // The inner block ends with a page still open and neither EndPage nor End called, so the
        // job's destructor alone has to see that no file stays behind.
        PrintJob job;
        ASSERT_TRUE(job.Start("trial"));
        ASSERT_TRUE(job.StartPage());
    }
    EXPECT_FALSE(Exists(folder.Path() + "/trial.pdf"));

    TestHooks::SimulateNoPrinter(true, false);
    // Starts as 1 x 1 rather than empty, so the check below proves that a failed call clears the
    // size instead of leaving it alone.
    PixelSize page{1, 1};
    EXPECT_FALSE(Printers::DefaultPageSize(page));
    EXPECT_EQ(PixelSize{}, page);
    PrintJob job;
    EXPECT_FALSE(job.Start("trial"));
    // A job that did not start refuses a page too, so a caller who missed the first failure still
    // gets no page to draw on.
    EXPECT_FALSE(job.StartPage());
}

// A PDF file counts as printed only when it was written whole: where the disk fills up while
// the job writes it (or the system refuses a file that large), the job ends in failure, tells
// the system's error and removes the file; with room enough it ends as usual.
TEST_F(ServicesTest, APdfThatCannotBeWrittenWholeIsNoDocument)
{
    struct Case {
        const char* what;
        long long room;       // -1: the disk's own
        unsigned long limit;  // the largest file the process may make; 0: none
        bool printed;
        int error;
    };
    // Each row sets at most one obstacle. 3000 bytes let the writing begin and then stop it, while
    // 0 stops it at the first byte; a full disk gives ENOSPC and a size limit gives EFBIG.
    const Case cases[] = {
        {"room enough", -1, 0, true, 0},
        {"a disk that fills up half-way", 3000, 0, false, ENOSPC},
        {"a full disk", 0, 0, false, ENOSPC},
        {"a file larger than the system allows", -1, 3000, false, EFBIG},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempFolder folder;
        TestHooks::SetPdfFolder(folder.Path());
        TestHooks::SimulateNoPrinter(true);
        TestHooks::SimulatePdfDiskRoom(c.room);
        // Stays null in the rows without a limit. Held by pointer so that it can begin before the
        // job starts and be ended by hand before the round is over.
        std::unique_ptr<filetest::FileSizeLimit> limit;
        if (c.limit > 0) {
            limit = std::make_unique<filetest::FileSizeLimit>(c.limit);
        }
        PrintJob job;
        ASSERT_TRUE(job.Start("棋譜印刷"));
        ASSERT_TRUE(job.StartPage());
        GdiFont font;
        font.Create(120, 0, FontWeight::Normal, false, false, "ＭＳ 明朝");
        job.PageDC()->SelectFont(&font);
        job.PageDC()->TextOut(300, 300, "第一譜　黒番 本因坊秀策");
        ASSERT_TRUE(job.EndPage());
        // End is where success is decided: StartPage and EndPage are asserted true in the failing
        // rows as well, so their results say nothing about whether the file was written.
        EXPECT_EQ(c.printed, job.End());
        // The limit applies to the whole process, so it is lifted as soon as the job is over and
        // before the test does anything else.
        limit.reset();
        EXPECT_EQ(c.error, job.WriteError());
        const std::string pdf = ReadNative(folder.Path() + "/棋譜印刷.pdf");
        EXPECT_EQ(c.printed, Exists(folder.Path() + "/棋譜印刷.pdf"));
        if (c.printed) {
            // The end mark has 5 characters, so the last 8 bytes hold it together with a line end.
            // For a file under 8 bytes the unsigned subtraction wraps to a huge position, find
            // returns npos and the check fails as it should.
            EXPECT_NE(std::string::npos, pdf.find("%%EOF", pdf.size() - 8));
        }
    }
}

TEST_F(ServicesTest, ClipboardRoundTripsJapaneseText)
{
    // The second bytes of ソ and 表 are 0x5C, the ASCII backslash, so code that works byte by byte
    // would damage them. The line break must come back as CR LF too.
    const std::string text = "黒番：本因坊秀策\r\n白番：ソ表～①";
    ASSERT_TRUE(SystemClipboard::SetText(text));
    std::string back;
    // Starts at -1, so the 0 expected below can only come from GetText having written its count of
    // replaced characters.
    int replaced = -1;
    ASSERT_TRUE(SystemClipboard::GetText(back, &replaced));
    EXPECT_SJIS_EQ(text, back);
    EXPECT_EQ(0, replaced);
    EXPECT_FALSE(SystemClipboard::SetText("\x82"));  // a lead byte without its trail byte
}

TEST_F(ServicesTest, LauncherPassesArgumentsWithBlanksAndKanaUntouched)
{
    testsupport::TempFolder folder;
    const std::string out = folder.Path() + "/出力 ファイル.txt";
    // After -c and the script, sh takes the next argument as $0, here the output file, and the
    // rest as "$@". printf repeats its format for each of them, so every argument ends in a bar.
    // The last one would be expanded or split if a second shell ever read the line.
    const std::vector<std::string> arguments = {
        "-c", "printf '%s|' \"$@\" > \"$0\"", out, "help file.txt", "かな 漢字", "$HOME;*"};
    ASSERT_TRUE(Process::Start("/bin/sh", arguments));
    std::string written;
    // The shell creates the file before printf fills it, so waiting for it to exist would be too
    // early. The lambda stores each reading in `written`, which holds the final text when the wait
    // ends.
    TestHooks::PumpEventsUntil([&] { return !(written = ReadNative(out)).empty(); });
    EXPECT_EQ(TextCodec::ToUtf8("help file.txt|かな 漢字|$HOME;*|"), written);
    EXPECT_FALSE(Process::Start("sh", {"-c", "true"}));  // only absolute paths
    // Only the first start is on record: the refused relative path left no entry.
    ASSERT_EQ(1u, TestHooks::StartedProcesses().size());
    EXPECT_EQ(arguments, TestHooks::StartedProcesses()[0].arguments);
}

TEST_F(ServicesTest, InterceptedStartsAndDocumentsAreOnlyRecorded)
{
    TestHooks::InterceptProcessStarts(true);
    // No such program exists, so true shows that with interception on nothing is looked up or run;
    // the call is recorded and reported as a success.
    EXPECT_TRUE(Process::Start("/no/such/Kiyoview", {"/help/help.txt", "Main"}));
    ASSERT_EQ(1u, TestHooks::StartedProcesses().size());
    EXPECT_EQ("/no/such/Kiyoview", TestHooks::StartedProcesses()[0].program);
    EXPECT_TRUE(Process::OpenDocument("https://example.org/囲碁"));
    ASSERT_EQ(1u, TestHooks::OpenedDocuments().size());
    EXPECT_SJIS_EQ("https://example.org/囲碁", TestHooks::OpenedDocuments()[0]);
}

// A .wav file of `seconds` of a quiet tone: 8-bit mono at 8000 samples a second.
std::vector<uint8_t> ToneWave(int seconds)
{
    // One byte per sample, so this is also the length of the sound data in bytes: 30 seconds give
    // 240000.
    const uint32_t samples = 8000u * uint32_t(seconds);
    // Splits a number into four bytes, lowest first, as RIFF files store them: 240000 is
    // 0x0003A980 and becomes 80 A9 03 00.
    const auto le32 = [](uint32_t v) {
        return std::vector<uint8_t>{uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16),
                                    uint8_t(v >> 24)};
    };
    std::vector<uint8_t> w = {'R', 'I', 'F', 'F'};
    // The RIFF size counts all that follows it: the 32 bytes of the table below, the 4 bytes of
    // the data length and the samples. For 30 seconds that is 240036.
    for (uint8_t b : le32(36 + samples)) {
        w.push_back(b);
    }
    const std::vector<uint8_t> format = {'W', 'A', 'V', 'E', 'f', 'm',  't',  ' ', 16,  0,    0,
                                         0,   1,   0,   1,   0,   0x40, 0x1F, 0,   0,   0x40, 0x1F,
                                         0,   0,   1,   0,   8,   0,    'd',  'a', 't', 'a'};
    w.insert(w.end(), format.begin(), format.end());
    for (uint8_t b : le32(samples)) {
        w.push_back(b);
    }
    for (uint32_t i = 0; i < samples; ++i) {
        // In unsigned 8-bit sound 128 is silence, so the samples swing between 124 and 132:
        // audible data, but faint.
        w.push_back(uint8_t(128 + (i % 2 ? 4 : -4)));
    }
    return w;
}

TEST_F(ServicesTest, SoundPlaysWithoutWaitingAndRefusesWhatIsNotAWave)
{
    // Waiting for the sound would take its whole length, on any machine.
    constexpr int kSeconds = 30;
    SoundClip clip;
    ASSERT_TRUE(clip.LoadData(ToneWave(kSeconds)));
    uint32_t start = System::TickCount();
    clip.Play();
    clip.Play();
    // Unsigned subtraction gives the right elapsed time even if the tick counter wraps in between.
    // Playing to the end would take at least 30000 ms.
    EXPECT_LT(System::TickCount() - start, kSeconds * 1000u);
    // The second Play comes while the first may still be sounding, and it counts all the same.
    EXPECT_EQ(2, clip.PlayCount());
    SoundClip bad;
    EXPECT_FALSE(bad.LoadData({'M', 'Z', 0, 0}));
    EXPECT_FALSE(bad.LoadFile("/no/such/IshiOto.wav"));
    // Playing a clip that never loaded is harmless and does not raise its count.
    bad.Play();
    EXPECT_EQ(0, bad.PlayCount());
}

// A window that records the commands it receives.
class CommandProbe : public Window {
public:
    std::vector<int> commands;

protected:
    // Keeps each id in order of arrival and reports it as handled; the second parameter is not
    // recorded.
    bool OnCommand(int id, int) override
    {
        commands.push_back(id);
        return true;
    }
};

TEST_F(ServicesTest, PopupMenuChoiceIsQueuedToItsOwner)
{
    CommandProbe owner;
    ASSERT_TRUE(owner.Create(nullptr, 0, {0, 0, 100, 100}, Style::Visible));
    Menu menu;
    menu.AppendItem(101, "コピー");
    menu.AppendItem(102, "切取り", true);
    menu.AppendSeparator();
    menu.AppendSubmenu("その他").AppendItem(111, "貼付け");
    EXPECT_TRUE(menu.EnableItem(102, true));
    // Item 111 sits in the submenu, so a lookup by id has to go down into submenus. An id found
    // nowhere, like 999 below, gives false.
    EXPECT_TRUE(menu.CheckItem(111, true));
    EXPECT_FALSE(menu.EnableItem(999, true));

    // Queues the answer for one popup. The first TrackPopup uses it up, which is why the later
    // call without a new answer returns 0.
    TestHooks::ChoosePopupItems({111});
    EXPECT_EQ(111, menu.TrackPopup(owner, 10, 10));
    EXPECT_TRUE(owner.commands.empty());  // queued, not yet delivered
    TestHooks::PumpEvents();
    EXPECT_EQ((std::vector<int>{111}), owner.commands);
    ASSERT_EQ(3u, TestHooks::LastPopupMenu().size());
    EXPECT_SJIS_EQ("切取り", TestHooks::LastPopupMenu()[1].text);

    EXPECT_EQ(0, menu.TrackPopup(owner, 10, 10));  // nobody answers: cancelled
    TestHooks::ChoosePopupItems({101});
    // With the last argument true the choice is handed back to the caller only. After pumping, the
    // owner still knows just the 111 from before.
    EXPECT_EQ(101, menu.TrackPopup(owner, 10, 10, true));
    TestHooks::PumpEvents();
    EXPECT_EQ((std::vector<int>{111}), owner.commands);  // a returned command is not sent

    // Registers menu 157 as one popup with two entries. LoadDefinition builds a menu from it by
    // number and refuses 158, which this test does not register.
    MenuResources::Register(
        {157,
         {{0,
           "再生(&P)",
           false,
           false,
           {{32801, "次へ", false, false, {}}, {32802, "前へ", false, false, {}}}}}});
    Menu loaded;
    ASSERT_TRUE(loaded.LoadDefinition(157));
    std::string text;
    EXPECT_TRUE(loaded.GetItemText(32802, text));
    EXPECT_SJIS_EQ("前へ", text);
    EXPECT_FALSE(loaded.LoadDefinition(158));
}

TEST_F(ServicesTest, CommonDialogsTakeTheirAnswersFromTheHooks)
{
    FileDialogOptions options;
    options.filters = {{"打碁集データ(*.ki5)", "*.ki5"}};
    options.defaultExtension = "*.ki5";
    std::vector<std::string> paths;
    // One answer for each dialog, used in this order: two files for the first Open, one for Save
    // and an empty list that stands for Cancel.
    TestHooks::AnswerFileDialogs({{"/data/棋譜.ki5", "/data/定石.ki5"}, {"/data/新規"}, {}});
    ASSERT_TRUE(SystemFileDialog::Open(options, paths));
    EXPECT_EQ(2u, paths.size());
    std::string saved;
    ASSERT_TRUE(SystemFileDialog::Save(options, saved));
    // The chosen name had no extension, so the default one is added. It is given as the pattern
    // "*.ki5", and only ".ki5" of that reaches the name.
    EXPECT_SJIS_EQ("/data/新規.ki5", saved);
    EXPECT_FALSE(SystemFileDialog::Open(options, paths));
    // `paths` still held the two files of the first Open, so a cancelled dialog must empty the
    // list rather than leave old names in it.
    EXPECT_TRUE(paths.empty());
    EXPECT_FALSE(SystemFileDialog::Open(options, paths));  // headless, unanswered: cancelled

    std::string folder;
    TestHooks::AnswerFolderDialogs({"/data/棋譜"});
    EXPECT_TRUE(SystemFolderDialog::Choose("フォルダの選択", "/", folder));
    EXPECT_SJIS_EQ("/data/棋譜", folder);

    Rgb color = 0;
    // The second answer has no value and stands for Cancel, so the second Choose returns false.
    TestHooks::AnswerColorDialogs({MakeRgb(10, 20, 30), std::nullopt});
    EXPECT_TRUE(SystemColorDialog::Choose(0, color));
    EXPECT_EQ(MakeRgb(10, 20, 30), color);
    EXPECT_FALSE(SystemColorDialog::Choose(0, color));
}

TEST_F(ServicesTest, EditBoxReportsChangesButNotItsFirstText)
{
    CommandProbe owner;
    ASSERT_TRUE(owner.Create(nullptr, 0, {0, 0, 200, 50}, Style::Visible));
    EditControl edit;
    // The text passed to Create is the starting state and sends nothing. Later changes reach the
    // owner at once, without pumping: one for SetText and one for each typed letter, three in all.
    ASSERT_TRUE(edit.Create(&owner, 5, {0, 0, 190, 24}, Style::Child | Style::Visible, "初め"));
    EXPECT_TRUE(owner.commands.empty());
    edit.SetText("次");
    EXPECT_EQ((std::vector<int>{5}), owner.commands);
    TestHooks::TypeText(edit, "ab");
    EXPECT_EQ((std::vector<int>{5, 5, 5}), owner.commands);
    // A text the program gives a field shows from its start, the caret before it: what is
    // typed then goes there.
    EXPECT_SJIS_EQ("ab次", edit.GetText());
}

// A scroll bar's thumb reads as the thumb: a raised face with a dark shadow at its end, on a
// paler, dotted track. (A thumb paler than its track is read as the track, and the darker
// track beside it as the thumb, at the other end of the bar.)
TEST_F(ServicesTest, AScrollBarsThumbIsRaisedOnAPalerTrack)
{
    Window owner;
    ASSERT_TRUE(owner.Create(nullptr, 0, {0, 0, 420, 40}, Style::Visible));
    ScrollBarControl bar;
    ASSERT_TRUE(bar.Create(&owner, 7, {0, 0, 400, 20}, Style::Child | Style::Visible));
    bar.SetScrollInfo({0, 9, 4, 0});  // the thumb over the first 4 of 10: left of the middle
    GdiBitmap picture;
    ASSERT_TRUE(bar.RenderTo(picture));
    TestHooks::RenderToPng(bar, testsupport::PicturePath("platform-scroll-bar.png"));
    const int y = picture.Size().cy / 2;
    // Green alone stands for brightness, which is enough for the grey shades of a scroll bar.
    const auto grey = [&](int x) { return RgbGreen(picture.GetPixel(x, y)); };
    // Along the middle row, from the left arrow's end: the thumb's face, its shadow, the track.
    int x = 40;
    const int face = grey(x);
    // Stops at the first pixel that differs from the face. The bound keeps x inside the 400
    // pixels; on a bar of one flat colour x would run to 399 and fail the check below.
    while (x < 399 && grey(x) == face) {
        ++x;
    }
    EXPECT_GT(x, 100) << "the thumb spans the first part of the track";
    // Four tenths of 400 pixels is at most 160, so even with the arrow button in front the thumb
    // has to end left of the middle.
    EXPECT_LT(x, 200) << "the thumb ends before the middle";
    int shadow = 255;
    for (int i = x; i < x + 3; ++i) {
        // Takes the darkest of three pixels, so the shadow may have a lighter line beside it.
        shadow = std::min(shadow, grey(i));
    }
    EXPECT_LT(shadow, face - 60) << "a dark shadow ends the thumb";
    int track = 0;
    int changes = 0;
    // These 80 pixels lie well past the thumb. The sum gives their average shade, dots included,
    // and the count tells how many neighbours differ: more than 40 of 80 rules out a plain or
    // coarsely striped track.
    for (int i = 260; i < 340; ++i) {
        track += grey(i);
        changes += grey(i) != grey(i + 1) ? 1 : 0;
    }
    EXPECT_GT(track / 80, face) << "the track is paler than the thumb";
    EXPECT_GT(changes, 40) << "the track is dotted";
}

TEST_F(ServicesTest, SortedListsPutNewItemsInOrder)
{
    Window owner;
    ASSERT_TRUE(owner.Create(nullptr, 0, {0, 0, 200, 200}, Style::Visible));
    ComboBoxControl sorted, plain;
    ListBoxControl list;
    ASSERT_TRUE(
        sorted.Create(&owner, 241, {0, 0, 150, 100},
                      Style::Child | Style::Visible | Style::CbDropDownList | Style::CbSort));
    ASSERT_TRUE(plain.Create(&owner, 242, {0, 30, 150, 100}, Style::Child | Style::CbDropDownList));
    ASSERT_TRUE(list.Create(&owner, 243, {0, 60, 150, 100}, Style::Child | Style::LbSort));
    // The same four strings go into all three lists, and the one that sorts last goes in first.
    // The plain box keeps it at index 0, while the sorted ones move it to index 3.
    for (const char* text : {"碁盤", "b", "A", "a2"}) {
        sorted.AddString(text);
        plain.AddString(text);
        list.AddString(text);
    }
    const std::vector<std::string> order = {"A", "a2", "b", "碁盤"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_SJIS_EQ(order[size_t(i)], sorted.GetItemText(i));
        EXPECT_SJIS_EQ(order[size_t(i)], list.GetItemText(i));
    }
    EXPECT_SJIS_EQ("碁盤", plain.GetItemText(0));
    // InsertString goes by the given index even in a sorted box, so "z" stands between "A" and
    // "a2". Only AddString looks for the sorted place.
    EXPECT_EQ(1, sorted.InsertString(1, "z"));  // an insert at a place stays there
    EXPECT_EQ("z", sorted.GetItemText(1));
}

TEST_F(ServicesTest, AListItemsTextChangesInPlace)
{
    Window owner;
    ASSERT_TRUE(owner.Create(nullptr, 0, {0, 0, 200, 200}, Style::Visible));
    ListBoxControl list;
    ASSERT_TRUE(list.Create(&owner, 243, {0, 0, 150, 100}, Style::Child | Style::Visible));
    for (const char* text : {"一", "二", "三"}) {
        list.AddString(text);
    }
    // Data and selection are set before the text changes. Replacing the item by a delete and an
    // insert could lose them, and the checks below would show it.
    list.SetItemData(1, 42);
    list.SetCurSel(1);
    EXPECT_TRUE(list.SetItemText(1, "弐"));
    EXPECT_SJIS_EQ("弐", list.GetItemText(1));
    EXPECT_EQ(3, list.GetCount());
    EXPECT_EQ(1, list.GetCurSel());
    EXPECT_EQ(42, list.GetItemData(1));
    // With three items the valid indices are 0 to 2; the first one past the end and -1 are both
    // refused.
    EXPECT_FALSE(list.SetItemText(3, "x"));
    EXPECT_FALSE(list.SetItemText(-1, "x"));
}

TEST_F(ServicesTest, ToolTipShowsItsTextOnlyWhileActive)
{
    Window owner;
    ASSERT_TRUE(owner.Create(nullptr, 0, {0, 0, 100, 100}, Style::Visible));
    ButtonControl button;
    ASSERT_TRUE(button.Create(&owner, 1207, {5, 5, 60, 25}, Style::Child | Style::Visible, "最善"));
    ToolTip tip;
    ASSERT_TRUE(tip.Create(owner));
    tip.AddTool(button, "この後、黒白共に最善手を打った場合の結果を表示");
    // AddTool only stores the text. Until Activate(true) the button has no tip, and
    // Activate(false) takes it away again without removing the tool.
    EXPECT_EQ("", ToolTip::TipText(button));
    tip.Activate(true);
    EXPECT_SJIS_EQ("この後、黒白共に最善手を打った場合の結果を表示", ToolTip::TipText(button));
    tip.Activate(false);
    EXPECT_EQ("", ToolTip::TipText(button));
}

// A dialog's controls go with its window, before the tooltip member is destroyed.
TEST_F(ServicesTest, ToolTipOutlivesTheControlsItWasGiven)
{
    Window owner;
    ASSERT_TRUE(owner.Create(nullptr, 0, {0, 0, 100, 100}, Style::Visible));
    ToolTip tip;
    ASSERT_TRUE(tip.Create(owner));
    // Declared after the tooltip and so destroyed before it, the same order as in a dialog whose
    // controls go first.
    ButtonControl kept;
    ASSERT_TRUE(kept.Create(&owner, 1208, {5, 30, 60, 50}, Style::Child | Style::Visible, "残"));
    tip.AddTool(kept, "残る");
    {
        // This button dies at the end of the block while the tooltip is active and was given it as
        // a tool. The tooltip must cope with that and still answer for the button that is left.
        auto gone = std::make_unique<ButtonControl>();
        ASSERT_TRUE(gone->Create(&owner, 1207, {5, 5, 60, 25}, Style::Child | Style::Visible, "x"));
        tip.AddTool(*gone, "消える");
        tip.Activate(true);
    }
    EXPECT_SJIS_EQ("残る", ToolTip::TipText(kept));
}

TEST_F(ServicesTest, BusyGuardHoldsOffCommandsOnTheSameDocumentUntilTheLastGuardEnds)
{
    // The guard knows a document only by its address, so two plain ints serve as two documents.
    int document = 0, other = 0;
    EXPECT_FALSE(BusyGuard::IsBusy(&document));
    {
        BusyGuard outer(&document);
        {
            BusyGuard inner(&document);
            EXPECT_TRUE(BusyGuard::IsBusy(&document));
        }
        // The inner guard has ended but the outer one still holds, so guards on one document have
        // to be counted; a simple flag would already be cleared here.
        EXPECT_TRUE(BusyGuard::IsBusy(&document));
        EXPECT_FALSE(BusyGuard::IsBusy(&other));
        EXPECT_TRUE(BusyGuard::IsAnyBusy());
    }
    EXPECT_FALSE(BusyGuard::IsBusy(&document));
    EXPECT_FALSE(BusyGuard::IsAnyBusy());
}

// A document window whose long operation lets events run; a delete the user gives meanwhile is
// held off until the operation is over.
class DocumentWindow : public Window {
public:
    // Also the key of the guard: LongImport and OnCommand must name the same address, or the
    // delete would not be held off.
    int records = 10;
    std::vector<std::string> log;

    void LongImport()
    {
        // Lives until the function returns, so the document stays busy through every step and the
        // pumping inside it.
        BusyGuard busy(&records);
        for (int step = 0; step < 3; ++step) {
            if (step == 1) {
                // Posted, not called: the command waits in the queue and is delivered by
                // PumpMessages at the end of this same step, in the middle of the import.
                PostCommand(kDelete, 0);  // the user presses Delete during the import
            }
            ++records;
            System::PumpMessages();
        }
        log.push_back("import done");
    }
    static constexpr int kDelete = 57;

protected:
    bool OnCommand(int id, int) override
    {
        if (id != kDelete) {
            return false;
        }
        if (BusyGuard::IsBusy(&records)) {
            // Returning true drops the command for good. It is not kept for later, so the import
            // must not expect it to come back.
            log.push_back("delete held off");
            return true;
        }
        --records;
        log.push_back("deleted");
        return true;
    }
};

TEST_F(ServicesTest, CommandArrivingDuringALongOperationIsHeldOff)
{
    DocumentWindow window;
    ASSERT_TRUE(window.Create(nullptr, 0, {0, 0, 50, 50}, Style::Visible));
    window.LongImport();
    // A second delete, given after the import, finds no guard and goes through.
    window.PostCommand(DocumentWindow::kDelete, 0);
    TestHooks::PumpEvents();
    EXPECT_EQ((std::vector<std::string>{"delete held off", "import done", "deleted"}), window.log);
    // 10 records, plus 3 imported, less the one delete that was carried out.
    EXPECT_EQ(12, window.records);
}

TEST_F(ServicesTest, EditBoxKeepsItsInputMethodStateAndSelectsByBytes)
{
    Window owner;
    ASSERT_TRUE(owner.Create(nullptr, 0, {0, 0, 200, 50}, Style::Visible));
    EditControl edit;
    ASSERT_TRUE(edit.Create(&owner, 5, {0, 0, 190, 24}, Style::Child | Style::Visible, "黒番abc"));
    edit.SetImeOpen(false);
    EXPECT_FALSE(edit.IsImeOpen());
    edit.SetImeOpen(true);
    EXPECT_TRUE(edit.IsImeOpen());
    // Positions count bytes, with the end exclusive. The text is 7 bytes long: 黒 is 0-1, 番 is 2-3
    // and "abc" is 4-6.
    edit.SetSel(2, 5);  // 番 and "a": bytes 2..4
    int start = 0, end = 0;
    edit.GetSel(start, end);
    EXPECT_EQ(2, start);
    EXPECT_EQ(5, end);
    edit.ReplaceSel("白");
    EXPECT_SJIS_EQ("黒白bc", edit.GetText());
    // The text is now 黒白bc, 6 bytes, and -1 means up to its end. Position 1 would cut 黒 in half,
    // so the start moves back to 0.
    edit.SetSel(1, -1);  // inside 黒: from its start
    edit.GetSel(start, end);
    EXPECT_EQ(0, start);
    EXPECT_EQ(6, end);
}

}  // namespace
