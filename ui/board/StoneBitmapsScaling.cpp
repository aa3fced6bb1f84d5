// Scaling the stone pictures to a cell size for which the folder has no picture.

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/draw/DeviceContext.h"
#include "platform/draw/GdiObjects.h"
#include "ui/board/StoneBitmaps.h"

namespace {

// Where a scaled stone covers only part of a pixel, the rest takes the tone the pictures'
// own soft rims are blended with: the default board colour.
constexpr double kEdgeTone[3] = {230, 200, 120};
// A pixel at least this much covered by the stone or its shadow belongs to it.
constexpr double kOpaqueShare = 0.5;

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

// One picture of the set as rows of colours, `side` pixels a row.
struct Pixels {
    std::vector<Rgb> colours;
    int side = 0;

    explicit Pixels(const OffscreenBitmap& picture)
        : colours(picture.Bitmap().Pixels()), side(picture.Bitmap().Size().cx)
    {
    }
    Rgb At(int x, int y) const { return colours[static_cast<size_t>(y) * side + x]; }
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
    const int from = std::min({mask.side, black.side, white.side});
    const std::vector<std::vector<Tap>> taps = AxisTaps(from, size);
    const Rgb opaque = MakeRgb(0, 0, 0);
    const Rgb clear = MakeRgb(255, 255, 255);
    std::vector<Rgb> maskOut(static_cast<size_t>(size) * size, clear);
    std::vector<Rgb> blackOut(maskOut.size(), opaque);
    std::vector<Rgb> whiteOut(maskOut.size(), opaque);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            double coverage = 0;
            double blackSum[3] = {0, 0, 0};
            double whiteSum[3] = {0, 0, 0};
            for (const Tap& row : taps[static_cast<size_t>(y)]) {
                for (const Tap& column : taps[static_cast<size_t>(x)]) {
                    if (mask.At(column.index, row.index) != opaque) {
                        continue;
                    }
                    const double w = row.weight * column.weight;
                    coverage += w;
                    AddWeighted(blackSum, black.At(column.index, row.index), w);
                    AddWeighted(whiteSum, white.At(column.index, row.index), w);
                }
            }
            if (coverage >= kOpaqueShare) {
                const size_t i = static_cast<size_t>(y) * size + x;
                maskOut[i] = opaque;
                blackOut[i] = Compose(blackSum, coverage);
                whiteOut[i] = Compose(whiteSum, coverage);
            }
        }
    }
    PutPixels(pair.BlackMask(), size, maskOut);
    PutPixels(pair.WhiteMask(), size, maskOut);
    PutPixels(pair.BlackImage(), size, blackOut);
    PutPixels(pair.WhiteImage(), size, whiteOut);
}
