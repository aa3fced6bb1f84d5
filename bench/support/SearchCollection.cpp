/*
 * Builds the record collections for the search benchmarks and keeps them for the life of the
 * process. ChosenGames filters the real games and strips them, Make turns each into eight distinct
 * records and then draws copies of these until the size is reached, and MakeSearchCollection
 * stores the result by size. The random generator has a fixed seed, so equal source files and
 * sizes give equal records in equal order. Describe reports the counts that Make gathered on the
 * way.
 */
#include "bench/support/SearchCollection.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <set>

#include "bench/support/BenchGames.h"
#include "bench/support/Xorshift.h"
#include "model/rules/Orientation.h"

namespace bench {

namespace {

constexpr int kFewestMoves = 150;
constexpr int kMostMoves = 300;

// Copies the first count moves, which are numbered from 1, and turns those that lie on the board.
// Other moves have no point to turn and are copied as they are.
MoveList Turned(const MoveList& moves, const Orientation& orientation, int count)
{
    MoveList turned;
    turned.Reserve(2 * static_cast<size_t>(count));
    for (int g = 1; g <= count; ++g) {
        const Move m = moves.MoveAt(g);
        turned.AppendMove(m.IsBoardPoint() ? orientation.TransformPoint(19, m, true) : m);
    }
    return turned;
}

// The real games worth a place: full size, long enough, no white setup stones, each game
// once (the shared data holds one game in several encodings).
std::vector<GameRecord> ChosenGames()
{
    std::vector<GameRecord> chosen;
    std::set<std::string> openings;
    for (GameRecord& game : RealGames()) {
        const RulesInfo& rules = game.game.rules;
        // The duplicate check stands last, so a game refused for another reason does not claim its
        // opening. The first 200 characters of the main line serve as the key, and a later game
        // with the same key is dropped.
        if (rules.boardSize.x != 19 || rules.boardSize.y != 19 || !rules.setup.white.IsEmpty() ||
            game.mainLine.Count() < kFewestMoves ||
            !openings.insert(game.mainLine.Text().substr(0, 200)).second) {
            continue;
        }
        game.variations.Clear();
        game.annotations.Clear();
        game.diagrams.Clear();
        chosen.push_back(std::move(game));
    }
    return chosen;
}

// The game under the symmetry, its main line cut after kMostMoves.
GameRecord Turned(const GameRecord& game, int symmetry)
{
    Orientation orientation;
    orientation.symmetry = symmetry;
    GameRecord record = game;
    const int count = std::min(game.mainLine.Count(), kMostMoves);
    record.mainLine = Turned(game.mainLine, orientation, count);
    SetupStones& setup = record.game.rules.setup;
    // Only black stones need turning, since ChosenGames has refused games with white setup stones.
    setup.black = Turned(game.game.rules.setup.black, orientation, setup.black.Count());
    return record;
}

SearchCollection Make(int size)
{
    SearchCollection made;
    made.dataSet = DataSetName();
    std::vector<const GameRecord*> even;
    std::vector<const GameRecord*> handicap;
    for (const GameRecord& game : ChosenGames()) {
        const bool isHandicap = !game.game.rules.setup.black.IsEmpty();
        (isHandicap ? made.handicapGames : made.evenGames) += 1;
        for (int symmetry = 1; symmetry <= 8; ++symmetry) {
            made.distinct.push_back(Turned(game, symmetry));
        }
    }
    // The pointers are taken only once distinct is complete; taken earlier, they would dangle as
    // soon as the growing vector moved its records.
    for (const GameRecord& record : made.distinct) {
        (record.game.rules.setup.black.IsEmpty() ? even : handicap).push_back(&record);
    }
    Xorshift random(20240607);
    made.records.reserve(static_cast<size_t>(size));
    for (int i = 0; i < size && !made.distinct.empty(); ++i) {
        // Each third record, starting with the first, is a handicap game: a size of 10 takes them
        // at 0, 3, 6 and 9, so 4 records. If one of the two groups is empty, the other fills the
        // whole collection.
        const bool takeHandicap = !handicap.empty() && (i % 3 == 0 || even.empty());
        const std::vector<const GameRecord*>& from = takeHandicap ? handicap : even;
        made.records.push_back(*from[random.Below(static_cast<int>(from.size()))]);
        made.handicapRecords += takeHandicap ? 1 : 0;
    }
    return made;
}

}  // namespace

const SearchCollection& MakeSearchCollection(int records)
{
    // The map owns each collection through a pointer and never erases one, so a returned reference
    // stays valid when other sizes are added later.
    static std::map<int, std::unique_ptr<SearchCollection>> made;
    std::unique_ptr<SearchCollection>& collection = made[records];
    if (collection == nullptr) {
        collection = std::make_unique<SearchCollection>(Make(records));
    }
    return *collection;
}

std::string Describe(const SearchCollection& collection)
{
    char line[512];
    // An empty collection gets a share of 0 instead of a division by zero. With both groups
    // present, 100 records hold 34 handicap ones, shown as 34.0%.
    const double share =
        collection.records.empty()
            ? 0.0
            : 100.0 * collection.handicapRecords / static_cast<double>(collection.records.size());
    std::snprintf(
        line, sizeof line,
        "%zu records: %d even and %d handicap games of %d..%d moves under the eight "
        "symmetries (%zu different records), %.1f%% handicap records; games from %s%s",
        collection.records.size(), collection.evenGames, collection.handicapGames, kFewestMoves,
        kMostMoves, collection.distinct.size(), share, collection.dataSet.c_str(),
        collection.handicapGames == 0 ? " (which holds no handicap game of that length)" : "");
    return line;
}

}  // namespace bench
