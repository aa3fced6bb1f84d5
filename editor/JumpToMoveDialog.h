#pragma once

#include "platform/windows/Dialog.h"
#include "ui/controls/EditBox.h"

// "移動先の手数を入力": asks for a move number. `moveNumber` is -1 when the dialog was
// cancelled, otherwise the leading number of the text (0 when there is none); the openers go
// to moves of 0 and above.
class JumpToMoveDialog : public Dialog {
public:
    static constexpr int kResourceId = 183;
    static constexpr int kEditId = 1026;
    static constexpr int kCancelled = -1;

    EditBox edit;
    int moveNumber = kCancelled;

    explicit JumpToMoveDialog(Window* parent = nullptr);

protected:
    bool OnInitDialog() override;
    void OnOK() override;
};
