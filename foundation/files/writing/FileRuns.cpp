#include "foundation/files/writing/FileRuns.h"

#include <algorithm>
#include <set>
#include <string_view>
#include <tuple>

#include "foundation/files/Path.h"
#include "foundation/text/StrUtil.h"
#include "platform/text/TextCodec.h"

namespace {

using File = FileRuns::File;

std::string FolderOf(const std::string& path)
{
    std::string copy = path;
    return Path(copy).GetDirectory();
}

std::string NameOf(const std::string& path)
{
    std::string copy = path;
    return Path(copy).GetFileName();
}

std::string FileCount(size_t count)
{
    return StrUtil::FromInt(static_cast<int>(count)) + "ファイル";
}

// The number of the name after one with `number`: "name.ext" comes before "name(2).ext".
int NextNumber(int number)
{
    return number == 0 ? 2 : number + 1;
}

// Whether b's name comes right after a's in the same folder.
bool Follows(const File& a, const File& b)
{
    return FolderOf(a.path) == FolderOf(b.path) &&
           ((b.place == a.place + 1 && b.number == a.number) ||
            (b.place == a.place && b.number == NextNumber(a.number)));
}

// A name, a run or a count, and what follows it on its line ("、", " ～ "); a line may break
// after it, never inside it.
struct Piece {
    std::string text;
    std::string after;
};

// A run as one piece where a line holds it whole, else its first and its last name.
void AddRun(std::vector<Piece>& pieces, const std::string& first, const std::string& last,
            size_t columns)
{
    if (first.size() + last.size() + std::string(" ～ 、").size() <= columns) {
        pieces.push_back({first + " ～ " + last, ""});
    } else {
        pieces.push_back({first, " ～ "});
        pieces.push_back({last, ""});
    }
}

// The files by runs, the count of those past kListedRuns runs, and the count of them all.
std::vector<Piece> Pieces(const std::vector<File>& files, size_t columns)
{
    const std::string folder = FolderOf(files.front().path);
    const auto shown = [&](const File& file) {
        return FolderOf(file.path) == folder ? NameOf(file.path) : file.path;
    };
    std::vector<Piece> pieces;
    int runs = 0;
    for (size_t first = 0; first < files.size();) {
        size_t last = first;
        while (last + 1 < files.size() && Follows(files[last], files[last + 1])) {
            ++last;
        }
        if (!pieces.empty()) {
            pieces.back().after = "、";
        }
        if (++runs > FileRuns::kListedRuns) {
            pieces.push_back({"ほか" + FileCount(files.size() - first), ""});
            break;
        }
        if (last == first) {
            pieces.push_back({shown(files[first]), ""});
        } else {
            AddRun(pieces, shown(files[first]), shown(files[last]), columns);
        }
        first = last + 1;
    }
    // The count stays with the last name where a line holds both.
    const std::string count = "（" + FileCount(files.size()) + "）";
    if (pieces.back().text.size() + count.size() <= columns) {
        pieces.back().after = count;
    } else {
        pieces.push_back({count, ""});
    }
    return pieces;
}

// The bytes of the longest start of `text` of at most `columns` bytes that ends between two
// characters, the escape of a character that Shift-JIS lacks counting as one; at least one
// character, so that a line narrower than a character still moves on.
size_t FittingStart(std::string_view text, size_t columns)
{
    size_t end = 0;
    while (end < text.size()) {
        const size_t next = TextCodec::PathCharEnd(text, end);
        if (next > columns && end > 0) {
            break;
        }
        end = next;
    }
    return end;
}

// Where the first line of a text too long for one ends: after the last "/" the line holds (a
// path's folders stay whole where they can; "/" is never a trail byte), else between
// characters.
size_t LineEnd(std::string_view text, size_t columns)
{
    const size_t fits = FittingStart(text, columns);
    if (fits >= text.size()) {
        return fits;
    }
    const size_t slash = text.substr(0, fits).rfind('/');
    return slash != std::string_view::npos && slash > 0 ? slash + 1 : fits;
}

// The pieces on lines of at most `columns` bytes, each piece on the line that has room for it
// and for what must follow it there. A piece too long for any line (a run is one only where a
// line holds it, so a name) starts a line and breaks inside itself, its last line holding what
// follows it.
std::string Lines(const std::vector<Piece>& pieces, size_t columns)
{
    std::string text;
    std::string line;
    const auto endLine = [&] {
        StrUtil::TrimRightChar(line, ' ');  // the blank of a " ～ " at the end
        text += line + StrUtil::NewLine();
        line.clear();
    };
    for (const Piece& piece : pieces) {
        std::string end = piece.after;
        StrUtil::TrimRightChar(end, ' ');
        if (!line.empty() && line.size() + piece.text.size() + end.size() > columns) {
            endLine();
        }
        std::string_view rest = piece.text;
        while (!rest.empty() && rest.size() + end.size() > columns) {
            // A name that fits a line but not with what follows it leaves room for that.
            const size_t room =
                rest.size() <= columns && columns > end.size() ? columns - end.size() : columns;
            const size_t cut = LineEnd(rest, room);
            text += std::string(rest.substr(0, cut)) + StrUtil::NewLine();  // every byte kept
            rest.remove_prefix(cut);
        }
        line += std::string(rest) + piece.after;
    }
    return text + line;
}

}  // namespace

