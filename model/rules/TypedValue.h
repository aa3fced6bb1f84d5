#pragma once

// An integer and the one-byte flag that always travels with it.
class TypedValue {
public:
    // Sets both in one step and returns the integer.
    static int Init(int& value, bool& flag, int newValue, bool newFlag)
    {
        value = newValue;
        flag = newFlag;
        return newValue;
    }
};
