/*
 * Builds a set of radio buttons at run time and reads the selection back from the buttons
 * themselves, so no separate copy of it can get out of step. Indexes start at 1 while the vector
 * starts at 0, hence the index - 1 throughout.
 */
#include "ui/controls/RadioGroup.h"

#include "platform/draw/GdiObjects.h"

RadioGroup::~RadioGroup()
{
    // The windows are destroyed while their CheckBox objects still exist; the vector frees the
    // objects after this body.
    for (Entry& e : buttons_) {
        e.button->Destroy();
    }
}

void RadioGroup::AddButton(Window* parent, int id, int x, int y, int width, int height, int value,
                           const std::string& caption)
{
    uint32_t style = Style::Visible | Style::BtnAutoRadio;
    // Only the first button starts a group: automatic radio buttons clear each other within a
    // group, so the style on a later button would split the set.
    if (buttons_.empty()) {
        style |= Style::Group;
    }
    Entry entry;
    entry.button = std::make_unique<CheckBox>();
    // Rect includes its last pixel: x 10 and width 80 end at 89.
    entry.button->Create(caption, style, Rect{x, y, x + width - 1, y + height - 1}, parent, id);
    entry.value = value;
    buttons_.push_back(std::move(entry));
}

void RadioGroup::SetFont(const GdiFont& font)
{
    for (Entry& e : buttons_) {
        e.button->Window::SetFont(font, true);
    }
}

void RadioGroup::Enable(bool enable)
{
    for (Entry& e : buttons_) {
        e.button->Window::Enable(enable);
    }
}

void RadioGroup::ClearChecks()
{
    for (Entry& e : buttons_) {
        e.button->SetCheck(false);
    }
}

void RadioGroup::Select(int index)
{
    // An index out of range leaves the present selection alone; ClearChecks is the way to select
    // nothing.
    if (index < 1 || index > Count()) {
        return;
    }
    ClearChecks();
    Button(index).SetCheck(true);
}

void RadioGroup::SelectValue(int value, int fallbackIndex)
{
    // The first button with the value wins. If the fallback is out of range too, nothing changes.
    const int index = IndexOfValue(value);
    Select(index > 0 ? index : fallbackIndex);
}

int RadioGroup::GetSelectedIndex() const
{
    for (int i = 1; i <= Count(); ++i) {
        if (buttons_[i - 1].button->GetCheck()) {
            return i;
        }
    }
    return 0;
}

int RadioGroup::GetSelectedValue() const
{
    const int index = GetSelectedIndex();
    // The result 0 can also be the value of a checked button; GetSelectedIndex tells the two
    // apart.
    return index > 0 ? buttons_[index - 1].value : 0;
}

int RadioGroup::IndexOf(const Window* window) const
{
    for (int i = 1; i <= Count(); ++i) {
        if (buttons_[i - 1].button.get() == window) {
            return i;
        }
    }
    return 0;
}

int RadioGroup::IndexOfValue(int value) const
{
    for (int i = 1; i <= Count(); ++i) {
        if (buttons_[i - 1].value == value) {
            return i;
        }
    }
    return 0;
}
