#pragma once

#include <cstdint>
#include <string>

#include "games/recordgame/RecordGameScore.h"
#include "model/rules/Move.h"

class RecordGame;

// The judge of the record game: which side the program plays, judging the user's clicks
// against the record's next main-line move, the program's replies and the score with its
// ranking file.
class RecordGameSession {
public:
    // What `JudgeMove` made of a click.
    static constexpr int kIgnored = 0;
    static constexpr int kCorrect = 1;
    static constexpr int kWrong = 2;
    // Half the side of the square shown around the right point after a wrong click.
    static constexpr int kHintRadius = 5;
    static constexpr const char* kWrongMark = "×";

    RecordGame* engine = nullptr;
    std::string rankingPath;
    // 1: the program plays black and the user white; 0: the other way round.
    uint8_t autoBlack = 1;
    RecordGameScore scoreKeeper;
    // Set by a correct click until the program has answered, and while the program's moves
    // (passes included) follow one another.
    uint8_t replyPending = 0;
    // Whether the last `Finish` could add its result to the ranking file.
    bool appended = true;

    // The top list from `rankingPath` (made when missing); false when the file cannot be read.
    bool LoadRanking();
    // Counting from the shown position: a fresh count, its first counter, and the program's
    // move when it is the program's turn.
    void Start();
    // Plays the next main-line move when it is the program's (its own move, or a pass of
    // either side: no click can name a pass); false otherwise. When a further such move
    // follows, the reply stays pending for it.
    bool AutoReply();
    // The next main-line move is the program's to play.
    bool AutoMoveDue() const;
    // Judges a click on a board point. Clicks on stones, clicks while the program is to move
    // and clicks where no main-line move follows are ignored; a click where the user's pass
    // is next lets the program play it.
    int JudgeMove(const Move& point);
    // Ends the count and adds the result to the file in every case, entering it in the top
    // list the file holds then when it ranks there, in one write (`appended` tells whether the
    // file took it); returns its rank in that list (0: not ranked, as always when the ranking
    // file could not be read), the place it would have taken when the file did not take it.
    int Finish();
    // Back at move 1 with more than one counter, the count starts again.
    void RestartCount();
    // A counter for the next move to find, unless the last one is still unfound.
    void NewCounter();
    void ClearReplyPending() { replyPending = 0; }
    // The colour to play is the program's.
    bool IsProgramsTurn() const;
};
