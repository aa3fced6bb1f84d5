/*
 * Carries out the standard controls on top of Qt widgets. Each call looks up the native widget
 * afresh through As or TabsOf, so items, selection and scroll position are kept in the widget, not
 * in fields here. Text is turned from Shift-JIS to QString on the way in and back on the way out,
 * and edit boxes also convert between byte positions and character positions. The item, scroll bar
 * and tab methods answer 0, -1, false or empty text when the widget is not there. List box, scroll
 * bar and tab changes block the widget's signals while they run, so they are not taken for the
 * user's actions.
 */
#include "platform/windows/Controls.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QWidget>
#include <algorithm>

#include "platform/text/QtText.h"
#include "platform/windows/WindowInternal.h"

namespace {

// The first byte of a double-byte Shift-JIS character. The gap from 0xA0 to 0xDF is left out
// because half-width katakana there take a single byte.
bool IsLeadByte(unsigned char c)
{
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

// Characters before byte `pos` of a Shift-JIS text (a position inside a character counts as its
// start); -1 or a position past the end means the whole text.
int CharsBefore(const std::string& sjis, int pos)
{
    // The negative test comes first, so the cast to size_t sees only values from 0 up.
    if (pos < 0 || size_t(pos) > sjis.size()) {
        pos = int(sjis.size());
    }
    int chars = 0;
    for (size_t i = 0; i < size_t(pos);) {
        size_t step = IsLeadByte(static_cast<unsigned char>(sjis[i])) ? 2 : 1;
        // A character counts only when all its bytes lie before pos. With the bytes 61 82 A0 62,
        // pos 3 gives 2 characters, while pos 2 falls inside the second one and gives 1. This also
        // stops at a lone lead byte at the end of the text.
        if (i + step > size_t(pos)) {
            break;
        }
        i += step;
        ++chars;
    }
    return chars;
}

// The way back from CharsBefore: the bytes taken by the first `chars` characters. With 61 82 A0
// 62, 2 characters give 3 bytes. A count past the end gives the whole length.
int BytesOfChars(const std::string& sjis, int chars)
{
    size_t i = 0;
    for (int c = 0; c < chars && i < sjis.size(); ++c) {
        i += IsLeadByte(static_cast<unsigned char>(sjis[i])) ? 2 : 1;
    }
    // A text ending in a lone lead byte would step one past its end, hence the cap.
    return int(std::min(i, sjis.size()));
}

// Where a text goes in a sorted list: after every item that does not sort after it (letters
// compared without regard to case, other bytes as they are).
template <class TextAt>
int SortedPlace(int count, const std::string& sjis, TextAt textAt)
{
    // Works on its own copy, so the item keeps its spelling. Folding goes to upper case, which
    // puts a character such as "_" (0x5F) after all letters.
    auto key = [](std::string text) {
        for (size_t i = 0; i < text.size(); ++i) {
            unsigned char c = static_cast<unsigned char>(text[i]);
            // Trail bytes can have the values of ASCII letters: folding 83 61 to 83 41 would make
            // it another character.
            if (IsLeadByte(c)) {
                ++i;  // the trail byte is never folded
            } else if (c >= 'a' && c <= 'z') {
                text[i] = char(c - 32);
            }
        }
        return text;
    };
    std::string mine = key(sjis);
    int at = 0;
    // Equal keys are passed over, so among equals the newest comes last: "B" put into "A", "b",
    // "C" lands at index 2. The scan stops at the first larger item and therefore counts on the
    // list being in order already; an InsertString at a chosen index can break that order.
    while (at < count && key(textAt(at)) <= mine) {
        ++at;
    }
    return at;
}

// The control's widget as a T, or null when there is no widget or it is of another class. Callers
// use this both as a null check and to tell the kinds of widget apart.
template <class T>
T* As(const Window* w)
{
    return qobject_cast<T*>(static_cast<QWidget*>(w->NativeWidget()));
}

// The text as GetText gives it, read without telling the person anything: a selection is no
// storing.
std::string PeekText(QWidget* widget)
{
    // When the widget yields no typed text the result is empty, and every byte position measured
    // against it then becomes 0.
    QString typed;
    return WindowInternal::TypedText(widget, typed) ? TypedTextLoss::Peek(typed) : std::string();
}

}  // namespace

// ---- buttons ----------------------------------------------------------------------------------

void ButtonControl::SetCheck(int state)
{
    // QCheckBox is tested before its base class QAbstractButton, since only it has the third
    // state. For other buttons every nonzero state means checked, and one that is not checkable is
    // left alone.
    if (auto* check = As<QCheckBox>(this)) {
        check->setCheckState(state == 2 ? Qt::PartiallyChecked
                             : state    ? Qt::Checked
                                        : Qt::Unchecked);
    } else if (auto* button = As<QAbstractButton>(this)) {
        if (button->isCheckable()) {
            button->setChecked(state != 0);
        }
    }
}

int ButtonControl::GetCheck() const
{
    if (auto* check = As<QCheckBox>(this)) {
        // The partial state must be asked for first, because isChecked() is true for it as well.
        return check->checkState() == Qt::PartiallyChecked ? 2 : check->isChecked() ? 1 : 0;
    }
    auto* button = As<QAbstractButton>(this);
    return button != nullptr && button->isChecked() ? 1 : 0;
}

void ButtonControl::Click()
{
    if (auto* button = As<QAbstractButton>(this)) {
        // Qt's click() runs the full press and release with its signals, and does nothing on a
        // disabled button.
        button->click();
    }
}

// ---- edit boxes -------------------------------------------------------------------------------

void EditControl::SetSel(int start, int end)
{
    // The byte positions refer to the text in the form GetText gives, so they are measured on that
    // same form.
    std::string text = PeekText(static_cast<QWidget*>(NativeWidget()));
    if (auto* line = As<QLineEdit>(this)) {
        if (start < 0) {
            line->deselect();
            return;
        }
        int from = CharsBefore(text, start), to = CharsBefore(text, end);
        // Qt wants a start and a length. For the bytes 61 82 A0 62, SetSel(1, 3) gives from 1 and
        // to 2, so one character is selected.
        line->setSelection(from, to - from);
        return;
    }
    if (auto* edit = As<QPlainTextEdit>(this)) {
        QTextCursor cursor = edit->textCursor();
        // Positions count the stored CR LF pairs; the box holds LF alone.
        auto toPlain = [&](int pos) {
            // Counts characters in the CR LF text, then takes off the CRs among them. In
            // "ab\r\ncd", byte 4 is 4 characters with one CR, so position 3 in the box, the start
            // of "cd". A position between CR and LF comes out before the line break.
            int chars = CharsBefore(text, pos);
            std::string before = QtText::FromSjis(text).left(chars).toStdString();
            int crs = int(std::count(before.begin(), before.end(), '\r'));
            return chars - crs;
        };
        if (start < 0) {
            cursor.clearSelection();
        } else {
            // The first call drops the old selection and sets the anchor; the second moves only
            // the caret, so the caret ends up at `end`.
            cursor.setPosition(toPlain(start));
            cursor.setPosition(toPlain(end), QTextCursor::KeepAnchor);
        }
        // textCursor() returned a copy, so nothing shows in the box until it is handed back.
        edit->setTextCursor(cursor);
    }
}

// Gives the selection as byte positions, the lower one first, whichever end the caret is at.
// Without a selection both are the caret's position.
void EditControl::GetSel(int& start, int& end) const
{
    std::string text = PeekText(static_cast<QWidget*>(NativeWidget()));
    start = end = 0;
    if (auto* line = As<QLineEdit>(this)) {
        // selectionStart() is -1 when nothing is selected, so the caret's position stands in.
        int from = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
        int to = line->hasSelectedText() ? from + int(line->selectedText().size()) : from;
        start = BytesOfChars(text, from);
        end = BytesOfChars(text, to);
    } else if (auto* edit = As<QPlainTextEdit>(this)) {
        QTextCursor cursor = edit->textCursor();
        QString plain = edit->toPlainText();
        auto toBytes = [&](int pos) {
            // The opposite of toPlain in SetSel: the text before the position gets its CRs back
            // and is then measured in Shift-JIS bytes. In "ab\ncd", position 3 becomes "ab\r\n", 4
            // bytes.
            return int(TypedTextLoss::Peek(plain.left(pos).replace("\n", "\r\n")).size());
        };
        start = toBytes(cursor.selectionStart());
        end = toBytes(cursor.selectionEnd());
    }
}

void EditControl::ReplaceSel(const std::string& sjis)
{
    if (auto* line = As<QLineEdit>(this)) {
        line->insert(QtText::FromSjis(sjis));
    } else if (auto* edit = As<QPlainTextEdit>(this)) {
        WindowInternal::SettleText(edit);
        // The box holds LF alone, so CR LF pairs are reduced before the insertion, which replaces
        // any selected text.
        edit->insertPlainText(
            QtText::FromSjis(sjis).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    }
}

bool EditControl::HoldsOnlySpaces() const
{
    auto* widget = static_cast<QWidget*>(NativeWidget());
    if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
        return WindowInternal::PlainTextHoldsOnlySpaces(edit);
    }
    QString typed;
    if (!WindowInternal::TypedText(widget, typed)) {
        // Without typed text the stored text decides. An empty text has no such character either,
        // so it counts as only spaces.
        return GetText().find_first_not_of(' ') == std::string::npos;
    }
    // True for an empty text too. A full-width space is another character and makes the answer
    // false.
    return std::all_of(typed.cbegin(), typed.cend(), [](QChar c) { return c == QLatin1Char(' '); });
}

void EditControl::SetReadOnly(bool readOnly)
{
    // The style bit is changed along with the widget, so that GetStyle and the box agree.
    ModifyStyle(readOnly ? 0 : Style::EdReadOnly, readOnly ? Style::EdReadOnly : 0);
    if (auto* line = As<QLineEdit>(this)) {
        line->setReadOnly(readOnly);
    } else if (auto* edit = As<QPlainTextEdit>(this)) {
        edit->setReadOnly(readOnly);
    }
}

void EditControl::SetLimitText(int bytes)
{
    if (auto* line = As<QLineEdit>(this)) {
        // 32767 is QLineEdit's own default maximum, put back when the limit is zero or less.
        line->setMaxLength(bytes > 0 ? bytes : 32767);
    }
}

void EditControl::ScrollCaret()
{
    // Only the multi-line box needs this; a QLineEdit keeps its caret in view by itself.
    if (auto* edit = As<QPlainTextEdit>(this)) {
        edit->ensureCursorVisible();
    }
}

void EditControl::SetImeOpen(bool open)
{
    if (auto* widget = static_cast<QWidget*>(NativeWidget())) {
        // The property is what IsImeOpen reads back. The hints only ask the input method for Latin
        // input without prediction while it is closed, and both are taken away again on opening.
        widget->setProperty("kiyoImeOpen", open);
        Qt::InputMethodHints hints = widget->inputMethodHints();
        hints.setFlag(Qt::ImhPreferLatin, !open);
        hints.setFlag(Qt::ImhNoPredictiveText, !open);
        widget->setInputMethodHints(hints);
    }
}

bool EditControl::IsImeOpen() const
{
    auto* widget = static_cast<QWidget*>(NativeWidget());
    if (widget == nullptr) {
        return false;
    }
    QVariant open = widget->property("kiyoImeOpen");
    // A box for which SetImeOpen was never called has no property and counts as open.
    return !open.isValid() || open.toBool();
}

// ---- combo boxes ------------------------------------------------------------------------------

int ComboBoxControl::AddString(const std::string& sjis)
{
    // An unsorted box appends. A sorted one finds the place first, and InsertString then puts the
    // item there without any check of the order.
    if ((GetStyle() & Style::CbSort) == 0) {
        return InsertString(-1, sjis);
    }
    return InsertString(SortedPlace(GetCount(), sjis, [this](int i) { return GetItemText(i); }),
                        sjis);
}

int ComboBoxControl::InsertString(int index, const std::string& sjis)
{
    auto* combo = As<QComboBox>(this);
    if (combo == nullptr || index > combo->count()) {
        return -1;
    }
    int at = index < 0 ? combo->count() : index;
    // Qt makes the first item put into an empty box the current one. If nothing was selected
    // before, that is undone below; as setCurrentIndex(-1) also empties the edit field, what the
    // user typed is saved here and put back.
    QString keep = combo->isEditable() ? combo->currentText() : QString();
    int selected = combo->currentIndex();
    combo->insertItem(at, QtText::FromSjis(sjis));
    if (selected < 0) {
        combo->setCurrentIndex(-1);
        if (combo->isEditable()) {
            combo->setEditText(keep);
        }
    }
    return at;
}

int ComboBoxControl::DeleteString(int index)
{
    auto* combo = As<QComboBox>(this);
    if (combo == nullptr || index < 0 || index >= combo->count()) {
        return -1;
    }
    combo->removeItem(index);
    return combo->count();
}

void ComboBoxControl::ResetContent()
{
    if (auto* combo = As<QComboBox>(this)) {
        combo->clear();
    }
}

int ComboBoxControl::GetCount() const
{
    auto* combo = As<QComboBox>(this);
    return combo != nullptr ? combo->count() : 0;
}

int ComboBoxControl::GetCurSel() const
{
    auto* combo = As<QComboBox>(this);
    if (combo == nullptr) {
        return -1;
    }
    // Typing in the edit field can leave the current index where it was, so the index counts only
    // while the field still shows that item's text.
    if (combo->isEditable() && combo->currentIndex() >= 0 &&
        combo->currentText() != combo->itemText(combo->currentIndex())) {
        return -1;  // the user typed something else
    }
    return combo->currentIndex();
}

int ComboBoxControl::SetCurSel(int index)
{
    auto* combo = As<QComboBox>(this);
    if (combo == nullptr) {
        return -1;
    }
    // Any index out of range clears the selection like -1 does, and the edit field with it.
    if (index < 0 || index >= combo->count()) {
        combo->setCurrentIndex(-1);
        if (combo->isEditable()) {
            combo->setEditText(QString());
        }
        return -1;
    }
    combo->setCurrentIndex(index);
    return index;
}

std::string ComboBoxControl::GetItemText(int index) const
{
    auto* combo = As<QComboBox>(this);
    if (combo == nullptr || index < 0 || index >= combo->count()) {
        return {};
    }
    return QtText::ToSjis(combo->itemText(index));
}

void ComboBoxControl::SetItemData(int index, intptr_t data)
{
    if (auto* combo = As<QComboBox>(this);
        combo != nullptr && index >= 0 && index < combo->count()) {
        // Stored as a 64-bit integer, wide enough for a pointer in an intptr_t. GetItemData gives
        // 0 for an item without data, the same as for a bad index.
        combo->setItemData(index, QVariant::fromValue<qlonglong>(data));
    }
}

intptr_t ComboBoxControl::GetItemData(int index) const
{
    auto* combo = As<QComboBox>(this);
    if (combo == nullptr || index < 0 || index >= combo->count()) {
        return 0;
    }
    return intptr_t(combo->itemData(index).toLongLong());
}

namespace {

// The search shared by combo and list boxes. It visits each item once, the start item last: with 4
// items and start 2 the order is 3, 0, 1, 2. An empty list never enters the loop, so there is no
// division by zero.
template <class TextAt>
int FindFrom(int count, int start, const std::string& sjis, bool exact, TextAt textAt)
{
    for (int n = 0; n < count; ++n) {
        int i = (start + 1 + n + count) % count;
        // A negative start searches from the top. The formula alone would give a negative index
        // for a start far below -1.
        if (start < 0) {
            i = n;
        }
        std::string item = textAt(i);
        // An item shorter than the text does not match as a prefix, and an empty text matches the
        // first item visited.
        if (exact ? item == sjis : item.compare(0, sjis.size(), sjis) == 0) {
            return i;
        }
    }
    return -1;
}

}  // namespace

int ComboBoxControl::FindString(int start, const std::string& sjis) const
{
    return FindFrom(GetCount(), start, sjis, false, [this](int i) { return GetItemText(i); });
}

int ComboBoxControl::FindStringExact(int start, const std::string& sjis) const
{
    return FindFrom(GetCount(), start, sjis, true, [this](int i) { return GetItemText(i); });
}

void ComboBoxControl::ShowDropDown(bool show)
{
    if (auto* combo = As<QComboBox>(this)) {
        if (show) {
            combo->showPopup();
        } else {
            combo->hidePopup();
        }
    }
}

// ---- list boxes -------------------------------------------------------------------------------

namespace {

// Changes the program makes send no selection notification.
class QuietList {
public:
    // Blocks the list's signals for the life of the object, so early returns restore them too. The
    // destructor unblocks whatever the state was before, so an inner QuietList on the same list
    // would end the outer one's quiet.
    explicit QuietList(QListWidget* list) : list_(list) { list_->blockSignals(true); }
    ~QuietList() { list_->blockSignals(false); }

private:
    QListWidget* list_;
};

}  // namespace

int ListBoxControl::AddString(const std::string& sjis)
{
    if ((GetStyle() & Style::LbSort) == 0) {
        return InsertString(-1, sjis);
    }
    return InsertString(SortedPlace(GetCount(), sjis, [this](int i) { return GetItemText(i); }),
                        sjis);
}

int ListBoxControl::InsertString(int index, const std::string& sjis)
{
    auto* list = As<QListWidget>(this);
    if (list == nullptr || index > list->count()) {
        return -1;
    }
    QuietList quiet(list);
    int at = index < 0 ? list->count() : index;
    list->insertItem(at, QtText::FromSjis(sjis));
    return at;
}

int ListBoxControl::DeleteString(int index)
{
    auto* list = As<QListWidget>(this);
    if (list == nullptr || index < 0 || index >= list->count()) {
        return -1;
    }
    QuietList quiet(list);
    // takeItem hands the item over to the caller, who must delete it.
    delete list->takeItem(index);
    return list->count();
}

void ListBoxControl::ResetContent()
{
    if (auto* list = As<QListWidget>(this)) {
        QuietList quiet(list);
        list->clear();
    }
}

int ListBoxControl::GetCount() const
{
    auto* list = As<QListWidget>(this);
    return list != nullptr ? list->count() : 0;
}

int ListBoxControl::GetCurSel() const
{
    auto* list = As<QListWidget>(this);
    // Asks for the selected item, not the current row: SetCurSel(-1) clears the selection, but Qt
    // may keep a current row.
    if (list == nullptr || list->selectedItems().isEmpty()) {
        return -1;
    }
    return list->row(list->selectedItems().front());
}

int ListBoxControl::SetCurSel(int index)
{
    auto* list = As<QListWidget>(this);
    if (list == nullptr) {
        return -1;
    }
    QuietList quiet(list);
    if (index < 0 || index >= list->count()) {
        list->clearSelection();
        return -1;
    }
    list->setCurrentRow(index);
    list->item(index)->setSelected(true);
    // Scrolls only as far as needed to show the item.
    list->scrollToItem(list->item(index));
    return index;
}

std::string ListBoxControl::GetItemText(int index) const
{
    auto* list = As<QListWidget>(this);
    if (list == nullptr || index < 0 || index >= list->count()) {
        return {};
    }
    return QtText::ToSjis(list->item(index)->text());
}

bool ListBoxControl::SetItemText(int index, const std::string& sjis)
{
    auto* list = As<QListWidget>(this);
    if (list == nullptr || index < 0 || index >= list->count()) {
        return false;
    }
    QuietList quiet(list);
    list->item(index)->setText(QtText::FromSjis(sjis));
    return true;
}

void ListBoxControl::SetItemData(int index, intptr_t data)
{
    if (auto* list = As<QListWidget>(this);
        list != nullptr && index >= 0 && index < list->count()) {
        // The data sits in the item itself under Qt::UserRole, so it moves with the item when
        // others are inserted or removed, and SetItemText leaves it as it is.
        list->item(index)->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(data));
    }
}

