/*
 * Draws lines, shapes, text and picture copies through QPainter, onto a GdiBitmap's QImage or
 * through a painter lent by the caller. A bitmap and the context it is selected in point at each
 * other: the context owns the painter on the image, so the painter is ended before the image is
 * replaced or goes away, and made again afterwards. Pens, brushes and fonts are copied when
 * selected, and drawing goes by the copies. Clip and origin are kept in the context and laid on
 * the painter by ApplyState. Without a painter the drawing calls do nothing.
 */
#include "platform/draw/DeviceContext.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <QRegion>
#include <QString>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "platform/Platform.h"
#include "platform/draw/TextEdge.h"
#include "platform/text/QtText.h"
#include "platform/text/TextCodec.h"

namespace {

QColor ToQColor(Rgb c)
{
    return QColor(RgbRed(c), RgbGreen(c), RgbBlue(c));
}

Rgb FromQRgb(QRgb p)
{
    return MakeRgb(qRed(p), qGreen(p), qBlue(p));
}

}  // namespace

// The Qt font for a font object: the cell height (or, when negative, the character height) and
// the average width of "x" as asked.
QFont MakeNativeFont(const GdiFont* font)
{
    // Declared outside the if because font may point at it until the end of the function.
    GdiFont fallback;
    if (font == nullptr || !font->IsCreated()) {
        fallback.Create(16, 0, 0, false, false, "System");
        font = &fallback;
    }
    QString family = QString::fromStdString(GdiFont::MappedFamily(font->Face()));
    QFont q(family);
    q.setStyleStrategy(QFont::PreferDefault);
    q.setHintingPreference(QFont::PreferFullHinting);
    // The height is the cell height, which for the Japanese faces is their em size (they have
    // no internal leading); a negative height is the em size as well.
    int height = font->Height() == 0 ? 16 : font->Height();
    q.setPixelSize(std::max(1, height < 0 ? -height : height));
    // A weight of 0 leaves Qt's default; other positive values are held to 1 to 1000, the range Qt
    // takes for a weight.
    if (font->Weight() > 0) {
        q.setWeight(static_cast<QFont::Weight>(std::clamp(font->Weight(), 1, 1000)));
    }
    q.setItalic(font->Italic());
    q.setUnderline(font->Underline());
    if (font->Width() > 0) {
        // Measured before any stretch is set, so the ratio is against the face's natural width.
        // Asked for 6 where "x" is naturally 8 wide, the stretch becomes 75 percent.
        int natural = QFontMetrics(q).horizontalAdvance(QLatin1Char('x'));
        if (natural > 0 && natural != font->Width()) {
            q.setStretch(std::clamp(int(std::lround(100.0 * font->Width() / natural)), 1, 4000));
        }
    }
    return q;
}

// ---- bitmaps ----------------------------------------------------------------------------------

struct GdiBitmap::Impl {
    // Null, or Format_RGB32 for each picture made here. GetPixel, SetPixel and ReadPixels treat
    // pixels as 32-bit QRgb values, so a picture in another format must be converted before it is
    // stored.
    QImage image;
    // The context this bitmap is selected in, or null. It mirrors that context's bitmap pointer;
    // SelectBitmap and both destructors keep the two in step.
    DeviceContext* selectedIn = nullptr;

    // The bitmap holds `picture` from now on; a context it is selected in goes on drawing
    // into it.
    void Replace(QImage picture);
};

// The state of a context. It outlives single painters: a new painter starts with Qt's defaults,
// and ApplyState gives it the clip and origin from here.
struct DeviceContext::Impl {
    QPainter* painter = nullptr;  // the painter drawing now (own or borrowed)
    // Set only while drawing on a selected bitmap. For a borrowed painter it stays empty, which is
    // how EndPainter knows not to end that one.
    std::unique_ptr<QPainter> own;
    GdiBitmap* bitmap = nullptr;
    PixelSize area;
    bool printing = false;

    GdiPen pen;
    // Kept only to be handed back by the next SelectPen; drawing uses the copy in pen. The brush
    // and font pairs below work the same way.
    const GdiPen* penPtr = nullptr;
    GdiBrush brush;
    const GdiBrush* brushPtr = nullptr;
    GdiFont font;
    const GdiFont* fontPtr = nullptr;
    QFont qfont;
    int cellHeight = 16;  // the selected font's cell height
    Rgb textColor = 0;
    // kInvalidColor means that text is drawn without an edge.
    Rgb textEdgeColor = kInvalidColor;
    Rgb bkColor = MakeRgb(255, 255, 255);
    int bkMode = BkMode::Opaque;
    PixelPoint position;
    // How many pixels into the dash pattern the next thin line starts, so the pattern runs on
    // around corners from one LineTo to the next.
    uint32_t dashPhase = 0;
    PixelPoint origin;
    std::optional<GdiRegion> clip;

