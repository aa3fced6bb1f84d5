#include "formats/exchange/sgf/SgfReader.h"

#include <algorithm>

#include "formats/exchange/common/ExchangeFile.h"
#include "formats/exchange/common/OffBoardPoints.h"
#include "formats/exchange/sgf/SgfResult.h"
#include "formats/exchange/sgf/SgfText.h"
#include "foundation/text/StrUtil.h"
#include "model/rules/HandicapPattern.h"
#include "model/rules/StoneColor.h"
#include "model/rules/TurnOrder.h"

namespace {

constexpr int kMaxSetupStones = 361;
constexpr int kMaxHandicap = 9;

// Digits with at most one decimal point and nothing after it but zeros ("4", "4.0"), blanks
// around them allowed.
bool IsWholeNumber(const std::string& text)
{
    std::string trimmed = text;
    StrUtil::Trim(trimmed);
    const size_t point = trimmed.find('.');
    const std::string whole = trimmed.substr(0, point);
    const std::string fraction = point == std::string::npos ? "" : trimmed.substr(point + 1);
    return !whole.empty() && whole.find_first_not_of("0123456789") == std::string::npos &&
           fraction.find_first_not_of('0') == std::string::npos;
}

// The board lines the file declares (SZ[19] or SZ[19:13]); 0 when the text holds no number.
void ParseBoardSize(const std::string& text, int& columns, int& rows)
{
    columns = StrUtil::ToInt(text);
    const size_t colon = text.find(':');
    rows = colon == std::string::npos ? columns : StrUtil::ToInt(text.substr(colon + 1));
}

// A point's letters: "a" is 1. Upper-case letters (lines 27 to 52) and anything else give 0.
int Coordinate(char c)
{
    return c >= 'a' && c <= 'z' ? c - 'a' + 1 : (c == '`' ? 0 : -1);
}

// The colour a PL value names: "B" or "W" in either case (some programs write the word);
// 0 for anything else.
int PlayerColour(std::string text)
{
    StrUtil::Trim(text);
    const char first = text.empty() ? ' ' : text[0];
    if (first == 'B' || first == 'b') {
        return StoneColor::kBlack;
    }
    if (first == 'W' || first == 'w') {
        return StoneColor::kWhite;
    }
    return 0;
}

}  // namespace

// What the walk along the main line knows so far.
struct SgfReader::State {
    bool tooLarge = false;
    bool rootNode = true;
    bool movesStopped = false;
    bool colourGapNoted = false;
    bool lateSetupNoted = false;
    // The HA value as written; what it asks for is decided once the moves are known.
    std::string handicapText;
    // The first PL value as written: who plays first where the main line has no move to tell.
    std::string playerText;
    // The move of the node being read, written once all its properties are known.
    Move pendingMove;
    int pendingColour = 0;
    std::string pendingComment;
    bool hasComment = false;
    // Whether the last node read made a move.
    bool lastNodeMoved = false;
    // The property whose value the file ends inside (empty when none).
    std::string cutId;
    OffBoardPoints offBoard;
};

bool SgfReader::Read()
{
    problems.Clear();
    if (target == nullptr || !file_.Read(path)) {
        Problem("ファイルを開けません");
        return false;
    }
    target->header.sourceFile = ExchangeFile::FileName(path);
    ReadBytes(file_.Bytes());
    return true;
}

void SgfReader::ReadBytes(std::string_view bytes)
{
    problems.Clear();
    handicap = 0;
    if (target == nullptr) {
        return;
    }
    target->header.dataKind = 9;
    const std::string_view text = text_.Prepare(bytes);
    // A guess can be wrong (a Japanese name of kanji alone makes Chinese hanzi as well): the
    // line names it, so that a CA can be added.
    if (!text_.guessed.empty()) {
        Problem("文字コードの指定がないため、" + text_.guessed + "として読みました");
    }
    ReadGame(text);
    text_.checked.Report(problems);
}

