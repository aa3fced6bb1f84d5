/*
 * Builds the copy in the constructor, clears what earlier runs left in it, and only then points
 * the program's folder at it.
 */
#include "ProgramFolderCopy.h"

#include <filesystem>

#include "app/shell/ProgramFolder.h"
#include "platform/text/TextCodec.h"

namespace fs = std::filesystem;

ProgramFolderCopy::ProgramFolderCopy(bool withPrograms)
{
    // Links are resolved first, because tests compare paths built from this one as text.
    const fs::path target = fs::canonical(temp_.Path()) / "bin";
    fs::create_directories(target);
    for (const fs::directory_entry& entry : fs::directory_iterator(BuiltFolder())) {
        const std::string name = entry.path().filename().string();
        if (!withPrograms && (name == "Kiyorin" || name == "Kiyoview")) {
            continue;
        }
        fs::copy(entry.path(), target / name, fs::copy_options::recursive);
    }
    // A missing settings file or data folder is no error here: the loop then has nothing to visit.
    std::error_code ignored;
    fs::remove(target / TextCodec::ToNativePath("設定.ini"), ignored);
    for (const fs::directory_entry& entry : fs::directory_iterator(target / "Data", ignored)) {
        fs::remove_all(entry.path(), ignored);
    }
    // Callers append names directly, so the closing "/" is needed.
    path_ = target.string() + "/";
    ProgramFolder::SetForTests(path_);
}

ProgramFolderCopy::~ProgramFolderCopy()
{
    ProgramFolder::SetForTests("");
}

std::string ProgramFolderCopy::BuiltFolder()
{
    return KIYO_BIN_DIR;
}
