#pragma once

#include <string>

class CodeTable;
class Window;
struct AppEnvironment;

// The stock comment phrases of the variation and reference-diagram editors.
class StockPhrases {
public:
    // Lets the user pick a phrase of the table (which may be sorted, shortened or reordered in
    // the picker); true with the phrase in `text` when one was chosen with OK.
    static bool Pick(Window* parent, AppEnvironment* environment, CodeTable* phrases,
                     std::string& text);
    // Counts the comment as one use of its phrase (a new phrase becomes a row) and marks the
    // table modified; nothing for a blank comment or without a table.
    static void Add(CodeTable* phrases, const std::string& comment);
};
