/*
 * Works out an absolute path for the named program and hands it to the process layer with its
 * argument list.
 */
#include "foundation/system/ProgramLauncher.h"

#include "foundation/files/FileSystem.h"
#include "foundation/system/Module.h"
#include "platform/system/Process.h"

std::string ProgramLauncher::ResolvedProgram() const
{
    std::string path = program;
    if (path.empty()) {
        return path;
    }
    if (path.front() != '/') {
        path = Module::GetFolder() + path;
    }
    const std::string exe = ".exe";
    // Tested once the path has its folder, so the file is looked for beside the running program
    // and not in the working folder.
    if (path.size() > exe.size() && path.compare(path.size() - exe.size(), exe.size(), exe) == 0 &&
        !FileSystem::Exists(path)) {
        path.resize(path.size() - exe.size());
    }
    return path;
}

bool ProgramLauncher::Run() const
{
    std::vector<std::string> list = arguments;
    // A filled list wins; the single argument is then left out, not appended.
    if (list.empty() && !argument.empty()) {
        list.push_back(argument);
    }
    std::string path = ResolvedProgram();
    return !path.empty() && Process::Start(path, list);
}
