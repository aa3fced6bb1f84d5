/*
 * Implements the text that keeps its string behind a pointer and holds none while empty.
 * Assignments from text drop, reuse or make the string, while reads without one fall back to a
 * shared empty string. The joining operators all go through Joined and return a plain string.
 */
#include "model/info/RareText.h"

#include <ostream>

// The string is static because str() hands out a reference to it, which must stay valid after the
// call.
const std::string& RareText::Empty()
{
    static const std::string empty;
    return empty;
}

std::unique_ptr<std::string> RareText::Make(std::string_view text)
{
    return text.empty() ? nullptr : std::make_unique<std::string>(text);
}

void RareText::Assign(std::string_view text)
{
    if (text.empty()) {
        text_.reset();
    } else if (text_) {
        text_->assign(text);
    } else {
        text_ = std::make_unique<std::string>(text);
    }
}

RareText& RareText::operator=(std::string&& text)
{
    if (text.empty()) {
        text_.reset();
    } else if (text_) {
        *text_ = std::move(text);
    } else {
        text_ = std::make_unique<std::string>(std::move(text));
    }
    return *this;
}

std::string& RareText::Edit()
{
    if (!text_) {
        text_ = std::make_unique<std::string>();
    }
    return *text_;
}

// Adding nothing must not reach Edit, which would make a string for a text that stays empty.
RareText& RareText::operator+=(std::string_view text)
{
    if (!text.empty()) {
        Edit().append(text);
    }
    return *this;
}

namespace {

std::string Joined(std::string_view a, std::string_view b)
{
    std::string joined;
    joined.reserve(a.size() + b.size());
    joined.append(a);
    joined.append(b);
    return joined;
}

}  // namespace

std::string operator+(const RareText& a, std::string_view b)
{
    return Joined(a.str(), b);
}

std::string operator+(std::string_view a, const RareText& b)
{
    return Joined(a, b.str());
}

// An exact overload is needed: a string converts equally well to a view and to a RareText, so the
// call would otherwise be ambiguous.
std::string operator+(const RareText& a, const std::string& b)
{
    return Joined(a.str(), b);
}

std::string operator+(const std::string& a, const RareText& b)
{
    return Joined(a, b.str());
}

std::string operator+(const RareText& a, const char* b)
{
    return Joined(a.str(), b);
}

std::string operator+(const char* a, const RareText& b)
{
    return Joined(a, b.str());
}

std::string operator+(const RareText& a, const RareText& b)
{
    return Joined(a.str(), b.str());
}

std::string operator+(const RareText& a, char b)
{
    return Joined(a.str(), std::string_view(&b, 1));
}

std::string operator+(char a, const RareText& b)
{
    return Joined(std::string_view(&a, 1), b.str());
}

std::ostream& operator<<(std::ostream& out, const RareText& text)
{
    return out << text.str();
}
