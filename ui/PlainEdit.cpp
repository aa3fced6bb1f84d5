/*
 * Code "12" and name "abc" are shown as "&12&abc".
 */
#include "ui/PlainEdit.h"

void SetCodedNameText(Window& control, const std::string& code, const std::string& name)
{
    control.SetText(code.empty() ? name : "&" + code + "&" + name);
}
