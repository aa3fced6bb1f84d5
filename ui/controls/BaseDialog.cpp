/*
 * Paints the dialog's background once the base class has set the dialog up. The settings are read
 * through environment, so an opener's pointer must be in place before OnInitDialog for its picture
 * to appear from the start.
 */
#include "ui/controls/BaseDialog.h"

#include "foundation/files/FileSystem.h"
#include "foundation/text/StrUtil.h"

BaseDialog::BaseDialog(int resourceId, Window* parent) : SkinDialog(resourceId, parent) {}

bool BaseDialog::OnInitDialog()
{
    SkinDialog::OnInitDialog();
    PaintBackground();
    return true;
}

void BaseDialog::OnSize(int width, int height)
{
    SkinDialog::OnSize(width, height);
}

PictureRefusals* BaseDialog::Refusals()
{
    return environment->pictureRefusals.get();
}

void BaseDialog::PaintBackground()
{
    const AppEnvironment& env = *environment;
    if (env.pictureOn && !StrUtil::IsBlank(env.pictureFile)) {
        if (FileSystem::Exists(env.pictureFile)) {
            LoadBackground(env.pictureFile);
            background.picture.StretchToScreen();
            background.BlitBackground();
        }
        return;
    }
    // Reached when the picture is off or its name is blank.
    pictureLoaded = 0;
    const PixelSize size = background.picture.Bitmap().Size();
    background.picture.DC().FillSolidRect(PixelRect{0, 0, size.cx, size.cy},
                                          backgroundColour.value);
}
