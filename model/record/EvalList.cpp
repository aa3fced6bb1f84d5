/*
 * Supplies the rows offered as set types, position evaluations and move evaluations for a record's
 * data kind. EvalLists::FillForType drives the three lists; the fill methods pick a constant table
 * and FillFrom copies it row by row, replacing what the list held. Lookups go by position counted
 * from 1 or by code, and a miss gives the list's default item instead of failing. The same code
 * can mean different things in different tables, so a code can be read only together with its data
 * kind.
 */
#include "model/record/EvalList.h"

#include <cstdint>
#include <cstdio>
#include <utility>

namespace {

// Placeholder rows such as code 0 leave label empty and put their text in alternative;
// EvalItem::Text joins the two.
struct Row {
    int code;
    uint32_t colour;  // 0x00BBGGRR
    const char* label;
    const char* alternative;
};

// Puts red in the lowest byte: Rgb(240, 240, 0) gives 0x0000F0F0 and Rgb(0, 0, 255) gives
// 0x00FF0000. Each part must be 0 to 255, since a larger one would spill into its neighbour.
constexpr uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b)
{
    return r | (g << 8) | (b << 16);
}

// The labels stand exactly as the records and the screens show them, blanks and half-width
// katakana included.
constexpr Row kSetTypes[] = {
    {0, Rgb(0, 0, 0), "", "(Null)"},
    {1, Rgb(0, 0, 0), "基本形", ""},
    {2, Rgb(0, 0, 0), "定　型", ""},
};

constexpr Row kPositionKinds0And2[] = {
    {0, Rgb(0, 0, 0), "", "(Null)"},         {10, Rgb(0, 0, 0), "黒最悪", ""},
    {30, Rgb(0, 0, 0), "黒不利", ""},        {40, Rgb(0, 0, 0), "黒やや不利", ""},
    {50, Rgb(0, 0, 0), "相場", ""},          {60, Rgb(0, 0, 0), "白やや不利", ""},
    {70, Rgb(0, 0, 0), "白不利", ""},        {90, Rgb(0, 0, 0), "白最悪", ""},
    {200, Rgb(0, 0, 0), " ", "(ﾌﾞﾗﾝｸ)"},     {210, Rgb(0, 0, 0), "状況次第", ""},
    {220, Rgb(0, 0, 0), "シチョウ次第", ""}, {230, Rgb(0, 0, 0), "コウ材次第  ", ""},
    {250, Rgb(0, 0, 0), "", "仮設定"},
};

constexpr Row kPosition21[] = {
    {0, Rgb(0, 0, 0), "", "なし"},
    {2101, Rgb(0, 0, 0), "黒勝勢", ""},
    {2102, Rgb(0, 0, 0), "黒有利", ""},
    {2103, Rgb(0, 0, 0), "互角", ""},
    {2104, Rgb(0, 0, 0), "白有利", ""},
    {2105, Rgb(0, 0, 0), "白勝勢", ""},
    {2111, Rgb(0, 0, 0), "シチョウ次第", ""},
    {2112, Rgb(0, 0, 0), "コウダテ次第", ""},
};

constexpr Row kPosition4And31[] = {
    {0, Rgb(0, 0, 0), "", "なし"},        {4001, Rgb(0, 0, 0), "成功", ""},
    {4002, Rgb(0, 0, 0), "やや不満", ""}, {4003, Rgb(0, 0, 0), "不満", ""},
    {4004, Rgb(0, 0, 0), "失敗", ""},     {4005, Rgb(0, 0, 0), "大失敗", ""},
};

constexpr Row kPosition5[] = {
    {0, Rgb(0, 0, 0), "", "なし"},
    {5001, Rgb(0, 0, 0), "黒勝", ""},
    {5002, Rgb(0, 0, 0), "黒有利なコウ", ""},
    {5003, Rgb(0, 0, 0), "白有利なコウ", ""},
    {5004, Rgb(0, 0, 0), "セキ", ""},
    {5005, Rgb(0, 0, 0), "白勝", ""},
};

// Codes 25 and 75 carry the same label, so only the code tells these two rows apart.
constexpr Row kPosition6[] = {
    {0, Rgb(0, 0, 0), "", "(Null)"},
    {10, Rgb(0, 0, 0), "白生", ""},
    {13, Rgb(0, 0, 0), "白生(白先手セキ)", ""},
    {15, Rgb(0, 0, 0), "白生(白後手セキ)", ""},
    {20, Rgb(0, 0, 0), "白生(両ｺｳ)", ""},
    {25, Rgb(0, 0, 0), "コウ(万年ｺｳ)", ""},
    {30, Rgb(0, 0, 0), "コウ(2手ﾖｾｺｳ-白有利", ""},
    {40, Rgb(0, 0, 0), "コウ(1手ﾖｾｺｳ・2段ｺｳ-白有利)", ""},
    {45, Rgb(0, 0, 0), "コウ(本ｺｳ-白取番)", ""},
    {50, Rgb(0, 0, 0), "不明", ""},
    {55, Rgb(0, 0, 0), "コウ(本ｺｳ-黒取番)", ""},
    {60, Rgb(0, 0, 0), "コウ(1手ﾖｾｺｳ・2段ｺｳ-黒有利)", ""},
    {70, Rgb(0, 0, 0), "コウ(2手ﾖｾｺｳ-黒有利)", ""},
    {75, Rgb(0, 0, 0), "コウ(万年ｺｳ)", ""},
    {80, Rgb(0, 0, 0), "白死(両ｺｳ・曲4目)", ""},
    {85, Rgb(0, 0, 0), "白死(セキ)", ""},
    {90, Rgb(0, 0, 0), "白死", ""},
    {250, Rgb(0, 0, 0), "", "仮設定"},
};

