#include "markup/MarkupLinkPolicy.h"

#include <string_view>

#include "foundation/text/StrUtil.h"

namespace {

constexpr std::string_view kAddressPrefixes[] = {"http://", "https://", "mailto:"};

// Extensions of the documents a help file may open: texts, pages, pictures, sounds, films and
// game records. Anything else (programs, scripts, desktop entries, files without extension)
// could be run rather than shown.
constexpr std::string_view kDocumentExtensions[] = {
    ".txt", ".text", ".htm",  ".html", ".pdf",  ".rtf", ".md",  ".csv",
    ".odt", ".doc",  ".docx", ".xls",  ".xlsx", ".png", ".jpg", ".jpeg",
    ".gif", ".bmp",  ".wav",  ".mp3",  ".ogg",  ".mp4", ".sgf", ".ki5"};

bool StartsWith(const std::string& text, std::string_view prefix)
{
    return text.size() >= prefix.size() &&
           std::string_view(text).substr(0, prefix.size()) == prefix;
}

bool EndsWith(const std::string& text, std::string_view suffix)
{
    return text.size() >= suffix.size() &&
           std::string_view(text).substr(text.size() - suffix.size()) == suffix;
}

std::string Trimmed(const std::string& text)
{
    size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return std::string();
    }
    size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// True when the text begins with "letters:" (a scheme, or a drive letter).
bool HasScheme(const std::string& text)
{
    size_t colon = text.find(':');
    if (colon == std::string::npos || colon == 0) {
        return false;
    }
    for (size_t i = 0; i < colon; ++i) {
        char c = text[i];
        bool schemeChar =
            (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
        if (!schemeChar) {
            return false;
        }
    }
    return true;
}

bool HasControlCharacter(const std::string& text)
{
    for (char c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            return true;
        }
    }
    return false;
}

// A relative path that stays inside its folder (no absolute path, no "." or ".." step, no
// control characters) and names a document.
bool IsSafeRelativeFile(const std::string& path)
{
    if (path.empty() || path.front() == '/' || path.back() == '/' || path.front() == '~') {
        return false;
    }
    if (HasControlCharacter(path)) {
        return false;
    }
    std::string wrapped = "/" + path + "/";
    if (wrapped.find("/../") != std::string::npos || wrapped.find("/./") != std::string::npos ||
        wrapped.find("//") != std::string::npos) {
        return false;
    }
    std::string lower = path;
    StrUtil::MakeLower(lower);
    for (std::string_view extension : kDocumentExtensions) {
        if (EndsWith(lower, extension)) {
            return true;
        }
    }
    return false;
}

}  // namespace

MarkupLinkPolicy::Decision MarkupLinkPolicy::Decide(const std::string& href,
                                                    const std::string& helpFolder)
{
    Decision decision;
    std::string target = Trimmed(href);
    std::string lower = target;
    StrUtil::MakeLower(lower);
    for (std::string_view prefix : kAddressPrefixes) {
        if (StartsWith(lower, prefix) && target.size() > prefix.size() &&
            !HasControlCharacter(target)) {
            decision.kind = Kind::kUrl;
            decision.target = target;
            return decision;
        }
    }
    if (HasScheme(lower) || helpFolder.empty() || !IsSafeRelativeFile(target)) {
        return decision;
    }
    decision.kind = Kind::kFile;
    decision.target = helpFolder + target;
    return decision;
}
