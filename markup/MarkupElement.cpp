#include "markup/MarkupElement.h"

#include "markup/MarkupCodes.h"
#include "markup/MarkupText.h"

void MarkupElement::Parse(const std::string& text)
{
    attributes.Clear();
    inner.clear();
    if (text.empty() || text[0] != '<') {
        code = MarkupTagCode::kText;
        MarkupAttr value;
        value.code = MarkupAttrCode::kValue;
        value.value = text;
        attributes.Add(value);
        return;
    }
    size_t close = MarkupText::FindOutsideQuotes(text, '>', 0);
    size_t insideEnd = close == std::string::npos ? text.size() : close;
    std::string inside = text.substr(1, insideEnd > 1 ? insideEnd - 1 : 0);
    MarkupText::TrimLeadingBlanks(inside);
    std::string name = MarkupText::CutAtBlank(inside);
    code = MarkupTagCode::FromName(name);  // "/name" of a closing tag gives 0
    MarkupText::TrimLeadingBlanks(inside);
    attributes.Parse(inside);
    if (close != std::string::npos) {
        inner = text.substr(close + 1);
    }
}

bool MarkupElement::HasRect() const
{
    return rect.left != 0 || rect.top != 0 || rect.right != 0 || rect.bottom != 0;
}