    // Null for a context on a borrowed painter, which therefore cannot be the source of a copy.
    QImage* Image() const { return bitmap ? &bitmap->impl_->image : nullptr; }
    void BeginOnBitmap();
    void EndPainter();
    void ApplyState();
    void Plot(int x, int y, const QColor& c) { painter->fillRect(QRect(x, y, 1, 1), c); }
    void ThinLine(int x0, int y0, int x1, int y1);
    void StraightLine(int x0, int y0, int x1, int y1);
    bool DashOn(uint32_t phase) const;
    void WideLine(int x0, int y0, int x1, int y1);
    QBrush MakeBrush(const GdiBrush& b) const;
    void FillWith(const QRect& r, const GdiBrush& b);
    QPen MakeWidePen() const;
    bool PenVisible() const { return pen.Kind() != PenKind::Null; }
    // The selected font's metrics on the current device, made once per font and device.
    const QFontMetrics& Metrics() const
    {
        // Made again when the painter's device changes, since Qt's metrics can differ between a
        // screen picture and a printer. The font is not compared here, so SetFont has to reset the
        // cache itself.
        if (!metrics || metricsDevice != (painter ? painter->device() : nullptr)) {
            metricsDevice = painter ? painter->device() : nullptr;
            metrics.emplace(painter ? QFontMetrics(qfont, painter->device()) : QFontMetrics(qfont));
        }
        return *metrics;
    }
    mutable std::optional<QFontMetrics> metrics;
    mutable QPaintDevice* metricsDevice = nullptr;
    // The ascent within the cell height, in the face's proportion of ascent to descent.
    int CellAscent() const
    {
        const QFontMetrics& fm = Metrics();
        int total = std::max(1, fm.ascent() + fm.descent());
        // With a cell of 16, an ascent of 15 and a descent of 5, the result is 16 * 15 / 20 = 12,
        // which leaves 4 below the baseline.
        return int(std::lround(double(cellHeight) * fm.ascent() / total));
    }
    void SetFont(const GdiFont& f)
    {
        font = f;
        qfont = MakeNativeFont(&font);
        // Has to come after qfont is set and before cellHeight is worked out, because Metrics()
        // below would otherwise still answer for the old font.
        metrics.reset();
        int h = font.Height() == 0 ? 16 : font.Height();
        // A negative height names the em size, not the cell, so the cell height is then taken from
        // the font's own metrics.
        cellHeight = h > 0 ? h : Metrics().height();
    }
};

// The order matters: a QPainter must not be active on an image that is overwritten. BeginOnBitmap
// then opens a painter on the new picture and takes over its size, while the context's pen, font,
// clip and origin stay as they were.
void GdiBitmap::Impl::Replace(QImage picture)
{
    if (selectedIn != nullptr) {
        selectedIn->impl_->EndPainter();
    }
    image = std::move(picture);
    if (selectedIn != nullptr) {
        selectedIn->impl_->BeginOnBitmap();
    }
}

GdiBitmap::GdiBitmap() : impl_(std::make_unique<Impl>()) {}

// Copies the pixels but not the selection: the new bitmap is in no context, even when the other
// one is.
GdiBitmap::GdiBitmap(const GdiBitmap& other) : impl_(std::make_unique<Impl>())
{
    impl_->image = other.impl_->image.copy();
}

GdiBitmap& GdiBitmap::operator=(const GdiBitmap& other)
{
    if (this != &other) {
        // Goes through Replace because this bitmap may be selected; it stays selected and its
        // context draws into the copied picture.
        impl_->Replace(other.impl_->image.copy());
    }
    return *this;
}

GdiBitmap::~GdiBitmap()
{
    // Makes the context end its painter and forget this bitmap while the image still exists.
    if (impl_->selectedIn) {
        impl_->selectedIn->SelectBitmap(nullptr);
    }
}

// Filled at once: a window makes a picture of its whole size each time it grows, and one
// made pixel by pixel kept a large window from showing anything for a moment.
bool GdiBitmap::Create(int width, int height)
{
    // A size below 1 also throws away the picture held before, so after a failure IsCreated() is
    // false.
    if (width < 1 || height < 1) {
        Delete();
        return false;
    }
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 0));
    impl_->Replace(std::move(image));
    return true;
}

bool GdiBitmap::CreateFromPixels(int width, int height, const std::vector<Rgb>& pixels)
{
    // The pixels come row by row from the top, without padding. Extra entries are ignored; too few
    // make the call fail and delete the old picture. The size_t cast keeps the product from
    // overflowing int.
    if (width < 1 || height < 1 || pixels.size() < size_t(width) * height) {
        Delete();
        return false;
    }
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            Rgb c = pixels[size_t(y) * width + x];
            line[x] = qRgb(RgbRed(c), RgbGreen(c), RgbBlue(c));
        }
    }
    impl_->Replace(std::move(image));
    return true;
}

