/*
 * Swaps a pen or brush into the bound device context and remembers the object it displaced until
 * Release.
 */
#include "ui/draw/GdiSelector.h"

GdiSelector::~GdiSelector()
{
    Release();
}

void GdiSelector::SetDC(DeviceContext* dc)
{
    if (!selected_) {
        dc_ = dc;
    }
}

// Uses dc_ unchecked, so a derived class must have passed CanSelect first.
void GdiSelector::SelectPenObject(const GdiPen* pen)
{
    previousPen_ = dc_->SelectPen(pen);
    holdsPen_ = true;
    selected_ = true;
}

void GdiSelector::SelectBrushObject(const GdiBrush* brush)
{
    previousBrush_ = dc_->SelectBrush(brush);
    holdsPen_ = false;
    selected_ = true;
}

void GdiSelector::Release()
{
    if (selected_ && dc_ != nullptr) {
        if (holdsPen_) {
            dc_->SelectPen(previousPen_);
        } else {
            dc_->SelectBrush(previousBrush_);
        }
    }
    selected_ = false;
    previousPen_ = nullptr;
    previousBrush_ = nullptr;
}
