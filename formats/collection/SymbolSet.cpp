/*
 * Holds sets of board marks as a table and moves it to and from a text file. Load and Save share a
 * fixed layout: the colour first, the rows from kFirstRowLine on.
 */
#include "formats/collection/SymbolSet.h"

#include "foundation/files/kinds/TextFileUtil.h"
#include "foundation/text/StrUtil.h"
#include "foundation/text/StringArray.h"
#include "foundation/text/Tokenizer.h"

namespace {

constexpr int kFirstRowLine = 6;

StringArray ParseRow(const std::string& line)
{
    Tokenizer tokens(line);
    StringArray row;
    const int cells = tokens.Count();
    for (int i = 1; i <= cells; ++i) {
        row.Add(tokens.GetToken(i));
    }
    return row;
}

}  // namespace

void SymbolSet::Load()
{
    rows.Clear();
    StringArray lines;
    TextFileUtil::ReadLines(fileName, lines);
    color = StrUtil::ToInt(lines[1]);
    for (int i = kFirstRowLine; i <= lines.GetCount(); ++i) {
        rows.Add(ParseRow(lines[i]));
    }
}

bool SymbolSet::Save(int* error) const
{
    StringArray lines;
    lines.Add(StrUtil::FromInt(color));
    for (int i = 2; i < kFirstRowLine; ++i) {
        lines.Add("");
    }
    for (const StringArray& row : rows) {
        Tokenizer tokens;
        for (const std::string& cell : row) {
            tokens.Append(cell);
        }
        lines.Add(tokens.GetBuffer());
    }
    return TextFileUtil::WriteLines(fileName, lines, error);
}

void SymbolSet::SetDefaults()
{
    static const char* const kSets[3][7] = {
        {"Ａ", "Ｂ", "Ｃ", "Ｄ", "Ｅ", "Ｆ", "Ｇ"},
        {"ア", "イ", "ウ", "エ", "オ", "カ", "キ"},
        {"○", "●", "△", "▲", "□", "■", "×"},
    };
    rows.Resize(7, 4);
    for (int row = 1; row <= 7; ++row) {
        for (int set = 1; set <= 3; ++set) {
            // The literal holds each set as a row, the table as a column, so the indices swap: row
            // 2 of set 3 takes kSets[2][1], "●".
            rows.Cell(row, set) = kSets[set - 1][row - 1];
        }
    }
    color = 60 + 110 * 256 + 110 * 65536;
}
