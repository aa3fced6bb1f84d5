/*
 * Shows the reason for a refused picture file and remembers its path, so that later calls for it
 * return false.
 */
#include "ui/bitmaps/PictureRefusals.h"

#include "foundation/text/StrUtil.h"
#include "platform/windows/MessageBox.h"
#include "ui/bitmaps/BmpFile.h"

bool PictureRefusals::Tell(const BmpFile& file, Window* owner)
{
    if (file.message.empty() || file.message == BmpFile::kNotOpened || told_.Find(file.path) > 0) {
        return false;
    }
    // Recorded before the box is shown, so a call for the same path while it is open stays silent.
    told_.Add(file.path);
    MessageBox::Show(Text(file.message, file.path), {},
                     MessageBoxFlags::Ok | MessageBoxFlags::IconWarning, owner);
    return true;
}

std::string PictureRefusals::Text(const std::string& reason, const std::string& path)
{
    return reason + StrUtil::NewLine() + path;
}
