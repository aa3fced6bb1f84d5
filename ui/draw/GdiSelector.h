#pragma once

#include "platform/draw/DeviceContext.h"
#include "platform/draw/GdiObjects.h"

// What the pen and brush holders share: the bound device context and what it held before the
// holder's object was selected.
class GdiSelector {
public:
    GdiSelector() = default;
    virtual ~GdiSelector();
    GdiSelector(const GdiSelector&) = delete;
    GdiSelector& operator=(const GdiSelector&) = delete;

    // Allowed only while nothing of this holder is selected.
    void SetDC(DeviceContext* dc);
    DeviceContext* GetDC() const { return dc_; }
    // Puts back what the device context held before this holder's object was selected.
    void Release();

    bool IsSelected() const { return selected_; }
    bool IsCreated() const { return created_; }
    // How many objects this holder has made (the cache's effect, for tests).
    int CreationCount() const { return creations_; }

protected:
    bool CanSelect() const { return dc_ != nullptr && !selected_; }
    void SelectPenObject(const GdiPen* pen);
    void SelectBrushObject(const GdiBrush* brush);

    DeviceContext* dc_ = nullptr;
    bool created_ = false;
    int creations_ = 0;

private:
    bool selected_ = false;
    bool holdsPen_ = false;
    const GdiPen* previousPen_ = nullptr;
    const GdiBrush* previousBrush_ = nullptr;
};
