/*
 * Checks a point against the candidates marked in the current position and plays a reply drawn
 * from the best of them.
 */
#include "model/view/GameModeEditModel.h"

#include "foundation/containers/Random.h"

bool GameModeEditModel::IsBestCandidate(const Move& point) const
{
    Move best = position.points.BestCandidate();
    const CellAnnotation& here = position.points.CellAt(point).annotation;
    // Comparing codes instead of points lets every candidate that ties with the best one pass.
    return best.IsSet() && here.IsCandidate() &&
           here.a.code == position.points.CellAt(best).annotation.a.code;
}

bool GameModeEditModel::IsMainLineCandidate(const Move& point) const
{
    const CellAnnotation& here = position.points.CellAt(point).annotation;
    return here.IsCandidate() && here.mainLine;
}

bool GameModeEditModel::PlayBestCandidate()
{
    Move best = position.points.BestCandidate();
    if (!best.IsSet()) {
        return false;
    }
    // The draw runs from 1 to the count, matching the list's one-based index.
    MoveVector moves;
    position.points.CandidatesWithCode(moves, position.points.CellAt(best).annotation.a.code);
    return PlayMove(moves[Random::OneTo(moves.GetCount())], true, true);
}
