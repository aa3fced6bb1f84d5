/*
 * Splits the text of a tag into name and value pieces, then turns the stored strings into numbers,
 * colours, sizes, margins and fonts on request. Parsing maps each name to a code and keeps the
 * value as a string, so a malformed number shows up only in the getter that reads it. The getters
 * find their attribute through IndexOf, whose 0 stands for absent and selects the caller's
 * default, or zero margins. Values with several parts go through one comma splitter that fills in
 * missing parts.
 */
#include "markup/MarkupAttrList.h"

#include <cstdlib>
#include <vector>

#include "foundation/text/StrUtil.h"
#include "markup/MarkupCodes.h"

namespace {

// The comma-separated fields of a value; a value with fewer than n fields repeats its last
// field for the missing ones (an empty value gives n empty fields).
std::vector<std::string> Fields(const std::string& value, int n)
{
    std::vector<std::string> fields;
    size_t start = 0;
    while (true) {
        size_t comma = value.find(',', start);
        fields.push_back(value.substr(start, comma == std::string::npos ? comma : comma - start));
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    // The loop above pushes at least one field, even for an empty value, so back() is valid here.
    // "5,10" with n = 4 becomes 5, 10, 10, 10.
    while (static_cast<int>(fields.size()) < n) {
        fields.push_back(fields.back());
    }
    return fields;
}

// Expects lower-case text. A position past the end or another character counts as 0, so a short
// colour such as "#ff" reads as ff, 00, 00.
int Base36Digit(const std::string& text, size_t index)
{
    if (index >= text.size()) {
        return 0;
    }
    char c = text[index];
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 10;
    }
    return 0;
}

int HexChannel(const std::string& text, size_t first)
{
    // Digits beyond f can exceed a byte, and the mask keeps the low 8 bits: "zz" is 16 * 35 + 35 =
    // 595, which becomes 83.
    return (16 * Base36Digit(text, first) + Base36Digit(text, first + 1)) & 0xFF;
}

Color ParseColour(const std::string& written)
{
    std::string value = written;
    StrUtil::MakeLower(value);
    Color colour;
    if (!value.empty() && value[0] == '#') {
        colour.Set(HexChannel(value, 1), HexChannel(value, 3), HexChannel(value, 5));
        return colour;
    }
    // A single number fills all three channels, so "128" is a mid grey; 300 wraps to 44.
    std::vector<std::string> parts = Fields(value, 3);
    colour.Set(std::atoi(parts[0].c_str()) & 0xFF, std::atoi(parts[1].c_str()) & 0xFF,
               std::atoi(parts[2].c_str()) & 0xFF);
    return colour;
}

}  // namespace

void MarkupAttr::Parse(const std::string& piece)
{
    // The position is 1-based, with 0 for no "=". In "size=12" it is 5, so the name is the first 4
    // characters and the value starts at offset 5.
    int equals = StrUtil::FindCharOutsideQuotes(piece, '=', 1);
    std::string name = equals == 0 ? piece : piece.substr(0, equals - 1);
    value = equals == 0 ? std::string() : piece.substr(equals);
    code = MarkupAttrCode::FromName(name);
    if (!value.empty() && value.front() == '"') {
        value.erase(0, 1);
        if (!value.empty() && value.back() == '"') {
            value.pop_back();
        }
    }
}

void MarkupAttrList::Parse(const std::string& text)
{
    Clear();
    std::string rest = text;
    while (!rest.empty()) {
        std::string piece = StrUtil::CutToken(rest, ' ');
        // Drops the extra blanks of a run, which would otherwise yield empty pieces.
        StrUtil::TrimLeftChar(rest, ' ');
        MarkupAttr attr;
        attr.Parse(piece);
        Add(attr);
    }
}

int MarkupAttrList::IndexOf(int code) const
{
    for (int i = 1; i <= GetCount(); ++i) {
        if (Get(i).code == code) {
            return i;
        }
    }
    return 0;
}

std::string MarkupAttrList::Text(int code) const
{
    // For an absent code this reads Get(0), so it relies on the list answering index 0 with an
    // empty element.
    return Get(IndexOf(code)).value;
}

int MarkupAttrList::Int(int code, int defaultValue) const
{
    int i = IndexOf(code);
    return i > 0 ? std::atoi(Get(i).value.c_str()) : defaultValue;
}

double MarkupAttrList::Real(int code, double defaultValue) const
{
    int i = IndexOf(code);
    return i > 0 ? std::atof(Get(i).value.c_str()) : defaultValue;
}

Color MarkupAttrList::Colour(Color defaultValue) const
{
    int i = IndexOf(MarkupAttrCode::kColor);
    return i > 0 ? ParseColour(Get(i).value) : defaultValue;
}

int MarkupAttrList::Weight(int defaultValue) const
{
    int i = IndexOf(MarkupAttrCode::kBold);
    if (i == 0) {
        return defaultValue;
    }
    int bold = std::atoi(Get(i).value.c_str());
    // Both 1 and 400 give 700, while 0 and negative values pass through unchanged.
    return bold > 0 ? 700 : bold;
}

Point MarkupAttrList::Size(Point defaultValue) const
{
    int i = IndexOf(MarkupAttrCode::kSize);
    if (i == 0) {
        return defaultValue;
    }
    std::vector<std::string> parts = Fields(Get(i).value, 2);
    Point size;
    size.Set(std::atoi(parts[0].c_str()), std::atoi(parts[1].c_str()));
    return size;
}

FontStyle MarkupAttrList::AppliedTo(FontStyle font) const
{
    font.color = Colour(font.color);
    font.weight = Weight(font.weight);
    Point size;
    size.Set(font.width, font.height);
    // Width and height are replaced together: "size=12" sets both to 12.
    size = Size(size);
    font.width = size.x;
    font.height = size.y;
    return font;
}

Rect MarkupAttrList::Margins() const
{
    Rect margins;
    margins.SetEmpty();
    int i = IndexOf(MarkupAttrCode::kYohaku);
    if (i == 0) {
        return margins;
    }
    std::vector<std::string> parts = Fields(Get(i).value, 4);
    margins.Set(std::atoi(parts[0].c_str()), std::atoi(parts[1].c_str()),
                std::atoi(parts[2].c_str()), std::atoi(parts[3].c_str()));
    return margins;
}
