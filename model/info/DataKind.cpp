/*
 * Finds the Japanese name of a data kind in a small fixed table.
 */
#include "model/info/DataKind.h"

#include <iterator>

namespace {

struct KindName {
    int kind;
    const char* name;
};

// Some names occur twice (2 and 21, 6 and 63), so a name cannot be turned back into its number.
constexpr KindName kNames[] = {
    {0, "なし"},  {1, "布石"},      {2, "定石"},   {3, "形状"},   {4, "手筋"},
    {5, "攻合"},  {6, "死活"},      {7, "ヨセ"},   {8, "その他"}, {9, "棋譜"},
    {21, "定石"}, {31, "次の一手"}, {61, "死活B"}, {62, "死活W"}, {63, "死活"},
};

}  // namespace

std::string DataKind::Name(int kind)
{
    // The numbers have gaps, 9 is followed by 21, so the kind cannot serve as an index.
    for (const KindName& entry : kNames) {
        if (entry.kind == kind) {
            return entry.name;
        }
    }
    return {};
}
