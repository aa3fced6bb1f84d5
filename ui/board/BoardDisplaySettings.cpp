/*
 * Exchanges the stored board settings with a property list under fixed keys, and maps points
 * through the user orientation. The same statements read and write, so each key is spelt once for
 * both directions. Fields that have no statement in `Serialize`, such as the system orientation
 * and the scales, keep what they hold.
 */
#include "ui/board/BoardDisplaySettings.h"

#include "foundation/text/PropertyList.h"

namespace {

// The list's exchange direction: 1 stores, anything else reads.
int DirectionOf(bool load)
{
    return load ? 0 : 1;
}

void IoColour(PropertyList& list, bool load, const char* key, Color& colour)
{
    // The list works on a long, so the colour goes through a local. It starts at the present
    // colour, which therefore survives a read that finds no key.
    long value = static_cast<long>(colour.value);
    list.IoLong(DirectionOf(load), key, value);
    colour.value = static_cast<uint32_t>(value);
}

}  // namespace

void BoardDisplaySettings::Serialize(PropertyList& list, bool load)
{
    const int d = DirectionOf(load);
    list.IoBool(d, "盤面設定_座標表示_", showCoordinates);
    list.IoInt(d, "盤面設定_座標の幅_", coordinateWidth);
    list.IoInt(d, "盤面設定_盤面種別_", boardType);
    IoColour(list, load, "盤面設定_盤面の色_", boardColour);
    list.IoBool(d, "盤面設定_盤面BM石_", bitmapStones);
    list.IoInt(d, "盤面設定_回転UsrNo", userOrientation.symmetry);
    // A damaged file may hold a symmetry that does not exist; show the board unturned then.
    if (userOrientation.symmetry < 1 || userOrientation.symmetry > 8) {
        userOrientation.symmetry = Orientation::kIdentity;
    }
    // Starts at the present value for the same reason as in `IoColour`.
    bool swap = userOrientation.colourSwap;
    list.IoBool(d, "盤面設定_回転UsrBW", swap);
    userOrientation.colourSwap = swap;
    list.IoBool(d, "盤面設定_Disp候補_", showCandidates);
    list.IoBool(d, "盤面設定_Disp候補K", candidateLabelStyle);
    list.IoBool(d, "盤面設定_Disp手順_", showMoveNumbers);
    list.IoBool(d, "盤面設定_Disp最終_", showLastMove);
    list.IoBool(d, "盤面設定_Disp解説O", showExplanations);
    list.IoInt(d, "盤面設定_Disp解説P", explanationPlacement);
    list.IoBool(d, "盤面設定_DispCome_", showLabelComments);
}

Move BoardDisplaySettings::TransformPoint(const Move& move, int size, bool forward) const
{
    return userOrientation.TransformPoint(size, move, forward);
}
