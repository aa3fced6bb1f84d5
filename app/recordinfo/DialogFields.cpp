/*
 * Tells fields the user has changed from those left as shown, by keeping each control's text at
 * the time it was filled. Beside this stand small helpers for dates, board sizes and whole numbers
 * that must stay within int.
 */
#include "app/recordinfo/DialogFields.h"

#include <climits>
#include <cmath>

#include "foundation/text/StrUtil.h"
#include "foundation/values/Date.h"
#include "model/rules/BoardSize.h"
#include "platform/windows/Dialog.h"

void DialogFields::Show(Dialog& dialog, int id, const std::string& text)
{
    dialog.SetItemText(id, text);
    Remember(dialog, id);
}

void DialogFields::Remember(const Dialog& dialog, int id)
{
    // Reads the text back from the control, since a control may alter what it is given; comparing
    // with the original string could then report an edit nobody made.
    shown_[id] = dialog.GetItemText(id);
}

bool DialogFields::Edited(const Dialog& dialog, int id) const
{
    const auto found = shown_.find(id);
    // A field that was never remembered counts as edited, so its control is read.
    return found == shown_.end() || found->second != dialog.GetItemText(id);
}

bool DialogFields::AnyEdited(const Dialog& dialog, std::initializer_list<int> ids) const
{
    for (int id : ids) {
        if (Edited(dialog, id)) {
            return true;
        }
    }
    return false;
}

void ShowToday(Dialog& dialog, int yearId, int monthId, int dayId)
{
    Date today;
    today.SetToday();
    // Set without Remember, so a date that differs from the one shown counts as edited.
    dialog.SetItemText(yearId, StrUtil::FromInt(today.year));
    dialog.SetItemText(monthId, StrUtil::FromInt(today.month));
    dialog.SetItemText(dayId, StrUtil::FromInt(today.day));
}

std::string BoardSizeText(const BoardSize& size)
{
    return StrUtil::FromInt(size.x) + "路盤";
}

int WholePart(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    // Cuts toward zero: 2.9 gives 2 and -2.9 gives -2. The limits are tested before the cast
    // because converting an out-of-range double to int is undefined.
    const double whole = std::trunc(value);
    if (whole >= static_cast<double>(INT_MAX)) {
        return INT_MAX;
    }
    if (whole <= static_cast<double>(INT_MIN)) {
        return INT_MIN;
    }
    return static_cast<int>(whole);
}

int SaturatedSum(int a, int b)
{
    // Added in the wider type, as int overflow is undefined: INT_MAX + 1 is formed exactly and
    // then held at INT_MAX.
    const long long sum = static_cast<long long>(a) + b;
    if (sum > INT_MAX) {
        return INT_MAX;
    }
    if (sum < INT_MIN) {
        return INT_MIN;
    }
    return static_cast<int>(sum);
}