namespace {

uint32_t ReadU32(const uint8_t* p)
{
    // Little-endian. The top byte is widened to unsigned first, as shifting a value of 128 or more
    // by 24 would not fit in an int.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24);
}
uint16_t ReadU16(const uint8_t* p)
{
    return uint16_t(p[0] | (p[1] << 8));
}

// Reads pixel x of one stored row. Depths up to 8 bits hold an index into the palette, whose
// entries take 4 bytes in the order blue, green, red; deeper pixels hold the colour itself in that
// same order.
Rgb DibPixel(const uint8_t* row, int x, int bits, const uint8_t* palette, size_t paletteCount)
{
    auto fromPalette = [&](unsigned index) -> Rgb {
        // An index past the end of the palette gives 0 instead of reading beyond the info block.
        if (index >= paletteCount) {
            return 0;
        }
        const uint8_t* q = palette + 4 * index;
        return MakeRgb(q[2], q[1], q[0]);
    };
    switch (bits) {
        case 1:
            // The leftmost pixel is the highest bit: x = 10 is in byte 1, shifted right by 7 - 2 =
            // 5.
            return fromPalette((row[x / 8] >> (7 - x % 8)) & 1);
        case 4:
            // Two pixels to a byte, with the even x in the upper half.
            return fromPalette((row[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0xF);
        case 8:
            return fromPalette(row[x]);
        case 24:
            return MakeRgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
        // Reached only for 32 bits, as CreateFromDib lets no other depth through. The fourth byte
        // of each pixel is ignored.
        default:
            return MakeRgb(row[4 * x + 2], row[4 * x + 1], row[4 * x]);
    }
}

}  // namespace

// Takes an uncompressed DIB: a 40-byte header with the palette right behind it in info, and the
// rows in bits. Everything is checked before the first pixel is read, and a refused DIB leaves the
// present picture untouched, unlike a failed Create.
bool GdiBitmap::CreateFromDib(const uint8_t* info, size_t infoSize, const uint8_t* bits,
                              size_t bitsSize)
{
    if (info == nullptr || infoSize < 40 || bits == nullptr) {
        return false;
    }
    int32_t width = int32_t(ReadU32(info + 4));
    int32_t rawHeight = int32_t(ReadU32(info + 8));
    int bitCount = ReadU16(info + 14);
    uint32_t compression = ReadU32(info + 16);
    bool knownDepth =
        bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 24 || bitCount == 32;
    // The limits keep the sizes computed below small, and bounding rawHeight first makes it
    // possible to negate it without overflow.
    if (width < 1 || width > 32768 || rawHeight == 0 || rawHeight < -32768 || rawHeight > 32768 ||
        !knownDepth || compression != 0) {
        return false;
    }
    int height = rawHeight < 0 ? -rawHeight : rawHeight;
    // Rows are padded to whole 4-byte units. A width of 5 at 24 bits is 120 bits: (120 + 31) / 32
    // = 4 units, so 16 bytes, of which 15 are used.
    size_t rowSize = ((size_t(width) * bitCount + 31) / 32) * 4;
    if (bitsSize < rowSize * height) {
        return false;
    }
    const uint8_t* palette = info + 40;
    // Counted from the bytes that were passed in, so a short palette is allowed and DibPixel
    // bounds its lookups by this number.
    size_t paletteCount = bitCount <= 8 ? (infoSize - 40) / 4 : 0;
    std::vector<Rgb> pixels(size_t(width) * height);
    for (int y = 0; y < height; ++y) {
        // A positive height means the rows are stored bottom up: with 3 rows, y = 0 reads stored
        // row 2. A negative height means top down.
        int stored = rawHeight > 0 ? height - 1 - y : y;
        const uint8_t* row = bits + rowSize * stored;
        for (int x = 0; x < width; ++x) {
            pixels[size_t(y) * width + x] = DibPixel(row, x, bitCount, palette, paletteCount);
        }
    }
    return CreateFromPixels(width, height, pixels);
}

// Drops the picture but not the selection. The context is left without a painter, so drawing does
// nothing until a later Create or assignment opens one through Replace.
void GdiBitmap::Delete()
{
    DeviceContext* dc = impl_->selectedIn;
    if (dc) {
        dc->impl_->EndPainter();
    }
    impl_->image = QImage();
}

bool GdiBitmap::IsCreated() const
{
    return !impl_->image.isNull();
}

PixelSize GdiBitmap::Size() const
{
    return {impl_->image.width(), impl_->image.height()};
}

// Coordinates are the picture's own, without any context's origin or clip. Outside the picture,
// and for a deleted bitmap, the answer is kInvalidColor.
Rgb GdiBitmap::GetPixel(int x, int y) const
{
    const QImage& image = impl_->image;
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) {
        return kInvalidColor;
    }
    return FromQRgb(image.pixel(x, y));
}

void GdiBitmap::SetPixel(int x, int y, Rgb color)
{
    QImage& image = impl_->image;
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) {
        // Pixels outside the picture are silently ignored; the row pointer below has no check of
        // its own.
        return;
    }
    reinterpret_cast<QRgb*>(image.scanLine(y))[x] =
        qRgb(RgbRed(color), RgbGreen(color), RgbBlue(color));
}

std::vector<Rgb> GdiBitmap::Pixels() const
{
    std::vector<Rgb> pixels;
    ReadPixels(pixels);
    return pixels;
}

// Fills the caller's vector row by row from the top, in the layout CreateFromPixels takes. The
// vector is resized rather than replaced, so a caller that reads repeatedly can reuse its memory.
// A deleted bitmap empties it.
void GdiBitmap::ReadPixels(std::vector<Rgb>& pixels) const
{
    const QImage& image = impl_->image;
    const int width = image.width();
    const int height = image.height();
    pixels.resize(size_t(width) * size_t(height));
    Rgb* out = pixels.data();
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        out = std::transform(line, line + width, out, FromQRgb);
    }
}

bool GdiBitmap::SavePng(const std::string& sjisPath) const
{
    const QString native = QtText::FromPath(sjisPath);
    const QImage& image = impl_->image;
    if (native.isEmpty() || image.isNull()) {
        return false;
    }
    // A picture that a device context draws on is copied whole on its way to the writer; a view
    // of its pixels is not.
    const QImage pixels(image.constBits(), image.width(), image.height(), image.bytesPerLine(),
                        image.format());
    // The pictures written here are for a person to look at (the tests' pictures): the quickest
    // compression (zlib's level 1) takes a fraction of the default one's time for a file a
    // little larger.
    constexpr int kQuickCompression = 80;  // Qt's "quality" of a PNG: 80 is level 1
    return pixels.save(native, "PNG", kQuickCompression);
}

bool GdiBitmap::LoadImageFile(const std::string& sjisPath)
{
    QImage loaded(QtText::FromPath(sjisPath));
    // A file that cannot be read leaves the present picture as it was.
    if (loaded.isNull()) {
        return false;
    }
    loaded = loaded.convertToFormat(QImage::Format_RGB32);
    std::vector<Rgb> pixels;
    pixels.reserve(size_t(loaded.width()) * loaded.height());
    for (int y = 0; y < loaded.height(); ++y) {
        for (int x = 0; x < loaded.width(); ++x) {
            pixels.push_back(FromQRgb(loaded.pixel(x, y)));
        }
    }
    return CreateFromPixels(loaded.width(), loaded.height(), pixels);
}

// The result is a QImage* that points into this bitmap, so it lives no longer than the bitmap
// does. MakeBrush casts it back to that type.
void* GdiBitmap::NativeImage() const
{
    return &impl_->image;
}

// ---- device context: setup ---------------------------------------------------------------------

void DeviceContext::Impl::BeginOnBitmap()
{
    // Ends any earlier painter first, as Qt allows only one active painter on an image. With no
    // picture to draw on, painter stays null and the area is empty.
    EndPainter();
    QImage* image = Image();
    if (image == nullptr || image->isNull()) {
        area = {};
        return;
    }
    own = std::make_unique<QPainter>(image);
    painter = own.get();
    area = {image->width(), image->height()};
    ApplyState();
}

void DeviceContext::Impl::EndPainter()
{
    // Only an own painter is ended; a borrowed one is just forgotten and remains the caller's to
    // finish.
    if (own) {
        own->end();
        own.reset();
    }
    painter = nullptr;
}

