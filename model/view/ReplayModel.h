#pragma once

#include "model/view/RecordViewModel.h"

// Shows one reference diagram of a record: bind the source position, the diagram and its
// number, then LoadPosition. Its marks hint at the diagram's next move.
class ReplayModel : public RecordViewModel {
public:
    // The diagram `ShowCopy` shows; the record's own diagram is never touched through it.
    ReferenceDiagram shownCopy;

    ReplayModel()
    {
        sourcePosition = nullptr;
        diagram = nullptr;
        diagramNumber = 0;
        copyNote = 0;
        hintCode = 0;
    }
    ReplayModel(const ReplayModel& other) : RecordViewModel(other), shownCopy(other.shownCopy)
    {
        PointAtOwnCopy(other);
    }
    ReplayModel& operator=(const ReplayModel& other)
    {
        RecordViewModel::operator=(other);
        shownCopy = other.shownCopy;
        PointAtOwnCopy(other);
        return *this;
    }

    bool RefreshMarks() override { return MarkDiagramHint(); }

    // Loads a copy of the diagram from the anchor position. A diagram without a first player
    // starts with `colourToMove` (the colour to play at the anchor); only the copy gets it.
    void ShowCopy(const Position& anchor, const ReferenceDiagram& source, int number,
                  int colourToMove)
    {
        shownCopy = source;
        if (shownCopy.firstColour != StoneColor::kBlack &&
            shownCopy.firstColour != StoneColor::kWhite) {
            shownCopy.firstColour = colourToMove;
        }
        sourcePosition = &anchor;
        diagram = &shownCopy;
        diagramNumber = number;
        LoadPosition();
    }

private:
    void PointAtOwnCopy(const ReplayModel& other)
    {
        if (other.diagram == &other.shownCopy) {
            diagram = &shownCopy;
        }
    }
};