constexpr Row kPosition61[] = {
    {0, Rgb(0, 0, 0), "", "なし"},
    {6110, Rgb(0, 0, 0), "黒生", ""},
    {6113, Rgb(0, 0, 0), "黒生(黒先手セキ)", ""},
    {6115, Rgb(0, 0, 0), "黒生(黒後手セキ)", ""},
    {6120, Rgb(0, 0, 0), "黒生(両コウ)", ""},
    {6125, Rgb(0, 0, 0), "黒生(万年コウ)", ""},
    {6130, Rgb(0, 0, 0), "黒有利(2手以上ﾖｾｺｳ)", ""},
    {6140, Rgb(0, 0, 0), "黒有利(1手ﾖｾｺｳ･2段ｺｳ)", ""},
    {6145, Rgb(0, 0, 0), "黒コウ(本コウ黒取番)", ""},
    {6155, Rgb(0, 0, 0), "黒コウ(本コウ白取番)", ""},
    {6160, Rgb(0, 0, 0), "黒不利(1手ﾖｾｺｳ･2段ｺｳ)", ""},
    {6170, Rgb(0, 0, 0), "黒不利(2手以上ﾖｾｺｳ)", ""},
    {6180, Rgb(0, 0, 0), "黒死(両コウ)", ""},
    {6185, Rgb(0, 0, 0), "黒死(曲４目)", ""},
    {6190, Rgb(0, 0, 0), "黒死", ""},
};

// Mirrors kPosition61 with the colours exchanged and 100 added to each code but 0: 6145 there is
// 黒コウ(本コウ黒取番), 6245 here is 白コウ(本コウ白取番).
constexpr Row kPosition62[] = {
    {0, Rgb(0, 0, 0), "", "なし"},
    {6210, Rgb(0, 0, 0), "白生", ""},
    {6213, Rgb(0, 0, 0), "白生(白先手セキ)", ""},
    {6215, Rgb(0, 0, 0), "白生(白後手セキ)", ""},
    {6220, Rgb(0, 0, 0), "白生(両コウ)", ""},
    {6225, Rgb(0, 0, 0), "白生(万年コウ)", ""},
    {6230, Rgb(0, 0, 0), "白有利(2手以上ﾖｾｺｳ)", ""},
    {6240, Rgb(0, 0, 0), "白有利(1手ﾖｾｺｳ･2段ｺｳ)", ""},
    {6245, Rgb(0, 0, 0), "白コウ(本コウ白取番)", ""},
    {6255, Rgb(0, 0, 0), "白コウ(本コウ黒取番)", ""},
    {6260, Rgb(0, 0, 0), "白不利(1手ﾖｾｺｳ･2段ｺｳ)", ""},
    {6270, Rgb(0, 0, 0), "白不利(2手以上ﾖｾｺｳ)", ""},
    {6280, Rgb(0, 0, 0), "白死(両コウ)", ""},
    {6285, Rgb(0, 0, 0), "白死(曲４目)", ""},
    {6290, Rgb(0, 0, 0), "白死", ""},
};

constexpr Row kPosition63[] = {
    {0, Rgb(0, 0, 0), "", "なし"},      {6301, Rgb(0, 0, 0), "無条件生", ""},
    {6302, Rgb(0, 0, 0), "セキ", ""},   {6303, Rgb(0, 0, 0), "ヨセコウ", ""},
    {6304, Rgb(0, 0, 0), "本コウ", ""}, {6305, Rgb(0, 0, 0), "無条件死", ""},
};

constexpr Row kPosition7[] = {
    {0, Rgb(0, 0, 0), "", "(Null)"},
    {10, Rgb(0, 0, 0), "失敗", ""},
    {90, Rgb(0, 0, 0), "白死", ""},
    {250, Rgb(0, 0, 0), "", "仮設定"},
};

constexpr Row kPosition9[] = {
    {0, Rgb(0, 0, 0), "", "なし"}, {1, Rgb(0, 0, 0), "黒勝勢", ""}, {2, Rgb(0, 0, 0), "黒良し", ""},
    {3, Rgb(0, 0, 0), "互角", ""}, {4, Rgb(0, 0, 0), "白良し", ""}, {5, Rgb(0, 0, 0), "白勝勢", ""},
};

constexpr Row kMoveFiveStep[] = {
    {0, Rgb(120, 120, 120), "", "(Null)"}, {1, Rgb(0, 0, 255), "最善手", ""},
    {2, Rgb(0, 200, 200), "良い手", ""},   {3, Rgb(50, 170, 50), "", ""},
    {4, Rgb(240, 240, 0), "疑問手", ""},   {5, Rgb(255, 0, 0), "悪手", ""},
};