void SgfReader::ReadGame(std::string_view text)
{
    SgfParser parser(text, text_.IsShiftJis());
    State state;
    // The properties of a node are read into slots kept from node to node and from file to
    // file, so that their texts and lists are not made anew each time.
    std::vector<SgfProperty>& slots = properties_;
    // The main line's length after each node, so that a variation met later can be told by the
    // move it starts at.
    std::vector<int>& movesAfter = movesAfterNode_;
    movesAfter.clear();
    int nodes = 0;
    while (parser.NextNode()) {
        size_t count = 0;
        while (true) {
            if (count == slots.size()) {
                slots.emplace_back();
            }
            SgfProperty& property = slots[count];
            if (!parser.NextProperty(property)) {
                break;
            }
            if (property.cut) {
                // A value the file ends inside may be only part of what was written (a point
                // of one letter, a name cut short): it is not read.
                state.cutId = property.id;
                property.values.pop_back();
                if (property.values.empty()) {
                    continue;
                }
            }
            ++count;
        }
        ReadNode(state, std::span<const SgfProperty>(slots.data(), count));
        movesAfter.push_back(target->mainLine.Count());
        ++nodes;
    }
    if (nodes == 0) {
        Problem("SGFの棋譜がありません");
    } else {
        const bool moreGames = parser.HasMoreGames();
        if (!state.tooLarge) {
            ReportBranches(parser.Branches());
        }
        if (moreGames) {
            Problem("2つ目以降の棋譜は読みません");
        }
    }
    ApplyHandicap(state);
    ApplyPlayerToMove(state);
    state.offBoard.Report(problems);
    if (nodes > 0 && parser.EndedInsideGame()) {
        ReportCut(state);
    }
}

// A file that ends before its game is closed was cut short (a copy broken off, a download not
// finished): what was read whole is kept, and the line tells where the file ends.
void SgfReader::ReportCut(const State& state)
{
    const int moves = target->mainLine.Count();
    const bool moveCut = (state.cutId == "B" || state.cutId == "W") && !state.lastNodeMoved &&
                         !state.movesStopped && !state.tooLarge;
    if (moveCut) {
        Problem("ファイルが" + StrUtil::FromInt(moves + 1) + "手目の途中で切れているので、" +
                (moves > 0 ? StrUtil::FromInt(moves) + "手までを読みます" : "着手は読みません"));
    } else if (!state.cutId.empty()) {
        Problem("ファイルが途中で切れているので、最後の" + state.cutId + "[…]は読みません");
    } else {
        Problem("ファイルが途中で切れています");
    }
}

// Only the main line is read; each variation branching off it is named by the move it starts
// at (in the numbering of the main line as read) and the moves it holds, in the order of the
// main line. (The file holds the deepest branch first: a tree's later variations follow the
// whole of its first.)
void SgfReader::ReportBranches(std::vector<SgfBranch> branches)
{
    std::stable_sort(branches.begin(), branches.end(), [](const SgfBranch& a, const SgfBranch& b) {
        return a.nodesBefore < b.nodesBefore;
    });
    for (const SgfBranch& branch : branches) {
        const size_t before = static_cast<size_t>(branch.nodesBefore);
        const int moves =
            before == 0 ? 0 : movesAfterNode_[std::min(before, movesAfterNode_.size()) - 1];
        const std::string held =
            branch.moves > 0 ? StrUtil::FromInt(branch.moves) + "手" : std::string("着手なし");
        Problem(StrUtil::FromInt(moves + 1) + "手目からの変化（" + held + "）は読みません");
    }
}

void SgfReader::ReadNode(State& state, std::span<const SgfProperty> properties)
{
    // The board size decides how the points of the same node read.
    for (const SgfProperty& property : properties) {
        if (property.Is("SZ")) {
            ReadInfoProperty(state, property);
        }
    }
    state.pendingMove = Move();
    state.hasComment = false;
    for (const SgfProperty& property : properties) {
        if (property.Is("B") || property.Is("W")) {
            ReadMove(state, property);
        } else if (property.Is("AB") || property.Is("AW")) {
            ReadSetup(state, property);
        } else if (property.Is("C")) {
            state.pendingComment = Value(property.First(), false);
            state.hasComment = !state.pendingComment.empty();
        } else if (!property.Is("SZ")) {
            ReadInfoProperty(state, property);
        }
    }
    const bool hadMove = state.pendingMove.IsSet();
    state.lastNodeMoved = hadMove;
    if (hadMove) {
        MoveList& line = target->mainLine;
        if (line.IsEmpty()) {
            target->game.rules.firstPlayer = state.pendingColour;
        }
        line.AppendMove(state.pendingMove);
    }
    if (state.hasComment) {
        if (state.rootNode && !hadMove) {
            target->game.note = state.pendingComment;
        } else {
            AddComment(state.pendingComment);
        }
    }
    state.rootNode = false;
}

