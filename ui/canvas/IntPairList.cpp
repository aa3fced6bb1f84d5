/*
 * Fetches the appended pair back from the list, so that callers can fill in the stored pair
 * afterwards.
 */
#include "ui/canvas/IntPairList.h"

IntPair& IntPairList::AddPair(int first, int second)
{
    Add(IntPair{first, second});
    return At(GetCount());
}

int IntPairList::IndexOf(int first) const
{
    for (int i = 1; i <= GetCount(); ++i) {
        if (Get(i).first == first) {
            return i;
        }
    }
    return 0;
}