void DeviceContext::Impl::ApplyState()
{
    if (painter == nullptr) {
        return;
    }
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    painter->resetTransform();
    // The clip is set while the transform is reset, so its rectangles count in device pixels and
    // do not move with the origin. Translating first would shift them.
    if (clip) {
        QRegion region;
        for (const PixelRect& r : clip->Rects()) {
            region += QRect(r.left, r.top, r.Width(), r.Height());
        }
        painter->setClipRegion(region);
    } else {
        painter->setClipping(false);
    }
    painter->translate(origin.x, origin.y);
    // Takes the translation back for brushes, so that patterns and hatches line up with the
    // device's corner whatever the origin is.
    painter->setBrushOrigin(-origin.x, -origin.y);
}

DeviceContext::DeviceContext() : impl_(std::make_unique<Impl>())
{
    // Has to come before the font is made below, since Qt's fonts need an application object.
    Platform::EnsureApplication();
    impl_->pen.Create(PenKind::Solid, 1, 0);
    impl_->brush.CreateSolid(MakeRgb(255, 255, 255));
    GdiFont system;
    system.Create(16, 0, 0, false, false, "System");
    impl_->SetFont(system);
}

DeviceContext::~DeviceContext()
{
    impl_->EndPainter();
    if (impl_->bitmap) {
        // The bitmap may outlive the context; clearing its back pointer keeps it from calling a
        // context that is gone.
        impl_->bitmap->impl_->selectedIn = nullptr;
    }
}

// The pointer must be an active QPainter, and it has to stay valid for as long as the context
// draws. No bitmap is selected, so GetPixel gives kInvalidColor and the context cannot be copied
// from. ApplyState resets the painter's transform and clip.
std::unique_ptr<DeviceContext> DeviceContext::ForNativePainter(void* painter, PixelSize area,
                                                               bool printing)
{
    auto dc = std::make_unique<DeviceContext>();
    dc->impl_->painter = static_cast<QPainter*>(painter);
    dc->impl_->area = area;
    dc->impl_->printing = printing;
    dc->impl_->ApplyState();
    return dc;
}

// Returns the bitmap that was selected, or null, so that a caller can put it back. The painter on
// the old picture is ended before anything else, and passing null leaves the context with nothing
// to draw on.
GdiBitmap* DeviceContext::SelectBitmap(GdiBitmap* bitmap)
{
    GdiBitmap* previous = impl_->bitmap;
    impl_->EndPainter();
    if (previous) {
        previous->impl_->selectedIn = nullptr;
    }
    // A bitmap belongs to one context at a time. Taking it away from the other context ends the
    // painter there before a second one is opened on the same image.
    if (bitmap && bitmap->impl_->selectedIn && bitmap->impl_->selectedIn != this) {
        bitmap->impl_->selectedIn->SelectBitmap(nullptr);
    }
    impl_->bitmap = bitmap;
    if (bitmap) {
        bitmap->impl_->selectedIn = this;
        impl_->BeginOnBitmap();
    } else {
        impl_->area = {};
    }
    return previous;
}

GdiBitmap* DeviceContext::SelectedBitmap() const
{
    return impl_->bitmap;
}

// The first call returns null, because the default pen is no object of the caller's; passing that
// null back later selects the default again. A pen that is changed after being selected has to be
// selected again to show. SelectBrush and SelectFont follow the same pattern.
const GdiPen* DeviceContext::SelectPen(const GdiPen* pen)
{
    const GdiPen* previous = impl_->penPtr;
    impl_->penPtr = pen;
    if (pen && pen->IsCreated()) {
        impl_->pen = *pen;
    } else {
        impl_->pen.Create(PenKind::Solid, 1, 0);
    }
    // A newly selected pen starts its dashes from the beginning.
    impl_->dashPhase = 0;
    return previous;
}

const GdiBrush* DeviceContext::SelectBrush(const GdiBrush* brush)
{
    const GdiBrush* previous = impl_->brushPtr;
    impl_->brushPtr = brush;
    if (brush && brush->IsCreated()) {
        impl_->brush = *brush;
    } else {
        impl_->brush.CreateSolid(MakeRgb(255, 255, 255));
    }
    return previous;
}

const GdiFont* DeviceContext::SelectFont(const GdiFont* font)
{
    const GdiFont* previous = impl_->fontPtr;
    impl_->fontPtr = font;
    GdiFont chosen;
    if (font && font->IsCreated()) {
        chosen = *font;
    } else {
        chosen.Create(16, 0, 0, false, false, "System");
    }
    // SetFont also renews the cell height and drops the cached metrics, so the font must not be
    // assigned directly.
    impl_->SetFont(chosen);
    return previous;
}

// Changes only the copy used for drawing. The next SelectPen still returns the pen object selected
// before this call.
void DeviceContext::SelectNullPen()
{
    impl_->pen.Create(PenKind::Null, 1, 0);
}

void DeviceContext::SelectNullBrush()
{
    impl_->brush.CreateHollow();
}

Rgb DeviceContext::SetTextColor(Rgb color)
{
    return std::exchange(impl_->textColor, color);
}
Rgb DeviceContext::SetTextEdgeColor(Rgb color)
{
    return std::exchange(impl_->textEdgeColor, color);
}
Rgb DeviceContext::SetBkColor(Rgb color)
{
    return std::exchange(impl_->bkColor, color);
}
int DeviceContext::SetBkMode(int mode)
{
    return std::exchange(impl_->bkMode, mode);
}
Rgb DeviceContext::TextColor() const
{
    return impl_->textColor;
}
Rgb DeviceContext::BkColor() const
{
    return impl_->bkColor;
}
int DeviceContext::GetBkMode() const
{
    return impl_->bkMode;
}
bool DeviceContext::IsPrinting() const
{
    return impl_->printing;
}

