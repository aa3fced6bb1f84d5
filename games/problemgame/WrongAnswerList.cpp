/*
 * Keeps the list in a text file, one entry per line in list order, and moves a repeated entry to
 * the front.
 */
#include "games/problemgame/WrongAnswerList.h"

#include "foundation/files/kinds/LineFile.h"
#include "foundation/files/kinds/TextFileUtil.h"

bool WrongAnswerList::Load(const std::string& path)
{
    Clear();
    StringArray lines;
    const bool read = TextFileUtil::ReadExistingLines(path, lines);
    for (const std::string& line : lines) {
        WrongAnswer entry;
        entry.FromText(line);
        Add(entry);
    }
    return read;
}

bool WrongAnswerList::Save(const std::string& path, int* error) const
{
    LineFile file(path);
    for (const WrongAnswer& entry : *this) {
        file.Lines().Add(entry.ToText());
    }
    return file.Save(error);
}

int WrongAnswerList::Find(int recordCode, int moves) const
{
    const WrongAnswer wanted{recordCode, moves};
    for (int i = 1; i <= GetCount(); ++i) {
        if ((*this)[i] == wanted) {
            return i;
        }
    }
    return 0;
}

void WrongAnswerList::AddRecent(int recordCode, int moves, int limit)
{
    // Removing comes before inserting, since afterwards the search would find the new front entry
    // instead of the old one.
    RemoveAt(Find(recordCode, moves));
    InsertAt(1, WrongAnswer{recordCode, moves});
    while (GetCount() > limit && GetCount() > 0) {
        // With limit 2 and three entries, position 3 goes; a limit below 0 empties the list from
        // its end.
        RemoveAt(limit + 1 > 0 ? limit + 1 : GetCount());
    }
}
