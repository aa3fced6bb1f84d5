#pragma once

#include <cstdint>

// A small fixed random generator, so that every run of a benchmark makes the same data.
class Xorshift {
public:
    explicit Xorshift(uint32_t seed) : state_(seed) {}
    // 0..n-1.
    int Below(int n)
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<int>(state_ % static_cast<uint32_t>(n));
    }

private:
    uint32_t state_;
};
