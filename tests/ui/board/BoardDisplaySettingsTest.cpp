/*
 * Checks how the board's display settings are stored and read back, and how their orientation maps
 * points. Serialize works both ways on a property list: false writes the fields into it, true
 * reads them from it. The tests send changed settings through a file on disk, pin the keys and
 * their order, read an incomplete and damaged list, and map a point forth and back.
 */
#include <gtest/gtest.h>

#include "foundation/files/kinds/SettingsFile.h"
#include "foundation/text/PropertyList.h"
#include "support/TestSupport.h"
#include "ui/board/BoardDisplaySettings.h"

namespace {

// Serves both as the settings written and as the expected result. Keep each value different from
// the field's default: an equal one would pass the round trip even if it were never stored.
BoardDisplaySettings ChangedSettings()
{
    BoardDisplaySettings s;
    s.showCoordinates = 1;
    s.coordinateWidth = 27;
    s.boardType = 2;
    s.boardColour.Set(200, 180, 90);
    s.bitmapStones = 0;
    s.userOrientation.symmetry = 7;
    s.userOrientation.colourSwap = true;
    s.showCandidates = 0;
    s.candidateLabelStyle = 1;
    s.showMoveNumbers = 1;
    s.showLastMove = 0;
    s.showExplanations = 0;
    s.explanationPlacement = 1;
    s.showLabelComments = 1;
    return s;
}

}  // namespace

TEST(BoardDisplaySettings, StoredFieldsRoundTripThroughTheSettingsFile)
{
    testsupport::TempFolder folder;
    const std::string path = folder.Path() + "/settings.ini";
    BoardDisplaySettings written = ChangedSettings();
    written.numberScale = 1.5;  // not stored
    {
        // The writing file object ends with this block. The reading side starts from a new one, so
        // its values can only come from what Save put on disk.
        SettingsFile file(path);
        written.Serialize(file.List(), false);
        ASSERT_TRUE(file.Save());
    }
    SettingsFile file(path);
    file.Load();
    BoardDisplaySettings read;
    read.Serialize(file.List(), true);
    const BoardDisplaySettings expected = ChangedSettings();
    EXPECT_EQ(read.showCoordinates, expected.showCoordinates);
    EXPECT_EQ(read.coordinateWidth, expected.coordinateWidth);
    EXPECT_EQ(read.boardType, expected.boardType);
    EXPECT_EQ(read.boardColour, expected.boardColour);
    EXPECT_EQ(read.bitmapStones, expected.bitmapStones);
    EXPECT_EQ(read.userOrientation, expected.userOrientation);
    EXPECT_EQ(read.showCandidates, expected.showCandidates);
    EXPECT_EQ(read.candidateLabelStyle, expected.candidateLabelStyle);
    EXPECT_EQ(read.showMoveNumbers, expected.showMoveNumbers);
    EXPECT_EQ(read.showLastMove, expected.showLastMove);
    EXPECT_EQ(read.showExplanations, expected.showExplanations);
    EXPECT_EQ(read.explanationPlacement, expected.explanationPlacement);
    EXPECT_EQ(read.showLabelComments, expected.showLabelComments);
    EXPECT_EQ(read.numberScale, 1.0);
}

TEST(BoardDisplaySettings, WritesTheFourteenKeysWithColoursInDecimal)
{
    PropertyList list;
    BoardDisplaySettings s;
    s.Serialize(list, false);
    const char* keys[] = {
        "盤面設定_座標表示_", "盤面設定_座標の幅_", "盤面設定_盤面種別_", "盤面設定_盤面の色_",
        "盤面設定_盤面BM石_", "盤面設定_回転UsrNo", "盤面設定_回転UsrBW", "盤面設定_Disp候補_",
        "盤面設定_Disp候補K", "盤面設定_Disp手順_", "盤面設定_Disp最終_", "盤面設定_Disp解説O",
        "盤面設定_Disp解説P", "盤面設定_DispCome_",
    };
    ASSERT_EQ(list.GetCount(), 14);
    // The list counts from 1, the array from 0. The order is checked as well as the names.
    for (int i = 0; i < 14; ++i) {
        EXPECT_SJIS_EQ(keys[i], list[i + 1].key);
    }
    // Red is the low byte: 120 * 65536 + 200 * 256 + 230 = 7915750.
    EXPECT_EQ(list.Get("盤面設定_盤面の色_"), "7915750");  // RGB(230, 200, 120)
}

TEST(BoardDisplaySettings, MissingKeysLeaveFieldsAndDamagedOrientationsFallBack)
{
    PropertyList list;
    list.Set("盤面設定_Disp手順_", "1");
    // 12 is not accepted as a symmetry. The field then becomes 1 and does not keep the 7 it had,
    // unlike coordinateWidth, whose key is absent and which keeps its 27.
    list.Set("盤面設定_回転UsrNo", "12");
    BoardDisplaySettings s = ChangedSettings();
    s.showMoveNumbers = 0;
    s.Serialize(list, true);
    EXPECT_EQ(s.showMoveNumbers, 1);
    EXPECT_EQ(s.coordinateWidth, 27);
    EXPECT_EQ(s.userOrientation.symmetry, 1);
}

TEST(BoardDisplaySettings, TransformPointMapsBothWays)
{
    BoardDisplaySettings s;
    s.userOrientation.symmetry = 3;
    const Move shown = s.TransformPoint(Move::At(16, 4), 19, true);
    // Without this check a mapping that does nothing would also pass the way back.
    EXPECT_NE(shown, Move::At(16, 4));
    EXPECT_EQ(s.TransformPoint(shown, 19, false), Move::At(16, 4));
}