void SgfReader::ReadInfoProperty(State& state, const SgfProperty& property)
{
    const std::string_view raw = property.First();
    if (raw.empty()) {
        return;
    }
    GameInfo& game = target->game;
    const std::string& id = property.id;
    if (id == "SZ") {
        ReadBoardSize(state, Value(raw, true));
        return;
    }
    const std::string text = Value(raw, true);
    if (id == "DT") {
        SgfResult::ParseDate(text, game.dates.first.date);
    } else if (id == "PC") {
        game.place.name = text;
    } else if (id == "EV") {
        game.event.name = text;
    } else if (id == "GN") {
        game.event.subtitle = text;
    } else if (id == "PB") {
        game.black.name = text;
    } else if (id == "BR") {
        game.black.rank = text;
    } else if (id == "PW") {
        game.white.name = text;
    } else if (id == "WR") {
        game.white.rank = text;
    } else if (id == "KM") {
        game.rules.komi = SgfResult::Saturated(SgfResult::ParseReal(text), -SgfResult::kMaxPoints,
                                               SgfResult::kMaxPoints);
    } else if (id == "TM") {
        game.time.Edit().mainTime = SgfResult::ParseTimeLimit(text);
    } else if (id == "RE") {
        SgfResult::ParseResult(text, game.result);
    } else if (id == "GM" && StrUtil::ToInt(text) != 1) {
        Problem("囲碁の棋譜ではありません");
        state.movesStopped = true;
        state.tooLarge = true;
    } else if (id == "HA") {
        state.handicapText = text;
    } else if (id == "PL" && state.playerText.empty()) {
        state.playerText = text;
    }
}

// The board the record gets: the file's own, or the nearest board the program has, and the
// file's value is named whenever the two differ. Points are read against the record's board, so
// that no record holds a point off it.
void SgfReader::ReadBoardSize(State& state, const std::string& text)
{
    int columns = 0;
    int rows = 0;
    ParseBoardSize(text, columns, rows);
    // A long value is quoted by its start only.
    const std::string quoted = "SZ[" + StrUtil::MidChars(text, 1, 16) + "]";
    BoardSize& size = target->game.rules.boardSize;
    if (!target->mainLine.IsEmpty() || target->game.rules.setup.Count() > 0) {
        // The stones already read stand on the board they were read for.
        if (columns != size.x || rows != size.y) {
            Problem("石を置いた後の" + quoted + "は読みません");
        }
        return;
    }
    if (columns <= 0 || rows <= 0) {
        Problem(quoted + "は碁盤の大きさではないので読みません");
        return;
    }
    size.x = std::clamp(columns, BoardSize::kMinLines, BoardSize::kMaxLines);
    size.y = std::clamp(rows, BoardSize::kMinLines, BoardSize::kMaxLines);
    state.tooLarge = columns > BoardSize::kMaxLines || rows > BoardSize::kMaxLines;
    if (state.tooLarge) {
        Problem("19路を超える碁盤は読めません");
    } else if (columns < BoardSize::kMinLines || rows < BoardSize::kMinLines) {
        Problem(quoted + "の碁盤は" + StrUtil::FromInt(BoardSize::kMinLines) +
                "路より小さいので、" + size.JapaneseText() + "として読みます");
    }
}

void SgfReader::ReadSetup(State& state, const SgfProperty& property)
{
    if (state.tooLarge) {
        return;
    }
    if (!target->mainLine.IsEmpty() || state.movesStopped) {
        if (!state.lateSetupNoted) {
            Problem("着手の後の置石は読みません");
            state.lateSetupNoted = true;
        }
        return;
    }
    SetupStones& setup = target->game.rules.setup;
    const BoardSize& size = target->game.rules.boardSize;
    const int colour = property.Is("AB") ? StoneColor::kBlack : StoneColor::kWhite;
    for (std::string_view raw : property.values) {
        // "aa:cc" stands for every point of the rectangle between the two corners.
        const std::string value = text_.Point(raw);
        if (value.size() < 2) {
            if (!value.empty()) {
                state.offBoard.AddStone(colour, 0, 0);
            }
            continue;
        }
        int x1 = Coordinate(value[0]);
        int y1 = Coordinate(value[1]);
        int x2 = x1;
        int y2 = y1;
        if (value.size() >= 5 && value[2] == ':') {
            x2 = Coordinate(value[3]);
            y2 = Coordinate(value[4]);
        }
        for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x) {
            for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) {
                if (!size.ContainsXY(x, y)) {
                    state.offBoard.AddStone(colour, x, y);
                } else if (setup.Count() < kMaxSetupStones) {
                    setup.Add(colour, x, y);
                }
            }
        }
    }
}

