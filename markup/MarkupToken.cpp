#include "markup/MarkupToken.h"

#include "markup/MarkupCodes.h"

void MarkupToken::ParseName(const std::string& text)
{
    opening = !(text.size() >= 2 && text[1] == '/');
    size_t first = opening ? 1 : 2;  // 0-based start of the name
    size_t blank = text.find(' ', 1);
    size_t stop;  // 0-based position one past the name
    if (blank != std::string::npos) {
        stop = blank;
    } else {
        stop = text.empty() ? 0 : text.size() - 1;
    }
    std::string name = stop > first ? text.substr(first, stop - first) : std::string();
    code = MarkupTagCode::FromName(name);
}
