/*
 * Splits a path by byte searches on the caller's own string, which the object only refers to and
 * which must outlive it. The part getters build on SeparatorPos and return copies, while the two
 * folder functions edit the string itself.
 */
#include "foundation/files/Path.h"

#include "foundation/text/StrUtil.h"

namespace {

int LastPos(const std::string& text, char c)
{
    // Counting from 1 leaves 0 for "not found" and makes the position the length of the text
    // through c: '/' in "ab/c" gives 3.
    size_t at = text.rfind(c);
    return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

// Removes the suffix when the text ends with it, compared in upper case.
void DropSuffixIgnoringCase(std::string& text, const char* suffix)
{
    std::string tail = StrUtil::Right(text, static_cast<int>(std::string(suffix).size()));
    StrUtil::MakeUpper(tail);
    // Only the tail is upper-cased, so the suffix must be passed in upper case.
    if (tail.size() == std::string(suffix).size() && tail == suffix) {
        text.resize(text.size() - tail.size());
    }
}

}  // namespace

// "/" and ":" are below 0x40, so no trail byte can be taken for them: byte searches are safe.
int Path::SeparatorPos() const
{
    int slash = LastPos(text_, '/');
    return slash != 0 ? slash : LastPos(text_, ':');
}

std::string Path::GetDirectory() const
{
    int at = SeparatorPos();
    return at == 0 ? text_ : text_.substr(0, at);
}

std::string Path::GetFileName() const
{
    int at = SeparatorPos();
    return at == 0 ? text_ : text_.substr(at);
}

std::string Path::RemoveExtension() const
{
    int dot = LastPos(text_, '.');
    return dot == 0 ? text_ : text_.substr(0, dot - 1);
}

std::string Path::GetExtension() const
{
    int dot = LastPos(text_, '.');
    return dot == 0 ? std::string() : text_.substr(dot);
}

std::string Path::GetTitle() const
{
    // Cutting the folder off first keeps a full stop in a folder name from counting: "a.b/c" gives
    // "c".
    std::string name = GetFileName();
    return Path(name).RemoveExtension();
}

std::string& Path::AddBackslash()
{
    if (!text_.empty() && text_.back() != '/') {
        text_ += '/';
    }
    return text_;
}

std::string& Path::ToProgramFolder()
{
    // The suffixes end in "/", so "/app/Debug" matches only once the separator is added.
    AddBackslash();
    DropSuffixIgnoringCase(text_, "DEBUG/");
    // The order matters: "/app/Release/Debug/" becomes "/app/", but "/app/Debug/Release/" only
    // "/app/Debug/".
    DropSuffixIgnoringCase(text_, "RELEASE/");
    return text_;
}
