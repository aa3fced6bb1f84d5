/*
 * Holds the list columns in two layers: width, shown flag, name and alignment by field id, and an
 * order array from position to field id. A new table is only sized; DefineColumns then fills both
 * layers from the fixed table below. Saved settings must be read after that, because DefineColumns
 * overwrites widths and shown flags. The text form goes through the same Exchange as the settings
 * file.
 */
#include "app/shell/ColumnTable.h"

#include "foundation/text/Int.h"
#include "foundation/text/PropertyList.h"

namespace {

// One row per position, with the field's own id inside it: the first row holds field 24, so
// position and field id must not be mixed up.
struct ColumnDefinition {
    int fieldId;
    const char* name;
    bool shown;
    int width;
    int alignment;
};

constexpr int L = ColumnTable::kAlignLeft;
constexpr int R = ColumnTable::kAlignRight;

// In position order.
constexpr ColumnDefinition kColumns[ColumnTable::kFieldCount] = {
    {24, "DtNo", false, 50, R},     {1, "D種別", false, 50, L},      {2, "タイトル", true, 100, L},
    {29, "死活分類", false, 70, L}, {3, "題意", false, 100, L},      {28, "レベル", false, 70, L},
    {4, "手番", false, 40, L},      {5, "棋戦名", true, 150, L},     {6, "対局日", true, 80, L},
    {7, "入力日", false, 80, L},    {8, "黒番", true, 100, L},       {9, "白番", true, 100, L},
    {10, "解説者", false, 80, L},   {11, "聞き手", false, 80, L},    {23, "路数", false, 40, R},
    {12, "置石", true, 40, R},      {25, "コミ", false, 40, R},      {13, "手数", true, 40, R},
    {14, "局面", false, 30, R},     {15, "変化", false, 30, R},      {16, "参考", false, 30, R},
    {17, "結果", true, 100, L},     {18, "備考", true, 400, L},      {19, "Code", false, 70, L},
    {20, "ECode", false, 30, L},    {21, "EGrpN", false, 30, L},     {26, "File名", false, 70, L},
    {27, "原典", false, 70, L},     {22, "Data備考", false, 400, L},
};

}  // namespace

ColumnTable::ColumnTable()
{
    FlagNumber entry;
    entry.Set(true, kDefaultWidth);
    widths.Assign(kFieldCount, entry);
    // An id outside the range reads as a hidden column, so lookups such as FieldEntry(0) need no
    // check of their own.
    FlagNumber outside;
    outside.Set(false, kDefaultWidth);
    widths.SetDefault(outside);
    names.Assign(kFieldCount, std::string());
    alignments.Assign(kFieldCount, kAlignLeft);
    // Field 0 at every position means that nothing is placed yet: NthShownField finds no shown
    // column until DefineColumns or SetColumn fills the order.
    order.Assign(kFieldCount, 0);
}

void ColumnTable::DefineColumns()
{
    for (int position = 1; position <= kFieldCount; ++position) {
        const ColumnDefinition& c = kColumns[position - 1];
        SetColumn(position, c.fieldId, c.shown, c.width, c.name, c.alignment);
    }
    showCodes = 0;
}

void ColumnTable::SetColumn(int position, int fieldId, bool shown, int width,
                            const std::string& name, int alignment)
{
    // Only this position is written. A field given a second position keeps its first one too and
    // would be met twice by NthShownField, so each field should be placed once.
    order[position] = fieldId;
    widths[fieldId].Set(shown, width);
    names[fieldId] = name;
    alignments[fieldId] = alignment;
}

void ColumnTable::ClearSort()
{
    sortField = 0;
    sortAscending = 0;
}

FlagNumber& ColumnTable::FieldEntry(int fieldId)
{
    return widths[fieldId];
}

const FlagNumber& ColumnTable::FieldEntry(int fieldId) const
{
    return widths[fieldId];
}

int ColumnTable::FieldAt(int position) const
{
    return order[position];
}

int ColumnTable::NthShownField(int n) const
{
    int seen = 0;
    for (int position = 1; position <= kFieldCount; ++position) {
        const int field = FieldAt(position);
        // The count rises only for shown fields, because the flag is tested first. After
        // DefineColumns, positions 1 and 2 are hidden, so n = 1 gives field 2 from position 3 and
        // n = 2 gives field 5 from position 8.
        if (FieldEntry(field).flag != 0 && ++seen == n) {
            return field;
        }
    }
    return 0;
}

int ColumnTable::CountShown() const
{
    int shown = 0;
    // Counts by field id, whatever the order: 9 after DefineColumns, but 29 for a new table,
    // although that has no positions filled.
    for (int field = 1; field <= kFieldCount; ++field) {
        shown += FieldEntry(field).flag != 0 ? 1 : 0;
    }
    return shown;
}

void ColumnTable::FixZeroWidths()
{
    for (FlagNumber& entry : widths) {
        // Only a width of exactly 0 is replaced; the shown flag stays, and hidden fields are
        // treated too.
        if (entry.number == 0) {
            entry.number = kDefaultWidth;
        }
    }
}

std::string ColumnTable::WidthKey(int fieldId)
{
    return "KLViewSetei" + Int{fieldId}.ToStringWidth(2, false);
}

void ColumnTable::Exchange(PropertyList& list, bool read)
{
    const int d = read ? 0 : 1;
    for (int field = 1; field <= kFieldCount; ++field) {
        FlagNumber& entry = widths[field];
        // The locals start with the current values, so a key absent from the list puts the same
        // values back into the entry.
        bool shown = entry.flag != 0;
        int width = entry.number;
        list.IoFlagNumber(d, WidthKey(field), shown, width);
        entry.Set(shown, width);
    }
    list.IoBool(d, "KLViewPCode", showCodes);
    list.IoBool(d, "KLViewPGeng", eraDates);
    list.IoInt(d, "KLViewSortT", sortField);
    list.IoBool(d, "KLViewSortA", sortAscending);
}

std::string ColumnTable::ToText() const
{
    PropertyList list;
    ColumnTable written = *this;  // writing leaves the table as it is; the copy keeps it const
    written.Exchange(list, false);
    return list.ToTaggedText();
}

void ColumnTable::FromText(const std::string& text)
{
    PropertyList list;
    list.FromTaggedText(text);
    // Names, alignments and order are not part of the text, so the table must already have its
    // columns defined.
    Exchange(list, true);
}
