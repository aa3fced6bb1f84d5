/*
 * Turns a record in place by one board symmetry, with optional exchanges of colours and
 * life-and-death codes. Convert copies the settings into the shared orientation, then goes through
 * the setup, main line, annotations, variations and diagrams, whose helpers all transform points
 * through that orientation. Each run starts from the record's current state, so a second run turns
 * it again.
 */
#include "formats/exchange/RecordConverter.h"

#include "model/rules/EvalCode.h"
#include "model/rules/StoneColor.h"

void RecordConverter::Convert()
{
    if (record == nullptr) {
        return;
    }
    // Must come before any conversion: the point helpers read `orientation`, not the public
    // settings.
    orientation.symmetry = symmetry;
    orientation.colourSwap = colourExchange;

    RulesInfo& rules = record->game.rules;
    ConvertSetup(rules.setup);
    if (colourExchange) {
        std::swap(rules.setup.black, rules.setup.white);
        // The side to move in the setup follows every colour exchange; the game's first player
        // changes only on request.
        StoneColor::Toggle(rules.setup.turn);
        if (firstPlayerExchange) {
            StoneColor::Toggle(rules.firstPlayer);
        }
    }
    record->mainLine = ConvertMoveList(record->mainLine);
    for (int i = 1; i <= record->annotations.GetCount(); ++i) {
        ConvertNode(record->annotations[i]);
    }
    for (int i = 1; i <= record->variations.GetCount(); ++i) {
        ConvertNode(record->variations[i]);
    }
    for (int i = 1; i <= record->diagrams.GetCount(); ++i) {
        ConvertDiagram(record->diagrams[i]);
    }
}

int RecordConverter::BoardLines() const
{
    // One number serves for both directions, so the board is taken as square. Without a record the
    // largest board is assumed.
    return record != nullptr ? record->game.rules.boardSize.x : BoardSize::kMaxLines;
}

MoveList RecordConverter::ConvertMoveList(const MoveList& list) const
{
    MoveList result;
    const int n = BoardLines();
    for (int i = 1; i <= list.Count(); ++i) {
        result.AppendMove(orientation.TransformPoint(n, list.MoveAt(i), true));
    }
    return result;
}

void RecordConverter::ConvertSetup(SetupStones& setup) const
{
    setup.black = ConvertMoveList(setup.black);
    setup.white = ConvertMoveList(setup.white);
}

void RecordConverter::ConvertMarks(MarkList& marks) const
{
    // Built apart from the old list, so that a turned mark cannot meet one still waiting to be
    // turned.
    MarkList converted;
    const int n = BoardLines();
    for (int i = 1; i <= marks.GetCount(); ++i) {
        converted.SetMark(orientation.TransformPoint(n, marks[i].point, true), marks[i].mark);
    }
    marks = converted;
}

void RecordConverter::ConvertNode(VariationNode& node) const
{
    // Annotations keep an unused move of kind 0: it stays as it is.
    if (node.move.IsSet()) {
        node.move = orientation.TransformPoint(BoardLines(), node.move, true);
    }
    node.positionEvaluation = ConvertCode(node.positionEvaluation);
    ConvertMarks(node.marks);
    node.comment = ConvertWords(node.comment);
}

// A diagram is turned on the record's board size, with its own setup, moves, marks and comment.
void RecordConverter::ConvertDiagram(ReferenceDiagram& diagram) const
{
    ConvertSetup(diagram.setup);
    diagram.moves = ConvertMoveList(diagram.moves);
    diagram.positionEvaluation = ConvertCode(diagram.positionEvaluation);
    ConvertMarks(diagram.marks);
    diagram.comment = ConvertWords(diagram.comment);
}

// Depends on `codeExchange` alone; exchanging the colours does not swap the codes by itself.
int RecordConverter::ConvertCode(int code) const
{
    return codeExchange ? EvalCode::SwapLifeDeath(code) : code;
}

std::string RecordConverter::ConvertWords(const std::string& text) const
{
    // Only the directions turn with the board; the colour words of a comment are the author's.
    Orientation directions;
    directions.symmetry = symmetry;
    return directions.RewriteDirectionWords(text);
}
