#include "bench/support/BenchGames.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace bench {

namespace {

bool IsBoardLetter(char c)
{
    return c >= 'a' && c <= 's';
}

// Reads the value at text[i] == '[' and leaves i on its closing bracket.
std::string ReadValue(const std::string& text, size_t& i)
{
    std::string value;
    for (++i; i < text.size() && text[i] != ']'; ++i) {
        i += (text[i] == '\\') ? 1 : 0;
        value += i < text.size() ? text[i] : ' ';
    }
    return value;
}

void TakeProperty(MainLine& game, const std::string& ident, const std::string& value)
{
    if (ident == "SZ") {
        game.lines = std::atoi(value.c_str());
    } else if (ident != "B" && ident != "W") {
        return;
    } else if (value.size() >= 2 && IsBoardLetter(value[0]) && IsBoardLetter(value[1])) {
        game.moves.AppendMove(Move::At(value[0] - 'a' + 1, value[1] - 'a' + 1));
    } else {
        game.moves.AppendMove(Move::FromIndex(362));
    }
}

}  // namespace

std::vector<std::string> SgfPaths()
{
    std::vector<std::string> paths;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(KIYO_SHARED_DATA "/sgf")) {
        if (entry.is_regular_file() && entry.path().extension() == ".sgf") {
            paths.push_back(entry.path().string());
        }
    }
    std::sort(paths.begin(), paths.end());
    return paths;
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

MainLine ReadMainLine(const std::string& text)
{
    MainLine game;
    std::string ident;
    for (size_t i = 0; i < text.size() && text[i] != ')'; ++i) {
        const char c = text[i];
        if (c == '[') {
            TakeProperty(game, ident, ReadValue(text, i));
        } else if (c >= 'A' && c <= 'Z') {
            const bool continues = i > 0 && std::isalpha(static_cast<unsigned char>(text[i - 1]));
            ident = continues ? ident + c : std::string(1, c);
        }
    }
    return game;
}

std::vector<MainLine> MainLines()
{
    std::vector<MainLine> games;
    for (const std::string& path : SgfPaths()) {
        games.push_back(ReadMainLine(ReadBytes(path)));
    }
    return games;
}

}  // namespace bench