PixelRect DeviceContext::GetClipBox() const
{
    // The result is in the coordinates that drawing calls use. With an area 100 wide, a clip from
    // 10 to 40 and an origin of 5, it runs from 5 to 35.
    PixelRect box{0, 0, impl_->area.cx, impl_->area.cy};
    if (impl_->clip) {
        PixelRect c = impl_->clip->Bounds();
        box = {std::max(box.left, c.left), std::max(box.top, c.top), std::min(box.right, c.right),
               std::min(box.bottom, c.bottom)};
        if (box.IsEmpty()) {
            box = {};
        }
    }
    return {box.left - impl_->origin.x, box.top - impl_->origin.y, box.right - impl_->origin.x,
            box.bottom - impl_->origin.y};
}

void DeviceContext::SetClipRegion(const GdiRegion* region)
{
    // An empty region lifts the clip, just as null does; it does not hide all drawing.
    if (region == nullptr || region->IsEmpty()) {
        impl_->clip.reset();
    } else {
        impl_->clip = *region;
    }
    impl_->ApplyState();
}

void DeviceContext::SetViewportOrigin(int x, int y)
{
    impl_->origin = {x, y};
    impl_->ApplyState();
}

// ---- lines ------------------------------------------------------------------------------------

bool DeviceContext::Impl::DashOn(uint32_t phase) const
{
    // Dashes alternate on and off, starting with on. For {4, 2} the total is 6: phase 9 falls at
    // 3, inside the first 4, so it is on; phase 10 falls at 4, in the gap. No dashes, or only
    // zeros, count as a solid line.
    const std::vector<uint32_t>& dashes = pen.Dashes();
    uint32_t total = 0;
    for (uint32_t d : dashes) {
        total += d;
    }
    if (total == 0) {
        return true;
    }
    uint32_t at = phase % total, sum = 0;
    for (size_t i = 0; i < dashes.size(); ++i) {
        sum += dashes[i];
        if (at < sum) {
            return i % 2 == 0;
        }
    }
    return true;
}

// A horizontal or vertical line: one fill per run of pixels that are all on or all off.
void DeviceContext::Impl::StraightLine(int x0, int y0, int x1, int y1)
{
    QColor ink = ToQColor(pen.Color());
    std::optional<QColor> gap;
    if (bkMode == BkMode::Opaque) {
        gap = ToQColor(bkColor);
    }
    bool horizontal = y0 == y1;
    // The end point is left out, so the length is the plain difference, and a line to its own
    // start draws nothing.
    int length = horizontal ? std::abs(x1 - x0) : std::abs(y1 - y0);
    int step = (horizontal ? x1 - x0 : y1 - y0) > 0 ? 1 : -1;
    if (pen.Dashes().empty()) {  // solid: one fill
        // QRect needs the lower end even when the line runs backwards: from 10 to 5 the length is
        // 5 and low is 10 - 4 = 6, which covers 6 to 10 and leaves out 5.
        int low = std::min(horizontal ? x0 : y0, (horizontal ? x0 : y0) + step * (length - 1));
        if (length > 0) {
            painter->fillRect(horizontal ? QRect(low, y0, length, 1) : QRect(x0, low, 1, length),
                              ink);
        }
        return;
    }
    int i = 0;
    while (i < length) {
        bool on = DashOn(dashPhase + uint32_t(i));
        int run = 1;
        while (i + run < length && DashOn(dashPhase + uint32_t(i + run)) == on) {
            ++run;
        }
        // Gaps are painted in the background colour only in opaque mode; otherwise what is below
        // stays visible.
        if (on || gap) {
            int from = (horizontal ? x0 : y0) + step * i;
            int to = from + step * (run - 1);
            int low = std::min(from, to);
            QRect r = horizontal ? QRect(low, y0, run, 1) : QRect(x0, low, 1, run);
            painter->fillRect(r, on ? ink : *gap);
        }
        i += run;
    }
    // Carried on to the next line, so dashes do not start afresh at each corner.
    dashPhase += uint32_t(length);
}

