#pragma once

#include <string>

#include "ui/controls/EditBox.h"

// The edit box of the coded-name fields of the game information; behaves as `EditBox`.
class PlainEdit : public EditBox {};

// Shows a coded name in a control: "&" + code + "&" + name, or the name alone without a code.
void SetCodedNameText(Window& control, const std::string& code, const std::string& name);

// The control's window text.
std::string GetControlText(const Window& control);

// Enables the control unless its text begins with "&" (a name taken from a code table, which is
// changed only through its picker); then it is disabled.
void EnableUnlessAmpersand(Window& control);
