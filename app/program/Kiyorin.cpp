#include <cstdio>

// The main window is not built yet: the program says so rather than pretending.
int main()
{
    std::fputs("Kiyorin: the program has no window yet; only its libraries and tests are built.\n",
               stderr);
    return 1;
}