void DeviceContext::Impl::ThinLine(int x0, int y0, int x1, int y1)
{
    if (x0 == x1 || y0 == y1) {
        StraightLine(x0, y0, x1, y1);
        return;
    }
    QColor ink = ToQColor(pen.Color());
    std::optional<QColor> gap;
    if (bkMode == BkMode::Opaque && !pen.Dashes().empty()) {
        gap = ToQColor(bkColor);
    }
    // Bresenham's line, with dy kept negative so that one error term serves both directions. From
    // (0,0) to (4,2), err starts at 4 - 2 = 2 and the pixels are (0,0), (1,1), (2,1) and (3,2);
    // (4,2) is left for the next line to start on.
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    int x = x0, y = y0;
    while (x != x1 || y != y1) {  // the end point itself is not drawn
        if (DashOn(dashPhase++)) {
            Plot(x, y, ink);
        } else if (gap) {
            Plot(x, y, *gap);
        }
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

QPen DeviceContext::Impl::MakeWidePen() const
{
    QPen q(ToQColor(pen.Color()));
    q.setWidth(pen.Width());
    uint32_t cap = pen.Flags() & 0xF00;
    bool geometric = (pen.Flags() & PenFlags::Geometric) != 0;
    // The end cap asked for counts only with the Geometric flag; other wide pens get round ends.
    q.setCapStyle(!geometric || cap == PenFlags::EndCapRound ? Qt::RoundCap
                  : cap == PenFlags::EndCapFlat              ? Qt::FlatCap
                                                             : Qt::SquareCap);
    q.setJoinStyle(Qt::RoundJoin);
    const std::vector<uint32_t>& dashes = pen.Dashes();
    // If no gap is longer than 0, the pattern is left out and the pen stays solid.
    bool hasGap = false;
    for (size_t i = 1; i < dashes.size(); i += 2) {
        hasGap = hasGap || dashes[i] > 0;
    }
    if (hasGap) {
        QList<qreal> pattern;
        for (size_t i = 0; i + 1 < dashes.size() + (dashes.size() % 2); ++i) {
            qreal value = i < dashes.size() ? dashes[i] : 0;
            // Qt measures dashes in pen widths: a length of 6 with a pen 3 wide becomes 2. The
            // minimum keeps a zero length from becoming an empty entry.
            pattern.append(std::max<qreal>(value, 0.01) / pen.Width());
        }
        if (pattern.size() % 2 == 1) {
            pattern.append(0.01);
        }
        q.setDashPattern(pattern);
    }
    return q;
}

void DeviceContext::Impl::WideLine(int x0, int y0, int x1, int y1)
{
    // Qt draws the dashes of wide lines itself, so neither dashPhase nor the background colour
    // plays a part here.
    painter->setPen(MakeWidePen());
    painter->drawLine(x0, y0, x1, y1);
}

void DeviceContext::MoveTo(int x, int y)
{
    impl_->position = {x, y};
    // Starting a new figure restarts the dash pattern, while a chain of LineTo calls continues it.
    impl_->dashPhase = 0;
}

void DeviceContext::LineTo(int x, int y)
{
    PixelPoint from = impl_->position;
    // Moved even when nothing is drawn, so that later lines start from the right place under a
    // null pen or without a painter.
    impl_->position = {x, y};
    if (impl_->painter == nullptr || !impl_->PenVisible()) {
        return;
    }
    if (impl_->pen.Width() <= 1) {
        impl_->ThinLine(from.x, from.y, x, y);
    } else {
        impl_->WideLine(from.x, from.y, x, y);
    }
}

PixelPoint DeviceContext::CurrentPosition() const
{
    return impl_->position;
}

void DeviceContext::Polyline(const std::vector<PixelPoint>& points)
{
    if (points.empty()) {
        return;
    }
    // MoveTo and LineTo move the current position, so it is put back at the end. The dash phase is
    // not restored.
    PixelPoint keep = impl_->position;
    MoveTo(points[0].x, points[0].y);
    for (size_t i = 1; i < points.size(); ++i) {
        LineTo(points[i].x, points[i].y);
    }
    impl_->position = keep;
}

// ---- shapes and fills -------------------------------------------------------------------------

QBrush DeviceContext::Impl::MakeBrush(const GdiBrush& b) const
{
    switch (b.GetKind()) {
        case GdiBrush::Kind::Solid:
            return QBrush(ToQColor(b.Color()));
        case GdiBrush::Kind::Hollow:
            return QBrush(Qt::NoBrush);
        case GdiBrush::Kind::Pattern:
            // The brush must have a pattern bitmap, as the pointer is used without a check.
            return QBrush(*static_cast<QImage*>(b.PatternBitmap()->NativeImage()));
        case GdiBrush::Kind::Hatched:
            break;
    }
    QImage tile(8, 8, QImage::Format_ARGB32);
    QRgb ink = ToQColor(b.Color()).rgb();
    // In transparent mode the gaps between the hatch lines get alpha 0, which is why the tile has
    // a format with alpha.
    QRgb back = bkMode == BkMode::Opaque ? ToQColor(bkColor).rgb() : qRgba(0, 0, 0, 0);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // One line per 8 by 8 tile in each direction: f runs down to the right and d up to the
            // right, and both meet the next tile's line at the edges.
            bool h = y == 0, v = x == 0, f = x == y, d = x + y == 7;
            bool on = false;
            switch (b.HatchStyle()) {
                case Hatch::Horizontal:
                    on = h;
                    break;
                case Hatch::Vertical:
                    on = v;
                    break;
                case Hatch::FDiagonal:
                    on = f;
                    break;
                case Hatch::BDiagonal:
                    on = d;
                    break;
                case Hatch::Cross:
                    on = h || v;
                    break;
                default:
                    on = f || d;
                    break;
            }
            tile.setPixel(x, y, on ? ink : back);
        }
    }
    return QBrush(tile);
}

void DeviceContext::Impl::FillWith(const QRect& r, const GdiBrush& b)
{
    // Callers may pass rectangles that have shrunk to nothing, as Rectangle does for the inside of
    // a thin box.
    if (painter == nullptr || r.isEmpty() || b.GetKind() == GdiBrush::Kind::Hollow) {
        return;
    }
    painter->fillRect(r, MakeBrush(b));
}

void DeviceContext::FillRect(const PixelRect& r, const GdiBrush& brush)
{
    impl_->FillWith(QRect(r.left, r.top, r.Width(), r.Height()), brush);
}

void DeviceContext::FillSolidRect(const PixelRect& r, Rgb color)
{
    GdiBrush brush;
    brush.CreateSolid(color);
    FillRect(r, brush);
}

void DeviceContext::FrameRect(const PixelRect& r, const GdiBrush& brush)
{
    // Right and bottom lie just outside the rectangle, so the last strips start at bottom - 1 and
    // right - 1. The frame stays inside the rectangle, one pixel thick.
    if (r.IsEmpty()) {
        return;
    }
    FillRect({r.left, r.top, r.right, r.top + 1}, brush);
    FillRect({r.left, r.bottom - 1, r.right, r.bottom}, brush);
    FillRect({r.left, r.top, r.left + 1, r.bottom}, brush);
    FillRect({r.right - 1, r.top, r.right, r.bottom}, brush);
}

void DeviceContext::InvertRect(const PixelRect& r)
{
    if (impl_->painter == nullptr || r.IsEmpty()) {
        return;
    }
    impl_->painter->save();
    // This mode flips the pixels already there and ignores the colour of the fill, so inverting
    // twice restores the picture. save and restore keep the mode from affecting later drawing.
    impl_->painter->setCompositionMode(QPainter::RasterOp_NotDestination);
    impl_->painter->fillRect(QRect(r.left, r.top, r.Width(), r.Height()), Qt::black);
    impl_->painter->restore();
}

void DeviceContext::FillRegion(const GdiRegion& region, const GdiBrush& brush)
{
    for (const PixelRect& r : region.Rects()) {
        FillRect(r, brush);
    }
}

