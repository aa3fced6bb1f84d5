#pragma once

#include <string>

#include "model/record/GameRecord.h"
#include "model/rules/Orientation.h"

// Rewrites a whole record in place through one board symmetry: setup stones, main line,
// main-line annotations, variation nodes with their marks, reference diagrams and the
// direction placeholders (*L, *R, *U, *D) of every comment. On request it also exchanges the
// colours of the setup stones, the first player, and the life-and-death codes of position
// evaluations. It sets no modified flag; the caller does.
class RecordConverter {
public:
    GameRecord* record = nullptr;
    int symmetry = Orientation::kIdentity;
    bool colourExchange = false;
    // Toggles the game's first player as well (only together with the colour exchange).
    bool firstPlayerExchange = false;
    bool codeExchange = false;
    Orientation orientation;

    RecordConverter() = default;
    explicit RecordConverter(GameRecord& target) : record(&target) {}

    void Convert();

    MoveList ConvertMoveList(const MoveList& list) const;
    void ConvertNode(VariationNode& node) const;
    void ConvertDiagram(ReferenceDiagram& diagram) const;
    int ConvertCode(int code) const;
    // The comment with its direction placeholders turned by the symmetry.
    std::string ConvertWords(const std::string& text) const;

private:
    int BoardLines() const;
    void ConvertSetup(SetupStones& setup) const;
    void ConvertMarks(MarkList& marks) const;
};
