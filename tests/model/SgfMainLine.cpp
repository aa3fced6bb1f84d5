/*
 * Reads the main line, setup stones and size of SGF games in one pass over the characters, without
 * building a tree. Read gathers capitals into the current identifier and hands each bracketed
 * value to it; ReadFolder applies Read to whole files.
 */
#include "SgfMainLine.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace sgfmainline {

namespace {

// SGF letters a..s as 1..19; anything else (the pass "" or "tt") is the pass.
Move ToMove(const std::string& value, int lines)
{
    if (value.size() < 2) {
        return Move::FromIndex(362);
    }
    int x = value[0] - 'a' + 1;
    int y = value[1] - 'a' + 1;
    // The limit is the board's own size: on 9 lines "ja" gives x = 10 and so the pass.
    if (x < 1 || x > lines || y < 1 || y > lines) {
        return Move::FromIndex(362);
    }
    return Move::At(x, y);
}

// Reads one property value at text[i] == '['; returns the index after its ']'.
size_t ReadValue(const std::string& text, size_t i, std::string& value)
{
    value.clear();
    for (++i; i < text.size() && text[i] != ']'; ++i) {
        // The backslash is dropped and the next character taken as it is, so an escaped bracket
        // does not end the value.
        if (text[i] == '\\' && i + 1 < text.size()) {
            ++i;
        }
        value += text[i];
    }
    // For a value that never closes this lies past the text's end, which stops the caller's loop.
    return i + 1;
}

}  // namespace

Game Read(const std::string& text)
{
    Game game;
    std::string ident;
    std::string value;
    for (size_t i = 0; i < text.size();) {
        char c = text[i];
        if (c == '(') {
            ++i;
        } else if (c == ')') {
            break;
        } else if (c == '[') {
            i = ReadValue(text, i, value);
            // Taken from the size read so far, so SZ has to precede the stones and moves it
            // applies to.
            int lines = std::clamp(game.size.x, 1, 19);
            if (ident == "SZ") {
                game.size.SetSquare(std::atoi(value.c_str()));
            } else if (ident == "B" || ident == "W") {
                game.moves.AppendMove(ToMove(value, lines));
            } else if (ident == "AB" || ident == "AW") {
                Move m = ToMove(value, lines);
                if (m.IsBoardPoint()) {
                    game.setup.Add(ident == "AB" ? 1 : 2, m.x, m.y);
                }
            }
        } else if (c >= 'A' && c <= 'Z') {
            // A capital after a letter continues the identifier, so "AddBlack" reads as AB. The
            // identifier survives its values, so each point of "AB[aa][bb]" is a stone.
            if (i == 0 || !std::isalpha(static_cast<unsigned char>(text[i - 1]))) {
                ident.clear();
            }
            ident += c;
            ++i;
        } else {
            if (c == ';') {
                ident.clear();
            }
            ++i;
        }
    }
    return game;
}

std::vector<Game> ReadFolder(const std::string& folder)
{
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".sgf") {
            paths.push_back(entry.path().string());
        }
    }
    // Directory iteration has no specified order; sorting the paths keeps the games' order stable.
    std::sort(paths.begin(), paths.end());
    std::vector<Game> games;
    for (const std::string& path : paths) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        // One entry per file, even when it holds no moves.
        games.push_back(Read(buffer.str()));
    }
    return games;
}

}  // namespace sgfmainline
