// Scaling the stone pictures to a cell size for which the folder has no picture.

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/draw/DeviceContext.h"
#include "platform/draw/GdiObjects.h"
#include "ui/board/stones/StoneBitmaps.h"

namespace {

// Where a scaled stone covers only part of a pixel, the rest takes the tone the pictures'
// own soft rims are blended with: the default board colour.
constexpr double kEdgeTone[3] = {230, 200, 120};
// A pixel at least this much covered by the stone or its shadow belongs to it.
constexpr double kOpaqueShare = 0.5;
// A mask is black where the stone is and white where the board shows through; an image is
// black there.
constexpr Rgb kOpaque = MakeRgb(0, 0, 0);
constexpr Rgb kClear = MakeRgb(255, 255, 255);

struct Tap {
    int index;
    double weight;
};

// For every pixel of an axis `to` long, the source pixels of an axis `from` long that it
// covers, with their shares. The box each pixel looks through is at least one source pixel
// wide, so that shrinking averages and enlarging interpolates between neighbours.
std::vector<std::vector<Tap>> AxisTaps(int from, int to)
{
    std::vector<std::vector<Tap>> taps(static_cast<size_t>(to));
    const double ratio = static_cast<double>(from) / to;
    const double half = std::max(ratio, 1.0) / 2;
    for (int i = 0; i < to; ++i) {
        const double centre = (i + 0.5) * ratio;
        const double low = std::max(0.0, centre - half);
        const double high = std::min(static_cast<double>(from), centre + half);
        double sum = 0;
        for (int j = static_cast<int>(low); j < from && j < high; ++j) {
            const double share = std::min(high, j + 1.0) - std::max(low, static_cast<double>(j));
            if (share > 0) {
                taps[static_cast<size_t>(i)].push_back({j, share});
                sum += share;
            }
        }
        for (Tap& tap : taps[static_cast<size_t>(i)]) {
            tap.weight /= sum;
        }
    }
    return taps;
}

// One picture of the set as rows of colours.
struct Pixels {
    std::vector<Rgb> colours;
    int width = 0;
    int height = 0;

    explicit Pixels(const OffscreenBitmap& picture)
        : colours(picture.Bitmap().Pixels()),
          width(picture.Bitmap().Size().cx),
          height(picture.Bitmap().Size().cy)
    {
    }
    // The square every picture of the set covers.
    int Side() const { return std::min(width, height); }
    Rgb At(int x, int y) const { return colours[static_cast<size_t>(y) * width + x]; }
};

// A scaled stone image pixel: what the stone covers, filled up with the edge tone.
Rgb Compose(const double sum[3], double coverage)
{
    int channel[3];
    for (int k = 0; k < 3; ++k) {
        const double v = sum[k] + (1.0 - coverage) * kEdgeTone[k];
        channel[k] = std::clamp(static_cast<int>(std::lround(v)), 0, 255);
    }
    return MakeRgb(channel[0], channel[1], channel[2]);
}

void AddWeighted(double sum[3], Rgb colour, double weight)
{
    sum[0] += weight * RgbRed(colour);
    sum[1] += weight * RgbGreen(colour);
    sum[2] += weight * RgbBlue(colour);
}

// What the stone pixels under one scaled pixel add up to: the share they cover and their
// colours weighted by it.
struct Sample {
    double coverage = 0;
    double black[3] = {0, 0, 0};
    double white[3] = {0, 0, 0};
};

Sample SampleAt(const std::vector<Tap>& columns, const std::vector<Tap>& rows, const Pixels& mask,
                const Pixels& black, const Pixels& white)
{
    Sample sample;
    for (const Tap& row : rows) {
        for (const Tap& column : columns) {
            if (mask.At(column.index, row.index) != kOpaque) {
                continue;
            }
            const double w = row.weight * column.weight;
            sample.coverage += w;
            AddWeighted(sample.black, black.At(column.index, row.index), w);
            AddWeighted(sample.white, white.At(column.index, row.index), w);
        }
    }
    return sample;
}

void PutPixels(OffscreenBitmap& target, int size, const std::vector<Rgb>& pixels)
{
    GdiBitmap picture;
    if (!picture.CreateFromPixels(size, size, pixels)) {
        return;
    }
    DeviceContext source;
    source.SelectBitmap(&picture);
    target.DC().BitBlt(0, 0, size, size, source, 0, 0, Rop::SrcCopy);
    source.SelectBitmap(nullptr);
}

}  // namespace

void StoneBitmaps::ScaleInto(const Set& source, int size)
{
    if (!source.IsWhole() || size < 1) {
        return;
    }
    const Pixels mask(*source.mask);
    const Pixels black(*source.black);
    const Pixels white(*source.white);
    const int from = std::min({mask.Side(), black.Side(), white.Side()});
    if (from < 1) {
        return;
    }
    const std::vector<std::vector<Tap>> taps = AxisTaps(from, size);
    std::vector<Rgb> maskOut(static_cast<size_t>(size) * size, kClear);
    std::vector<Rgb> blackOut(maskOut.size(), kOpaque);
    std::vector<Rgb> whiteOut(maskOut.size(), kOpaque);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Sample sample = SampleAt(taps[static_cast<size_t>(x)],
                                           taps[static_cast<size_t>(y)], mask, black, white);
            if (sample.coverage >= kOpaqueShare) {
                const size_t i = static_cast<size_t>(y) * size + x;
                maskOut[i] = kOpaque;
                blackOut[i] = Compose(sample.black, sample.coverage);
                whiteOut[i] = Compose(sample.white, sample.coverage);
            }
        }
    }
    PutPixels(pair.BlackMask(), size, maskOut);
    PutPixels(pair.WhiteMask(), size, maskOut);
    PutPixels(pair.BlackImage(), size, blackOut);
    PutPixels(pair.WhiteImage(), size, whiteOut);
}
