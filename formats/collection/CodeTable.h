#pragma once

#include <string>

#include "formats/collection/CodeRow.h"
#include "foundation/containers/OneBasedList.h"

class IntArray;

// A table of codes, readings and names kept in a tab-separated ".ktb" file: the event and player
// tables of a collection, the phrase list, and the value counts behind pick lists. Rows are
// 1-based; "not found" is 0, and a row outside 1..n is the default row.
class CodeTable {
public:
    OneBasedList<CodeRow> rows;
    std::string fileName;
    bool modified = false;

    int GetCount() const { return rows.GetCount(); }
    const CodeRow& RowAt(int i) const { return rows[i]; }
    CodeRow& RowAt(int i) { return rows[i]; }

    // No rows, empty file name, not modified.
    void Clear();
    // Replaces the rows by those of the file (none when it is missing); the file name and the
    // modified flag stay. False, with no rows, when the file exists but cannot be read.
    bool Load();
    // With onlyIfModified set and the table not modified: nothing, true. Otherwise writes every
    // row as a new version of the file; false (the old file unchanged) when that fails or the
    // file name is empty, with the system's error number of the call that failed in `error`
    // when given. The modified flag is left alone.
    bool Save(bool onlyIfModified, int* error = nullptr);

    CodeRow& AppendRow();
    // Within 1..n a default row is inserted there; beyond n the table is padded with default
    // rows so that the new row stands at the position. Positions below 1 count as 1.
    CodeRow& InsertRow(int position);
    bool SwapRows(int a, int b);

    const CodeRow& RowByCode(const std::string& code) const;
    // The first row whose code equals the text; 0 for an empty text.
    int FindByCode(const std::string& code) const;
    // From the start row on, the first row whose name equals (or with partial, contains) the
    // text; an empty text matches the first row with an empty name.
    int FindByName(const std::string& text, bool partial, int start) const;
    // The same on the reading; 0 for an empty text.
    int FindByReading(const std::string& text, bool partial, int start) const;
    int FindReadingThenName(const std::string& text, bool partial, int start) const;
    // "&code&name": the row of the code, else the first row with the name part.
    int FindCodedName(const std::string& text) const;
    // The first row whose reading's first byte, as a signed 8-bit number, lies in low..high.
    int FindByInitial(int low, int high) const;
    bool IsSortedByReading() const;

    // Nothing for two empty texts; a row with the code, else one with the name, counts once
    // more; otherwise a row with both is appended with count 1.
    void AddPair(const std::string& code, const std::string& name);
    // Nothing for an empty name; a row with the name counts once more; otherwise a new row with
    // count 1 goes first (atTop) or last. Counting does not mark the table modified.
    void CountUse(const std::string& name, bool atTop);

    // Stable sorts: most used first; by name; by CodeRow::SortKey.
    void SortByUse();
    void SortByName();
    void SortByReading();

private:
    // Rebuilds the rows in the given 1-based order.
    void Reorder(const IntArray& order);
};
