#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formats/exchange/common/WholeFile.h"
#include "formats/exchange/sgf/SgfParser.h"
#include "formats/exchange/sgf/SgfText.h"
#include "foundation/text/StringArray.h"
#include "model/record/GameRecord.h"

// Reads one SGF file into one record: the game information of the first node, the setup
// stones placed before the first move and the main line of the first game (the first
// variation at every branch) with its comments. The first move's colour tells who plays first;
// a game without a move takes it from PL. Other variations and games of the file are
// not read; each variation left out is named in `problems` with the move it starts at and the
// moves it holds.
//
// What the file holds that the record cannot is reported in `problems`, one line each; the
// record keeps everything that could be read.
class SgfReader {
public:
    // The longest main line a record keeps.
    static constexpr int kMaxMoves = 1000;

    std::string path;
    GameRecord* target = nullptr;
    // The evaluations given to the annotations made from comments.
    int moveEvaluation = 3;
    int positionEvaluation = 0;
    // The handicap count of the last file read: its HA when that is a whole number, else 0.
    int handicap = 0;
    // What the last read could not take, one line each.
    StringArray problems;

    SgfReader() = default;
    SgfReader(std::string filePath, GameRecord& record) : path(std::move(filePath)), target(&record)
    {
    }

    // Fills the target from the file at the path: data kind 9 (game record) and the file name,
    // then what the file holds. False, with a problem line and the target untouched, when the
    // file cannot be read.
    bool Read();
    // The same on the bytes of a file already in memory; the file name is the caller's.
    void ReadBytes(std::string_view bytes);

private:
    struct State;

    void ReadGame(std::string_view text);
    void ReadNode(State& state, std::span<const SgfProperty> properties);
    void ReadInfoProperty(State& state, const SgfProperty& property);
    void ReadBoardSize(State& state, const std::string& text);
    void ReadSetup(State& state, const SgfProperty& property);
    void ReadMove(State& state, const SgfProperty& property);
    // The move of a point's letters on the record's board; kind 0 for a point off it.
    Move ReadPoint(const std::string& value) const;
    void KeepColours(State& state, int colour);
    void AddComment(const std::string& comment);
    void ApplyHandicap(const State& state);
    void ApplyPlayerToMove(const State& state);
    void ReportBranches(std::vector<SgfBranch> branches);
    void ReportCut(const State& state);
    void Problem(const std::string& text);
    std::string Value(std::string_view raw, bool simple) { return text_.Value(raw, simple); }

    SgfText text_;
    WholeFile file_;
    std::vector<SgfProperty> properties_;
    std::vector<int> movesAfterNode_;
};
