#pragma once

#include <string>

#include "foundation/values/Color.h"
#include "ui/bitmaps/ImageList.h"
#include "ui/board/StoneWorkPair.h"

class Window;

// The stone pictures of the bitmap folder ("StM*.bmp" masks, "StB*.bmp" black and "StW*.bmp"
// white stones, matched by width) and the pair prepared from them for the cell size and board
// type in use. One object serves every board control of the program.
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
    // Makes the pair ready for one drawing. Only a new cell size or board type selects and
    // recolours the stones again; printing in stone mode 2 fills the surroundings every time.
    void Prepare(int cellSize, int boardType, bool printing, Color boardColour, int printStoneMode);

    void SelectSize(int cellSize);
    void SetBoardType(int type, bool printing, Color boardColour);
    // Repaints the reddish shadow pixels of both images in the colour's tones, or, without
    // shadows, makes them transparent.
    void Recolour(Color colour, bool keepShadows);

private:
    void FillAroundStones(Color colour);
};
