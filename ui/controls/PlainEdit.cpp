/*
 * Writes and recognises texts of the form &code&name.
 */
#include "ui/controls/PlainEdit.h"

void SetCodedNameText(Window& control, const std::string& code, const std::string& name)
{
    // Code "07" and name "Oak" give "&07&Oak".
    control.SetText(code.empty() ? name : "&" + code + "&" + name);
}

std::string GetControlText(const Window& control)
{
    return control.GetText();
}

void EnableUnlessAmpersand(Window& control)
{
    const std::string text = control.GetText();
    // The empty test guards front(), which needs at least one character.
    control.Enable(text.empty() || text.front() != '&');
}
