#include "foundation/files/writing/NumberedFileName.h"

#include "foundation/files/FileSystem.h"
#include "foundation/text/StrUtil.h"
#include "foundation/text/StringArray.h"

int NumberedFileName::NumberIn(const std::string& name) const
{
    int star = StrUtil::FindNth(pattern, '*', 1);
    if (star == 0) {
        return 0;
    }
    return StrUtil::IntFrom(name, star);
}

int NumberedFileName::HighestNumber() const
{
    StringArray names;
    FileSystem::ListFiles(folder, pattern, names);
    int highest = 0;
    for (int i = 1; i <= names.GetCount(); ++i) {
        int number = NumberIn(names[i]);
        highest = number > highest ? number : highest;
    }
    return highest;
}

std::string NumberedFileName::Build(int n) const
{
    int star = StrUtil::FindNth(pattern, '*', 1);
    if (star == 0) {
        return std::string();
    }
    std::string number = width > 0 ? StrUtil::FromIntWidth(n, width, true) : StrUtil::FromInt(n);
    return folder + pattern.substr(0, star - 1) + number + pattern.substr(star);
}

std::string NumberedFileName::NextName() const
{
    return Build(HighestNumber() + 1);
}
