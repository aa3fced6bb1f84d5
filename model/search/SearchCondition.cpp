/*
 * Holds one set of search criteria, tests records against it and converts it to and from tagged
 * text. Matches joins the separate tests with "and"; a test that is switched off passes every
 * record, so it never narrows the search. ToString and FromString share one-letter tags, which
 * have to stay in step for saved conditions to load correctly.
 */
#include "model/search/SearchCondition.h"

#include "foundation/text/TaggedFields.h"
#include "model/record/GameRecord.h"
#include "model/rules/SetupStones.h"

IntBoard SearchCondition::EmptyPattern()
{
    IntBoard board;
    board.Clear();
    return board;
}

// Puts every field back to its default except listMode, which is saved before the assignment
// overwrites the whole object.
void SearchCondition::Reset()
{
    int keptListMode = listMode;
    *this = SearchCondition();
    listMode = keptListMode;
}

std::string SearchCondition::ToString() const
{
    TaggedFields writer;
    writer.PutBool('a', conditionOn);
    writer.PutInt('b', listMode);
    writer.PutBool('c', eventTest);
    writer.PutString('d', eventText);
    writer.PutBool('e', firstPlayerTest);
    writer.PutString('f', firstPlayerName);
    writer.PutBool('g', secondPlayerTest);
    writer.PutString('h', secondPlayerName);
    writer.PutBool('i', exactPlayerNames);
    writer.PutInt('j', firstPlayerColour);
    writer.PutInt('k', firstPlayerResult);
    writer.PutBool('l', dateTest);
    writer.PutBool('m', dateIsRange);
    writer.PutString('n', dates.ToText());
    writer.PutBool('o', keywordTest);
    writer.PutString('p', keyword);
    writer.PutBool('q', exactKeyword);
    writer.PutBool('r', handicapTest);
    // These three read back a non-zero default when missing, so a 0 is written too: skipping
    // it would turn a search for even games (0 stones) into one from 2 stones on reloading.
    writer.PutIntField('s', fewestHandicapStones);
    writer.PutIntField('t', mostHandicapStones);
    writer.PutBool('u', boardSizeTest);
    writer.PutString('v', boardSize.Save());
    writer.PutBool('w', patternTest);
    // The pattern is stored in the form of setup stones; FromString takes the same detour in
    // reverse.
    SetupStones stones;
    pattern.ToSetupStones(stones);
    writer.PutString('x', stones.Save());
    writer.PutBool('y', exactPattern);
    writer.PutBool('z', oneOrientationOnly);
    writer.PutString('A', patternArea.ToMoveList().Text());
    writer.PutIntField('B', moveLimit);
    return writer.GetBuffer();
}

void SearchCondition::FromString(const std::string& text)
{
    // Empty text means default criteria and leaves listMode as it was, whereas any other text also
    // replaces listMode with the value read from it.
    if (text.empty()) {
        Reset();
        return;
    }
    TaggedFields reader(text);
    conditionOn = reader.GetBool('a');
    listMode = reader.GetInt('b');
    eventTest = reader.GetBool('c');
    eventText = reader.GetString('d');
    firstPlayerTest = reader.GetBool('e');
    firstPlayerName = reader.GetString('f');
    secondPlayerTest = reader.GetBool('g');
    secondPlayerName = reader.GetString('h');
    exactPlayerNames = reader.GetBool('i');
    firstPlayerColour = reader.GetInt('j');
    firstPlayerResult = reader.GetInt('k');
    dateTest = reader.GetBool('l');
    dateIsRange = reader.GetBool('m');
    dates.Parse(reader.GetString('n'));
    keywordTest = reader.GetBool('o');
    keyword = reader.GetString('p');
    exactKeyword = reader.GetBool('q');
    handicapTest = reader.GetBool('r');
    // The second argument is the value used when the tag is missing: 2 to 9 stones here, and 40
    // for the move limit below.
    fewestHandicapStones = reader.GetInt('s', 2);
    mostHandicapStones = reader.GetInt('t', 9);
    boardSizeTest = reader.GetBool('u');
    boardSize.Load(reader.GetString('v'));
    patternTest = reader.GetBool('w');
    SetupStones stones;
    stones.Load(reader.GetString('x'));
    pattern.Clear();
    pattern.FromSetupStones(stones);
    exactPattern = reader.GetBool('y');
    oneOrientationOnly = reader.GetBool('z');
    patternArea.FromMoveList(MoveList(reader.GetString('A')));
    moveLimit = reader.GetInt('B', 40);
}

bool SearchCondition::Matches(const GameRecord& record)
{
    // With the condition off, every record matches, whatever the single tests are set to.
    if (!conditionOn) {
        return true;
    }
    // Evaluation stops at the first test that fails, so the pattern is looked for only in records
    // that passed all the others.
    return MatchEvent(record) && MatchPlayers(record) && MatchDate(record) &&
           MatchFreeText(record) && MatchHandicap(record) && MatchBoardSize(record) &&
           MatchPattern(record);
}

// The order of the arguments matters: the search text is looked for inside the record text. Case
// counts, and an empty search text is contained in every text but equals only an empty one.
bool SearchCondition::TextMatch(const std::string& recordText, const std::string& searchText,
                                bool exact)
{
    if (exact) {
        return recordText == searchText;
    }
    return recordText.find(searchText) != std::string::npos;
}

