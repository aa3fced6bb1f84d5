/*
 * Collects failed paths with their reasons and turns them into one grouped message. Every entry
 * goes through Add, which compares paths as exact strings, so the first reason given for a path
 * wins. Text then groups the files by equal reason strings, in order of first appearance.
 */
#include "foundation/files/writing/UnwrittenFiles.h"

#include "foundation/files/writing/FileRuns.h"
#include "foundation/files/writing/WriteFailure.h"
#include "foundation/text/StrUtil.h"
#include "platform/text/TextCodec.h"

void UnwrittenFiles::Add(const std::string& path, const std::string& reason)
{
    if (!Contains(path)) {
        files_.push_back({path, reason});
    }
}

void UnwrittenFiles::AddFailure(const std::string& path, int error)
{
    // Reason may judge the file and folder as they are now, so call this right after the failure.
    Add(path, WriteFailure::Reason(path, error));
}

void UnwrittenFiles::AddAll(const UnwrittenFiles& other)
{
    for (const File& file : other.files_) {
        Add(file.path, file.reason);
    }
}

bool UnwrittenFiles::Contains(const std::string& path) const
{
    for (const File& file : files_) {
        if (file.path == path) {
            return true;
        }
    }
    return false;
}

std::string UnwrittenFiles::Text(const std::string& heading, const UnwrittenFiles* skip) const
{
    const std::string nl = StrUtil::NewLine();
    std::vector<const std::string*> reasons;
    for (const File& file : files_) {
        bool known = false;
        for (const std::string* reason : reasons) {
            known = known || *reason == file.reason;
        }
        // A reason is taken only from a file that is not skipped, so no heading stands without
        // files below it.
        if (!known && (skip == nullptr || !skip->Contains(file.path))) {
            reasons.push_back(&file.reason);
        }
    }
    std::string text;
    for (const std::string* reason : reasons) {
        text += (text.empty() ? "" : nl + nl) + heading + *reason;
        for (const File& file : files_) {
            if (file.reason == *reason && (skip == nullptr || !skip->Contains(file.path))) {
                text += nl + FileRuns::Broken(TextCodec::DisplayPath(file.path));
            }
        }
    }
    return text;
}
