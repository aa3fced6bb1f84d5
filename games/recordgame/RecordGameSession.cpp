#include "games/recordgame/RecordGameSession.h"

#include "foundation/values/Color.h"
#include "games/recordgame/RecordGame.h"
#include "model/rules/StoneColor.h"

namespace {

int MarkColour(int red, int green, int blue)
{
    Color colour;
    colour.Set(red, green, blue);
    return static_cast<int>(colour.value);
}

}  // namespace

bool RecordGameSession::LoadRanking()
{
    scoreKeeper.path = rankingPath;
    return scoreKeeper.Load();
}

void RecordGameSession::Start()
{
    replyPending = 0;
    scoreKeeper.Restart();
    NewCounter();
    AutoReply();
}

bool RecordGameSession::IsProgramsTurn() const
{
    const int colour = engine->ColourToMove();
    return autoBlack ? colour == StoneColor::kBlack : colour == StoneColor::kWhite;
}

bool RecordGameSession::AutoMoveDue() const
{
    return engine->HasNextMove() && (IsProgramsTurn() || engine->PassIsNext());
}

bool RecordGameSession::AutoReply()
{
    if (!AutoMoveDue()) {
        return false;
    }
    // A move the record holds that cannot be played stops the program where it is.
    replyPending = engine->StepForward(true) && AutoMoveDue() ? 1 : 0;
    // The next counter stands for the user's next point, when one is left to find.
    if (!replyPending && engine->HasNextMove()) {
        NewCounter();
    }
    return true;
}

void RecordGameSession::NewCounter()
{
    MoveCounterList& counters = scoreKeeper.counters;
    if (counters.GetCount() > 0 && counters.Last().foundAtTry == 0) {
        return;
    }
    scoreKeeper.NewCounter().moveNumber = engine->MoveNumber();
}

void RecordGameSession::RestartCount()
{
    if (engine->MoveNumber() == 1 && scoreKeeper.counters.GetCount() > 1) {
        scoreKeeper.Restart();
        NewCounter();
    }
}

int RecordGameSession::JudgeMove(const Move& point)
{
    PointTable& points = engine->controller.position.points;
    // A reply pending means the program is to move: such a click would be judged against the
    // program's own move. Past the main line's end no click can be right.
    if (IsProgramsTurn() || replyPending || !engine->HasNextMove()) {
        return kIgnored;
    }
    // The user's pass is no point to find (navigation may have led here): the program plays
    // it as it plays its own.
    if (engine->PassIsNext()) {
        replyPending = 1;
        return kIgnored;
    }
    const Move next = points.FirstFlaggedCandidate();
    if (!point.IsBoardPoint() || points.CellAt(point).HasStone(false) || !next.IsBoardPoint()) {
        return kIgnored;
    }
    RestartCount();
    if (point.SamePoint(next)) {
        engine->PlayCandidate(next, false);
        engine->sounds.PlayCorrect();
        scoreKeeper.CountCorrect();
        replyPending = 1;
        return kCorrect;
    }
    engine->sounds.PlayWrong();
    scoreKeeper.CountWrong();
    CellMark& mark = points.CellAt(point).mark;
    mark.text = kWrongMark;
    mark.colour = MarkColour(255, 0, 0);
    points.SelectSquare(next.x, next.y, kHintRadius);
    return kWrong;
}

// The result goes after the file's last record and, where it ranks in the list the file holds
// then, into that list, in one write: a result the file did not take is ranked nowhere.
int RecordGameSession::Finish()
{
    scoreKeeper.Finish();
    ResultRecord result;
    result.dataNumber = engine->record->position;
    result.playedAt.SetNow();
    result.score = scoreKeeper.counters.Accuracy();
    result.players = engine->info.game.PlayersText();
    appended = scoreKeeper.Keep(result, true) == RankingTable::kSaved;
    return scoreKeeper.LastRank();
}
