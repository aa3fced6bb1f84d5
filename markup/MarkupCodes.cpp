/*
 * Translates tag and attribute names of the markup into the integer codes that the rest of the
 * markup code compares. Both FromName methods share one linear search over a constant table,
 * ignoring the case of the name. HoldsText works on the codes afterwards and sorts them into two
 * groups.
 */
#include "markup/MarkupCodes.h"

#include <string_view>

#include "foundation/text/MarkupText.h"
#include "foundation/text/StrUtil.h"

namespace {

struct NamedCode {
    std::string_view name;
    int code;
};

constexpr NamedCode kTags[] = {
    {"head", MarkupTagCode::kHead},     {"page", MarkupTagCode::kPage},
    {"window", MarkupTagCode::kWindow}, {"title", MarkupTagCode::kTitle},
    {"autobr", MarkupTagCode::kAutoBr}, {"fontbase", MarkupTagCode::kFontBase},
    {"img", MarkupTagCode::kImg},       {"a", MarkupTagCode::kLink},
    {"insert", MarkupTagCode::kInsert}, {"labe", MarkupTagCode::kLabel},
    {"br", MarkupTagCode::kBr},         {"jump", MarkupTagCode::kJump},
    {"point", MarkupTagCode::kPoint},   {"font", MarkupTagCode::kFont},
    {"b", MarkupTagCode::kBold},
};

// "color" and "bgcolor" share one code, so a lookup by code cannot tell them apart and, when an
// element has both, finds the one written first.
constexpr NamedCode kAttrs[] = {
    {"name", MarkupAttrCode::kName},     {"value", MarkupAttrCode::kValue},
    {"fname", MarkupAttrCode::kFname},   {"jname", MarkupAttrCode::kJname},
    {"left", MarkupAttrCode::kLeft},     {"tops", MarkupAttrCode::kTops},
    {"size", MarkupAttrCode::kSize},     {"color", MarkupAttrCode::kColor},
    {"bgcolor", MarkupAttrCode::kColor}, {"bghalf", MarkupAttrCode::kBgHalf},
    {"bold", MarkupAttrCode::kBold},     {"lineheight", MarkupAttrCode::kLineHeight},
    {"src", MarkupAttrCode::kSrc},       {"href", MarkupAttrCode::kHref},
    {"height", MarkupAttrCode::kHeight}, {"width", MarkupAttrCode::kWidth},
    {"yohaku", MarkupAttrCode::kYohaku}, {MarkupText::kAttribute, MarkupAttrCode::kText},
};

template <size_t N>
int Lookup(const NamedCode (&table)[N], const std::string& name)
{
    // Only the searched name is lowered, so a table entry has to be in lower case to be found.
    std::string lower = name;
    StrUtil::MakeLower(lower);
    for (const NamedCode& entry : table) {
        if (entry.name == lower) {
            return entry.code;
        }
    }
    // No entry matched; attribute and tag names share this 0 as the result for an unknown name.
    return 0;
}

}  // namespace

int MarkupTagCode::FromName(const std::string& name)
{
    return Lookup(kTags, name);
}

// Unknown tags are in the true group, as is kText, which has no name in kTags. Head, page, title,
// link, font and bold fall to the default, and so would a newly added code until it is listed
// here.
bool MarkupTagCode::HoldsText(int code)
{
    switch (code) {
        case kUnknown:
        case kWindow:
        case kAutoBr:
        case kFontBase:
        case kImg:
        case kInsert:
        case kText:
        case kLabel:
        case kBr:
        case kJump:
        case kPoint:
            return true;
        default:
            return false;
    }
}

int MarkupAttrCode::FromName(const std::string& name)
{
    return Lookup(kAttrs, name);
}
