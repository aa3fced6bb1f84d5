#include "foundation/containers/Random.h"

#include <cstdint>
#include <cstdlib>
#include <ctime>

void Random::Seed()
{
    std::srand(static_cast<unsigned>(std::time(nullptr)));
}

void Random::SeedWith(unsigned seed)
{
    std::srand(seed);
}

int Random::OneTo(int n)
{
    if (n < 1) {
        return 0;
    }
    // Scaling instead of a remainder keeps the values equally likely up to the generator's
    // resolution.
    int64_t draw = std::rand();
    return static_cast<int>(draw * n / (static_cast<int64_t>(RAND_MAX) + 1)) + 1;
}
