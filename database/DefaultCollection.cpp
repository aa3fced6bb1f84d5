/*
 * Fills a collection from SGF files on disk and saves it. Build clears the document, imports the
 * files of a fixed table of games and then the problem files of each work, and Write numbers the
 * records and stores them, so Build has to come first. Both kinds of record come in through
 * ImportOne, which hands back the collection's last record for hand-written titles and facts to be
 * laid over the imported ones. Import error lines gather in the caller's list, apart from Build's
 * result, which only tells whether the expected files were found.
 */
#include "database/DefaultCollection.h"

#include <algorithm>

#include "formats/collection/CollectionDocument.h"
#include "formats/collection/CollectionFile.h"
#include "formats/exchange/RecordImport.h"
#include "formats/exchange/common/ExchangeFile.h"
#include "formats/exchange/sgf/SgfParser.h"
#include "foundation/files/FileSystem.h"
#include "model/info/DataKind.h"
#include "model/rules/StoneColor.h"

namespace {

constexpr int kBlackToPlay = 10;  // 黒先
constexpr int kWhiteToPlay = 20;  // 白先

// The colour the file's root names to play (PL[B], PL[W], or the old PL[1], PL[2]); 0 when
// it names none.
int PlayerToPlay(const std::string& sgfText)
{
    SgfParser parser(sgfText, false);
    // One step puts the parser on the first node and no further step follows, so a PL later in the
    // game has no effect. A text without a node gives 0.
    if (!parser.NextNode()) {
        return 0;
    }
    SgfProperty property;
    while (parser.NextProperty(property)) {
        if (!property.Is("PL")) {
            continue;
        }
        const std::string_view value = property.First();
        if (value == "B" || value == "b" || value == "1") {
            return StoneColor::kBlack;
        }
        // A PL with some other value does not end the search: a later PL of the same node can
        // still decide.
        if (value == "W" || value == "w" || value == "2") {
            return StoneColor::kWhite;
        }
    }
    return 0;
}

// The text takes the fact's place unless the fact is empty.
template <typename Text>
void PutFact(Text& text, const char* fact)
{
    if (*fact != '\0') {
        text = fact;
    }
}

void PutFacts(const DefaultCollection::GameFacts& facts, GameInfo& game)
{
    PutFact(game.event.name, facts.event);
    PutFact(game.event.subtitle, facts.round);
    PutFact(game.place.name, facts.place);
    PutFact(game.black.name, facts.black);
    PutFact(game.black.rank, facts.blackRank);
    PutFact(game.white.name, facts.white);
    PutFact(game.white.rank, facts.whiteRank);
    // Dates are parsed rather than assigned, so they need the empty test that PutFact makes for
    // texts; without it an empty fact would be parsed over the file's own date.
    if (*facts.firstDay != '\0') {
        game.dates.first.date.Parse(facts.firstDay);
    }
    if (*facts.lastDay != '\0') {
        game.dates.last.Edit().date.Parse(facts.lastDay);
    }
}

GameRecord& ImportOne(Collection& collection, const std::string& path, StringArray& errors)
{
    StringArray paths;
    paths.Add(path);
    SgfImport import(collection);
    import.Run(paths);
    for (const std::string& line : import.errorLines) {
        errors.Add(line);
    }
    // The import appends at the end, so the last record is the new one. Callers finish editing it
    // before the next import adds another.
    return collection.records.back();
}

}  // namespace

// The table is built on the first call and then shared. Its order is the order in which Build adds
// the records. A fact left out of a row is the empty text, so the 1988 game, which sets only the
// two ranks, keeps its names and event from the file. Designated initializers must follow the
// member order of GameFacts.
const std::vector<DefaultCollection::Game>& DefaultCollection::Games()
{
    // The files name the players and events in English, and the older ones give no date. The
    // facts below are the names, ranks (at the time of the game), events and days of play as
    // Japanese sources give them; a fact that is not certain is left to the file.
    static const std::vector<Game> games = {
        {"comments/blood-vomiting-game-1835.sgf",
         "吐血の一局",
         {.event = "松平家碁会",
          .place = "日本",
          .black = "赤星因徹",
          .blackRank = "七段",
          .white = "本因坊丈和",
          .whiteRank = "名人"}},
        {"ff3-and-older/ff3-ear-reddening-1846.sgf",
         "耳赤の一局",
         {.black = "本因坊秀策",
          .blackRank = "四段",
          .white = "井上幻庵因碩",
          .whiteRank = "八段",
          .firstDay = "18460911",
          .lastDay = "18460913"}},
        {"plain-19x19/honinbo-1941-g1.sgf",
         "",
         {.event = "第1期本因坊戦", .round = "決勝第1局", .black = "加藤信", .white = "関山利一"}},
        {"encoding/sjis-ca-mingren-1988-ja.sgf", "", {.blackRank = "九段", .whiteRank = "九段"}},
        {"variations/meijin-1996-g2-figures.sgf",
         "",
         {.event = "第21期名人戦",
          .round = "第2局",
          .black = "武宮正樹",
          .blackRank = "九段",
          .white = "趙治勲",
          .whiteRank = "九段",
          .firstDay = "19961018",
          .lastDay = "19961019"}},
        {"plain-19x19/lee-sedol-broken-ladder-2003.sgf",
         "",
         {.event = "第3期KAT杯", .black = "李世ドル", .white = "ホン・ジャンシク"}},
        {"plain-19x19/russian-women-ch-2011-gokifu.sgf",
         "",
         {.event = "2011年ロシア女子選手権",
          .round = "第2回戦",
          .place = "ロシア・モスクワ",
          .black = "スヴェトラーナ・シクシナ",
          .blackRank = "七段",
          .white = "アナスタシア・メルキシェワ",
          .whiteRank = "初段"}},
        // Games between programs: the programs keep their names.
        {"small-boards/9x9-ff3-tt-passes-olympiad2006.sgf", "", {}},
        {"small-boards/13x13-kgs-tournament.sgf",
         "",
         {.event = "第11回KGSコンピュータ囲碁大会",
          .round = "フォーマル部門 第5回戦",
          .place = "KGS",
          .blackRank = "13級",
          .whiteRank = "30級"}},
    };
    return games;
}

