#include "markup/MarkupElement.h"

#include "foundation/text/StrUtil.h"
#include "markup/MarkupCodes.h"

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
    // close: the 1-based position of the tag's '>', or one past the end when it has none.
    int close = StrUtil::FindCharOutsideQuotes(text, '>', 1);
    if (close == 0) {
        close = static_cast<int>(text.size()) + 1;
    }
    std::string inside = text.substr(1, close - 2);
    StrUtil::TrimLeftChar(inside, ' ');
    std::string name = StrUtil::CutToken(inside, ' ');
    code = MarkupTagCode::FromName(name);  // "/name" of a closing tag gives 0
    StrUtil::TrimLeftChar(inside, ' ');
    attributes.Parse(inside);
    inner = StrUtil::MidFrom(text, close + 1);
}

bool MarkupElement::HasRect() const
{
    return rect.left != 0 || rect.top != 0 || rect.right != 0 || rect.bottom != 0;
}