intptr_t ListBoxControl::GetItemData(int index) const
{
    auto* list = As<QListWidget>(this);
    if (list == nullptr || index < 0 || index >= list->count()) {
        return 0;
    }
    return intptr_t(list->item(index)->data(Qt::UserRole).toLongLong());
}

int ListBoxControl::FindStringExact(int start, const std::string& sjis) const
{
    return FindFrom(GetCount(), start, sjis, true, [this](int i) { return GetItemText(i); });
}

int ListBoxControl::GetTopIndex() const
{
    auto* list = As<QListWidget>(this);
    if (list == nullptr || list->count() == 0) {
        return 0;
    }
    // The item under a point just inside the upper left corner of the view is the top one, even if
    // partly scrolled out. With no item there the answer is 0.
    QListWidgetItem* top = list->itemAt(2, 2);
    return top != nullptr ? list->row(top) : 0;
}

void ListBoxControl::SetTopIndex(int index)
{
    auto* list = As<QListWidget>(this);
    if (list != nullptr && index >= 0 && index < list->count()) {
        list->scrollToItem(list->item(index), QAbstractItemView::PositionAtTop);
    }
}

// ---- scroll bars ------------------------------------------------------------------------------

void ScrollBarControl::SetScrollInfo(const ScrollInfo& info, bool redraw)
{
    auto* bar = As<QScrollBar>(this);
    if (bar == nullptr) {
        return;
    }
    bar->blockSignals(true);
    int page = std::max(0, info.page);
    // The highest position at which the last page still fits: min 0, max 100 and page 10 give 91,
    // and page 0 counts as 1 and gives 100. A page larger than the range gives min, which also
    // keeps the bounds of the clamp below in order.
    int top = std::max(info.min, info.max - std::max(page, 1) + 1);
    bar->setRange(info.min, top);
    bar->setPageStep(std::max(1, page));
    bar->setValue(std::clamp(info.pos, info.min, top));
    // The bar's own range and page step cannot give back the max and page that were set, since the
    // range ends at `top` and the step is at least 1. They are kept as properties for
    // GetScrollInfo.
    bar->setProperty("kiyoScrollMax", info.max);
    bar->setProperty("kiyoScrollPage", page);
    bar->blockSignals(false);
    if (redraw) {
        bar->update();
    }
}

