/*
 * Builds a life-and-death record for dialog tests from move-list texts. Setup stones go into the
 * game's rules, and only the solution becomes moves.
 */
#include "DialogTestSupport.h"

#include "model/info/DataKind.h"
#include "support/TestSupport.h"
#include "ui/board/stones/StoneBitmaps.h"

namespace apptest {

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
