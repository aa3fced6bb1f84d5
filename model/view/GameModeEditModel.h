#pragma once

#include "model/view/RecordEditModel.h"

// The record model of the problem games: judges answers against the marked candidates and
// plays the computer's reply.
class GameModeEditModel : public RecordEditModel {
public:
    // A candidate evaluated like the best-evaluated candidate.
    bool IsBestCandidate(const Move& point) const;
    bool IsFlaggedCandidate(const Move& point) const { return IsBestCandidate(point); }
    // A candidate that is the main line's next move.
    bool IsMainLineCandidate(const Move& point) const;
    bool CandidateFlag(const Move& point) const { return IsMainLineCandidate(point); }
    // Plays, with the stone sound, one of the best-evaluated candidates drawn at random.
    bool PlayBestCandidate();
    bool CheckAnswer() { return PlayBestCandidate(); }
};