// The scale runs the other way from the five-step one: here 10 is 悪手 and 90 is 最善手(この一手), there 5
// is 悪手 and 1 is 最善手.
constexpr Row kMoveTenStep[] = {
    {0, Rgb(0, 0, 0), "", "(Null)"},
    {10, Rgb(255, 0, 0), "悪手", ""},
    {40, Rgb(255, 255, 0), "疑問手", ""},
    {70, Rgb(0, 0, 255), "場合の手", ""},
    {80, Rgb(0, 0, 255), "普通", ""},
    {90, Rgb(0, 0, 255), "最善手(この一手)", ""},
    {210, Rgb(255, 255, 255), "状況次第", ""},
    {220, Rgb(255, 255, 255), "シチョウ次第", ""},
    {230, Rgb(255, 255, 255), "コウ材次第", ""},
    {250, Rgb(255, 0, 255), "", "仮設定"},
};

// N is deduced from the table, so a new row needs no count changed elsewhere. Init comes first, or
// a second fill would append to the rows of the previous kind.
template <size_t N>
void FillFrom(EvalList& list, const Row (&rows)[N])
{
    list.Init();
    for (const Row& row : rows) {
        list.Add(row.code, Color{row.colour}, row.label, row.alternative);
    }
}

// Kind 6 is not listed although 61, 62 and 63 are, so it takes the ten-step table.
bool UsesFiveStepMoveScale(int dataKind)
{
    switch (dataKind) {
        case 4:
        case 5:
        case 9:
        case 21:
        case 31:
        case 61:
        case 62:
        case 63:
            return true;
        default:
            return false;
    }
}

}  // namespace

void EvalItem::Set(int newCode, Color newColour, std::string newLabel, std::string newAlternative)
{
    code = newCode;
    colour = newColour;
    label = std::move(newLabel);
    alternative = std::move(newAlternative);
}

std::string EvalItem::Text() const
{
    // Holds the longest 32-bit int with its sign and terminator, 12 characters. Codes are padded
    // to three digits and longer ones stay whole: 10 gives 010:黒最悪, 2101 gives 2101:黒勝勢.
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d", code);
    return std::string(digits) + ":" + label + alternative;
}

void EvalList::Init()
{
    items_.clear();
}

// Position 0 and positions beyond Count give the default item. The reference may point into the
// list, so it must not be kept across a refill.
const EvalItem& EvalList::At(int i) const
{
    if (i < 1 || i > Count()) {
        return defaultItem_;
    }
    return items_[i - 1];
}

// Returns the position, counted from 1, of the first row with the code. The 0 for a missing code
// lies outside the range of At, which is how ItemByCode falls back to the default item.
int EvalList::IndexOfCode(int code) const
{
    for (int i = 1; i <= Count(); ++i) {
        if (items_[i - 1].code == code) {
            return i;
        }
    }
    return 0;
}

const EvalItem& EvalList::ItemByCode(int code) const
{
    return At(IndexOfCode(code));
}

void EvalList::Add(int code, Color colour, const char* label, const char* alternative)
{
    EvalItem item;
    item.Set(code, colour, label, alternative);
    items_.push_back(std::move(item));
}

void EvalList::FillSetTypes(int /*dataKind*/)
{
    FillFrom(*this, kSetTypes);
}

void EvalList::FillPositionEvaluations(int dataKind)
{
    switch (dataKind) {
        case 0:
        case 2:
            FillFrom(*this, kPositionKinds0And2);
            // 210 is the code of 状況次第 in the table just loaded, so a lookup finds it.
            defaultCode = 210;
            break;
        case 21:
            FillFrom(*this, kPosition21);
            break;
        case 4:
        case 31:
            FillFrom(*this, kPosition4And31);
            break;
        case 5:
            FillFrom(*this, kPosition5);
            break;
        case 6:
            FillFrom(*this, kPosition6);
            break;
        case 61:
            FillFrom(*this, kPosition61);
            break;
        case 62:
            FillFrom(*this, kPosition62);
            break;
        case 63:
            FillFrom(*this, kPosition63);
            break;
        case 7:
            FillFrom(*this, kPosition7);
            break;
        case 9:
            FillFrom(*this, kPosition9);
            break;
        default:
            // An unlisted kind must not keep the previous kind's rows; with the list empty, every
            // lookup yields the default item.
            Init();
            break;
    }
}

void EvalList::FillMoveEvaluations(int dataKind)
{
    if (UsesFiveStepMoveScale(dataKind)) {
        FillFrom(*this, kMoveFiveStep);
    } else {
        FillFrom(*this, kMoveTenStep);
    }
}

// The lists must be filled from the same kind to fit together. Kind 8, for example, gives the
// three set types, no position evaluations and the ten rows of the ten-step move table.
void EvalLists::FillForType(int dataKind)
{
    setTypes.FillSetTypes(dataKind);
    positionEvaluations.FillPositionEvaluations(dataKind);
    moveEvaluations.FillMoveEvaluations(dataKind);
}
