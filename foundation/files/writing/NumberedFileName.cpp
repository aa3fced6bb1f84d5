/*
 * Makes and reads back names that carry a running number at the pattern's "*". Build puts a name
 * together, cutting the text before the number when the folder's limit demands it. NumberIn reads
 * the number right after that text where it stands whole, else through ShortenedNumberIn, which
 * accepts a number only if Build gives the same name for it. NextName builds on HighestNumber,
 * which runs NumberIn over the folder's files.
 */
#include "foundation/files/writing/NumberedFileName.h"

#include <algorithm>

#include "foundation/files/FileSystem.h"
#include "foundation/files/writing/NameLimit.h"
#include "foundation/text/StrUtil.h"
#include "foundation/text/StringArray.h"
#include "platform/text/TextCodec.h"

namespace {

// The most digits of a number an int holds whole.
constexpr size_t kNumberDigits = 9;

size_t FolderLimit(const std::string& folder)
{
    return NameLimit::OfFolder(TextCodec::ToNativePath(folder));
}

}  // namespace

int NumberedFileName::NumberIn(const std::string& name) const
{
    // Positions count from 1, with 0 for none: in "ab*.ki5" star is 3, so star - 1 is the length
    // of the text before "*", and star as an index from 0 begins ".ki5".
    int star = StrUtil::FindNth(pattern, '*', 1);
    if (star == 0) {
        return 0;
    }
    if (name.compare(0, static_cast<size_t>(star - 1), pattern, 0, star - 1) != 0) {
        return ShortenedNumberIn(name);
    }
    return StrUtil::IntFrom(name, star);
}

// The number stands right before the text after "*"; the longest run of digits there is tried
// first, since the shortened text before it may end in digits of its own.
int NumberedFileName::ShortenedNumberIn(const std::string& name) const
{
    const std::string after =
        pattern.substr(static_cast<size_t>(StrUtil::FindNth(pattern, '*', 1)));
    if (name.size() < after.size() ||
        name.compare(name.size() - after.size(), after.size(), after) != 0) {
        return 0;
    }
    const size_t end = name.size() - after.size();
    size_t start = end;
    while (start > 0 && name[start - 1] >= '0' && name[start - 1] <= '9') {
        --start;
    }
    // With "712" before the ending, 712, 12 and 2 are tried in turn until Build gives this very
    // name.
    for (size_t from = start; from < end; ++from) {
        if (end - from > kNumberDigits) {
            continue;
        }
        const int n = StrUtil::IntFrom(name.substr(from, end - from), 1);
        if (Build(n) == folder + name) {
            return n;
        }
    }
    return 0;
}

bool NumberedFileName::MayBeShortened() const
{
    const int star = StrUtil::FindNth(pattern, '*', 1);
    if (star == 0) {
        return false;
    }
    // Ten nines, or more for a greater width: the largest 32-bit int, 2147483647, has ten digits.
    const std::string widest(std::max(static_cast<size_t>(width), kNumberDigits + 1), '9');
    std::string name = pattern;
    name.replace(static_cast<size_t>(star - 1), 1, widest);
    return NameLimit::NativeBytes(name) > FolderLimit(folder);
}

int NumberedFileName::HighestNumber() const
{
    StringArray names;
    const int star = StrUtil::FindNth(pattern, '*', 1);
    // Shortened names begin otherwise than the pattern: all that end alike are looked at.
    FileSystem::ListFiles(
        folder, MayBeShortened() ? pattern.substr(static_cast<size_t>(star - 1)) : pattern, names);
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
    const std::string rest = number + pattern.substr(star);
    return folder + NameLimit::CutToFit(pattern.substr(0, star - 1), rest, FolderLimit(folder)) +
           rest;
}

std::string NumberedFileName::NextName() const
{
    // Gaps are not filled: numbers 1 and 5 give 6, and a folder without any gives 1.
    return Build(HighestNumber() + 1);
}
