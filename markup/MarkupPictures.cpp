#include "markup/MarkupPictures.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/text/TextCodec.h"
#include "ui/bitmaps/OffscreenBitmap.h"

namespace {

// What tells that a file changed: its size and its time, or that it is missing.
struct FileStamp {
    bool exists = false;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type time;

    bool operator==(const FileStamp&) const = default;
};

FileStamp StampOf(const std::string& path)
{
    FileStamp stamp;
    std::error_code error;
    const std::filesystem::path native(TextCodec::ToNativePath(path));
    stamp.time = std::filesystem::last_write_time(native, error);
    if (!error) {
        stamp.size = std::filesystem::file_size(native, error);
        stamp.exists = !error;
    }
    if (!stamp.exists) {
        stamp = FileStamp();
    }
    return stamp;
}

}  // namespace

struct MarkupPictures::Entry {
    FileStamp stamp;                           // the file's when it was read
    std::unique_ptr<OffscreenBitmap> picture;  // null: the file could not be read
    int64_t pixels = 0;                        // of the picture kept
    // False: the file is read at its next use (not read yet, changed, or too large to keep).
    bool current = false;
    // The picture's size read from its headers alone while its pixels were not read; sized
    // false: not read yet, or changed.
    bool sized = false;
    Point size{0, 0};  // 0 by 0: the file cannot be read
    long used = -1;    // the last drawing that used the entry
};

MarkupPictures::MarkupPictures() = default;

MarkupPictures::~MarkupPictures() = default;

void MarkupPictures::BeginDrawing()
{
    ++drawing_;
}

MarkupPictures::Entry& MarkupPictures::Use(const std::string& path)
{
    auto found = entries_.find(path);
    if (found == entries_.end()) {
        if (static_cast<int>(entries_.size()) >= kMaxKeptFiles) {
            MakeRoom(0);
        }
        found = entries_.emplace(path, std::make_unique<Entry>()).first;
    } else if (found->second->used != drawing_ && found->second->stamp != StampOf(path)) {
        found->second->current = false;  // looked at once a drawing
        found->second->sized = false;
    }
    Entry& entry = *found->second;
    entry.used = drawing_;
    return entry;
}

const OffscreenBitmap* MarkupPictures::Find(const std::string& path)
{
    Entry& entry = Use(path);
    return entry.current ? entry.picture.get() : Read(path, entry);
}

bool MarkupPictures::FindSize(const std::string& path, Point& size)
{
    Entry& entry = Use(path);
    if (entry.current && entry.picture != nullptr) {
        const Point kept = entry.picture->GetSize();  // one more each way
        size = Point{kept.x - 1, kept.y - 1};
        return true;
    }
    if (!entry.sized && !entry.current) {
        BmpFile file;
        file.path = path;
        entry.stamp = StampOf(path);
        entry.sized = true;
        entry.size = Point{0, 0};
        if (!file.LoadSize(entry.size.x, entry.size.y)) {
            entry.size = Point{0, 0};
            Refused(file);
        }
    }
    size = entry.size;
    return size.x > 0 && size.y > 0;
}

const OffscreenBitmap* MarkupPictures::Read(const std::string& path, Entry& entry)
{
    keptPixels_ -= entry.pixels;
    entry.pixels = 0;
    entry.picture.reset();
    entry.stamp = StampOf(path);
    entry.current = true;
    BmpFile file;
    file.path = path;
    if (!file.Load()) {
        Refused(file);
        return nullptr;
    }
    auto picture = std::make_unique<OffscreenBitmap>();
    picture->CreateFromDib(nullptr, file.dib);
    if (!picture->IsCreated()) {
        return nullptr;
    }
    const int64_t pixels = static_cast<int64_t>(file.dib.Width()) * std::abs(file.dib.Height());
    MakeRoom(pixels);
    if (keptPixels_ + pixels > kMaxKeptPixels) {
        entry.current = false;
        passing_ = std::move(picture);
        return passing_.get();
    }
    entry.picture = std::move(picture);
    entry.pixels = pixels;
    keptPixels_ += pixels;
    return entry.picture.get();
}

void MarkupPictures::Refused(const BmpFile& file)
{
    if (file.message != BmpFile::kNotOpened) {
        untold_.push_back(file);
    }
}

void MarkupPictures::MakeRoom(int64_t pixels)
{
    for (auto it = entries_.begin(); it != entries_.end();) {
        const bool full = keptPixels_ + pixels > kMaxKeptPixels ||
                          static_cast<int>(entries_.size()) >= kMaxKeptFiles;
        if (!full) {
            return;
        }
        if (it->second->used == drawing_) {
            ++it;
            continue;
        }
        keptPixels_ -= it->second->pixels;
        it = entries_.erase(it);
    }
}

void MarkupPictures::TellRefusals(Window* owner)
{
    std::vector<BmpFile> told;
    told.swap(untold_);
    for (const BmpFile& file : told) {
        refusals_.Tell(file, owner);
    }
}
