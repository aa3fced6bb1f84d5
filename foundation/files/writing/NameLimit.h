#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// How long a file's name may be. The limit is the folder's own (255 bytes on most disks) and
// counts the bytes of the name as the system stores it, in UTF-8: a kanji takes three bytes
// there, two in the Shift-JIS text the program carries. Names the program makes up itself from
// a file's name (a working copy, a dated backup, a numbered name) are made to fit it here.
class NameLimit {
public:
    // The longest name, in bytes, that the folder (a native path) takes. A folder that is not
    // there yet is asked through the nearest folder above it that is; 255 where none tells.
    static size_t OfFolder(const std::string& nativeFolder);
    // The same for the folder of a Shift-JIS path (the text up to its last "/").
    static size_t OfFolderOf(const std::string& sjisPath);
    // The bytes a Shift-JIS name takes on disk.
    static size_t NativeBytes(const std::string& sjis);

    // The longest start of a native name that takes at most `bytes` bytes and ends between two
    // characters (a byte that belongs to no character counts as one).
    static std::string CutNative(std::string_view native, size_t bytes);
    // A Shift-JIS name with its start kept whole and its end cut between characters so that,
    // followed by `fixed`, it takes at most `bytes` bytes on disk. The text itself when it fits;
    // when even `fixed` alone does not, the text itself as well: such a name is too long in
    // truth, and is refused as such where it is used.
    static std::string CutToFit(const std::string& sjis, const std::string& fixed, size_t bytes);
    // A native name made to take at most `bytes` bytes: the name itself where it does, else its
    // start cut between characters, kHashMark and the kHashDigits hex digits of a hash of the
    // whole name, so that two long names that begin alike never come out alike.
    static std::string Shortened(const std::string& native, size_t bytes);

    static constexpr char kHashMark = '~';
    static constexpr size_t kHashDigits = 12;
};
