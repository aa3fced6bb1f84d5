#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/containers/Point.h"
#include "ui/bitmaps/BmpFile.h"
#include "ui/bitmaps/PictureRefusals.h"

class OffscreenBitmap;
class Window;

// The pictures of markup pages, each read from its file and made ready for drawing once: a view
// keeps them while it shows its pages, so that every drawing after the first copies pictures it
// already has. A file is read again only when its size or time changed. A file refused for its
// size or its damage is kept as refused, and told once (TellRefusals) as the dialogs'
// background pictures are, whether it was refused by the read of its picture or of its size
// alone; a missing file is not told.
class MarkupPictures {
public:
    // The pixels kept together: the largest picture a file may hold, and beside it the pictures
    // a drawing draws (MarkupLayout::kMaxPicturePixels). A picture that would pass it first
    // drops the pictures the current drawing has not used; when the drawing alone needs more, the
    // picture is drawn and not kept.
    static constexpr int64_t kMaxKeptPixels = BmpFile::kMaxPixels + (int64_t{16} << 20);
    // The files kept together, pictures and refusals alike; past it the same.
    static constexpr int kMaxKeptFiles = 1024;

    MarkupPictures();
    ~MarkupPictures();
    MarkupPictures(const MarkupPictures&) = delete;
    MarkupPictures& operator=(const MarkupPictures&) = delete;

    // A new drawing begins: the pictures found from now on are the ones it uses.
    void BeginDrawing();
    // The picture of the file, read now unless it is kept and unchanged; null when the file
    // cannot be read. The picture stays valid until the next Find.
    const OffscreenBitmap* Find(const std::string& path);
    // The size of the file's picture (its own, without the extra row and column of
    // OffscreenBitmap::GetSize) without reading its pixels: the kept picture's, else its
    // headers', kept until the file changes. False when the file cannot be read.
    bool FindSize(const std::string& path, Point& size);

    // Files refused since the last TellRefusals.
    bool HasUntoldRefusals() const { return !untold_.empty(); }
    // Shows each refused file's message, naming the file, unless it was told before.
    void TellRefusals(Window* owner);

private:
    struct Entry;

    // The file's entry, made when missing and marked as used by the current drawing; a file
    // changed since it was last looked at is read again at its next use.
    Entry& Use(const std::string& path);
    const OffscreenBitmap* Read(const std::string& path, Entry& entry);
    // Keeps a file that a read or a read of its size refused, to be told; a file that could not
    // be opened is not told.
    void Refused(const BmpFile& file);
    // Drops the entries the current drawing has not used until `pixels` more fit.
    void MakeRoom(int64_t pixels);

    std::unordered_map<std::string, std::unique_ptr<Entry>> entries_;
    // A picture too large to keep beside the drawing's others, drawn once.
    std::unique_ptr<OffscreenBitmap> passing_;
    int64_t keptPixels_ = 0;
    long drawing_ = 0;
    std::vector<BmpFile> untold_;
    PictureRefusals refusals_;
};
