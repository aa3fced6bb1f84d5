/*
 * Builds the surroundings in which game dialogs are tested and offers the measurements and clicks
 * their tests share. A world copies a collection into a temporary folder, opens it and ties
 * settings, sounds and pictures together through pointers to its own members, so it has to outlive
 * each dialog that uses them. Other helpers turn board points into pixels and clicks, and read the
 * game's model to find a right or a wrong move. The rest make a folder refuse writes and check
 * that a resized dialog still shows its texts whole.
 */
#include "GameTestSupport.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "games/problemgame/GeneralGameDialog.h"
#include "platform/Platform.h"
#include "platform/draw/DeviceContext.h"
#include "platform/draw/GdiObjects.h"
#include "platform/windows/Dialog.h"
#include "platform/windows/TestHooks.h"
#include "support/GrowingSupport.h"
#include "ui/board/stones/StoneBitmaps.h"
#include "ui/board/views/BoardView.h"

namespace gametest {

std::string ResourcePath(const std::string& relative)
{
    // Resources are found relative to the test data folder, two levels up.
    return testsupport::TestDataPath("../../resources/" + relative);
}

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

std::string GameFolderNotMadeText(const GameWorld& world)
{
    return "次のフォルダを作れませんでした。フォルダへの書き込みが許可されていません。\r\n" +
           world.GameFolder() + "\r\n\r\nこのゲームの成績は記録されません。";
}

UnwritableFolder::UnwritableFolder(std::string folder) : folder_(std::move(folder))
{
    // The probe file and the system calls use the path without its closing slash. The size check
    // keeps "/" itself from becoming an empty path.
    if (folder_.size() > 1 && folder_.back() == '/') {
        folder_.pop_back();
    }
    chmod(folder_.c_str(), 0555);
    // Whether the folder still takes a file is tried out, not read from its mode, because the
    // administrator may write in spite of the permission bits. The immutable flag is set only in
    // that case, and a second try decides what Ok tells.
    if (Writable()) {
        SetImmutable(true);
    }
    ok_ = !Writable();
}

UnwritableFolder::~UnwritableFolder()
{
    // The flag has to go first: Linux refuses to change the permissions of an immutable folder,
    // and the temporary folder could then not be deleted.
    SetImmutable(false);
    chmod(folder_.c_str(), 0755);
}

bool UnwritableFolder::Writable() const
{
    const std::string probe = folder_ + "/probe";
    const int fd = open(probe.c_str(), O_CREAT | O_WRONLY, 0644);
    if (fd < 0) {
        return false;
    }
    close(fd);
    unlink(probe.c_str());
    return true;
}

void UnwritableFolder::SetImmutable(bool on) const
{
    const int fd = open(folder_.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) {
        return;
    }
    int flags = 0;
    // The flags are read before they are written, so that the folder's other flags stay as they
    // are. A file system without such flags fails here and the folder is left unchanged.
    if (ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ioctl(fd, FS_IOC_SETFLAGS, &flags);
    }
    close(fd);
}

GameWorld::GameWorld()
{
    SetUp(ResourcePath("def/_default.ki5"), "default.ki5");
}

GameWorld::GameWorld(const std::string& source, const std::string& name)
{
    SetUp(source, name);
}

void GameWorld::SetUp(const std::string& source, const std::string& name)
{
    Platform::EnsureApplication();
    dataFolder = temp.Path() + "/Data/";
    std::filesystem::create_directories(dataFolder);
    // Without a source no file is made, but the path below still names one in the data folder, so
    // the game folder has its usual place.
    if (!source.empty()) {
        std::filesystem::copy_file(source, dataFolder + name);
    }
    document.path = dataFolder + name;
    document.Open();
    config.SetStartupValues();
    // The context and the environment hold addresses of this world's members, so a copied world
    // would still point into the first one.
    context.appConfig = &config;
    context.playSettings = &play;
    context.boardSettings = &boardSettings;
    context.document = &document;
    context.gameSettingsList = &userSettings;
    sounds.Load(ResourcePath("wav/"));
    environment.bitmapFolder = ResourcePath("bmp/");
    environment.soundFolder = ResourcePath("wav/");
    environment.pictureFile = ResourcePath("bmp/AQ020c.bmp");
    environment.defaultPictureFile = environment.pictureFile;
    environment.stones = &SharedStones();
    environment.sounds = &sounds;
    helpPath = temp.Path() + "/help/help.txt";
    environment.helpPath = &helpPath;
}

void GameWorld::Reopen()
{
    document.Open();
}

std::vector<int> CutTexts(Dialog& dialog, const std::string& face, const std::vector<int>& ids,
                          const std::vector<int>& boxed, int boxRoom)
{
    // A control's frame and the space Qt keeps around the text.
    constexpr int kFrame = 6;
    GdiFont font;
    font.Create(-12, 0, 0, false, false, face);
    DeviceContext dc;
    dc.SelectFont(&font);
    std::vector<int> cut;
    for (int id : ids) {
        const Window* control = dialog.Item(id);
        // An id without a control, or with a hidden one, is passed over and never reported as cut.
        if (control == nullptr || !control->IsVisible()) {
            continue;
        }
        const PixelSize text = dc.GetTextExtent(control->GetText());
        const bool box = std::find(boxed.begin(), boxed.end(), id) != boxed.end();
        const PixelRect place = control->RectInParent();
        // A text 40 pixels wide needs 58 in a check box with the usual room of 18, and 46 in any
        // other control; one pixel less counts as cut.
        if (text.cx + (box ? boxRoom : kFrame) > place.Width() || text.cy > place.Height()) {
            cut.push_back(id);
        }
    }
    return cut;
}

void CheckSmallestSize(Dialog& dialog, const std::string& face, const std::vector<int>& ids,
                       const std::vector<int>& boxed, int percent, const std::string& picture)
{
    // The cast is to a reference, so a dialog that is no SkinDialog throws here instead of failing
    // later.
    SkinDialog& skin = dynamic_cast<SkinDialog&>(dialog);
    const PixelRect frame = dialog.WindowRect();
    // Whole-number division rounds down: 75 percent of a width of 401 is 300.
    const int smallestWidth = frame.Width() * percent / 100;
    const int smallestHeight = frame.Height() * percent / 100;
    const struct {
        int width;
        int height;
    } sizes[] = {{frame.Width(), frame.Height()},
                 {smallestWidth, smallestHeight},
                 {smallestWidth - 100, smallestHeight - 100},
                 {200, frame.Height()},
                 {frame.Width(), 150}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(testing::Message() << "asked " << size.width << " x " << size.height);
        dialog.MoveWindow(frame.left, frame.top, size.width, size.height);
        // The children move once the size has stayed for the relayout's delay.
        EXPECT_TRUE(testsupport::SettleRelayout(skin));
        // The share was taken of the frame before the window was first shown, which may differ
        // from the frame now by a pixel.
        const PixelRect now = dialog.WindowRect();
        // A size asked below the smallest is raised to it, each direction by itself: asking for a
        // width of 200 at full height must change only the width.
        EXPECT_NEAR(now.Width(), std::max(size.width, smallestWidth), 1);
        EXPECT_NEAR(now.Height(), std::max(size.height, smallestHeight), 1);
        EXPECT_EQ(CutTexts(dialog, face, ids, boxed), std::vector<int>{});
    }
    // The last size of the loop was small in height alone, so the dialog is brought to the
    // smallest size again for the picture.
    dialog.MoveWindow(frame.left, frame.top, smallestWidth, smallestHeight);
    EXPECT_TRUE(testsupport::SettleRelayout(skin));
    TestHooks::RenderToPng(dialog, testsupport::PicturePath(picture));
}

PixelPoint PointPixel(const BoardView& view, int x, int y)
{
    const Point centre = view.geometry.PointCentre(Point{x, y});
    // The geometry gives the centre relative to the board's rectangle, so the rectangle's corner
    // is added.
    return PixelPoint{view.geometry.rect.left + centre.x, view.geometry.rect.top + centre.y};
}

void ClickPoint(BoardView& view, int x, int y, bool right)
{
    const PixelPoint p = PointPixel(view, x, y);
    TestHooks::ClickAt(view, p.x, p.y, right);
    TestHooks::PumpEvents();
}

Rect InkBounds(const GdiBitmap& picture, const Rect& r, const std::function<bool(Rgb)>& isInk)
{
    // The bounds start inside out, so the first matching pixel sets all four edges. For r from 0
    // to 9 they start at left 10 and right -1, which is also what the caller gets when nothing
    // matches.
    Rect ink{r.right + 1, r.bottom + 1, r.left - 1, r.top - 1};
    for (int y = r.top; y <= r.bottom; ++y) {
        for (int x = r.left; x <= r.right; ++x) {
            if (isInk(picture.GetPixel(x, y))) {
                ink.left = std::min(ink.left, x);
                ink.top = std::min(ink.top, y);
                ink.right = std::max(ink.right, x);
                ink.bottom = std::max(ink.bottom, y);
            }
        }
    }
    return ink;
}

bool FindWrongPoint(const GeneralGameDialog& game, int& x, int& y)
{
    const PointTable& points = game.model.position.points;
    const int size = game.model.position.size.x;
    // The caller's x and y are the loop counters themselves: they hold the point when true is
    // returned, and lie beyond the board after a search without result. The board is taken as
    // square, with its width used both ways.
    for (x = 1; x <= size; ++x) {
        for (y = 1; y <= size; ++y) {
            const PointCell& cell = points.CellAt(Move::At(x, y));
            if (cell.info.stone == 0 && !cell.annotation.IsCandidate()) {
                return true;
            }
        }
    }
    return false;
}

bool AnswerWrongly(GeneralGameDialog& game)
{
    int x = 0;
    int y = 0;
    if (!FindWrongPoint(game, x, y)) {
        return false;
    }
    ClickPoint(game.board, x, y);
    // True means that the click was made; whether the game counted it as an answer is left to the
    // caller to check.
    return true;
}

bool MainLineMove(const GeneralGameDialog& game, int moves, int& x, int& y)
{
    const CollectionDocument& document = *game.context->document;
    const GameRecord& record = document.records[game.problems[game.current].dataIndex];
    // Moves are counted from 1, so after 0 moves the next one is MoveAt(1). In a line of 3 moves,
    // 2 gives the last move and 3 gives false.
    if (moves >= record.mainLine.Count()) {
        return false;
    }
    const Move m = record.mainLine.MoveAt(moves + 1);
    x = m.x;
    y = m.y;
    // x and y have been written even when the move is not on a point, so they are to be used only
    // after true.
    return m.kind == Move::kPoint;
}

}  // namespace gametest
