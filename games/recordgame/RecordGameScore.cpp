/*
 * Moves the count between its states and puts each judgement on the last counter, so NewCounter
 * must come before the first judged click.
 */
#include "games/recordgame/RecordGameScore.h"

void RecordGameScore::Restart()
{
    state = kNotStarted;
    counters.Clear();
}

MoveCounter& RecordGameScore::NewCounter()
{
    counters.Add(MoveCounter());
    return counters.Last();
}

void RecordGameScore::CountCorrect()
{
    state = kCounting;
    counters.Last().MarkFound();
}

void RecordGameScore::CountWrong()
{
    state = kCounting;
    counters.Last().MarkTried();
}
