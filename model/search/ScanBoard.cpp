/*
 * Replays stones on a flat array whose wall border lets neighbour steps go without bounds checks.
 * Play places a stone through Put, then tests each adjacent enemy group and removes those without
 * a liberty. Points that took a stone are remembered, so Clear resets just these between records.
 */
#include "model/search/ScanBoard.h"

#include <algorithm>

#include "model/rules/StoneColor.h"

namespace {

// Steps to the four neighbours: 1 changes y and kStride changes x. Point (3, 4) is cell 67, with
// neighbours 66, 88, 68 and 46.
constexpr int kNeighbourOffsets[4] = {-1, ScanBoard::kStride, 1, -ScanBoard::kStride};

}  // namespace

void ScanBoard::SetSize(const BoardSize& recordSize)
{
    // Must come before the refill: the touched cells belong to the old size, and emptying them
    // later could open holes in the new wall.
    Clear();
    BoardSize clamped{std::clamp(recordSize.x, 0, 19), std::clamp(recordSize.y, 0, 19)};
    if (clamped == size_) {
        return;
    }
    size_ = clamped;
    board_.fill(kWall);
    for (int x = 1; x <= size_.x; ++x) {
        for (int y = 1; y <= size_.y; ++y) {
            board_[Index(x, y)] = kEmpty;
        }
    }
}

void ScanBoard::Clear()
{
    for (int index : touched_) {
        board_[index] = kEmpty;
    }
    touched_.clear();
    captured_.clear();
}

bool ScanBoard::Put(int index, int colour)
{
    if (board_[index] != kEmpty) {
        return false;
    }
    board_[index] = static_cast<uint8_t>(colour);
    touched_.push_back(index);
    return true;
}

bool ScanBoard::Play(int index, int colour)
{
    captured_.clear();
    if (!Put(index, colour)) {
        return false;
    }
    uint8_t other = static_cast<uint8_t>(StoneColor::kBlack + StoneColor::kWhite - colour);
    for (int offset : kNeighbourOffsets) {
        int next = index + offset;
        // A group with an empty point beside this stone is spared the full search. When
        // GroupHasLiberty returns false, group_ holds the whole group, ready for removal.
        if (board_[next] != other || TouchesEmpty(next) || GroupHasLiberty(next)) {
            continue;
        }
        for (int stone : group_) {
            board_[stone] = kEmpty;
            captured_.push_back(stone);
        }
    }
    return true;
}

bool ScanBoard::TouchesEmpty(int index) const
{
    return board_[index - 1] == kEmpty || board_[index + 1] == kEmpty ||
           board_[index - kStride] == kEmpty || board_[index + kStride] == kEmpty;
}

bool ScanBoard::GroupHasLiberty(int start)
{
    uint8_t colour = board_[start];
    // A new mark makes all earlier visits stale, so visited_ needs no clearing for each search.
    ++visitMark_;
    group_.clear();
    stack_.clear();
    stack_.push_back(start);
    visited_[start] = visitMark_;
    while (!stack_.empty()) {
        int index = stack_.back();
        stack_.pop_back();
        group_.push_back(index);
        for (int offset : kNeighbourOffsets) {
            int next = index + offset;
            uint8_t value = board_[next];
            if (value == kEmpty) {
                return true;
            }
            if (value == colour && visited_[next] != visitMark_) {
                visited_[next] = visitMark_;
                stack_.push_back(next);
            }
        }
    }
    return false;
}
