#pragma once

#include "ui/controls/AppEnvironment.h"
#include "ui/controls/SkinDialog.h"

// The base of almost every dialog: a skin dialog that shares the program's environment (its
// own until the opener hands on its pointer) and takes its background picture from it.
class BaseDialog : public SkinDialog {
public:
    AppEnvironment* environment = &ownEnvironment;
    AppEnvironment ownEnvironment;

    explicit BaseDialog(int resourceId = 0, Window* parent = nullptr);

    // The environment's picture when it is on and its file exists, else the plain colour.
    void PaintBackground();

protected:
    PictureRefusals* Refusals() override;
    bool OnInitDialog() override;
    void OnSize(int width, int height) override;
};
