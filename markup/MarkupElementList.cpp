/*
 * Turns markup lines into a flat list of elements and searches it. Parse has a tokenizer mark tags
 * and text runs, then cuts the text from an element's first token up to its ending token; nested
 * content stays unparsed in inner until it is passed to ParseText. The searches return 1-based
 * positions, or 0 for no match.
 */
#include "markup/MarkupElementList.h"

#include "markup/MarkupCodes.h"
#include "markup/MarkupTokenizer.h"

void MarkupElementList::Parse(const StringArray& lines)
{
    Clear();
    MarkupTokenizer tokenizer(lines);
    tokenizer.ScanTags();
    tokenizer.AddTextTokens();
    const OneBasedList<MarkupToken>& tokens = tokenizer.tokens;
    int i = 1;
    while (i <= tokens.GetCount()) {
        const MarkupToken& begin = tokens[i];
        int end = tokenizer.FindEnd(begin.code, begin.opening, i + 1);
        Point last = tokenizer.LastPosition();
        if (end > 0) {
            last = tokens[end].start;
            last.x -= 1;  // the character before the ending token
        }
        MarkupElement element;
        element.Parse(tokenizer.RangeText(begin.start, last));
        Add(element);
        if (end == 0) {
            break;
        }
        // The ending token also starts the next element, so a closing tag becomes an element of
        // its own with code 0.
        i = end;
    }
}

void MarkupElementList::ParseText(const std::string& text)
{
    StringArray lines;
    lines.Add(text);
    Parse(lines);
}

int MarkupElementList::IndexOfCode(int code) const
{
    for (int i = 1; i <= GetCount(); ++i) {
        if (Get(i).code == code) {
            return i;
        }
    }
    return 0;
}

int MarkupElementList::IndexOfName(const std::string& name) const
{
    for (int i = 1; i <= GetCount(); ++i) {
        const MarkupAttrList& attributes = Get(i).attributes;
        // Without the Has test, an empty name could match an element that has no name.
        if (attributes.Has(MarkupAttrCode::kName) &&
            attributes.Text(MarkupAttrCode::kName) == name) {
            return i;
        }
    }
    return 0;
}

int MarkupElementList::HitTest(int x, int y, bool anyElement) const
{
    for (int i = 1; i <= GetCount(); ++i) {
        const MarkupElement& element = Get(i);
        if (!element.HasRect() || !(anyElement || MarkupTagCode::IsLink(element.code))) {
            continue;
        }
        if (element.rect.Contains(x, y)) {
            return i;
        }
    }
    return 0;
}
