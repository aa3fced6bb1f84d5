#pragma once

#include <string>

// Names that carry a code of a code table are written "&code&name"; a name without a code is
// written bare. Positions are 1-based.
class CodedName {
public:
    static std::string Compose(const std::string& code, const std::string& name);
    static int NameStart(const std::string& text);
    static std::string CodePart(const std::string& text);
    static std::string NamePart(const std::string& text);
};
