#include "app/shell/ProgramIcon.h"

#include "platform/GdiObjects.h"
#include "platform/Window.h"

bool ProgramIcon::Apply(Window& window, const std::string& bitmapFolder)
{
    GdiBitmap picture;
    if (!picture.LoadImageFile(bitmapFolder + kFileName)) {
        return false;
    }
    window.SetIcon(picture);
    return true;
}
