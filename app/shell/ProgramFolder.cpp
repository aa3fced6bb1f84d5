/*
 * Answers each folder request from one shared override, or from the real folders while that is
 * empty.
 */
#include "app/shell/ProgramFolder.h"

#include "foundation/files/FileSystem.h"
#include "foundation/files/Path.h"
#include "foundation/system/Module.h"

namespace {

std::string& Override()
{
    // Built on first use, so code running during static initialisation finds it ready.
    static std::string folder;
    return folder;
}

}  // namespace

std::string ProgramFolder::Get()
{
    return Override().empty() ? FileSystem::GetProgramFolder() : Override();
}

std::string ProgramFolder::Sub(const std::string& name)
{
    std::string folder = Get() + name;
    // Path works on the caller's string, so the slash lands in folder itself.
    Path(folder).AddBackslash();
    return folder;
}

std::string ProgramFolder::ModuleFolder()
{
    return Override().empty() ? Module::GetFolder() : Override();
}

void ProgramFolder::SetForTests(const std::string& folder)
{
    std::string value = folder;
    Path(value).AddBackslash();
    Override() = value;
}
