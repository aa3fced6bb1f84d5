#include "markup/MarkupDocument.h"

#include "foundation/files/kinds/LineFile.h"
#include "foundation/text/StrUtil.h"
#include "markup/DesktopLinkOpener.h"
#include "markup/MarkupCodes.h"
#include "markup/MarkupLinkPolicy.h"

namespace {

bool BeginsWithTag(const std::string& line)
{
    return !line.empty() && line[0] == '<';
}

// The 0-based start of the run of backslashes that ends the line, or npos when there is none.
// A backslash byte that is the trail byte of a double-byte character (as in "表") belongs to
// that character and is not counted.
size_t TrailingBackslashStart(const std::string& line)
{
    size_t runStart = std::string::npos;
    for (size_t i = 0; i < line.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(line[i]);
        if (StrUtil::IsLeadByte(c) && i + 1 < line.size()) {
            ++i;
            runStart = std::string::npos;
        } else if (c == '\\') {
            if (runStart == std::string::npos) {
                runStart = i;
            }
        } else {
            runStart = std::string::npos;
        }
    }
    return runStart;
}

std::string FolderOf(const std::string& path)
{
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

MarkupDocument::MarkupDocument() : linkOpener(&DesktopLinkOpener::Shared())
{
    baseFont.SetSystem();
    baseFont.color.Set(80, 80, 150);
}

void MarkupDocument::LoadFile(const std::string& path)
{
    LineFile file(path);
    file.Load();  // a missing file gives no lines
    LoadFromLines(file.Lines());
    fileElements.sourcePath = path;
}

void MarkupDocument::LoadFromLines(const StringArray& lines)
{
    ParseHead(lines);
    StringArray prepared = lines;
    Preprocess(prepared, AutoBr());
    std::string sourcePath = fileElements.sourcePath;
    fileElements.Parse(prepared);
    fileElements.sourcePath = sourcePath;
}

void MarkupDocument::ParseHead(const StringArray& lines)
{
    headElements.Clear();
    MarkupElementList scratch;
    scratch.Parse(lines);
    int head = scratch.IndexOfCode(MarkupTagCode::kHead);
    if (head > 0) {
        headElements.ParseText(scratch[head].inner);
    }
}

void MarkupDocument::Preprocess(StringArray& lines, bool autobr)
{
    std::string next;
    for (int i = 1; i <= lines.GetCount(); ++i) {
        std::string& line = lines[i];
        // The break test reads the next line as it was before its own preprocessing.
        next = i < lines.GetCount() ? lines[i + 1] : std::string();
        if (autobr && !BeginsWithTag(line) && !BeginsWithTag(next) &&
            TrailingBackslashStart(line) == std::string::npos) {
            line += "<br>";
        }
        if (line.compare(0, 2, "//") == 0) {
            line.clear();
        }
        for (size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', tab)) {
            line.replace(tab, 1, "    ");
        }
        size_t backslashes = TrailingBackslashStart(line);
        if (backslashes != std::string::npos) {
            line.erase(backslashes);
        }
    }
}

bool MarkupDocument::AutoBr() const
{
    const MarkupElement& autobr = headElements.FindByCode(MarkupTagCode::kAutoBr);
    std::string value = autobr.attributes.Text(MarkupAttrCode::kValue);
    StrUtil::MakeLower(value);
    return value == "true";
}

void MarkupDocument::GoToPage(const std::string& file, const std::string& page)
{
    std::string path = StrUtil::IsBlank(file) ? history.Current().file : baseFolder + file;
    if (path != fileElements.sourcePath) {
        LoadFile(path);
    }
    history.DropForward();
    MarkupPage entry;
    entry.file = path;
    int index = fileElements.IndexOfName(page);
    std::string pageText = kMissingPageText;
    if (index > 0) {
        entry.elements.pageElement = fileElements[index];
        pageText = fileElements[index].inner;
    }
    entry.elements.ParseText(pageText);
    history.Push(entry);
    currentPage = history.Current().elements;
}

void MarkupDocument::FollowLink(const MarkupElement& element)
{
    if (element.code == MarkupTagCode::kJump) {
        GoToPage(element.attributes.Text(MarkupAttrCode::kFname),
                 element.attributes.Text(MarkupAttrCode::kJname));
        return;
    }
    if (element.code != MarkupTagCode::kLink || linkOpener == nullptr) {
        return;
    }
    MarkupLinkPolicy::Decision decision =
        MarkupLinkPolicy::Decide(element.attributes.Text(MarkupAttrCode::kHref), LinkFolder());
    if (decision.kind == MarkupLinkPolicy::Kind::kUrl) {
        linkOpener->OpenUrl(decision.target);
    } else if (decision.kind == MarkupLinkPolicy::Kind::kFile) {
        linkOpener->OpenFile(decision.target);
    }
}

// Files named by a link are looked up beside the help file shown; an in-memory text has no
// folder of its own and uses baseFolder.
std::string MarkupDocument::LinkFolder() const
{
    std::string folder = FolderOf(history.Current().file);
    return folder.empty() ? baseFolder : folder;
}

FontStyle MarkupDocument::BaseFont() const
{
    return headElements.FindByCode(MarkupTagCode::kFontBase).attributes.AppliedTo(baseFont);
}

void MarkupDocument::OpenStartPage()
{
    history.Clear();
    GoToPage(startFile, startPage);
}

void MarkupDocument::GoBack()
{
    if (history.CanGoBack()) {
        history.position -= 1;
        ShowEntry();
    }
}

void MarkupDocument::GoForward()
{
    if (history.CanGoForward()) {
        history.position += 1;
        ShowEntry();
    }
}

// Restores the current entry. A page of another file brings its file back too, so that its
// head (base font) and the pages it inserts are those of its own file.
void MarkupDocument::ShowEntry()
{
    const MarkupPage& entry = history.Current();
    if (!entry.file.empty() && entry.file != fileElements.sourcePath) {
        LoadFile(entry.file);
    }
    currentPage = entry.elements;
}
