#include "database/DefaultCollection.h"

#include <algorithm>

#include "formats/collection/CollectionDocument.h"
#include "formats/collection/CollectionFile.h"
#include "formats/exchange/ExchangeFile.h"
#include "formats/exchange/RecordImport.h"
#include "formats/exchange/SgfParser.h"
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
        if (value == "W" || value == "w" || value == "2") {
            return StoneColor::kWhite;
        }
    }
    return 0;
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
    return collection.records.back();
}

}  // namespace

const std::vector<DefaultCollection::Game>& DefaultCollection::Games()
{
    static const std::vector<Game> games = {
        {"comments/blood-vomiting-game-1835.sgf", "吐血の一局"},
        {"ff3-and-older/ff3-ear-reddening-1846.sgf", "耳赤の一局"},
        {"plain-19x19/honinbo-1941-g1.sgf", ""},
        {"encoding/sjis-ca-mingren-1988-ja.sgf", ""},
        {"variations/meijin-1996-g2-figures.sgf", ""},
        {"plain-19x19/lee-sedol-broken-ladder-2003.sgf", ""},
        {"plain-19x19/russian-women-ch-2011-gokifu.sgf", ""},
        {"small-boards/9x9-ff3-tt-passes-olympiad2006.sgf", ""},
        {"small-boards/13x13-kgs-tournament.sgf", ""},
    };
    return games;
}

const std::vector<DefaultCollection::Work>& DefaultCollection::Works()
{
    static const std::vector<Work> works = {
        {"xuanxuan-qijing", "玄玄碁経"},
        {"guanzi-pu", "官子譜"},
    };
    return works;
}

void DefaultCollection::AddGame(Collection& collection, const std::string& path,
                                const std::string& title, StringArray& errors)
{
    GameRecord& record = ImportOne(collection, path, errors);
    // Only the game itself: comments are someone's writing, the moves and facts are not.
    record.game.note.clear();
    record.annotations = NodeList();
    record.game.title = title;
}

void DefaultCollection::AddProblem(Collection& collection, const std::string& path,
                                   const std::string& work, int number, StringArray& errors)
{
    GameRecord& record = ImportOne(collection, path, errors);
    record.header.dataKind = DataKind::kLifeAndDeath;
    record.header.codes.Edit().sourceCode = work;
    record.game.title = work + " 第" + std::to_string(number) + "問";
    std::string text;
    int toPlay = ExchangeFile::ReadAll(path, text) ? PlayerToPlay(text) : 0;
    if (toPlay == 0) {
        toPlay = record.game.rules.firstPlayer;
    }
    record.problem.Edit().statement = toPlay == StoneColor::kWhite ? kWhiteToPlay : kBlackToPlay;
}

StringArray DefaultCollection::ProblemFiles(const std::string& folder)
{
    StringArray names;
    FileSystem::ListFiles(folder, "*.sgf", names);
    std::sort(names.begin(), names.end());
    StringArray paths;
    for (const std::string& name : names) {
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
        if (c >= '0' && c <= '9' && number < 100000) {
            number = number * 10 + (c - '0');
            digits = true;
        }
    }
    return digits ? number : fallback;
}

bool DefaultCollection::Build(CollectionDocument& document, const std::string& sgfFolder,
                              const std::string& problemFolder, StringArray& errors)
{
    document.Clear();
    bool whole = true;
    for (const Game& game : Games()) {
        const std::string path = sgfFolder + game.file;
        whole = whole && FileSystem::Exists(path);
        AddGame(document.records, path, game.title, errors);
    }
    for (const Work& work : Works()) {
        const StringArray files = ProblemFiles(problemFolder + work.folder + "/");
        whole = whole && files.GetCount() > 0;
        for (int i = 1; i <= files.GetCount(); ++i) {
            AddProblem(document.records, files[i], work.name, ProblemNumber(files[i], i), errors);
        }
    }
    return whole;
}

bool DefaultCollection::Write(CollectionDocument& document, const std::string& path)
{
    document.ResetRecordCodes();
    document.AssignRecordCodes(false);
    document.StorePositions();
    document.header.recordCount = document.records.GetCount();
    CollectionFile file;
    file.path = path;
    file.header = &document.header;
    file.collection = &document.records;
    return file.Write();
}
