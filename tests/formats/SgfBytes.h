#pragma once

#include <string_view>

#include "formats/exchange/SgfReader.h"
#include "foundation/text/StringArray.h"
#include "model/record/GameRecord.h"

// SGF read from bytes in memory, as the import reads a file's; what the reader could not take
// goes to `problems` when asked for.
inline GameRecord ReadSgfBytes(std::string_view bytes, StringArray* problems = nullptr)
{
    GameRecord record;
    SgfReader reader;
    reader.target = &record;
    reader.ReadBytes(bytes);
    if (problems != nullptr) {
        *problems = reader.problems;
    }
    return record;
}