void SgfReader::ReadMove(State& state, const SgfProperty& property)
{
    if (state.pendingMove.IsSet() || state.movesStopped || state.tooLarge) {
        return;
    }
    MoveList& line = target->mainLine;
    if (line.Count() >= kMaxMoves) {
        Problem(StrUtil::FromInt(kMaxMoves + 1) + "手目からは手数が多すぎて読みません");
        state.movesStopped = true;
        return;
    }
    const int colour = property.Is("B") ? StoneColor::kBlack : StoneColor::kWhite;
    Move move = ReadPoint(text_.Point(property.First()));
    if (!line.IsEmpty()) {
        KeepColours(state, colour);
    }
    if (!move.IsSet()) {
        // A point off the board plays no stone: it is kept as a pass, so every later move
        // keeps its colour.
        state.offBoard.AddMove(line.Count() + 1);
        move.SetFromPair(0, 0);
    }
    state.pendingMove = move;
    state.pendingColour = colour;
}

Move SgfReader::ReadPoint(const std::string& value) const
{
    const BoardSize& size = target->game.rules.boardSize;
    Move move;
    if (value.empty() || value == "tt") {
        move.SetFromPair(0, 0);
    } else if (value.size() >= 2) {
        const int x = Coordinate(value[0]);
        const int y = Coordinate(value[1]);
        // Pairs with a "`" are the special moves this program writes ("``" is the pass).
        if (size.ContainsXY(x, y) || y == 0) {
            move.SetFromPair(x, y);
        }
    }
    return move;
}

void SgfReader::KeepColours(State& state, int colour)
{
    // Two moves of one colour in a row: a pass between them keeps every later colour.
    MoveList& line = target->mainLine;
    TurnOrder order;
    order.Init(target->game.rules.firstPlayer);
    if (order.ColourAt(line.Count() + 1) == colour || line.Count() + 1 >= kMaxMoves) {
        return;
    }
    Move pass;
    pass.SetFromPair(0, 0);
    line.AppendMove(pass);
    if (!state.colourGapNoted) {
        Problem(StrUtil::FromInt(line.Count()) + "手目に同じ色の着手が続くのでパスを入れました");
        state.colourGapNoted = true;
    }
}

void SgfReader::AddComment(const std::string& comment)
{
    const int key = target->mainLine.Count();
    NodeList& annotations = target->annotations;
    const int last = annotations.GetCount();
    if (last > 0 && annotations[last].key == key) {
        // Several nodes at one position (a node without a move): their comments join.
        annotations[last].comment += "\r\n" + comment;
        return;
    }
    VariationNode node;
    node.key = key;
    node.moveEvaluation = moveEvaluation;
    node.positionEvaluation = positionEvaluation;
    node.comment = comment;
    annotations.Add(node);
}

// The standard stones are placed only for a whole HA of 2 to 9 in a file that places no black
// stones itself and whose first move is White's (or that has no moves). A game whose first
// move is Black's recorded its handicap stones as moves (free placement); a number that is no
// stone count (a komi put in HA) places nothing. Both are reported.
void SgfReader::ApplyHandicap(const State& state)
{
    // A long value is quoted by its start only.
    const std::string text = StrUtil::MidChars(state.handicapText, 1, 16);
    if (text.empty() || state.tooLarge) {
        return;
    }
    const double value = SgfResult::ParseReal(state.handicapText);
    const bool whole = IsWholeNumber(state.handicapText);
    handicap = whole ? SgfResult::SaturatedInt(value, 0, kMaxSetupStones) : 0;
    RulesInfo& rules = target->game.rules;
    if (!rules.setup.black.IsEmpty() || (whole && handicap <= 1)) {
        return;
    }
    if (!whole || handicap > kMaxHandicap) {
        Problem("HA[" + text + "]は置石の数ではないので置石を置きません");
        return;
    }
    if (!target->mainLine.IsEmpty() && rules.firstPlayer != StoneColor::kWhite) {
        Problem("HA[" + text + "]ですが黒が先に打っているので置石を置きません");
        return;
    }
    if (rules.boardSize.x == rules.boardSize.y) {
        // The standard points of the board's own size; a size without a pattern gets none.
        rules.setup.black = HandicapPattern::Get(rules.boardSize.x, handicap);
    }
    if (rules.setup.black.IsEmpty()) {
        Problem("この碁盤には置石" + StrUtil::FromInt(handicap) + "子の定位置がありません");
    }
}

// A first move tells who plays first; without one (a problem, a position to study) PL does.
void SgfReader::ApplyPlayerToMove(const State& state)
{
    if (!target->mainLine.IsEmpty() || state.playerText.empty() || state.tooLarge) {
        return;
    }
    const int colour = PlayerColour(state.playerText);
    if (colour == 0) {
        Problem("PL[" + StrUtil::MidChars(state.playerText, 1, 16) +
                "]は手番ではないので黒先として読みます");
        return;
    }
    target->game.rules.firstPlayer = colour;
}

void SgfReader::Problem(const std::string& text)
{
    problems.Add(text);
}
