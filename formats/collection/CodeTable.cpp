/*
 * Keeps code table rows in memory, loads and saves them as text lines, and searches, counts and
 * sorts them. The finders walk the rows from the top and return a 1-based row or 0; AddPair and
 * CountUse build on them to raise a count or add a row. Each sort fills one key per row and hands
 * the resulting order to Reorder. No method here sets the modified flag, so a caller that edits
 * rows must do so before a Save limited to modified tables.
 */
#include "formats/collection/CodeTable.h"

#include <vector>

#include "foundation/containers/IntArray.h"
#include "foundation/containers/IntSorter.h"
#include "foundation/files/kinds/TextFileUtil.h"
#include "foundation/text/StrUtil.h"
#include "foundation/text/StringArray.h"
#include "foundation/text/StringSorter.h"
#include "model/info/CodedName.h"

namespace {

bool Matches(const std::string& value, const std::string& text, bool partial)
{
    // FindText gives a position, with 0 for no match. Both callers deal with an empty text before
    // they come here.
    return partial ? StrUtil::FindText(value, text) > 0 : value == text;
}

int FirstReadingByte(const CodeRow& row)
{
    // Signed, so bytes from 0x80 up are negative: 0xB1 counts as -79. The bounds given to
    // FindByInitial must use the same scale.
    return row.reading.empty() ? 0 : static_cast<signed char>(row.reading[0]);
}

}  // namespace

void CodeTable::Clear()
{
    rows.Clear();
    fileName.clear();
    modified = false;
}

bool CodeTable::Load()
{
    rows.Clear();
    StringArray lines;
    const bool read = TextFileUtil::ReadExistingLines(fileName, lines);
    for (const std::string& line : lines) {
        CodeRow row;
        row.ParseTabs(line);
        rows.Add(std::move(row));
    }
    return read;
}

bool CodeTable::Save(bool onlyIfModified, int* error)
{
    if (onlyIfModified && !modified) {
        return true;
    }
    if (fileName.empty()) {
        return false;
    }
    StringArray lines;
    for (const CodeRow& row : rows) {
        // Load makes a row of each line, so a row has to stay on one line.
        lines.Add(TextFileUtil::AsOneLine(row.JoinTabs()));
    }
    return TextFileUtil::WriteLines(fileName, lines, error);
}

CodeRow& CodeTable::AppendRow()
{
    rows.Add(rows.GetDefault());
    // The reference holds only until the next row is added, which may move the rows in memory.
    return rows[rows.GetCount()];
}

CodeRow& CodeTable::InsertRow(int position)
{
    const int at = position < 1 ? 1 : position;
    // InsertRow(5) on a table of 2 rows first pads it to 4, then the new row goes in as the fifth.
    while (rows.GetCount() < at - 1) {
        rows.Add(rows.GetDefault());
    }
    rows.InsertAt(at, rows.GetDefault());
    return rows[at];
}

bool CodeTable::SwapRows(int a, int b)
{
    if (!rows.IsValidIndex(a) || !rows.IsValidIndex(b)) {
        return false;
    }
    std::swap(rows[a], rows[b]);
    return true;
}

const CodeRow& CodeTable::RowByCode(const std::string& code) const
{
    // An unknown code gives index 0, which yields the default row.
    return rows[FindByCode(code)];
}

int CodeTable::FindByCode(const std::string& code) const
{
    if (code.empty()) {
        return 0;
    }
    for (int i = 1; i <= rows.GetCount(); ++i) {
        if (rows[i].code == code) {
            return i;
        }
    }
    return 0;
}

int CodeTable::FindByName(const std::string& text, bool partial, int start) const
{
    for (int i = start < 1 ? 1 : start; i <= rows.GetCount(); ++i) {
        // An empty text is handled apart, with or without partial, because it asks for a row that
        // has no name.
        if (text.empty() ? rows[i].name.empty() : Matches(rows[i].name, text, partial)) {
            return i;
        }
    }
    return 0;
}

