#include "GameTestSupport.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "games/problemgame/GeneralGameDialog.h"
#include "platform/Platform.h"
#include "platform/windows/TestHooks.h"
#include "ui/board/BoardView.h"
#include "ui/board/StoneBitmaps.h"

namespace gametest {

std::string ResourcePath(const std::string& relative)
{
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
    if (!source.empty()) {
        std::filesystem::copy_file(source, dataFolder + name);
    }
    document.path = dataFolder + name;
    document.Open();
    config.SetStartupValues();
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

PixelPoint PointPixel(const BoardView& view, int x, int y)
{
    const Point centre = view.geometry.PointCentre(Point{x, y});
    return PixelPoint{view.geometry.rect.left + centre.x, view.geometry.rect.top + centre.y};
}

void ClickPoint(BoardView& view, int x, int y, bool right)
{
    const PixelPoint p = PointPixel(view, x, y);
    TestHooks::ClickAt(view, p.x, p.y, right);
    TestHooks::PumpEvents();
}

bool FindWrongPoint(const GeneralGameDialog& game, int& x, int& y)
{
    const PointTable& points = game.model.position.points;
    const int size = game.model.position.size.x;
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

bool MainLineMove(const GeneralGameDialog& game, int moves, int& x, int& y)
{
    const CollectionDocument& document = *game.context->document;
    const GameRecord& record = document.records[game.problems[game.current].dataIndex];
    if (moves >= record.mainLine.Count()) {
        return false;
    }
    const Move m = record.mainLine.MoveAt(moves + 1);
    x = m.x;
    y = m.y;
    return m.kind == Move::kPoint;
}

}  // namespace gametest