ScrollInfo ScrollBarControl::GetScrollInfo() const
{
    auto* bar = As<QScrollBar>(this);
    if (bar == nullptr) {
        return {};
    }
    ScrollInfo info;
    info.min = bar->minimum();
    QVariant max = bar->property("kiyoScrollMax");
    // Until SetScrollInfo has run there is no stored max, so the bar's own maximum serves, and the
    // page reads as 0.
    info.max = max.isValid() ? max.toInt() : bar->maximum();
    info.page = bar->property("kiyoScrollPage").toInt();
    info.pos = bar->value();
    return info;
}

int ScrollBarControl::SetScrollPos(int pos, bool redraw)
{
    auto* bar = As<QScrollBar>(this);
    if (bar == nullptr) {
        return 0;
    }
    int previous = bar->value();
    bar->blockSignals(true);
    // Qt bounds the value to the range set by SetScrollInfo: with a range of 0 to 91, a pos of 95
    // becomes 91.
    bar->setValue(pos);
    bar->setSliderPosition(bar->value());
    bar->blockSignals(false);
    if (redraw) {
        bar->update();
    }
    return previous;
}

int ScrollBarControl::GetScrollPos() const
{
    auto* bar = As<QScrollBar>(this);
    return bar != nullptr ? bar->value() : 0;
}

