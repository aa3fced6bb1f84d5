/*
 * Gives arguments by position, with positions outside the list pulled to its nearest end.
 */
#include "helpviewer/CommandLine.h"

#include <algorithm>

#include "foundation/text/StrUtil.h"

CommandLine::CommandLine(std::vector<std::string> fields) : fields_(std::move(fields)) {}

int CommandLine::ArgCount() const
{
    return std::max(0, static_cast<int>(fields_.size()) - 1);
}

std::string CommandLine::Arg(int n) const
{
    if (fields_.empty()) {
        return std::string();
    }
    int last = static_cast<int>(fields_.size()) - 1;
    // With two arguments, Arg(5) gives the second and Arg(-1) the program name.
    std::string field = fields_[static_cast<size_t>(std::clamp(n, 0, last))];
    StrUtil::TrimRight(field);
    return field;
}

std::string CommandLine::ArgOr(int n, const std::string& fallback) const
{
    // The count is tested first because Arg would return the last argument, hiding that n is
    // absent.
    return ArgCount() < n ? fallback : Arg(n);
}
