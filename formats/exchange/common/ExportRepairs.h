#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "formats/exchange/common/OffBoardPoints.h"
#include "foundation/text/StringArray.h"
#include "model/rules/BoardSize.h"
#include "model/rules/Move.h"

// What an export writes otherwise than its record holds it, so that every value of the file
// ends where it should, and the lines that name it for the export's error list.
//
// A text is written in whole characters. A Shift-JIS lead byte with no trail byte after it (at
// the text's end, where a damaged line cut the text inside a character, or before a byte that
// cannot end a character) is left out: a reader takes the byte after it as the character's
// second half, and in SGF that is the value's closing "]", in an IGD pool the first byte of the
// next text. A main-line or variation move off the board is written as the file's pass, and a
// setup stone off the board is left out: the letters of such a point can be lead bytes. The two
// special moves beside the pass (kinds 3 and 4) have no form in either file: each is written as
// the pass.
class ExportRepairs {
public:
    // The text as the file writes it; `name` (as the game-information dialog names the field)
    // is told when a byte was left out.
    std::string Text(const std::string& text, const std::string& name);
    // The same for the comment of main-line move `number`.
    std::string MoveComment(const std::string& text, int number);
    // The same for the comment of the file's variation entry `number` (1-based, file order).
    std::string VariationComment(const std::string& text, int number);
    // The move as the file writes it: the pass or a point on the board as it is, any other move
    // as the pass, told.
    Move MainLineMove(const Move& move, int number, const BoardSize& board);
    Move VariationMove(const Move& move, int number, const BoardSize& board);
    // Whether a setup stone of `colour` (1 black, 2 white) is written; one off the board is
    // not, and is told.
    bool KeepsStone(int colour, const Move& stone, const BoardSize& board);
    // Adds the lines (nothing when everything was written as the record holds it).
    void Report(StringArray& problems) const;

    // Whether every lead byte of the text has a trail byte after it.
    static bool IsWhole(std::string_view text);
    // The text without the lead bytes that have none.
    static std::string Whole(std::string_view text);
    // A point of the board; on a board of no valid size (a damaged line's), a point of the 19 x
    // 19 points every record keeps.
    static bool IsOnBoard(const Move& move, const BoardSize& board);

private:
    std::vector<std::string> texts_;
    std::vector<int> moveComments_;
    std::vector<int> variationComments_;
    OffBoardPoints offBoard_;
    // The main-line moves and the variation entries whose special move was written as the pass.
    std::vector<int> specialMoves_;
    std::vector<int> specialVariations_;
};
