#include "DialogTestSupport.h"

#include "model/DataKind.h"
#include "support/TestSupport.h"
#include "ui/StoneBitmaps.h"

namespace apptest {

StoneBitmaps& Stones()
{
    static StoneBitmaps* stones = [] {
        auto* s = new StoneBitmaps;
        s->CreateWorkBitmaps(nullptr);
        s->Load(nullptr, testsupport::TestDataPath("../../resources/bmp/"));
        return s;
    }();
    return *stones;
}

AppEnvironment Environment()
{
    AppEnvironment environment;
    environment.stones = &Stones();
    environment.pictureOn = 0;
    return environment;
}

GameRecord Problem(const char* black, const char* white, const char* solution)
{
    GameRecord record;
    record.header.dataKind = DataKind::kLifeAndDeath;
    record.game.rules.setup.black = MoveList(black);
    record.game.rules.setup.white = MoveList(white);
    record.mainLine = MoveList(solution);
    return record;
}

}  // namespace apptest
