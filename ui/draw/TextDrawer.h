#pragma once

#include <string>
#include <vector>

#include "foundation/containers/Rect.h"
#include "ui/draw/FontStyle.h"
#include "ui/draw/TextPlacement.h"

class Painter;

// Lays a Shift-JIS text out in a rectangle: one line, one line narrowed to fit, wrapped lines,
// an automatic choice among these, or vertical writing in columns from right to left.
class TextDrawer {
public:
    // Boxes lower than this draw no text at all.
    static constexpr int kMinHeight = 5;
    // Extra pixels between wrapped lines, between vertical rows and between vertical columns.
    static constexpr int kLineGap = 5;
    static constexpr int kRowGap = 3;
    static constexpr int kColumnGap = 10;

    TextDrawer(Painter& painter, const Rect& rect, const std::string& text, const FontStyle& font,
               const TextPlacement& placement);

    void Draw();

    // The lines a wrap into the rectangle makes with the font (for tests and measuring).
    std::vector<std::string> WrapLines(const FontStyle& font);

private:
    void DrawHorizontal();
    int PlacedX(const Rect& box, int width) const;
    int PlacedY(const Rect& box, int height) const;
    void OneLine(const Rect& box, const FontStyle& font);
    void Narrowed();
    void Spread(const FontStyle& narrow, const FontStyle& wider);
    std::vector<int> Advances(const FontStyle& font, const std::vector<int>& ends) const;
    void Wrapped();
    void Wrap(const FontStyle& font);
    void Automatic();
    void Vertical();
    int Width(const FontStyle& font) const;
    // The bytes of the text's first `count` characters that take room (and of the control
    // characters among them); `reached`: whether the text has that many.
    size_t RoomTakingPrefix(int count, bool& reached) const;
    // Whether the text has more characters that take room than `width` pixels, so that it is
    // wider in any font.
    bool WiderThan(int width) const;
    // The bytes of the text that could show written from x before the painter's clip edge.
    size_t ShowingLength(int x) const;

    Painter& painter_;
    Rect rect_;
    const std::string& text_;
    const FontStyle& font_;
    const TextPlacement& placement_;
};