// Returns the colour whose player fits the name, or 0 for neither. Black is tried first, so when
// both names fit the answer is black.
int SearchCondition::MatchPlayerSide(const GameRecord& record, const std::string& name,
                                     bool mayBeBlack, bool mayBeWhite, bool exact)
{
    if (mayBeBlack && TextMatch(record.game.black.name, name, exact)) {
        return StoneColor::kBlack;
    }
    if (mayBeWhite && TextMatch(record.game.white.name, name, exact)) {
        return StoneColor::kWhite;
    }
    return 0;
}

bool SearchCondition::MatchEvent(const GameRecord& record) const
{
    return !eventTest || TextMatch(record.game.event.name, eventText, false);
}

bool SearchCondition::MatchPlayers(const GameRecord& record) const
{
    // The first player's switch governs both names: with it off, the second player is not tested
    // even if secondPlayerTest is on.
    if (!firstPlayerTest) {
        return true;
    }
    return MatchFirstPlayer(record) && MatchSecondPlayer(record);
}

bool SearchCondition::MatchFirstPlayer(const GameRecord& record) const
{
    // Without a name there is no side to judge from, so the colour and result settings are ignored
    // too.
    if (firstPlayerName.empty()) {
        return true;
    }
    // The colour may come from loaded text, so a value outside the known range is possible; it
    // matches no record.
    if (firstPlayerColour < kEitherColour || firstPlayerColour > kWhiteOnly) {
        return false;
    }
    bool mayBeBlack = firstPlayerColour != kWhiteOnly;
    bool mayBeWhite = firstPlayerColour != kBlackOnly;
    int side = MatchPlayerSide(record, firstPlayerName, mayBeBlack, mayBeWhite, exactPlayerNames);
    if (side == 0) {
        return false;
    }
    int winner = record.game.result.winner;
    if (firstPlayerResult == kWinsOnly) {
        // This comparison relies on the winner codes for black and white being the same numbers as
        // the stone colours.
        return winner == side;
    }
    if (firstPlayerResult == kLossesOnly) {
        // The sum of both colours minus one gives the other, so a loss means that the opponent is
        // the recorded winner. A game without a winner counts neither as a win nor as a loss.
        return winner == StoneColor::kBlack + StoneColor::kWhite - side;
    }
    return true;
}

// The second player is looked for on the colour opposite to the first player's.
bool SearchCondition::MatchSecondPlayer(const GameRecord& record) const
{
    if (!secondPlayerTest || secondPlayerName.empty()) {
        return true;
    }
    if (firstPlayerColour < kEitherColour || firstPlayerColour > kWhiteOnly) {
        return false;
    }
    // The exclusions are swapped compared with MatchFirstPlayer: if the first player must be
    // black, this name is tried on white only. With either colour allowed, both sides stay open to
    // this name.
    bool mayBeBlack = firstPlayerColour != kBlackOnly;
    bool mayBeWhite = firstPlayerColour != kWhiteOnly;
    return MatchPlayerSide(record, secondPlayerName, mayBeBlack, mayBeWhite, exactPlayerNames) != 0;
}

bool SearchCondition::MatchDate(const GameRecord& record) const
{
    if (!dateTest) {
        return true;
    }
    // Only the first date of the game is looked at, even when a range is searched. Without a
    // range, it must equal the start date, and the end date plays no part.
    const Date& played = record.game.dates.first.date;
    return dateIsRange ? dates.Contains(played) : played.Equals(dates.from);
}

bool SearchCondition::MatchFreeText(const GameRecord& record) const
{
    if (!keywordTest) {
        return true;
    }
    const GameInfo& info = record.game;
    // The pointers refer to strings inside the record, so nothing is copied, and they are used
    // only while the record is at hand.
    const std::string* fields[] = {
        &info.event.name,
        &info.place.name,
        &info.dates.first.comment.str(),
        &info.dates.last->comment.str(),
        &info.dates.remarks.str(),
        &info.black.name,
        &info.black.rank,
        &info.black.affiliation.str(),
        &info.white.name,
        &info.white.rank,
        &info.white.affiliation.str(),
        &info.rules.note.str(),
        &info.time->remark.str(),
        &info.time->blackRemark.str(),
        &info.time->whiteRemark.str(),
        &info.time->overallRemark.str(),
        &info.staff->commentator.name,
        &info.staff->interviewer.name,
        &info.staff->recorder.name,
        &info.staff->timeReader.name,
        &info.staff->referee.name,
        &info.result.remarks.str(),
        &info.note.str(),
    };
    // One fitting field is enough. Each field is tested by itself, so a keyword cannot match
    // across two of them, and an exact search needs a field that equals the keyword as a whole.
    for (const std::string* field : fields) {
        if (TextMatch(*field, keyword, exactKeyword)) {
            return true;
        }
    }
    return false;
}

bool SearchCondition::MatchHandicap(const GameRecord& record) const
{
    if (!handicapTest) {
        return true;
    }
    // The handicap is taken from the number of black setup stones. Both bounds are included: 2 to
    // 9 accepts a game with 2 stones and rejects one with none, while 0 to 0 finds games without
    // black setup stones.
    int stones = record.game.rules.setup.black.Count();
    return fewestHandicapStones <= stones && stones <= mostHandicapStones;
}

bool SearchCondition::MatchBoardSize(const GameRecord& record) const
{
    // Only the x side is compared; the y side has no influence on the answer.
    return !boardSizeTest || record.game.rules.boardSize.x == boardSize.x;
}
