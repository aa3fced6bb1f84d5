/*
 * Holds one game position and changes it by playing moves, laying out move lists, and loading or
 * saving text. Rules are not decided here: the stones, size, last move and ko flag are copied to a
 * RulesBoard, the move is played there, and the resulting stones are copied back. Text form nests
 * records for points, links, turn, note and size. Last move, captures, ko flag and overlaps are
 * not part of it.
 */
#include "model/rules/Position.h"

#include "foundation/text/StrUtil.h"
#include "foundation/text/TaggedFields.h"
#include "model/rules/RulesBoard.h"
#include "model/rules/StoneColor.h"
#include "model/rules/TurnOrder.h"

void PositionLinks::Clear()
{
    number = 0;
    links.Clear();
}

void PositionLinks::Load(const std::string& text)
{
    TaggedFields reader(text, "nz");
    number = reader.GetInt('n', 0);
    LoadList(reader.GetText('z'));
}

void PositionLinks::LoadList(const std::string& text)
{
    // The old links go first, so loading replaces the list, and an empty text leaves it empty.
    links.Clear();
    TaggedFields list(text);
    while (list.HasMore()) {
        PositionLink link;
        link.Load(list.Next());
        links.Add(link);
    }
}

std::string PositionLinks::ListText() const
{
    std::string text;
    for (const PositionLink& link : links) {
        // A comma follows every link, including the last.
        text += link.Text() + ",";
    }
    return text;
}

std::string PositionLinks::Save() const
{
    TaggedFields writer;
    writer.PutInt('n', number);
    TaggedFields list;
    for (const PositionLink& link : links) {
        list.PutText(link.Save());
    }
    writer.PutString('z', list.Text());
    return std::string(writer.Text());
}

int PositionTurn::Load(const std::string& text)
{
    // The turn is a nested record holding "t"; a value that is a bare number (a position
    // written with the turn as a plain integer field) is taken as the turn itself. A record
    // starts with its first field's type, never with a digit or a sign.
    if (!text.empty() && (text[0] == '-' || (text[0] >= '0' && text[0] <= '9'))) {
        return StrUtil::ToInt(text);
    }
    const TaggedFields reader(text, "t");
    // The test is for the field's presence, not its value, so a stored 0 is returned as the turn
    // without trying the fallback.
    if (reader.Find('t').position > 0) {
        return reader.GetInt('t', 0);
    }
    return StrUtil::ToInt(text);
}

void PositionNote::Load(const std::string& tagged)
{
    TaggedFields reader(tagged, "smhk");
    value = reader.GetInt('s', 0);
    text = reader.GetText('m');
    evaluation = reader.GetInt('h', 0);
    comment = reader.GetText('k');
}

std::string PositionNote::Save() const
{
    TaggedFields writer;
    writer.PutInt('s', value);
    writer.PutString('m', text);
    writer.PutInt('h', evaluation);
    writer.PutString('k', comment);
    return std::string(writer.Text());
}

void Position::Reset()
{
    // Turn, note, size and overlaps are not touched here; a caller that reuses the position has to
    // set them itself.
    points.ClearAll();
    links.Clear();
    lastMove = Move{};
    lastMoveCell.Clear();
    captures.Clear();
    koFlag = false;
    extraFlag = false;
}

void Position::LoadRulesBoard(RulesBoard& rules) const
{
    points.ToIntBoard(rules.board);
    rules.size = size;
    rules.lastMove = lastMove;
    rules.koFlag = koFlag;
}

bool Position::IsLegal(const Move& move, int colour) const
{
    RulesBoard rules;
    LoadRulesBoard(rules);
    // The trial runs on a local copy, so asking never changes the position.
    return rules.IsLegal(move, colour);
}

PointCell& Position::PlayMove(const Move& move, int colour, int number)
{
    RulesBoard rules;
    LoadRulesBoard(rules);
    const int cell = IntBoard::CellOf(move);
    // This must be read before Play changes the board; afterwards a new stone could not be told
    // from one that already stood there.
    const bool wasEmpty = rules.board[cell] == StoneColor::kEmpty;
    const int captured = rules.Play(move, colour);
    captures.Add(colour, captured);
    lastMove = move;
    // Set after a capture of exactly one stone; LoadRulesBoard hands it to the next move's rules
    // together with lastMove.
    koFlag = captured == 1;
    points.FromIntBoard(rules.board, false);
    PointCell& played = points.CellAt(move);
    // Only a stone that was placed gets the number: a refused move must not renumber the
    // stone already on its point.
    if (move.IsSpecial() || (wasEmpty && rules.board[cell] == colour && cell < IntBoard::kPoints)) {
        played.info.number = number;
    }
    // The reference points into this position's own table. For a move that names no point it is
    // the off-board cell.
    return played;
}

void Position::PlayMoveList(const MoveList& list, int firstColour, int firstNumber)
{
    TurnOrder order;
    order.Init(firstColour);
    for (int i = 1; i <= list.Count(); ++i) {
        // With firstNumber 5 the third move gets 3 + 5 - 1 = 7; a firstNumber of 0 or less passes
        // 0, which means no number.
        PlayMove(list.MoveAt(i), order.ColourAt(i), firstNumber > 0 ? i + firstNumber - 1 : 0);
    }
}

void Position::PlayListWithOverlaps(const MoveList& list, int firstColour, int firstNumber)
{
    TurnOrder order;
    order.Init(firstColour);
    for (int i = 1; i <= list.Count(); ++i) {
        const Move move = list.MoveAt(i);
        const int colour = order.ColourAt(i);
        const int number = firstNumber > 0 ? i + firstNumber - 1 : 0;
        // Moves that name no point of this board are not laid out.
        if (move.kind != Move::kPoint || !move.IsBoardPoint() || !size.Contains(move)) {
            continue;
        }
        PointCell& cell = points.CellAt(move);
        if (cell.HasStone(false)) {
            // The first stone keeps the point, and the entry pairs the later number with the one
            // shown there: if moves 1 and 4 share a point, it holds 4 and 1. Entries add to those
            // already in overlaps.
            overlaps.Add(OverlapEntry{colour, move, number, cell.info.number});
            continue;
        }
        // Stones are laid down without rules, so nothing is captured and lastMove, captures and
        // koFlag stay as they were.
        cell.info.stone = colour;
        cell.info.number = number;
    }
}

void Position::Load(const std::string& text, bool withSize)
{
    TaggedFields reader(text, "hdtkr");
    // Points are not cleared beforehand, so cells the text does not name survive; call Reset first
    // to get only the loaded ones.
    points.LoadCells(reader.GetText('h'));
    links.Load(reader.GetText('d'));
    turn = PositionTurn::Load(reader.GetText('t'));
    note.Load(reader.GetText('k'));
    if (withSize) {
        size.Load(reader.GetText('r'));
    }
}

std::string Position::Save(bool withSize) const
{
    TaggedFields writer;
    writer.PutString('h', points.SaveCells());
    writer.PutString('d', links.Save());
    TaggedFields turnWriter;
    turnWriter.PutInt('t', turn);
    // The turn is wrapped in a record of its own, the nested form that PositionTurn::Load looks
    // for.
    writer.PutString('t', turnWriter.Text());
    writer.PutString('k', note.Save());
    // A text without this record comes either from a 19-line board or from a save without the
    // size, and the two cannot be told apart.
    if (withSize && !size.Is19()) {
        writer.PutString('r', size.Save());
    }
    return std::string(writer.Text());
}