void DeviceContext::Rectangle(int left, int top, int right, int bottom)
{
    if (impl_->painter == nullptr || right <= left || bottom <= top) {
        return;
    }
    if (!impl_->PenVisible()) {  // a rectangle without a pen is one pixel smaller each way
        impl_->FillWith(QRect(left, top, right - left - 1, bottom - top - 1), impl_->brush);
        return;
    }
    if (impl_->pen.Width() > 1) {
        impl_->painter->setPen(impl_->MakeWidePen());
        impl_->painter->setBrush(impl_->MakeBrush(impl_->brush));
        // Qt's outline runs one past the given width, so from 10 to 20 the width passed is 9 and
        // the pen is centred on 10 and 19.
        impl_->painter->drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
        return;
    }
    // Only the inside is filled, as the outline is drawn on its own: from 10 to 20 the fill covers
    // 11 to 18 and the lines take 10 and 19.
    impl_->FillWith(QRect(left + 1, top + 1, right - left - 2, bottom - top - 2), impl_->brush);
    PixelPoint keep = impl_->position;
    MoveTo(left, top);
    // A box one pixel thin has no inside, and lines that leave out their end point would draw
    // nothing at all for a 1 by 1 box, so it is filled whole in the pen's colour.
    if (right - left == 1 || bottom - top == 1) {
        impl_->FillWith(QRect(left, top, right - left, bottom - top), [&] {
            GdiBrush b;
            b.CreateSolid(impl_->pen.Color());
            return b;
        }());
    } else {
        // Each line leaves out its end point and the next one starts there, so every corner is
        // drawn once and dashes run on around the box.
        LineTo(right - 1, top);
        LineTo(right - 1, bottom - 1);
        LineTo(left, bottom - 1);
        LineTo(left, top);
    }
    impl_->position = keep;
}

void DeviceContext::Ellipse(int left, int top, int right, int bottom)
{
    if (impl_->painter == nullptr || right - left < 1 || bottom - top < 1) {
        return;
    }
    QPainter* p = impl_->painter;
    if (impl_->PenVisible()) {
        QPen pen =
            impl_->pen.Width() > 1 ? impl_->MakeWidePen() : QPen(ToQColor(impl_->pen.Color()));
        if (impl_->pen.Width() <= 1) {
            // In Qt a pen of width 0 is always one pixel wide.
            pen.setWidth(0);
        }
        p->setPen(pen);
    } else {
        p->setPen(Qt::NoPen);
    }
    p->setBrush(impl_->MakeBrush(impl_->brush));
    // The half pixels put the curve through pixel centres: from 10 to 20 it runs from 10.5 to
    // 19.5, so a thin outline stays within pixels 10 to 19.
    p->drawEllipse(QRectF(left + 0.5, top + 0.5, right - left - 1.0, bottom - top - 1.0));
}

void DeviceContext::Arc(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2)
{
    if (impl_->painter == nullptr || !impl_->PenVisible() || right - left < 1 || bottom - top < 1) {
        return;
    }
    double cx = (left + right) / 2.0, cy = (top + bottom) / 2.0;
    // The two points only give directions from the centre and need not lie on the curve. y is
    // negated because it grows downwards here, while Qt's angles grow counterclockwise.
    double a1 = std::atan2(-(y1 - cy), x1 - cx) * 180.0 / M_PI;
    double a2 = std::atan2(-(y2 - cy), x2 - cx) * 180.0 / M_PI;
    double span = a2 - a1;
    // Keeps the arc counterclockwise from the first direction to the second: from 90 to 0 degrees
    // the span is -90 + 360 = 270. Equal directions give the full ellipse.
    while (span <= 0) {
        span += 360.0;
    }
    if (x1 == x2 && y1 == y2) {
        span = 360.0;
    }
    QPen pen = impl_->pen.Width() > 1 ? impl_->MakeWidePen() : QPen(ToQColor(impl_->pen.Color()));
    if (impl_->pen.Width() <= 1) {
        pen.setWidth(0);
    }
    impl_->painter->setPen(pen);
    impl_->painter->setBrush(Qt::NoBrush);
    impl_->painter->drawArc(QRectF(left + 0.5, top + 0.5, right - left - 1.0, bottom - top - 1.0),
                            int(std::lround(a1 * 16)), int(std::lround(span * 16)));
}

void DeviceContext::Polygon(const std::vector<PixelPoint>& points)
{
    if (impl_->painter == nullptr || points.size() < 2) {
        return;
    }
    QPolygon polygon;
    for (const PixelPoint& p : points) {
        polygon << QPoint(p.x, p.y);
    }
    // The inside is filled without an outline; Polyline then draws the edges, so they follow the
    // same pixel and dash rules as other lines.
    impl_->painter->setPen(Qt::NoPen);
    impl_->painter->setBrush(impl_->MakeBrush(impl_->brush));
    impl_->painter->drawPolygon(polygon);
    std::vector<PixelPoint> closed = points;
    // The first point is added again so that the last edge is drawn too.
    closed.push_back(points.front());
    Polyline(closed);
}

// ---- pixels -----------------------------------------------------------------------------------

Rgb DeviceContext::GetPixel(int x, int y) const
{
    if (impl_->bitmap == nullptr) {
        return kInvalidColor;
    }
    PixelRect box = GetClipBox();
    // The box is in drawing coordinates like x and y, so the origin is added only afterwards, for
    // the bitmap's own coordinates. Pixels outside the clip cannot be read.
    if (!box.Contains({x, y})) {
        return kInvalidColor;
    }
    return impl_->bitmap->GetPixel(x + impl_->origin.x, y + impl_->origin.y);
}

void DeviceContext::SetPixel(int x, int y, Rgb color)
{
    if (impl_->painter != nullptr) {
        impl_->Plot(x, y, ToQColor(color));
    }
}

// ---- text -------------------------------------------------------------------------------------

