#pragma once

#include <cstdint>

// A switch with a number: the in-memory form of a flag-and-number setting.
struct FlagNumber {
    uint8_t flag = 0;
    int32_t number = 0;

    void Set(bool newFlag, int newNumber)
    {
        flag = newFlag ? 1 : 0;
        number = newNumber;
    }
};
