#pragma once

#include "ui/controls/BaseDialog.h"

// A dialog with the environment of `BaseDialog` that keeps the plain dialog look and its fixed
// layout: painting, sizing and timers get the window's standard handling, so no background
// picture is drawn and the controls are never moved.
class PlainLookDialog : public BaseDialog {
public:
    explicit PlainLookDialog(int resourceId = 0, Window* parent = nullptr);

protected:
    void OnPaint() override;
    bool OnEraseBackground(DeviceContext& dc) override;
    void OnSize(int width, int height) override;
    void OnTimer(int id) override;
};
