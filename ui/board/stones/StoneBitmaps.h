#pragma once

#include <string>

#include "foundation/values/Color.h"
#include "ui/bitmaps/ImageList.h"
#include "ui/board/stones/StoneWorkPair.h"

class Window;

// The stone pictures of the bitmap folder ("StM*.bmp" masks, "StB*.bmp" black and "StW*.bmp"
// white stones; a mask serves the two stones of its width) and the pair prepared from them for
// the cell size and board type in use. One object serves every board control of the program.
class StoneBitmaps {
public:
    static constexpr int kWorkSize = 52;

    ImageList masks;
    ImageList blackStones;
    ImageList whiteStones;
    StoneWorkPair pair;

    // Makes the pair's four bitmaps at 52 x 52 pixels.
    void CreateWorkBitmaps(const Window* window);
    // Appends the pictures of the folder (a path ending in "/"); missing files leave the lists
    // empty, and then no bitmap stone is ever prepared.
    void Load(const Window* window, const std::string& folder);
    // Makes the pair ready for one drawing. Only a new cell size or board type, or a change
    // between screen and paper, selects and recolours the stones again; printing in stone
    // mode 2 fills the surroundings every time (and the next drawing starts afresh).
    void Prepare(int cellSize, int boardType, bool printing, Color boardColour, int printStoneMode);

    // The pictures of the width closest to the cell without exceeding it, used as they are when
    // at most 2 pixels narrower than the cell; otherwise stones scaled to the cell.
    void SelectSize(int cellSize);
    void SetBoardType(int type, bool printing, Color boardColour);
    // Repaints the reddish shadow pixels of both images in the colour's tones, or, without
    // shadows, makes them transparent.
    void Recolour(Color colour, bool keepShadows);

private:
    // The mask and the two stones of one width; a member is null where its kind lacks it.
    struct Set {
        const OffscreenBitmap* mask = nullptr;
        const OffscreenBitmap* black = nullptr;
        const OffscreenBitmap* white = nullptr;
        bool IsWhole() const { return mask != nullptr && black != nullptr && white != nullptr; }
    };

    Set SetOfWidth(int width) const;
    // The widest width that has all three pictures (an empty set when none has).
    Set WidestSet() const;
    // Scales the set into the pair at size x size: averaged where it shrinks, interpolated
    // where it grows, the mask kept black and white and the images black wherever the mask
    // lets the board through.
    void ScaleInto(const Set& source, int size);
    void FillAroundStones(Color colour);
};
