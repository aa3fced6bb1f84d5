/*
 * Does channel arithmetic on a packed colour; Set masks its arguments instead of clamping them, so
 * the arithmetic clamps each channel first.
 */
#include "foundation/values/Color.h"

#include "foundation/values/SystemColors.h"

namespace {

int Clamp255(int v)
{
    return v < 0 ? 0 : (v > 255 ? 255 : v);
}

int ClampCut(double v)
{
    if (!(v > 0.0)) {
        return 0;  // also a value that is not a number
    }
    // The limit is tested before the cast, since converting a double too large for int is
    // undefined.
    return v >= 255.0 ? 255 : static_cast<int>(v);
}

}  // namespace

void Color::Set(int red, int green, int blue)
{
    value = static_cast<uint32_t>(red & 0xFF) | static_cast<uint32_t>(green & 0xFF) << 8 |
            static_cast<uint32_t>(blue & 0xFF) << 16;
}

void Color::SetButtonFace()
{
    value = SystemColors::ButtonFace();
}

void Color::AddClamped(int dr, int dg, int db)
{
    // Without the clamp, 250 + 10 would be masked to 4. All three channels are read before Set
    // overwrites value.
    Set(Clamp255(Red() + dr), Clamp255(Green() + dg), Clamp255(Blue() + db));
}

void Color::BlendToward(int red, int green, int blue, double t)
{
    Set(ClampCut(Red() * (1.0 - t) + red * t), ClampCut(Green() * (1.0 - t) + green * t),
        ClampCut(Blue() * (1.0 - t) + blue * t));
}

Color Color::Interpolate(const Color& other, double t) const
{
    Color result;
    // From 200 towards 100, t = 0.25 gives 175; a t outside 0..1 runs past either colour until the
    // clamp stops it.
    result.Set(ClampCut(Red() + (other.Red() - Red()) * t),
               ClampCut(Green() + (other.Green() - Green()) * t),
               ClampCut(Blue() + (other.Blue() - Blue()) * t));
    return result;
}
