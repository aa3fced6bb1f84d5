#include "ui/bitmaps/ImageList.h"

#include <cstdlib>

#include "foundation/files/FileList.h"
#include "foundation/files/Path.h"

OffscreenBitmap& ImageList::Add()
{
    images_.push_back(std::make_unique<OffscreenBitmap>());
    return *images_.back();
}

OffscreenBitmap& ImageList::Get(int index)
{
    if (index < 1 || index > GetCount()) {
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
    LoadFiles(reference, list.folder,
              std::vector<std::string>(list.names.begin(), list.names.end()));
}

void ImageList::LoadFiles(const DeviceContext* reference, const std::string& folder,
                          const std::vector<std::string>& names)
{
    for (const std::string& name : names) {
        Add().LoadBmp(reference, folder + name);
    }
}

int ImageList::FindByWidth(int width) const
{
    if (images_.empty()) {
        return 0;
    }
    int choice = 1;
    int best = std::abs(width - images_[0]->GetSize().x);
    for (int i = 2; i <= GetCount(); ++i) {
        const int b = images_[i - 1]->GetSize().x;
        if (b <= width && std::abs(width - b) < best) {
            choice = i;
            best = std::abs(width - b);
        }
    }
    return choice;
}
