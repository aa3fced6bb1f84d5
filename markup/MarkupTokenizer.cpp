#include "markup/MarkupTokenizer.h"

#include "markup/MarkupCodes.h"

namespace {

Point At(int x, int y)
{
    Point p;
    p.Set(x, y);
    return p;
}

}  // namespace

Point MarkupTokenizer::FindChar(char ch, Point from) const
{
    return lines.FindCharFrom(ch, from.y, from.x);
}

Point MarkupTokenizer::Next(Point p) const
{
    return lines.NextPosition(p);
}

void MarkupTokenizer::ScanTags()
{
    tokens.Clear();
    // Column 0 lies just before the text, so one step further gives the first byte.
    Point from = Next(At(0, 1));
    while (from.y > 0) {
        Point open = FindChar(openChar, from);
        Point afterOpen = open.y > 0 ? Next(open) : At(0, 0);
        Point close = afterOpen.y > 0 ? FindChar(closeChar, afterOpen) : At(0, 0);
        if (close.y == 0) {
            return;  // what follows stays plain text
        }
        MarkupToken token;
        token.start = open;
        token.end = close;
        token.ParseName(RangeText(open, close));
        tokens.Add(token);
        from = Next(close);
    }
}

void MarkupTokenizer::AddTextTokens()
{
    OneBasedList<MarkupToken> merged;
    auto addText = [&merged](Point at) {
        MarkupToken text;
        text.code = MarkupTagCode::kText;
        text.start = at;
        text.end = at;
        merged.Add(text);
    };
    Point after = Next(At(0, 1));
    for (const MarkupToken& tag : tokens) {
        // In ab<c>d the tag starts at column 3 while after is column 1, so a text token goes in at
        // 1; after then becomes 6, where the last text token starts.
        if (after.y > 0 && after != tag.start) {
            addText(after);
        }
        merged.Add(tag);
        after = Next(tag.end);
    }
    if (after.y > 0) {
        addText(after);
    }
    tokens = merged;
}

int MarkupTokenizer::FindEnd(int code, bool opening, int from) const
{
    for (int i = from < 1 ? 1 : from; i <= tokens.GetCount(); ++i) {
        const MarkupToken& u = tokens[i];
        if (u.code == MarkupTagCode::kUnknown) {
            continue;  // an unrecognised tag never ends anything
        }
        // Nested elements of the same code are not counted: the first matching closing tag ends
        // the element. When HoldsText is true for the code, or the element began with a closing
        // tag, the first recognised token ends it.
        bool closesIt = u.code == code && opening && !u.opening;
        bool headOrPage = u.code == MarkupTagCode::kHead || u.code == MarkupTagCode::kPage;
        if (closesIt || headOrPage || MarkupTagCode::HoldsText(code) || !opening) {
            return i;
        }
    }
    return 0;
}

std::string MarkupTokenizer::RangeText(Point start, Point end) const
{
    return lines.GetRangeText(start.x, start.y, end.x, end.y);
}

Point MarkupTokenizer::LastPosition() const
{
    int count = lines.GetCount();
    // An empty last line gives column 0, which RangeText accepts as an end.
    return At(static_cast<int>(lines[count].size()), count);
}
