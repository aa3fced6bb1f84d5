#pragma once

#include <cstdint>
#include <string>

#include "platform/windows/Dialog.h"

// "Input": asks for one line of text. The caller's text becomes the caption.
class InputDialog : public Dialog {
public:
    static constexpr int kResourceId = 223;
    static constexpr int kEditId = 1026;

    uint8_t okPressed = 0;
    std::string enteredText;

    explicit InputDialog(Window* parent = nullptr);

    // Runs the dialog under the caption (a blank one keeps "Input") and returns what the edit
    // held when OK was pressed; empty when the dialog was cancelled.
    std::string GetText(const std::string& caption);

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    std::string caption_;
};
