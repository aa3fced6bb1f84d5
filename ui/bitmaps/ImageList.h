#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/bitmaps/OffscreenBitmap.h"

// Pictures loaded from a folder (the stone pictures of the board), 1-based; an index outside
// 1..n yields an empty default picture.
class ImageList {
public:
    ImageList() = default;
    virtual ~ImageList() = default;
    ImageList(const ImageList&) = delete;
    ImageList& operator=(const ImageList&) = delete;

    int GetCount() const { return static_cast<int>(images_.size()); }
    // Appends a new empty picture and returns it.
    OffscreenBitmap& Add();
    OffscreenBitmap& Get(int index);
    const OffscreenBitmap& Get(int index) const;
    void Clear() { images_.clear(); }

    // Appends one picture per file that the pattern (a folder and a name that may hold
    // wildcards, such as ".../bmp/StB*.bmp") lists, in the order of their names.
    void LoadFolder(const DeviceContext* reference, const std::string& pattern);
    // Appends one picture per file name, in order, read from the folder (a path ending in
    // "/"); a file that cannot be read stays in the list as an empty picture.
    void LoadFiles(const DeviceContext* reference, const std::string& folder,
                   const std::vector<std::string>& names);
    // The picture whose width (in pixels, not the one-larger size `GetSize` reports) is
    // closest to the width without exceeding it; image 1 stands until a later one is closer.
    // 0 for an empty list.
    int FindByWidth(int width) const;
    // The width in pixels of picture 1..n; 0 for an empty picture.
    int WidthOf(int index) const;

private:
    std::vector<std::unique_ptr<OffscreenBitmap>> images_;
    OffscreenBitmap default_;
};
