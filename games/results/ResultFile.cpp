#include "games/results/ResultFile.h"

#include <cstdio>

#include "foundation/files/FileSystem.h"
#include "foundation/files/Kd6File.h"
#include "foundation/text/StrUtil.h"
#include "games/results/ResultList.h"
#include "platform/text/TextCodec.h"

namespace {

// The copy that is changed and then put in the file's place.
std::string WorkingCopyPath(const std::string& path)
{
    return path + ".tmp";
}

}  // namespace

ResultFile::ResultFile(std::string path, int /*capacity*/) : path(std::move(path)) {}

bool ResultFile::EnsureExists()
{
    if (FileSystem::Exists(path)) {
        return true;
    }
    Kd6File file(path);
    return file.Create(kReservedRecords + kListRecords, true);
}

bool ResultFile::LoadList(ResultList& list)
{
    list.Clear();
    EnsureExists();
    if (!FileSystem::Exists(path)) {
        return true;  // nothing there to keep
    }
    Kd6File file(path);
    if (!file.Open()) {
        return false;
    }
    for (int k = 1; k <= kListRecords; ++k) {
        const std::string text = file.Read(kReservedRecords + k);
        if (StrUtil::IsBlank(text)) {
            break;
        }
        ResultRecord record;
        record.FromText(text);
        list.Add(record);
    }
    file.Close();
    return true;
}

bool ResultFile::SaveList(const ResultList& list)
{
    return Change([&list](Kd6File& file) {
        bool ok = true;
        for (int k = 1; k <= list.GetCount() && k <= kListRecords; ++k) {
            ok = file.Write(kReservedRecords + k, list[k].ToText()) && ok;
        }
        return ok;
    });
}

bool ResultFile::AppendResult(const ResultRecord& record)
{
    return Change([&record](Kd6File& file) { return file.Append(record.ToText()); });
}

bool ResultFile::Change(const std::function<bool(Kd6File&)>& change)
{
    if (!EnsureExists()) {
        return false;
    }
    const std::string copy = WorkingCopyPath(path);
    if (!FileSystem::CopyFile(path, copy)) {
        return false;
    }
    bool ok = false;
    {
        Kd6File file(copy);
        ok = file.Open();
        ok = ok && change(file);
        ok = file.Close() && ok;
    }
    const std::string nativeCopy = TextCodec::ToNativePath(copy);
    if (ok && std::rename(nativeCopy.c_str(), TextCodec::ToNativePath(path).c_str()) == 0) {
        return true;
    }
    std::remove(nativeCopy.c_str());
    return false;
}
