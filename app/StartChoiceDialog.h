#pragma once

#include <string>

#include "foundation/containers/Rect.h"
#include "foundation/text/StringArray.h"
#include "ui/controls/BaseDialog.h"

// The start picture with two clickable texts, shown once while the database window starts:
// "エディターを開く" goes on to the database window, "ゲーム選択" to the general game. The
// opener reads `hoverChoice` afterwards, however the dialog was closed.
class StartChoiceDialog : public BaseDialog {
public:
    static constexpr int kResourceId = 212;
    static constexpr int kOpenEditor = 1;
    static constexpr int kGameSelection = 2;

    std::string picture;
    RectList choiceRects;
    StringArray choiceLabels;
    // The choice under the mouse when it last moved: 1-based, 0 for none.
    int hoverChoice = 0;
    // How often the labels were drawn (they are redrawn only when the hovered choice changes).
    int drawCount = 0;

    explicit StartChoiceDialog(Window* parent = nullptr);

    void DrawChoices();

protected:
    bool OnInitDialog() override;
    void OnMouseMove(unsigned keys, PixelPoint point) override;
    void OnLButtonDown(unsigned keys, PixelPoint point) override;
    // A relayout after a resize builds the background buffer anew: the labels go back on it.
    void OnTimer(int id) override;

private:
    void PaintPictureAndLabels();
    void FillWithoutPicture();
    void DrawLabels();
};
