/*
 * Picks a value by its number, finds the number of a value, and passes message pump and key state
 * requests on to System. The fixed-argument functions wrap their arguments in a list for the
 * shared Select and IndexOf, so numbering from 1 and the result 0 for no match are settled in one
 * place.
 */
#include "foundation/Util.h"

#include <initializer_list>

#include "platform/system/System.h"

namespace {

int Select(int n, std::initializer_list<int> values)
{
    // Must come before the pointer step below, which would otherwise leave the list; with three
    // values, n = 3 reads offset 2.
    if (n < 1 || n > static_cast<int>(values.size())) {
        return 0;
    }
    return *(values.begin() + (n - 1));
}

int IndexOf(int x, std::initializer_list<int> values)
{
    int position = 1;
    for (int v : values) {
        if (v == x) {
            return position;
        }
        ++position;
    }
    return 0;
}

}  // namespace

int Util::SelectOf2(int n, int a, int b)
{
    return Select(n, {a, b});
}

int Util::SelectOf3(int n, int a, int b, int c)
{
    return Select(n, {a, b, c});
}

int Util::SelectOf5(int n, int a, int b, int c, int d, int e)
{
    return Select(n, {a, b, c, d, e});
}

int Util::SelectOf9(int n, int a, int b, int c, int d, int e, int f, int g, int h, int i)
{
    return Select(n, {a, b, c, d, e, f, g, h, i});
}

int Util::IndexOf5(int x, int a, int b, int c, int d, int e)
{
    return IndexOf(x, {a, b, c, d, e});
}

int Util::IndexOf6(int x, int a, int b, int c, int d, int e, int f)
{
    return IndexOf(x, {a, b, c, d, e, f});
}

int Util::IndexOf9(int x, int a, int b, int c, int d, int e, int f, int g, int h, int i)
{
    return IndexOf(x, {a, b, c, d, e, f, g, h, i});
}

int Util::IndexOfMax5(int a, int b, int c, int d, int e, bool laterWins)
{
    const int values[5] = {a, b, c, d, e};
    int best = 0;
    for (int i = 1; i < 5; ++i) {
        // For 3, 7, 7, 1, 2 the strict comparison stays at the first 7 and the result is 2;
        // laterWins moves on to the second 7 and gives 3.
        if (values[i] > values[best] || (laterWins && values[i] == values[best])) {
            best = i;
        }
    }
    return best + 1;
}

void Util::Swap(int& a, int& b)
{
    int t = a;
    a = b;
    b = t;
}

void Util::OrderPair(int& a, int& b)
{
    if (a > b) {
        Swap(a, b);
    }
}

// The difference is widened to 64 bits so that a large one stays positive beside the signed limit.
// Zero or negative milliseconds return at once.
void Util::BusyWait(int milliseconds)
{
    uint32_t start = System::TickCount();
    // Unsigned difference: stays right when the tick count wraps.
    while (static_cast<int64_t>(System::TickCount() - start) < milliseconds) {
    }
}

void Util::PumpMessages()
{
    System::PumpMessages();
}

bool Util::IsShiftDown()
{
    return System::IsShiftDown();
}

bool Util::IsCtrlDown()
{
    return System::IsCtrlDown();
}