// Build joins the folder to the problem folder, and AddProblem uses the name three times: as
// source code, as event name and as the start of the title.
const std::vector<DefaultCollection::Work>& DefaultCollection::Works()
{
    static const std::vector<Work> works = {
        {"xuanxuan-qijing", "玄玄碁経"},
        {"guanzi-pu", "官子譜"},
    };
    return works;
}

void DefaultCollection::AddGame(Collection& collection, const std::string& path, const Game& game,
                                StringArray& errors)
{
    GameRecord& record = ImportOne(collection, path, errors);
    // Only the game itself: comments are someone's writing, the moves and facts are not.
    record.game.note.clear();
    record.annotations = NodeList();
    // Unlike the facts, the title is assigned even when it is empty, so a row without a title also
    // clears the one the file gave.
    record.game.title = game.title;
    PutFacts(game.facts, record.game);
}

void DefaultCollection::AddProblem(Collection& collection, const std::string& path,
                                   const std::string& work, int number, StringArray& errors)
{
    GameRecord& record = ImportOne(collection, path, errors);
    record.header.dataKind = DataKind::kLifeAndDeath;
    record.header.codes.Edit().sourceCode = work;
    // The files name their volume in a code of their own ("GZP1"): the work is the event.
    record.game.event.name = work;
    // The round read from the file belonged to the event name just replaced.
    record.game.event.subtitle = "";
    record.game.title = work + " 第" + std::to_string(number) + "問";
    std::string text;
    // The file is read a second time because PL is looked up in the raw text. If reading fails or
    // PL is absent, the first player found by the import decides.
    int toPlay = ExchangeFile::ReadAll(path, text) ? PlayerToPlay(text) : 0;
    if (toPlay == 0) {
        toPlay = record.game.rules.firstPlayer;
    }
    // Anything but White counts as Black to play: PL[W] stores 20, PL[B] stores 10.
    record.problem.Edit().statement = toPlay == StoneColor::kWhite ? kWhiteToPlay : kBlackToPlay;
}

StringArray DefaultCollection::ProblemFiles(const std::string& folder)
{
    StringArray names;
    FileSystem::ListFiles(folder, "*.sgf", names);
    // Sorting makes the order independent of how the folder is listed. It compares character by
    // character, so prob0007 comes before prob0010, but an unpadded prob10 would come before
    // prob7.
    std::sort(names.begin(), names.end());
    StringArray paths;
    for (const std::string& name : names) {
        // The folder is put in front as it is, so it must end with a separator; Build adds one.
        paths.Add(folder + name);
    }
    return paths;
}

int DefaultCollection::ProblemNumber(const std::string& path, int fallback)
{
    const std::string name = ExchangeFile::Title(path);
    int number = 0;
    bool digits = false;
    for (char c : name) {
        // Digits from anywhere in the name run together, so "a1b20" gives 120. The limit is tested
        // before a digit is added, so the number stops at six significant digits and cannot
        // overflow.
        if (c >= '0' && c <= '9' && number < 100000) {
            number = number * 10 + (c - '0');
            digits = true;
        }
    }
    // The flag tells a name whose digits make 0 from a name without digits; only the latter takes
    // the fallback.
    return digits ? number : fallback;
}

bool DefaultCollection::Build(CollectionDocument& document, const std::string& sgfFolder,
                              const std::string& problemFolder, StringArray& errors)
{
    document.Clear();
    bool whole = true;
    for (const Game& game : Games()) {
        // No separator is added here either, so both folder arguments must end with one.
        const std::string path = sgfFolder + game.file;
        whole = whole && FileSystem::Exists(path);
        AddGame(document.records, path, game, errors);
    }
    for (const Work& work : Works()) {
        const StringArray files = ProblemFiles(problemFolder + work.folder + "/");
        // A work with no problem files counts as missing. Once false, the result stays false.
        whole = whole && files.GetCount() > 0;
        // StringArray counts from 1, and i doubles as the fallback number: a third file without
        // digits in its name becomes problem 3.
        for (int i = 1; i <= files.GetCount(); ++i) {
            AddProblem(document.records, files[i], work.name, ProblemNumber(files[i], i), errors);
        }
    }
    return whole;
}

bool DefaultCollection::Write(CollectionDocument& document, const std::string& path)
{
    // Old codes are dropped before new ones are assigned, so the numbering does not depend on
    // codes the records already carry.
    document.ResetRecordCodes();
    document.AssignRecordCodes(false);
    document.StorePositions();
    // The file object only points at this header, so the count must be right before Write runs.
    document.header.recordCount = document.records.GetCount();
    CollectionFile file;
    file.path = path;
    file.header = &document.header;
    file.collection = &document.records;
    return file.Write();
}