void DeviceContext::TextOut(int x, int y, const std::string& sjis)
{
    if (impl_->painter == nullptr || sjis.empty()) {
        return;
    }
    QString text = QtText::FromSjis(sjis);
    const QFontMetrics& fm = impl_->Metrics();
    if (impl_->bkMode == BkMode::Opaque) {
        // The box is as high as the cell, not as the glyphs, so lines of text set one cell apart
        // leave no stripe between them.
        impl_->painter->fillRect(QRect(x, y, fm.horizontalAdvance(text), impl_->cellHeight),
                                 ToQColor(impl_->bkColor));
    }
    // y is the top of the cell, while Qt places text by its baseline.
    const QPoint at(x, y + impl_->CellAscent());
    if (impl_->textEdgeColor != kInvalidColor) {
        impl_->painter->setFont(TextEdge::Sharp(impl_->qfont));
        impl_->painter->setPen(ToQColor(impl_->textEdgeColor));
        // The edge is the same text drawn once at each offset; the text itself goes on top
        // afterwards, in the same sharpened font, so that the two match.
        for (const TextEdge::Step& step : TextEdge::kSteps) {
            impl_->painter->drawText(at + QPoint(step.dx, step.dy), text);
        }
    } else {
        impl_->painter->setFont(impl_->qfont);
    }
    impl_->painter->setPen(ToQColor(impl_->textColor));
    impl_->painter->drawText(at, text);
}

PixelSize DeviceContext::GetTextExtent(const std::string& sjis) const
{
    // Measured with the same advance and cell height that TextOut uses for its background, so the
    // extent is exactly the box filled there. Empty text has width 0 but still the cell height.
    return {impl_->Metrics().horizontalAdvance(QtText::FromSjis(sjis)), impl_->cellHeight};
}

TextMetrics DeviceContext::GetTextMetrics() const
{
    const QFontMetrics& fm = impl_->Metrics();
    TextMetrics m;
    m.height = impl_->cellHeight;
    m.ascent = impl_->CellAscent();
    // Taken as the remainder, so that ascent and descent add up to the height despite rounding.
    m.descent = m.height - m.ascent;
    // The cell less the em size: 0 for a font asked for by cell height, and 3 for one asked for as
    // -12 whose metrics are 15 high.
    m.internalLeading = std::max(0, m.height - impl_->qfont.pixelSize());
    m.externalLeading = std::max(0, fm.leading());
    m.aveCharWidth = fm.horizontalAdvance(QLatin1Char('x'));
    m.maxCharWidth = fm.maxWidth();
    return m;
}

// ---- copies -----------------------------------------------------------------------------------

namespace {

// Returns false for an operation not listed and leaves mode unset, so the caller must not use it
// then.
bool CompositionFor(uint32_t rop, QPainter::CompositionMode& mode)
{
    switch (rop) {
        case Rop::SrcCopy:
            mode = QPainter::CompositionMode_Source;
            return true;
        case Rop::SrcPaint:
            mode = QPainter::RasterOp_SourceOrDestination;
            return true;
        case Rop::SrcAnd:
            mode = QPainter::RasterOp_SourceAndDestination;
            return true;
        case Rop::SrcInvert:
            mode = QPainter::RasterOp_SourceXorDestination;
            return true;
        case Rop::NotSrcCopy:
            mode = QPainter::RasterOp_NotSource;
            return true;
        default:
            return false;
    }
}

}  // namespace

bool DeviceContext::BitBlt(int x, int y, int width, int height, const DeviceContext& source, int sx,
                           int sy, uint32_t rop)
{
    return StretchBlt(x, y, width, height, source, sx, sy, width, height, rop);
}

// Copies from the bitmap selected in source and returns false if nothing could be drawn. Both
// positions are in their own context's coordinates: Qt applies this context's origin, while the
// source's is added by hand because its image is read directly.
bool DeviceContext::StretchBlt(int x, int y, int width, int height, const DeviceContext& source,
                               int sx, int sy, int sourceWidth, int sourceHeight, uint32_t rop)
{
    QPainter* p = impl_->painter;
    if (p == nullptr || width <= 0 || height <= 0) {
        return false;
    }
    QRect target(x, y, width, height);
    // These three do not read the source, so they work even when it has no bitmap, and are handled
    // before it is checked.
    if (rop == Rop::Blackness || rop == Rop::Whiteness || rop == Rop::DstInvert) {
        p->save();
        if (rop == Rop::DstInvert) {
            p->setCompositionMode(QPainter::RasterOp_NotDestination);
        }
        p->fillRect(target, rop == Rop::Whiteness ? Qt::white : Qt::black);
        p->restore();
        return true;
    }
    QPainter::CompositionMode mode;
    QImage* image = source.impl_->Image();
    if (image == nullptr || sourceWidth <= 0 || sourceHeight <= 0 || !CompositionFor(rop, mode)) {
        return false;
    }
    QRect from(sx + source.impl_->origin.x, sy + source.impl_->origin.y, sourceWidth, sourceHeight);
    bool scaled = sourceWidth != width || sourceHeight != height;
    // When a context copies within its own bitmap, the areas may overlap, and pixels would be read
    // after being overwritten. Such a copy goes through a separate image.
    bool self = source.impl_->bitmap != nullptr && source.impl_->bitmap == impl_->bitmap;
    p->save();
    if (!(impl_->printing && rop == Rop::SrcCopy)) {  // a page takes a plain copy as it is
        p->setCompositionMode(mode);
    }
    if (!scaled && !self) {
        // The common case: no copy in between. The source is drawn from a view of its pixels:
        // a picture that its own device context draws on would be copied whole by a painter
        // that keeps what it is given (a page printed to a file).
        const QImage pixels(image->constBits(), image->width(), image->height(),
                            image->bytesPerLine(), image->format());
        p->drawImage(QPoint(x, y), pixels, from);
    } else {
        QImage part = image->copy(from);
        if (scaled) {
            // Fast transformation repeats or drops whole pixels, so no blended colours arise that
            // the source does not have.
            part = part.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        }
        p->drawImage(QPoint(x, y), part);
    }
    p->restore();
    return true;
}
