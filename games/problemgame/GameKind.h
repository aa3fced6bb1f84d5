#pragma once

#include <vector>

struct GameSettings;

// One built-in kind of the general game as the selection dialog offers it: its button, the
// settings it runs with and when the collection can feed it.
struct GameKind {
    // What the kind needs of the open collection.
    enum class Needs { Nothing, Problems, GameRecords, WrongAnswers };

    int buttonId = 0;
    const char* buttonText = "";
    const char* tooltip = "";
    Needs needs = Needs::Nothing;
    int minimum = 0;
    // Sets the preset and the kind's own fields over the defaults; `problems` is the
    // collection's number of problems at the time of the click.
    void (*apply)(GameSettings& settings, int problems) = nullptr;

    // The nine kinds in the order of the selection dialog's buttons.
    static const std::vector<GameKind>& BuiltIn();
    // Null for an id that is no built-in kind.
    static const GameKind* Find(int buttonId);

    // Defaults, preset and own fields.
    void MakeSettings(GameSettings& settings, int problems) const;
    bool IsEnabled(int problems, int gameRecords, bool hasWrongAnswers) const;
};
