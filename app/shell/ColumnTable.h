#pragma once

#include <cstdint>
#include <string>

#include "foundation/containers/IntArray.h"
#include "foundation/containers/OneBasedList.h"
#include "foundation/text/StringArray.h"
#include "ui/FlagNumber.h"

class PropertyList;

// The columns of the database list: for each of the 29 fields of a record whether it is shown,
// its width, header name and alignment; the order of the fields; the sort field and two display
// flags. Field ids and positions run from 1 to 29.
class ColumnTable {
public:
    static constexpr int kFieldCount = 29;
    static constexpr int kDefaultWidth = 30;
    static constexpr int kAlignLeft = 0;
    static constexpr int kAlignRight = 2;

    // Per field id: shown (flag) and width in pixels; {0, 30} outside 1..29.
    OneBasedList<FlagNumber> widths;
    StringArray names;
    IntArray alignments;
    // Per position: the field id shown there; 0 outside 1..29.
    IntArray order;
    uint8_t showCodes = 0;
    uint8_t eraDates = 0;
    int sortField = 0;  // 0 unsorted
    uint8_t sortAscending = 0;

    // 29 shown fields of width 30 with empty names, in no order yet.
    ColumnTable();

    // The database list's 29 columns; `showCodes` off, the other flags unchanged.
    void DefineColumns();
    void SetColumn(int position, int fieldId, bool shown, int width, const std::string& name,
                   int alignment);
    void ClearSort();
    FlagNumber& FieldEntry(int fieldId);
    const FlagNumber& FieldEntry(int fieldId) const;
    int FieldAt(int position) const;
    // The field id of the n-th shown position (n from 1); 0 when fewer are shown.
    int NthShownField(int n) const;
    int CountShown() const;
    void FixZeroWidths();

    // The settings keys "KLViewSetei" + the id in two places (" 1" .. "29"), then the
    // code, era, sort field and sort direction keys; reading keeps a value whose key is missing.
    void Exchange(PropertyList& list, bool read);
    // The same keys as a one-line text, and back: the keys the text holds overwrite the table.
    std::string ToText() const;
    void FromText(const std::string& text);

    static std::string WidthKey(int fieldId);
};