std::string FileRuns::Text(const std::vector<File>& files, int lineColumns)
{
    if (files.empty()) {
        return std::string();
    }
    const size_t columns = static_cast<size_t>(std::max(lineColumns, 1));
    return Broken(FolderOf(files.front().path), lineColumns) + StrUtil::NewLine() +
           Lines(Pieces(files, columns), columns);
}

std::string FileRuns::Broken(const std::string& text, int lineColumns)
{
    const size_t columns = static_cast<size_t>(std::max(lineColumns, 1));
    std::string lines;
    std::string_view rest = text;
    while (rest.size() > columns) {
        const size_t cut = LineEnd(rest, columns);
        lines += std::string(rest.substr(0, cut)) + StrUtil::NewLine();
        rest.remove_prefix(cut);
    }
    return lines + std::string(rest);
}

// A number was put because of a name the command did not make when one of the names before it
// at its place (the planned name, "(2)", ...) is not among the command's own.
std::string FileRuns::NumberNote(const std::vector<File>& files)
{
    std::set<std::tuple<std::string, int, int>> made;
    for (const File& file : files) {
        made.insert({FolderOf(file.path), file.place, file.number});
    }
    std::string note;
    for (const File& file : files) {
        const std::string folder = FolderOf(file.path);
        for (int n = 0; n < file.number && note.empty(); n = NextNumber(n)) {
            if (made.count({folder, file.place, n}) == 0) {
                note = "名前の「(" + StrUtil::FromInt(file.number) +
                       ")」などの番号は、同じ名前のファイルかフォルダがすでにあったので付けたもの"
                       "です。";
            }
        }
    }
    const bool shortened =
        std::any_of(files.begin(), files.end(), [](const File& file) { return file.shortened; });
    if (shortened) {
        note += (note.empty() ? "" : StrUtil::NewLine()) +
                std::string("番号を付けると長すぎる名前は、途中を切り詰めてあります。");
    }
    return note;
}

int FileRuns::NumberIn(const std::string& path)
{
    std::string name = NameOf(path);
    const std::string title = Path(name).RemoveExtension();
    const size_t open = title.rfind('(');
    if (title.empty() || title.back() != ')' || open == std::string::npos ||
        title.size() - open < 3 || title.size() - open > 9) {
        return 0;
    }
    int number = 0;
    for (size_t i = open + 1; i + 1 < title.size(); ++i) {
        if (title[i] < '0' || title[i] > '9') {
            return 0;
        }
        number = number * 10 + (title[i] - '0');
    }
    return number >= 2 ? number : 0;
}
