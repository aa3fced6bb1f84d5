/*
 * Keeps the visited pages and a current position; calling DropForward before Push discards the
 * forward branch, so position 2 of 5 becomes 3 of 3.
 */
#include "markup/MarkupHistory.h"

void MarkupHistory::DropForward()
{
    int keep = position < 0 ? 0 : position;
    while (entries.GetCount() > keep) {
        entries.RemoveAt(entries.GetCount());
    }
}

MarkupPage& MarkupHistory::Push(const MarkupPage& page)
{
    entries.Add(page);
    position = entries.GetCount();
    return entries[position];
}

const MarkupPage& MarkupHistory::Current() const
{
    return entries[position];
}

void MarkupHistory::Clear()
{
    entries.Clear();
    position = 0;
}