// ---- tab controls -----------------------------------------------------------------------------

namespace {

// The native widget of a tab control is the frame, with the tab bar somewhere among its children,
// so As would not find it. Null when either is absent.
QTabBar* TabsOf(const Window* w)
{
    auto* frame = static_cast<QWidget*>(w->NativeWidget());
    return frame != nullptr ? frame->findChild<QTabBar*>() : nullptr;
}

}  // namespace

int TabControl::InsertItem(int index, const std::string& sjis)
{
    QTabBar* tabs = TabsOf(this);
    if (tabs == nullptr) {
        return -1;
    }
    // Qt makes the first tab of an empty bar current and signals it, which would look like a
    // choice by the user.
    tabs->blockSignals(true);
    int at = tabs->insertTab(index < 0 ? tabs->count() : index, QtText::FromSjis(sjis));
    tabs->blockSignals(false);
    // Fits the bar's size to its tabs, now that there is one more.
    tabs->adjustSize();
    return at;
}

void TabControl::DeleteAllItems()
{
    if (QTabBar* tabs = TabsOf(this)) {
        // Taking away the current tab makes Qt select another, so without the block the loop could
        // signal a change on the way to empty.
        tabs->blockSignals(true);
        while (tabs->count() > 0) {
            tabs->removeTab(0);
        }
        tabs->blockSignals(false);
    }
}

int TabControl::GetItemCount() const
{
    QTabBar* tabs = TabsOf(this);
    return tabs != nullptr ? tabs->count() : 0;
}

int TabControl::GetCurSel() const
{
    QTabBar* tabs = TabsOf(this);
    return tabs != nullptr ? tabs->currentIndex() : -1;
}

int TabControl::SetCurSel(int index)
{
    QTabBar* tabs = TabsOf(this);
    // A bad index leaves the selection as it is, unlike in the combo and list boxes, where it
    // clears it. The -1 returned is also what a bar with no current tab gives as its previous
    // selection.
    if (tabs == nullptr || index < 0 || index >= tabs->count()) {
        return -1;
    }
    int previous = tabs->currentIndex();
    tabs->blockSignals(true);
    tabs->setCurrentIndex(index);
    tabs->blockSignals(false);
    return previous;
}

std::string TabControl::GetItemText(int index) const
{
    QTabBar* tabs = TabsOf(this);
    if (tabs == nullptr || index < 0 || index >= tabs->count()) {
        return {};
    }
    return QtText::ToSjis(tabs->tabText(index));
}
