#pragma once

// The random numbers of the problem games: one run-time generator, seeded from the clock.
class Random {
public:
    // Seeds the generator with the current time in seconds.
    static void Seed();
    // Seeds the generator with a given value (repeatable sequences).
    static void SeedWith(unsigned seed);
    // An integer from 1 to n, every value equally likely; 0 when n is below 1 (nothing to draw,
    // and no draw is taken).
    static int OneTo(int n);
};
