/*
 * Gathers the moves and setup stones that fall outside the board and turns them into lines for a
 * problem list. The Add methods only collect; Report and ReportWritten pass their own line endings
 * to the private Report, which leaves what was collected in place. Clear therefore has to come
 * between two files, or the second would repeat the points of the first.
 */
#include "formats/exchange/common/OffBoardPoints.h"

#include "foundation/text/StrUtil.h"
#include "model/rules/StoneColor.h"

namespace {

// The rows Move::JapaneseText names.
constexpr int kNamedRows = 25;
// The stones a line names; the rest are counted only.
constexpr int kNamedStones = 8;

}  // namespace

void OffBoardPoints::Clear()
{
    *this = OffBoardPoints();
}

void OffBoardPoints::AddMove(int number)
{
    moves_.push_back(number);
}

void OffBoardPoints::AddVariation(int number)
{
    variations_.push_back(number);
}

void OffBoardPoints::AddStone(int colour, int x, int y)
{
    // A cell without a stone ends here, so a caller may pass each cell of a board without testing
    // its colour first.
    if (colour != StoneColor::kBlack && colour != StoneColor::kWhite) {
        return;
    }
    const size_t side = colour == StoneColor::kBlack ? 0 : 1;
    ++stones_[side];
    // The count is already raised: ten black stones at nameable points give eight names and a
    // total of 10.
    if (x >= 1 && x <= kNamedRows && y >= 1 && y <= kNamedRows &&
        named_[side].size() < kNamedStones) {
        named_[side].push_back(Move::At(x, y));
    }
}

void OffBoardPoints::Report(StringArray& problems) const
{
    Report(problems, "は読みません", "の盤外の着手をパスとして読みました");
}

void OffBoardPoints::ReportWritten(StringArray& problems) const
{
    Report(problems, "は書き出せません", "の盤外の着手をパスとして書き出しました");
}

void OffBoardPoints::Report(StringArray& problems, const char* stones, const char* moves) const
{
    const char* const colours[] = {"黒", "白"};
    for (size_t side = 0; side < 2; ++side) {
        if (stones_[side] == 0) {
            continue;
        }
        std::string points;
        for (const Move& stone : named_[side]) {
            points += (points.empty() ? "" : "・") + stone.JapaneseText();
        }
        if (!points.empty()) {
            // Names may be missing because of the limit or an unnameable point; either way "…"
            // marks the list as partial.
            const bool all = static_cast<int>(named_[side].size()) == stones_[side];
            points = "（" + points + (all ? "" : "…") + "）";
        }
        problems.Add(std::string("盤外の") + colours[side] + "の置石" +
                     StrUtil::FromInt(stones_[side]) + "個" + points + stones);
    }
    if (!moves_.empty()) {
        problems.Add(StrUtil::NumberList(moves_) + "手目" + moves);
    }
    if (!variations_.empty()) {
        problems.Add(StrUtil::NumberList(variations_) + "件目の変化" + moves);
    }
}
