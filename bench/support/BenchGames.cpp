/*
 * Finds the SGF files the benchmarks work on and turns them into records. SgfPaths, DataSetName
 * and SgfPath all get their root from SgfFolder, which looks at the disk on each call, so they
 * agree while the shared folder neither appears nor vanishes during a run. RealGames passes each
 * listed path through ReadGame, and MainLines keeps only board width and main line.
 */
#include "bench/support/BenchGames.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "formats/exchange/sgf/SgfReader.h"

namespace bench {

namespace {

bool HasSharedData()
{
    return std::filesystem::is_directory(KIYO_SHARED_DATA "/sgf");
}

std::string SgfFolder()
{
    return HasSharedData() ? std::string(KIYO_SHARED_DATA "/sgf")
                           : std::string(KIYO_TEST_DATA "/sgf");
}

}  // namespace

std::vector<std::string> SgfPaths()
{
    std::vector<std::string> paths;
    // The extension test is case-sensitive, so a file ending in ".SGF" is passed over. A missing
    // folder makes the iterator throw.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SgfFolder())) {
        if (entry.is_regular_file() && entry.path().extension() == ".sgf") {
            paths.push_back(entry.path().string());
        }
    }
    // Directory order is unspecified; sorting keeps the game order equal between runs.
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::string DataSetName()
{
    return (HasSharedData() ? "the shared data, " : "the copies in tests/data, ") + SgfFolder();
}

std::string SgfPath(const std::string& relative)
{
    return SgfFolder() + "/" + relative;
}

std::string ReadBytes(const std::string& path)
{
    std::string bytes;
    if (FILE* file = std::fopen(path.c_str(), "rb")) {
        char buffer[65536];
        size_t got = 0;
        while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
            bytes.append(buffer, got);
        }
        std::fclose(file);
    }
    return bytes;
}

GameRecord ReadGame(const std::string& path)
{
    GameRecord record;
    SgfReader reader(path, record);
    // The result of Read is ignored, so RealGames holds one record per path, even for a file that
    // fails.
    reader.Read();
    return record;
}

std::vector<GameRecord> RealGames()
{
    std::vector<GameRecord> games;
    for (const std::string& path : SgfPaths()) {
        games.push_back(ReadGame(path));
    }
    return games;
}

std::vector<MainLine> MainLines()
{
    std::vector<MainLine> lines;
    for (const GameRecord& game : RealGames()) {
        lines.push_back(MainLine{game.game.rules.boardSize.x, game.mainLine});
    }
    return lines;
}

std::string MakeTempFolder(const std::string& prefix)
{
    // mkdtemp overwrites the six X's in place, hence the writable string.
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    const char* made = mkdtemp(pattern.data());
    return made != nullptr ? std::string(made) : std::string();
}

}  // namespace bench
