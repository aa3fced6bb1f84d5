/*
 * Gives the running program's path and folder, both asked from the platform anew on each call.
 */
#include "foundation/system/Module.h"

#include "foundation/files/Path.h"
#include "platform/Platform.h"

std::string Module::GetPath()
{
    return Platform::ProgramPath();
}

std::string Module::GetFolder()
{
    std::string path = GetPath();
    return Path(path).GetDirectory();
}

std::string Module::GetModulePath()
{
    return GetPath();
}
