#pragma once

struct GameSettings;

// The three presets the built-in game kinds start from, each applied over the defaults; every
// field a preset does not name keeps its value.
class GamePresets {
public:
    static void Tsumego(GameSettings& settings);
    static void Survival(GameSettings& settings);
    static void Fuseki(GameSettings& settings);
};
