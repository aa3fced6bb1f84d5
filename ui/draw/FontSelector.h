#pragma once

#include "platform/draw/DeviceContext.h"
#include "platform/draw/GdiObjects.h"
#include "ui/draw/FontStyle.h"

// Owns one font made from a FontStyle and selects it into its device context. Selecting a
// style whose size, weight, underline and face equal the last one reuses the font.
class FontSelector {
public:
    FontSelector() = default;
    virtual ~FontSelector();
    FontSelector(const FontSelector&) = delete;
    FontSelector& operator=(const FontSelector&) = delete;

    // Allowed only while nothing of this holder is selected.
    void SetDC(DeviceContext* dc);
    DeviceContext* GetDC() const { return dc_; }

    // False without a device context or while this holder's font is still selected.
    bool Select(const FontStyle& style);
    // Puts back what the device context held before.
    void Release();

    bool IsSelected() const { return selected_; }
    bool IsCreated() const { return created_; }
    const GdiFont& GetFont() const { return font_; }
    const FontStyle& Cached() const { return cached_; }
    // How many fonts this holder has made (the cache's effect, for tests).
    int CreationCount() const { return creations_; }

private:
    bool SameFont(const FontStyle& style) const;

    DeviceContext* dc_ = nullptr;
    GdiFont font_;
    bool created_ = false;
    bool selected_ = false;
    const GdiFont* previous_ = nullptr;
    FontStyle cached_;
    int creations_ = 0;
};
