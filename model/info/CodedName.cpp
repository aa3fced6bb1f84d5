#include "model/info/CodedName.h"

#include "foundation/text/StrUtil.h"

std::string CodedName::Compose(const std::string& code, const std::string& name)
{
    if (StrUtil::IsBlank(code)) {
        return name;
    }
    return "&" + code + "&" + name;
}

int CodedName::NameStart(const std::string& text)
{
    if (text.empty() || text[0] != '&') {
        return 1;
    }
    // "&" is never the trail byte of a double-byte character, but a character search keeps to
    // the rule that texts are searched character by character.
    const int second = StrUtil::FindCharFrom(text, '&', 2);
    return second > 0 ? second + 1 : 1;
}

std::string CodedName::CodePart(const std::string& text)
{
    const int start = NameStart(text);
    return start > 1 ? text.substr(1, start - 3) : std::string();
}

std::string CodedName::NamePart(const std::string& text)
{
    return text.substr(NameStart(text) - 1);
}
