#pragma once

#include <cstdint>
#include <string>

#include "foundation/containers/Rect.h"
#include "foundation/values/Color.h"
#include "model/rules/Move.h"
#include "model/rules/Orientation.h"

class PropertyList;

// How a board is shown. One instance is shared by every board control and kept in the settings
// file; each board scene owns another with these defaults that stands in until it is bound.
// Flags hold 0 or 1; colours are 0x00BBGGRR values.
struct BoardDisplaySettings {
    static constexpr int kNoBoard = 0;
    static constexpr int kNormalBoard = 1;
    static constexpr int kTransparentBoard = 2;
    static constexpr int kHatchedBoard = 3;

    static constexpr int kPlaceTop = 1;
    static constexpr int kPlaceBottom = 2;
    static constexpr int kPlaceAutomatic = 3;

    uint8_t marginOn = 1;
    uint8_t showCoordinates = 0;
    int coordinateWidth = 20;
    int boardType = kNormalBoard;
    Color boardColour = MakeColour(230, 200, 120);
    int bevelWidth = 1;
    Color fillColourOverride;
    uint8_t drawGrid = 1;
    uint8_t drawStones = 1;
    int cellReduction = 0;
    uint8_t bitmapStones = 1;
    uint8_t hatchedStones = 0;
    int starPointRadius = 2;
    int selectionHatchSpacing = 4;
    uint8_t enabled = 1;
    Rect visibleArea = Rect{1, 1, 19, 19};
    uint8_t autoViewArea = 0;
    Orientation systemOrientation;
    Orientation userOrientation;
    uint8_t showCandidates = 1;
    uint8_t candidateLabelStyle = 0;
    uint8_t showMoveNumbers = 0;
    double numberScale = 1.0;
    uint8_t showLastMove = 1;
    Color lastMoveColour = MakeColour(50, 170, 50);
    uint8_t lastMoveColourByEvaluation = 0;
    std::string lastMoveMark = "★";
    double lastMoveScale = 1.0;
    uint8_t showExplanations = 1;
    int explanationPlacement = kPlaceAutomatic;
    uint8_t showLabelComments = 0;
    uint8_t showSceneTexts = 0;
    Color explanationColour = MakeColour(60, 110, 110);
    uint8_t explanationTint = 0;
    uint8_t defaultPositionEvaluation = 0;
    uint8_t markRotatedLinks = 0;
    int printStoneMode = 1;
    // Height over width of a board cell: a real board's cells are a little taller than wide.
    // 0 stretches the cells to the drawing (a board laid under the cells of another grid).
    // Not stored.
    double cellAspect = kRealCellAspect;

    static constexpr double kRealCellAspect = 1.07;

    // Exchanges the stored keys with the list: `load` reads (a missing key leaves its field
    // alone), otherwise writes.
    void Serialize(PropertyList& list, bool load);
    // The point through the user orientation on a board of `size` lines: forward maps a record
    // point to where it is shown, backward a shown point to the record.
    Move TransformPoint(const Move& move, int size, bool forward) const;

    static Color MakeColour(int red, int green, int blue)
    {
        Color c;
        c.Set(red, green, blue);
        return c;
    }
};
