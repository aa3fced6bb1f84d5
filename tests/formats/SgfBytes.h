#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "formats/exchange/sgf/SgfReader.h"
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

// The bytes without any CA property, as a file that does not name its encoding.
inline std::string WithoutCharsetLabel(std::string text)
{
    for (size_t at = text.find("CA["); at != std::string::npos; at = text.find("CA[", at)) {
        const size_t end = text.find(']', at);
        if ((at > 0 && text[at - 1] >= 'A' && text[at - 1] <= 'Z') || end == std::string::npos) {
            at += 3;
            continue;
        }
        text.erase(at, end + 1 - at);
    }
    return text;
}

// The lines of a list of names, each "script<TAB>name", as (script, name) pairs in their order;
// empty lines and lines starting with # are left out.
inline std::vector<std::pair<std::string, std::string>> ScriptedNames(std::string_view list)
{
    std::vector<std::pair<std::string, std::string>> names;
    size_t start = 0;
    while (start < list.size()) {
        size_t end = list.find('\n', start);
        end = end == std::string_view::npos ? list.size() : end;
        const std::string_view line = list.substr(start, end - start);
        start = end + 1;
        const size_t tab = line.find('\t');
        if (line.empty() || line[0] == '#' || tab == std::string_view::npos) {
            continue;
        }
        names.emplace_back(std::string(line.substr(0, tab)), std::string(line.substr(tab + 1)));
    }
    return names;
}
