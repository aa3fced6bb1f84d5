/*
 * Copies the four version numbers of a program file into the object and formats them as text.
 * Format never calls Read, so without one it shows the fields as they stand, zeros by default.
 */
#include "foundation/files/FileVersion.h"

#include "foundation/text/StrUtil.h"
#include "platform/system/VersionStamp.h"

bool FileVersion::Read()
{
    // A local takes the result, so a failed read cannot leave the fields half changed.
    VersionNumbers numbers;
    if (!VersionStamp::Read(path, numbers)) {
        return false;
    }
    major = numbers.major;
    minor = numbers.minor;
    build = numbers.build;
    revision = numbers.revision;
    return true;
}

std::string FileVersion::Format(bool withBuild) const
{
    std::string text = "Ver" + StrUtil::FromInt(major) + "." + StrUtil::FromInt(minor);
    if (withBuild) {
        text += "." + StrUtil::FromInt(build) + "." + StrUtil::FromInt(revision);
    }
    return text;
}
