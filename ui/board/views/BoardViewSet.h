#pragma once

#include <cstdint>

class BoardView;
class SmallBoardView;
class StoneBitmaps;
class OffscreenBitmap;
class Position;
struct BoardDisplaySettings;

// The board view and up to three single-point controls of a dialog (pass, special moves 3 and
// 4), given their stones, background, settings, labels and position together and redrawn
// together. Controls that are absent are skipped.
class BoardViewSet {
public:
    BoardView* view = nullptr;
    SmallBoardView* pass = nullptr;
    SmallBoardView* special3 = nullptr;
    SmallBoardView* special4 = nullptr;
    uint8_t bound = 0;

    void Clear();
    void SetStoneBitmaps(StoneBitmaps* stones);
    // Creates every control's offscreen bitmap; drawing is possible afterwards.
    void RefreshAll();
    void SetBackground(OffscreenBitmap* picture);
    void SetSettings(BoardDisplaySettings* settings);
    void SetDataKind(int dataKind);
    void BindModel(Position* position);
    // Only after `RefreshAll`: redraws and invalidates every control.
    void RedrawAll();

private:
    template <typename F>
    void ForEachSmall(F f);
};
