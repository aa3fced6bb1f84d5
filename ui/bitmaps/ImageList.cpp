/*
 * Keeps a growing list of pictures and picks one by width. LoadFolder lists and sorts the matching
 * names, LoadFiles appends a picture for each, and FindByWidth returns a 1-based index that Get
 * accepts.
 */
#include "ui/bitmaps/ImageList.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "foundation/files/FileList.h"
#include "foundation/files/Path.h"

OffscreenBitmap& ImageList::Add()
{
    // Each picture has its own allocation, so references handed out earlier stay valid when the
    // vector grows.
    images_.push_back(std::make_unique<OffscreenBitmap>());
    return *images_.back();
}

OffscreenBitmap& ImageList::Get(int index)
{
    return const_cast<OffscreenBitmap&>(std::as_const(*this).Get(index));
}

const OffscreenBitmap& ImageList::Get(int index) const
{
    if (index < 1 || index > GetCount()) {
        // Every index out of range yields this same object, 0 from FindByWidth included.
        return default_;
    }
    return *images_[index - 1];
}

void ImageList::LoadFolder(const DeviceContext* reference, const std::string& pattern)
{
    std::string text = pattern;
    const Path path(text);
    FileList list;
    list.folder = path.GetDirectory();
    list.pattern = path.GetFileName();
    list.Refresh();
    // The folder lists its files in no particular order; by name, the pictures of one kind
    // come narrowest first ("StB012.bmp", "StB014.bmp" ...), whatever the file system does.
    std::vector<std::string> names(list.names.begin(), list.names.end());
    std::sort(names.begin(), names.end());
    LoadFiles(reference, list.folder, names);
}

void ImageList::LoadFiles(const DeviceContext* reference, const std::string& folder,
                          const std::vector<std::string>& names)
{
    for (const std::string& name : names) {
        Add().LoadBmp(reference, folder + name);
    }
}

int ImageList::WidthOf(int index) const
{
    // Unlike Get, this does not check the index, which must be within 1..GetCount().
    const OffscreenBitmap& image = *images_[index - 1];
    return image.IsCreated() ? image.Bitmap().Size().cx : 0;
}

int ImageList::FindByWidth(int width) const
{
    if (images_.empty()) {
        return 0;
    }
    int choice = 1;
    // Picture 1 is taken even if it is too wide. For width 17 and pictures of 12, 14 and 18, the
    // distance falls from 5 to 3 and 18 is skipped, so the result is 2.
    int best = std::abs(width - WidthOf(1));
    for (int i = 2; i <= GetCount(); ++i) {
        const int b = WidthOf(i);
        if (b <= width && std::abs(width - b) < best) {
            choice = i;
            best = std::abs(width - b);
        }
    }
    return choice;
}
