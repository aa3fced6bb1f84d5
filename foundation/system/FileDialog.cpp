/*
 * Turns simple requests and parameter objects into FileDialogOptions, runs the system dialog with
 * them and hands back the chosen path. The dialog's false result becomes the empty text, so
 * callers test for that alone. The ByExtension forms build a pattern and go through OpenOne or
 * SaveOne, while the parameter classes share OptionsOf.
 */
#include "foundation/system/FileDialog.h"

#include <vector>

#include "foundation/files/Path.h"
#include "foundation/system/FileDialogParams.h"
#include "platform/windows/CommonDialogs.h"

namespace {

std::string PatternOrAll(const std::string& pattern)
{
    return pattern.empty() ? "*.*" : pattern;
}

std::string ExtensionPattern(const std::string& extension)
{
    return "*." + (extension.empty() ? std::string("*") : extension);
}

// The extension a typed name gets: that of the pattern or name, none for a wildcard.
std::string DefaultExtensionOf(const std::string& nameOrPattern)
{
    // Only the first pattern of a comma list counts: "*.txt,*.csv" is cut to "*.txt". Without a
    // comma, find gives npos and the whole text stays.
    std::string text = nameOrPattern.substr(0, nameOrPattern.find(','));
    std::string extension = Path(text).GetExtension();
    return extension.find_first_of("*?") == std::string::npos ? extension : std::string();
}

std::vector<FileFilterSpec> SpecsOf(const FileFilterList& filters)
{
    std::vector<FileFilterSpec> specs;
    for (const FileFilter& f : filters) {
        specs.push_back({f.name, f.pattern});
    }
    return specs;
}

FileDialogOptions OptionsOf(const FileDialogParams& p)
{
    FileDialogOptions o;
    o.title = p.title;
    o.folder = p.folder;
    o.fileName = p.fileName;
    o.filters = SpecsOf(p.filters);
    // The list is 1-based, so this is the first filter; later filters have no say in the default
    // extension.
    o.defaultExtension = DefaultExtensionOf(p.filters.Get(1).pattern);
    return o;
}

}  // namespace

std::string FileDialog::SingleFilterText(const std::string& pattern)
{
    return "(" + pattern + ")|" + pattern + "||";
}

std::string FileDialog::OpenOne(const std::string& folder, const std::string& pattern)
{
    std::string p = PatternOrAll(pattern);
    FileDialogOptions o;
    o.folder = folder;
    o.fileName = p;
    o.filters = {{"(" + p + ")", p}};
    std::vector<std::string> paths;
    // front() relies on Open filling in at least one path whenever it returns true.
    return SystemFileDialog::Open(o, paths) ? paths.front() : std::string();
}

std::string FileDialog::OpenByExtension(const std::string& folder, const std::string& extension)
{
    return OpenOne(folder, ExtensionPattern(extension));
}

std::string FileDialog::SaveOne(const std::string& folder, const std::string& defaultName,
                                const std::string& pattern)
{
    std::string name = defaultName;
    name = Path(name).GetFileName();
    if (name.empty()) {
        name = "*.*";
    }
    std::string p = PatternOrAll(pattern);
    FileDialogOptions o;
    o.folder = folder;
    o.fileName = name;
    o.filters = {{"(" + p + ")", p}};
    // Taken from the proposed name, not the pattern: with an empty default name and the pattern
    // "*.txt", the name is "*.*" and a typed name gets no extension.
    o.defaultExtension = DefaultExtensionOf(name);
    std::string path;
    return SystemFileDialog::Save(o, path) ? path : std::string();
}

std::string FileDialog::SaveByExtension(const std::string& folder, const std::string& extension)
{
    std::string p = ExtensionPattern(extension);
    // The pattern doubles as the proposed name, which is how SaveOne derives the default extension
    // from it.
    return SaveOne(folder, p, p);
}

std::string FileDialog::BrowseFolder(const FolderBrowseParams& params)
{
    std::string folder;
    if (!SystemFolderDialog::Choose(params.title, params.startFolder, folder)) {
        return std::string();
    }
    // Path works on the string it is given, so folder itself gains the trailing separator before
    // it is returned.
    Path(folder).AddBackslash();
    return folder;
}

std::string FileDialogParams::Open() const
{
    FileDialogOptions o = OptionsOf(*this);
    std::vector<std::string> paths;
    return SystemFileDialog::Open(o, paths) ? paths.front() : std::string();
}

std::string FileDialogParams::Save() const
{
    FileDialogOptions o = OptionsOf(*this);
    std::string path;
    return SystemFileDialog::Save(o, path) ? path : std::string();
}

// Hides the base class's Open, which is not virtual: a call through a FileDialogParams reference
// runs the single-file dialog and leaves paths alone. After a cancel, paths is empty.
void MultiFileDialogParams::Open()
{
    paths.Clear();
    FileDialogOptions o = OptionsOf(*this);
    o.multiple = true;
    std::vector<std::string> chosen;
    if (SystemFileDialog::Open(o, chosen)) {
        for (const std::string& path : chosen) {
            paths.Add(path);
        }
    }
}
