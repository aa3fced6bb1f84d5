/*
 * Finds the program's folders at construction and carries the main window's place and the picture
 * settings to or from a property list. One sequence of calls serves both directions, with fields
 * of another type passing through locals.
 */
#include "ui/controls/AppEnvironment.h"

#include "foundation/files/FileSystem.h"
#include "foundation/text/PropertyList.h"
#include "ui/bitmaps/PictureRefusals.h"

AppEnvironment::AppEnvironment()
    : bitmapFolder(FileSystem::GetProgramSubFolder("bmp")),
      soundFolder(FileSystem::GetProgramSubFolder("wav")),
      defaultPictureFile(StandardPicturePath()),
      pictureRefusals(std::make_shared<PictureRefusals>())
{
}

std::string AppEnvironment::StandardPicturePath()
{
    return FileSystem::GetProgramSubFolder("bmp") + "AQ020c.bmp";
}

void AppEnvironment::Serialize(PropertyList& list, bool load)
{
    const int d = load ? 0 : 1;
    long edges[4] = {mainRect.left, mainRect.top, mainRect.right, mainRect.bottom};
    const char* keys[4] = {"MainDlogRectL", "MainDlogRectT", "MainDlogRectR", "MainDlogRectB"};
    for (int i = 0; i < 4; ++i) {
        list.IoLong(d, keys[i], edges[i]);
    }
    // The locals started from the fields, so a key missing on load puts the old edge back.
    mainRect.Set(static_cast<int>(edges[0]), static_cast<int>(edges[1]), static_cast<int>(edges[2]),
                 static_cast<int>(edges[3]));
    bool on = pictureOn != 0;
    list.IoBool(d, "MainDlogPicOn", on);
    // Any non-zero value comes back as 1, even after writing.
    pictureOn = on ? 1 : 0;
    list.IoString(d, "MainDlogPicSf", pictureFile);
    int flag = pictureFlag;
    list.IoInt(d, "MainDlogPicCv", flag);
    pictureFlag = static_cast<uint8_t>(flag);
}
