#include "ui/bitmaps/BmpFile.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string_view>

#include <sys/stat.h>

#include "foundation/files/writing/ReplacingFile.h"
#include "platform/draw/DeviceContext.h"
#include "platform/text/TextCodec.h"

namespace {

constexpr int kFileHeader = Dib::kFileHeaderSize;
constexpr int kInfoHeader = Dib::kInfoHeaderSize;
constexpr int kHeaders = kFileHeader + kInfoHeader;
constexpr int kBiRgb = 0;
constexpr int kBiBitFields = 3;
constexpr int kMaxSide = BmpFile::kMaxSide;
constexpr int64_t kMaxPixels = BmpFile::kMaxPixels;
constexpr int64_t kMaxFileBytes = 512LL * 1024 * 1024;
constexpr int kMaskBytes = 12;

uint32_t U32(const std::vector<uint8_t>& b, int at)
{
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

uint16_t U16(const std::vector<uint8_t>& b, int at)
{
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

void PutU32(std::vector<uint8_t>& b, int at, uint32_t v)
{
    for (int i = 0; i < 4; ++i) {
        b[at + i] = static_cast<uint8_t>(v >> (8 * i));
    }
}

void PutU16(std::vector<uint8_t>& b, int at, uint16_t v)
{
    b[at] = static_cast<uint8_t>(v);
    b[at + 1] = static_cast<uint8_t>(v >> 8);
}

// The header fields that decide where everything lies in the file, and the places they give:
// the parser reads nothing but what this layout says, and the layout is checked against the
// file before anything is read.
struct BmpLayout {
    int64_t fileSize = 0;
    int64_t declaredSize = 0;  // bfSize
    int64_t pixelOffset = 0;   // bfOffBits
    int64_t headerSize = 0;    // biSize
    int width = 0;
    int height = 0;
    int bitCount = 0;
    int compression = 0;
    int64_t paletteCount = 0;
    // The three bit-field masks stand right after the first 40 bytes of the information
    // header: inside a larger header, else after it. The palette follows the whole header.
    int64_t masksAt = 0;  // 0 without bit fields
    int64_t paletteAt = 0;

    // Where the tables end; the pixels may not start before it.
    int64_t TablesEnd() const
    {
        const int64_t masksEnd = masksAt > 0 ? masksAt + kMaskBytes : 0;
        return std::max(paletteAt + 4 * paletteCount, masksEnd);
    }
};

// The layout of the headers at the start of b (at least kHeaders bytes) of a file of fileSize
// bytes.
BmpLayout ReadLayout(const std::vector<uint8_t>& b, int64_t fileSize)
{
    BmpLayout l;
    l.fileSize = fileSize;
    l.declaredSize = U32(b, 2);
    l.pixelOffset = U32(b, 10);
    l.headerSize = U32(b, 14);
    l.width = static_cast<int32_t>(U32(b, 18));
    l.height = static_cast<int32_t>(U32(b, 22));
    l.bitCount = U16(b, 28);
    l.compression = static_cast<int>(U32(b, 30));
    if (l.bitCount < 16) {
        const int64_t used = U32(b, 46);
        l.paletteCount = used != 0 ? used : (1LL << l.bitCount);
    }
    l.paletteAt = kFileHeader + l.headerSize;
    if (l.compression == kBiBitFields) {
        l.masksAt = kHeaders;
    }
    return l;
}

bool ShapeIsReadable(const BmpLayout& l)
{
    const bool knownDepth = l.bitCount == 1 || l.bitCount == 4 || l.bitCount == 8 ||
                            l.bitCount == 16 || l.bitCount == 24 || l.bitCount == 32;
    const bool knownCompression =
        l.compression == kBiRgb ||
        (l.compression == kBiBitFields && (l.bitCount == 16 || l.bitCount == 32));
    return knownDepth && knownCompression && l.width >= 1 && l.height != 0;
}

bool SizeIsSane(const BmpLayout& l)
{
    const int64_t height = std::abs(static_cast<int64_t>(l.height));
    return l.width <= kMaxSide && height <= kMaxSide && l.width * height <= kMaxPixels;
}

int64_t PixelBytes(const BmpLayout& l)
{
    const int64_t rowSize = (static_cast<int64_t>(l.width) * l.bitCount + 31) / 32 * 4;
    return rowSize * std::abs(static_cast<int64_t>(l.height));
}

bool LayoutAgreesWithFile(const BmpLayout& l)
{
    if (l.headerSize < kInfoHeader || kFileHeader + l.headerSize > l.fileSize) {
        return false;
    }
    if (l.paletteCount > (l.bitCount < 16 ? (1LL << l.bitCount) : 0)) {
        return false;
    }
    return l.pixelOffset >= l.TablesEnd() && l.declaredSize <= l.fileSize &&
           l.pixelOffset < l.declaredSize && l.declaredSize - l.pixelOffset >= PixelBytes(l);
}

// Why the headers refuse the file, or null when they describe a picture it holds. Decided from
// the headers and the file's size alone, before any pixel is read.
const char* Refusal(const BmpLayout& l)
{
    if (ShapeIsReadable(l) && !SizeIsSane(l)) {
        return BmpFile::kTooLarge;
    }
    if (!ShapeIsReadable(l) || !LayoutAgreesWithFile(l)) {
        return BmpFile::kUnreadable;
    }
    return nullptr;
}

// Where the bytes a picture needs end: its pixel rows (anything the file holds after them is
// not read).
int64_t NeededBytes(const BmpLayout& l)
{
    return l.pixelOffset + PixelBytes(l);
}

void CopyTables(const std::vector<uint8_t>& b, const BmpLayout& l, Dib& dib)
{
    const int tableSize = l.bitCount < 16 ? 4 << l.bitCount : 4;
    dib.info.assign(kInfoHeader + tableSize, 0);
    std::copy(b.begin() + kFileHeader, b.begin() + kHeaders, dib.info.begin());
    for (int64_t i = 0; i < 4 * l.paletteCount; ++i) {
        dib.info[kInfoHeader + i] = b[l.paletteAt + i];
    }
    if (l.masksAt > 0) {
        for (int i = 0; i < 3; ++i) {
            dib.masks[i] = U32(b, static_cast<int>(l.masksAt) + 4 * i);
        }
    }
}

// Where the bytes the checks read end: the headers, and the bit-field masks after them. A layout
// the headers accept holds them inside the file.
int64_t CheckedEnd(const BmpLayout& l)
{
    return l.masksAt > 0 ? l.masksAt + kMaskBytes : kHeaders;
}

// Why the bit-field masks refuse the file, or null: a colour without a mask has no bits to be
// read from. Bytes hold at least CheckedEnd(l).
const char* MaskRefusal(const std::vector<uint8_t>& b, const BmpLayout& l)
{
    if (l.masksAt == 0) {
        return nullptr;
    }
    for (int i = 0; i < 3; ++i) {
        if (U32(b, static_cast<int>(l.masksAt) + 4 * i) == 0) {
            return BmpFile::kUnreadable;
        }
    }
    return nullptr;
}

// Takes the tables apart along a layout that was checked; bytes hold at least the headers and
// the tables. The pixels are the caller's to take.
void TakeTables(const std::vector<uint8_t>& bytes, const BmpLayout& layout, Dib& target)
{
    CopyTables(bytes, layout, target);
    std::copy(bytes.begin(), bytes.begin() + kFileHeader, target.fileHeader.begin());
}

bool ReadMore(std::istream& in, std::vector<uint8_t>& bytes, int64_t end)
{
    const size_t from = bytes.size();
    if (end <= static_cast<int64_t>(from)) {
        return true;
    }
    bytes.resize(static_cast<size_t>(end));
    return static_cast<bool>(in.read(reinterpret_cast<char*>(bytes.data()) + from,
                                     static_cast<std::streamsize>(bytes.size() - from)));
}

// Reads the headers of an open file of `size` bytes into `bytes`, with the bit-field masks, and
// checks them against the file; false (the message set) when they refuse it. Both the whole
// read and the read of the size alone decide here, so that a size is never given for a file
// whose picture would be refused.
bool ReadHeaders(std::istream& in, int64_t size, std::vector<uint8_t>& bytes, BmpLayout& layout,
                 std::string& message)
{
    if (size > kMaxFileBytes) {
        message = BmpFile::kTooLarge;
        return false;
    }
    bytes.clear();
    if (size < kHeaders || !ReadMore(in, bytes, kHeaders)) {
        message = BmpFile::kUnreadable;
        return false;
    }
    layout = ReadLayout(bytes, size);
    const char* refusal = Refusal(layout);
    if (refusal == nullptr) {
        refusal = ReadMore(in, bytes, CheckedEnd(layout)) ? MaskRefusal(bytes, layout)
                                                          : BmpFile::kUnreadable;
    }
    if (refusal != nullptr) {
        message = refusal;
        return false;
    }
    return true;
}

// Reads the picture of an open file of `size` bytes. The headers come first: a picture they
// refuse is refused before its pixels are read.
bool ReadPicture(std::istream& in, int64_t size, Dib& dib, std::string& message)
{
    std::vector<uint8_t> bytes;
    BmpLayout layout;
    if (!ReadHeaders(in, size, bytes, layout, message)) {
        return false;
    }
    // The tables, then the pixel rows straight into the picture.
    dib.pixels.resize(static_cast<size_t>(PixelBytes(layout)));
    if (!ReadMore(in, bytes, layout.TablesEnd()) || !in.seekg(layout.pixelOffset) ||
        !in.read(reinterpret_cast<char*>(dib.pixels.data()),
                 static_cast<std::streamsize>(dib.pixels.size()))) {
        dib.Release();
        message = BmpFile::kUnreadable;
        return false;
    }
    TakeTables(bytes, layout, dib);
    return true;
}

// Opens a regular file and tells its size; false (the message set) when it cannot be opened.
bool OpenFile(const std::string& path, std::ifstream& in, int64_t& size, std::string& message)
{
    const std::string native = TextCodec::ToNativePath(path);
    struct stat info {};
    // A folder (a picture setting left blank names the picture folder) opens like a file.
    if (native.empty() || stat(native.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        message = BmpFile::kNotOpened;
        return false;
    }
    in.open(native, std::ios::binary);
    if (!in) {
        message = BmpFile::kNotOpened;
        return false;
    }
    size = static_cast<int64_t>(info.st_size);
    return true;
}

}  // namespace

bool BmpFile::Parse(const std::vector<uint8_t>& bytes, Dib& target)
{
    std::string ignored;
    return Parse(bytes, target, ignored);
}

bool BmpFile::Parse(const std::vector<uint8_t>& bytes, Dib& target, std::string& message)
{
    target.Release();
    message.clear();
    if (static_cast<int64_t>(bytes.size()) < kHeaders) {
        message = kUnreadable;
        return false;
    }
    const BmpLayout layout = ReadLayout(bytes, static_cast<int64_t>(bytes.size()));
    const char* refusal = Refusal(layout);
    if (refusal == nullptr) {
        refusal = MaskRefusal(bytes, layout);
    }
    if (refusal != nullptr) {
        message = refusal;
        return false;
    }
    TakeTables(bytes, layout, target);
    target.pixels.assign(bytes.begin() + layout.pixelOffset, bytes.begin() + NeededBytes(layout));
    return true;
}

bool BmpFile::Load()
{
    dib.Release();
    message.clear();
    std::ifstream in;
    int64_t size = 0;
    return OpenFile(path, in, size, message) && ReadPicture(in, size, dib, message);
}

bool BmpFile::LoadSize(int& width, int& height)
{
    message.clear();
    std::ifstream in;
    int64_t size = 0;
    std::vector<uint8_t> bytes;
    BmpLayout layout;
    if (!OpenFile(path, in, size, message) || !ReadHeaders(in, size, bytes, layout, message)) {
        return false;
    }
    width = layout.width;
    height = static_cast<int>(std::abs(static_cast<int64_t>(layout.height)));
    return true;
}

std::vector<uint8_t> BmpFile::Encode24(int w, int h,
                                       const std::function<Color(int x, int y)>& pixel)
{
    w = w > 0 ? w : 0;
    h = h > 0 ? h : 0;
    const int rowSize = (3 * w + 3) / 4 * 4;
    const uint32_t imageSize = static_cast<uint32_t>(rowSize) * h;
    std::vector<uint8_t> b(kHeaders + imageSize, 0);
    b[0] = 'B';
    b[1] = 'M';
    PutU32(b, 2, imageSize + kHeaders);
    PutU32(b, 10, kHeaders);
    PutU32(b, 14, kInfoHeader);
    PutU32(b, 18, w);
    PutU32(b, 22, h);
    PutU16(b, 26, 1);
    PutU16(b, 28, 24);
    PutU32(b, 34, imageSize);
    for (int y = h - 1; y >= 0; --y) {
        uint8_t* row = b.data() + kHeaders + static_cast<size_t>(h - 1 - y) * rowSize;
        for (int x = 0; x < w; ++x) {
            const Color c = pixel(x, y);
            row[3 * x] = static_cast<uint8_t>(c.Blue());
            row[3 * x + 1] = static_cast<uint8_t>(c.Green());
            row[3 * x + 2] = static_cast<uint8_t>(c.Red());
        }
    }
    return b;
}

bool BmpFile::WriteFile(const std::string& filePath, const std::vector<uint8_t>& bytes, int* error)
{
    const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return ReplacingFile::WriteWhole(filePath, view, ReplacingFile::Sweep::Leftovers, error);
}

bool BmpFile::SaveWindow(const std::string& filePath, DeviceContext& dc, int* error)
{
    // The last column and row of the clip box are left out: a picture made for a window is one
    // pixel larger than the window each way.
    const PixelRect box = dc.GetClipBox();
    const int w = box.right - 1;
    const int h = box.bottom - 1;
    const std::vector<uint8_t> bytes = Encode24(w, h, [&dc](int x, int y) {
        Color c;
        c.value = dc.GetPixel(x, y) & 0x00FFFFFF;
        return c;
    });
    return WriteFile(filePath, bytes, error);
}
