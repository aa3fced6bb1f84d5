#pragma once

#include <string>

#include "foundation/values/Date.h"

struct GameRecord;

// The text of one cell of the database list: field ids 1 to 29 of a record (the list's column
// ids), as shown or as a sort key. A number above 0 shows in decimal and sorts by its value
// (right-aligned in 6 places); 0 or less, an empty date and any id outside 1..29 give the empty
// text.
class ListCellText {
public:
    static constexpr int kSortKeyWidth = 6;

    bool showCodes = false;  // table codes in front of event and person names
    bool eraDates = false;   // dates in Japanese eras

    std::string Of(const GameRecord& record, int fieldId, bool sortKey) const;

private:
    std::string NumberField(const GameRecord& record, int fieldId, bool sortKey) const;
    std::string TextField(const GameRecord& record, int fieldId) const;
    std::string HeaderField(const GameRecord& record, int fieldId) const;
    std::string DateText(const Date& date) const;
};
