// The territory count of finished 19 x 19 games: the automatic count (dead stones found) and the
// recount with the marks it left. The positions are the final positions of the real games in
// the shared SGF folder, played out with captures; the main line is read by a tiny reader here.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "model/Position.h"
#include "model/TerritoryBoard.h"

namespace {

// The B and W moves of the first game's main line on 19 lines, and its SZ.
Position FinalPosition(const std::string& text, int& lines, int& moves)
{
    lines = 19;
    MoveList list;
    std::string ident;
    for (size_t i = 0; i < text.size() && text[i] != ')'; ++i) {
        char c = text[i];
        if (c == '[') {
            std::string value;
            for (++i; i < text.size() && text[i] != ']'; ++i) {
                i += (text[i] == '\\') ? 1 : 0;
                value += i < text.size() ? text[i] : ' ';
            }
            if (ident == "SZ") {
                lines = std::atoi(value.c_str());
            } else if ((ident == "B" || ident == "W") && value.size() >= 2 && value[0] >= 'a' &&
                       value[0] <= 's' && value[1] >= 'a' && value[1] <= 's') {
                list.AppendMove(Move::At(value[0] - 'a' + 1, value[1] - 'a' + 1));
            } else if (ident == "B" || ident == "W") {
                list.AppendMove(Move::FromIndex(362));
            }
        } else if (c >= 'A' && c <= 'Z') {
            bool continues = i > 0 && std::isalpha(static_cast<unsigned char>(text[i - 1]));
            ident = continues ? ident + c : std::string(1, c);
        }
    }
    Position position;
    position.PlayMoveList(list, 1, 1);
    moves = list.Count();
    return position;
}

const std::vector<Position>& Positions()
{
    static const std::vector<Position> positions = [] {
        std::vector<std::string> paths;
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(KIYO_SHARED_DATA "/sgf")) {
            if (entry.path().extension() == ".sgf") {
                paths.push_back(entry.path().string());
            }
        }
        std::sort(paths.begin(), paths.end());
        std::vector<Position> made;
        for (const std::string& path : paths) {
            std::ifstream in(path, std::ios::binary);
            std::stringstream buffer;
            buffer << in.rdbuf();
            int lines = 0;
            int moves = 0;
            Position position = FinalPosition(buffer.str(), lines, moves);
            if (lines == 19 && moves >= 150) {
                made.push_back(position);
            }
        }
        return made;
    }();
    return positions;
}

void Count(benchmark::State& state)
{
    TerritoryBoard board;
    size_t i = 0;
    for (auto _ : state) {
        board.Init();
        board.LoadPosition(Positions()[i++ % Positions().size()]);
        board.Count();
        benchmark::DoNotOptimize(board.CountOwned(1));
    }
    state.counters["positions"] = static_cast<double>(Positions().size());
}
BENCHMARK(Count)->Unit(benchmark::kMicrosecond);

void Recount(benchmark::State& state)
{
    TerritoryBoard board;
    size_t i = 0;
    for (auto _ : state) {
        board.Init();
        board.LoadPosition(Positions()[i++ % Positions().size()]);
        board.Recount();
        benchmark::DoNotOptimize(board.CountOwned(1));
    }
}
BENCHMARK(Recount)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
