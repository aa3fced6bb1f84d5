/*
 * Builds and reads separator-terminated lists. Writing goes to the object's own buffer, while
 * reading works on whatever Text returns, so Bind switches the source. Sequential reading moves
 * one shared cursor; access by token number scans from the start on every call and leaves the
 * cursor alone.
 */
#include "foundation/text/Tokenizer.h"

#include "foundation/containers/IntArray.h"
#include "foundation/text/StrUtil.h"
#include "foundation/text/StringArray.h"

void Tokenizer::Bind(std::string_view text)
{
    external_ = text;
    bound_ = true;
    cursor_ = 0;
}

void Tokenizer::Append(std::string_view text)
{
    buffer_.append(text);
    buffer_ += separator_;
}

void Tokenizer::AppendInt(int value)
{
    Append(std::to_string(value));
}

void Tokenizer::AppendInts(const IntArray& values)
{
    for (int v : values) {
        AppendInt(v);
    }
}

void Tokenizer::AppendStrings(const StringArray& texts)
{
    for (const std::string& t : texts) {
        Append(t);
    }
}

// FindCharFrom counts from 1, so from goes in one higher and the result comes back one lower; a
// miss of 0 becomes -1.
int Tokenizer::FindSeparator(int from) const
{
    int at = StrUtil::FindCharFrom(Text(), separator_, from + 1);
    return at - 1;
}

std::string Tokenizer::Next()
{
    std::string_view text = Text();
    int length = static_cast<int>(text.size());
    if (cursor_ >= length) {
        cursor_ = length + 1;
        return std::string();
    }
    int at = FindSeparator(cursor_);
    int end = at < 0 ? length : at;
    std::string token(text.substr(cursor_, end - cursor_));
    cursor_ = at < 0 ? length + 1 : at + 1;
    return token;
}

std::string Tokenizer::Rest()
{
    std::string_view text = Text();
    int length = static_cast<int>(text.size());
    std::string rest = cursor_ < length ? std::string(text.substr(cursor_)) : std::string();
    cursor_ = length + 1;
    return rest;
}

int Tokenizer::Count() const
{
    int count = 0;
    // The search resumes one past each hit, or it would find the same separator for ever. "a,b"
    // counts 1, "a,b," counts 2.
    for (int at = FindSeparator(0); at >= 0; at = FindSeparator(at + 1)) {
        ++count;
    }
    return count;
}

FieldSpan Tokenizer::TokenSpan(int n) const
{
    if (n <= 0) {
        return FieldSpan{1, -1};
    }
    int length = static_cast<int>(Text().size());
    int start = 0;
    for (int i = 1; i <= n; ++i) {
        int at = FindSeparator(start);
        // In "a,b" no separator follows b, so the second search fails and token 2 runs to the end
        // as (3, 1). Token 5 stops here too and gives the same span.
        if (at < 0) {
            return FieldSpan{start + 1, length - start};
        }
        if (i == n) {
            return FieldSpan{start + 1, at - start};
        }
        start = at + 1;
    }
    return FieldSpan{start + 1, 0};
}

std::string Tokenizer::GetToken(int n) const
{
    return StrUtil::MidSpan(Text(), TokenSpan(n));
}

int Tokenizer::GetTokenInt(int n) const
{
    FieldSpan span = TokenSpan(n);
    return StrUtil::ParseIntField(Text(), span.position, span.length);
}
