#include "ProgramFolderCopy.h"

#include <filesystem>

#include "app/ProgramFolder.h"

ProgramFolderCopy::ProgramFolderCopy()
{
    namespace fs = std::filesystem;
    const fs::path target = fs::canonical(temp_.Path()) / "bin";
    fs::copy(BuiltFolder(), target, fs::copy_options::recursive);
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
