#pragma once

#include <string>

#include "ui/EditBox.h"

// The edit box of the coded-name fields of the game information; behaves as `EditBox`.
class PlainEdit : public EditBox {};

// Shows a coded name in a control: "&" + code + "&" + name, or the name alone without a code.
void SetCodedNameText(Window& control, const std::string& code, const std::string& name);

// Enables the control unless its text begins with "&" (a coded name), which disables it.
void EnableUnlessAmpersand(Window& control);

// The control's text.
std::string GetControlText(const Window& control);