int CodeTable::FindByReading(const std::string& text, bool partial, int start) const
{
    if (text.empty()) {
        return 0;
    }
    for (int i = start < 1 ? 1 : start; i <= rows.GetCount(); ++i) {
        if (Matches(rows[i].reading, text, partial)) {
            return i;
        }
    }
    return 0;
}

int CodeTable::FindReadingThenName(const std::string& text, bool partial, int start) const
{
    const int found = FindByReading(text, partial, start);
    // Names are tried only when no reading from the start row on matches, so a later reading match
    // wins over an earlier name match.
    return found > 0 ? found : FindByName(text, partial, start);
}

int CodeTable::FindCodedName(const std::string& text) const
{
    if (text.empty()) {
        return 0;
    }
    const int byCode = FindByCode(CodedName::CodePart(text));
    return byCode > 0 ? byCode : FindByName(CodedName::NamePart(text), false, 1);
}

int CodeTable::FindByInitial(int low, int high) const
{
    for (int i = 1; i <= rows.GetCount(); ++i) {
        const int first = FirstReadingByte(rows[i]);
        // A row without a reading yields 0, which could lie inside low..high, so it is ruled out
        // separately.
        if (!rows[i].reading.empty() && first >= low && first <= high) {
            return i;
        }
    }
    return 0;
}

bool CodeTable::IsSortedByReading() const
{
    for (int i = 2; i <= rows.GetCount(); ++i) {
        // Only first bytes are compared: rows that share one may stand in any order and the table
        // still counts as sorted.
        if (FirstReadingByte(rows[i]) < FirstReadingByte(rows[i - 1])) {
            return false;
        }
    }
    return true;
}

void CodeTable::AddPair(const std::string& code, const std::string& name)
{
    if (code.empty() && name.empty()) {
        return;
    }
    // The code decides before the name: a pair with a known code counts on that row even if its
    // name differs, and the row keeps its own name.
    int found = FindByCode(code);
    if (found == 0) {
        found = FindByName(name, false, 1);
    }
    if (found > 0) {
        ++rows[found].count;
        return;
    }
    AppendRow().SetCodeName(code, name);
}

void CodeTable::CountUse(const std::string& name, bool atTop)
{
    if (name.empty()) {
        return;
    }
    const int found = FindByName(name, false, 1);
    if (found > 0) {
        ++rows[found].count;
        return;
    }
    CodeRow& row = atTop ? InsertRow(1) : AppendRow();
    row.SetNameCounted(name);
}

void CodeTable::SortByUse()
{
    IntSorter sorter;
    // Most used first: counts 1, 3, 3 give the order 2, 3, 1.
    sorter.ascending = false;
    sorter.Resize(rows.GetCount());
    for (int i = 1; i <= rows.GetCount(); ++i) {
        sorter.Key(i) = rows[i].count;
    }
    sorter.Sort();
    Reorder(sorter.GetOrder());
}

void CodeTable::SortByName()
{
    StringSorter sorter;
    sorter.Resize(rows.GetCount());
    for (int i = 1; i <= rows.GetCount(); ++i) {
        sorter.Key(i) = rows[i].name;
    }
    sorter.Sort();
    Reorder(sorter.GetOrder());
}

void CodeTable::SortByReading()
{
    StringSorter sorter;
    sorter.Resize(rows.GetCount());
    for (int i = 1; i <= rows.GetCount(); ++i) {
        sorter.Key(i) = rows[i].SortKey();
    }
    sorter.Sort();
    Reorder(sorter.GetOrder());
}

void CodeTable::Reorder(const IntArray& order)
{
    std::vector<CodeRow> sorted;
    sorted.reserve(rows.GetCount());
    for (int i = 1; i <= order.GetCount(); ++i) {
        // Rows are moved out, so the order must hold each row number exactly once: a repeated
        // number would take an emptied row and a missing one would lose its row. The order 3, 1, 2
        // puts old row 3 first.
        sorted.push_back(std::move(rows[order[i]]));
    }
    rows.Items() = std::move(sorted);
}
