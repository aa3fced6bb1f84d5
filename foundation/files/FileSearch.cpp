/*
 * Walks a folder in two passes: Walk reports the entries that match the pattern, then
 * WalkSubFolders lists the same folder again and calls Walk for each sub-folder. The hooks steer
 * the walk through proceed, which is checked after each reported entry and after each return from
 * a sub-folder, so clearing it unwinds the whole recursion.
 */
#include "foundation/files/FileSearch.h"

void FileSearch::Run()
{
    progress.Show(0, 1, "File検索", 0, 1);
    count = 0;
    // An earlier run may have ended with this false.
    proceed = true;
    Walk(folder);
    progress.Show(0, -1, "", 0, -1);
}

void FileSearch::OnFile(const FileFinder&) {}
void FileSearch::OnFolder(const FileFinder&) {}
bool FileSearch::EnterFolder(const FileFinder&)
{
    return true;
}

void FileSearch::Walk(const std::string& current)
{
    FileFinder finder;
    finder.folder = current;
    finder.pattern = pattern;
    bool more = finder.FindFirst();
    while (more) {
        // Fetched before the entry is handled, so the continue below can't skip the step.
        more = finder.Next();
        if (finder.IsDots()) {
            continue;
        }
        if (finder.IsDirectory()) {
            OnFolder(finder);
        } else {
            OnFile(finder);
        }
        ++count;
        if (!proceed) {
            return;
        }
    }
    if (recursive && proceed) {
        WalkSubFolders(current);
    }
}

void FileSearch::WalkSubFolders(const std::string& current)
{
    FileFinder finder;
    finder.folder = current;
    // A separate listing, since the name pattern might not match the sub-folders to enter.
    finder.pattern = "*.*";
    bool more = finder.FindFirst();
    while (more) {
        more = finder.Next();
        // Entering "." or ".." would recurse without end. EnterFolder comes last, so it is asked
        // only about folders that could really be entered.
        if (!finder.IsDirectory() || finder.IsDots() || finder.IsLink() || !EnterFolder(finder)) {
            continue;
        }
        std::string sub = finder.GetFilePath() + "/";
        progress.SetText(sub);
        Walk(sub);
        if (!proceed) {
            return;
        }
    }
}

bool FileExistsSearch::RunExists()
{
    found = false;
    Run();
    return found;
}

void FileExistsSearch::OnFile(const FileFinder&)
{
    if (findFiles) {
        found = true;
        // The first hit settles the answer, so the walk ends here.
        proceed = false;
    }
}

void FileExistsSearch::OnFolder(const FileFinder&)
{
    if (findFolders) {
        found = true;
        proceed = false;
    }
}

void FileCollectSearch::OnFile(const FileFinder& entry)
{
    target->Add(entry.GetFileName());
}
void FileCollectSearch::OnFolder(const FileFinder&) {}
