#pragma once

#include <string>
#include <vector>

#include "model/record/GameRecord.h"

// The collection the search and collection benchmarks use: one that looks like a real one.
// Its records are the real 19 x 19 games of the benchmarks' SGF folder (BenchGames) of at
// least 150 moves, each main line cut after 300 moves, with their game information and setup
// stones but without comments or variations. Every game is taken under each of the eight
// symmetries, so that the corners differ; a third of the records are handicap games (black
// setup stones) whenever the folder holds one, and the records stand in a fixed random order.
namespace bench {

struct SearchCollection {
    std::vector<GameRecord> records;
    // The different records the collection repeats (game and symmetry); the first `distinct`
    // records of `records` are not all of them.
    std::vector<GameRecord> distinct;
    int evenGames = 0;
    int handicapGames = 0;
    int handicapRecords = 0;
    // Which data set the games came from, for the output.
    std::string dataSet;
};

// The collection of the given size, made once per size and kept.
const SearchCollection& MakeSearchCollection(int records);
// One line saying what the collection holds and where its games came from.
std::string Describe(const SearchCollection& collection);

}  // namespace bench
