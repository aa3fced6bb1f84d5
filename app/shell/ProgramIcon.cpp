/*
 * Loads the icon picture and sets it on a window, whose icon stays unchanged if loading fails.
 */
#include "app/shell/ProgramIcon.h"

#include "platform/draw/GdiObjects.h"
#include "platform/windows/Window.h"

bool ProgramIcon::Apply(Window& window, const std::string& bitmapFolder)
{
    GdiBitmap picture;
    if (!picture.LoadImageFile(bitmapFolder + kFileName)) {
        return false;
    }
    window.SetIcon(picture);
    return true;
}
