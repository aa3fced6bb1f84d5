/*
 * Lends one cached font to a device context and puts the previous one back. The order is SetDC,
 * Select, draw, Release; a second Select before Release fails.
 */
#include "ui/draw/FontSelector.h"

FontSelector::~FontSelector()
{
    // Release comes first, since GDI should not delete a font still selected into a context.
    Release();
    font_.Delete();
}

void FontSelector::SetDC(DeviceContext* dc)
{
    // Ignored while selected, because previous_ belongs to the current context and must return
    // there.
    if (!selected_) {
        dc_ = dc;
    }
}

bool FontSelector::SameFont(const FontStyle& style) const
{
    return style.width == cached_.width && style.height == cached_.height &&
           style.weight == cached_.weight && style.underline == cached_.underline &&
           style.face == cached_.face;
}

bool FontSelector::Select(const FontStyle& style)
{
    if (dc_ == nullptr || selected_) {
        return false;
    }
    if (!created_ || !SameFont(style)) {
        font_.Delete();
        // Set even when Create fails, so the same refused font is not requested at every call.
        created_ = true;
        cached_ = style;
        font_.Create(style.height, style.width, style.weight, false, style.underline != 0,
                     style.face);
        ++creations_;
    }
    if (!font_.IsCreated()) {
        return false;  // the system refused the font: text goes out in the current one
    }
    previous_ = dc_->SelectFont(&font_);
    selected_ = true;
    return true;
}

void FontSelector::Release()
{
    if (selected_ && dc_ != nullptr) {
        dc_->SelectFont(previous_);
    }
    selected_ = false;
    previous_ = nullptr;
}
