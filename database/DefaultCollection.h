#pragma once

#include <string>
#include <vector>

#include "foundation/text/StringArray.h"

class Collection;
class CollectionDocument;

// The collection a new user starts with ("def/_default.ki5", which the database window copies
// into the data folder as "default.ki5"): famous real games without anyone's commentary and
// the classical problems, made with the program's own SGF import. A program of the repository
// writes it from the shared SGF files; the build only copies the committed file.
class DefaultCollection {
public:
    static constexpr const char* kFileName = "_default.ki5";

    // What a game's SGF file gives in English or leaves out, written by hand in Japanese. An
    // empty text keeps what the file gives.
    struct GameFacts {
        const char* event = "";
        const char* round = "";  // the event's subtitle
        const char* place = "";
        const char* black = "";
        const char* blackRank = "";
        const char* white = "";
        const char* whiteRank = "";
        const char* firstDay = "";  // YYYYMMDD
        const char* lastDay = "";   // of a game played over several days
    };
    // A game: its SGF file below the SGF folder, the title it is known by (may be empty) and
    // its facts.
    struct Game {
        const char* file;
        const char* title;
        GameFacts facts;
    };
    // A classical problem collection: its folder below the problem folder and its name.
    struct Work {
        const char* folder;
        const char* name;
    };
    static const std::vector<Game>& Games();
    static const std::vector<Work>& Works();

    // Appends the SGF file as a game record without comments, titled when the game has a
    // title, with the game's facts in place of what the file gives.
    static void AddGame(Collection& collection, const std::string& path, const Game& game,
                        StringArray& errors);
    // Appends the SGF file as a life-and-death problem: the solution as the main line, 黒先 or
    // 白先 from its PL or its first move, the work as the source and the event, and the work
    // and number as the title.
    static void AddProblem(Collection& collection, const std::string& path, const std::string& work,
                           int number, StringArray& errors);
    // The problem files of a folder ("*.sgf"), sorted by name.
    static StringArray ProblemFiles(const std::string& folder);
    // The problem's number in its work: the digits of its file name ("prob0007.sgf" is 7), or
    // the fallback when the name has none.
    static int ProblemNumber(const std::string& path, int fallback);

    // Everything, in order: the games, then each work's problems. False when a file is missing.
    static bool Build(CollectionDocument& document, const std::string& sgfFolder,
                      const std::string& problemFolder, StringArray& errors);
    // Writes the document's records with record codes 1..n to the path, no backup, the same
    // bytes for the same records.
    static bool Write(CollectionDocument& document, const std::string& path);
};
