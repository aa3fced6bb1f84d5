#include "platform/windows/MessageBox.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/Platform.h"
#include "platform/PlatformTypes.h"
#include "platform/text/TextCodec.h"
#include "platform/windows/TestHooks.h"
#include "platform/windows/Window.h"

namespace {

struct ButtonSpec {
    int result;
    const char* text;  // UTF-8
};

std::vector<ButtonSpec> ButtonsOf(unsigned flags)
{
    switch (flags & 0xF) {
        case MessageBoxFlags::OkCancel:
            return {{DialogResult::Ok, "OK"}, {DialogResult::Cancel, "キャンセル"}};
        case MessageBoxFlags::AbortRetryIgnore:
            return {{DialogResult::Abort, "中止(&A)"},
                    {DialogResult::Retry, "再試行(&R)"},
                    {DialogResult::Ignore, "無視(&I)"}};
        case MessageBoxFlags::YesNoCancel:
            return {{DialogResult::Yes, "はい(&Y)"},
                    {DialogResult::No, "いいえ(&N)"},
                    {DialogResult::Cancel, "キャンセル"}};
        case MessageBoxFlags::YesNo:
            return {{DialogResult::Yes, "はい(&Y)"}, {DialogResult::No, "いいえ(&N)"}};
        case MessageBoxFlags::RetryCancel:
            return {{DialogResult::Retry, "再試行(&R)"}, {DialogResult::Cancel, "キャンセル"}};
        default:
            return {{DialogResult::Ok, "OK"}};
    }
}

// The button Esc and the close box press: Cancel where the box has one, OK in a box with only
// OK. A Yes/No or Abort/Retry/Ignore box has none: there the person must choose.
const ButtonSpec* EscapeButton(const std::vector<ButtonSpec>& buttons)
{
    for (const ButtonSpec& b : buttons) {
        if (b.result == DialogResult::Cancel) {
            return &b;
        }
    }
    return buttons.size() == 1 ? &buttons.front() : nullptr;
}

// What a box closed without a button answers (the program ends under it, say).
int UnansweredResult(const std::vector<ButtonSpec>& buttons)
{
    if (const ButtonSpec* escape = EscapeButton(buttons)) {
        return escape->result;
    }
    return buttons.back().result == DialogResult::No ? DialogResult::No : buttons.back().result;
}

size_t DefaultIndex(unsigned flags, size_t count)
{
    size_t index = (flags & MessageBoxFlags::DefaultButton3)   ? 2
                   : (flags & MessageBoxFlags::DefaultButton2) ? 1
                                                               : 0;
    return index < count ? index : 0;
}

QMessageBox::Icon IconOf(unsigned flags)
{
    switch (flags & 0xF0) {
        case MessageBoxFlags::IconError:
            return QMessageBox::Critical;
        case MessageBoxFlags::IconQuestion:
            return QMessageBox::Question;
        case MessageBoxFlags::IconWarning:
            return QMessageBox::Warning;
        case MessageBoxFlags::IconInformation:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

// The width the label needs to show the lines of the text of at most kWholeLineColumns bytes
// unwrapped, in its own font; 0 when there is none.
int ShortLinesWidth(QLabel& label, const std::string& text)
{
    const QString whole = label.text();
    QStringList shortRows;
    size_t from = 0;
    for (const QString& row : whole.split(QLatin1Char('\n'))) {
        const size_t end = std::min(text.find('\n', from), text.size());
        const size_t bytes = end - from - (end > from && text[end - 1] == '\r' ? 1 : 0);
        if (bytes <= static_cast<size_t>(MessageBox::kWholeLineColumns)) {
            shortRows.append(QString(row).remove(QLatin1Char('\r')));
        }
        from = std::min(end + 1, text.size());
    }
    if (shortRows.isEmpty()) {
        return 0;
    }
    label.setText(shortRows.join(QLatin1Char('\n')));
    const int width = label.sizeHint().width();
    label.setText(whole);
    return width;
}

// Once shown, the box lays its text out a line a row while the text and its icon fit in a fixed
// width (half the screen, at most 500 pixels), and past it wraps the text at that width, a
// Japanese text at any character, also inside a file's name. Where that width is too narrow for
// the widest line of at most kWholeLineColumns bytes, the label is held as wide as that line, so
// that the box wraps the longer lines only; where the width is enough, a minimum would only keep
// the box from wrapping the longer lines, and cut them. At most three quarters of the widest box
// the system allows.
void KeepShortLinesWhole(QMessageBox& box, const std::string& text)
{
    QLabel* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (label == nullptr || box.layout() == nullptr) {
        return;
    }
    box.ensurePolished();
    const int width = ShortLinesWidth(*label, text);
    // What the box needs beside its text: the icon, the margins and the gaps.
    constexpr int kProbe = 4000;
    label->setMinimumWidth(kProbe);
    box.layout()->invalidate();
    const int besides = box.layout()->totalMinimumSize().width() - kProbe;
    label->setMinimumWidth(0);
    const int screen = box.screen()->availableGeometry().width();
    const int fixed = std::min(screen / 2, 500);
    const int widest = screen <= 1024 ? screen : std::min(screen - 480, 1000);
    if (width + besides > fixed) {
        label->setMinimumWidth(std::min(width, widest * 3 / 4));
    }
}

// Runs a test's check and presses its keys in the open box as the keyboard would; a box they
// leave open is closed without an answer.
void PressKeysWhenShown(QMessageBox& box, const std::vector<int>& keys,
                        const std::function<void()>& whileShown)
{
    QTimer::singleShot(0, &box, [&box, keys, whileShown] {
        if (whileShown) {
            whileShown();
        }
        box.activateWindow();
        QApplication::setActiveWindow(&box);
        for (int key : keys) {
            if (!box.isVisible()) {
                return;
            }
            TestHooks::PressKeyOnKeyboard(key);
        }
        if (box.isVisible()) {
            box.done(0);
        }
    });
}

// The answer of the button pressed; none when the box was closed without one.
std::optional<int> RunNative(const std::string& text, const std::string& caption, unsigned flags,
                             Window* owner, const std::vector<ButtonSpec>& buttons,
                             const std::vector<int>* testKeys)
{
    QWidget* parent = owner != nullptr && owner->NativeWidget() != nullptr
                          ? static_cast<QWidget*>(owner->NativeWidget())->window()
                          : QApplication::activeWindow();
    QMessageBox box(parent);
    box.setWindowTitle(QString::fromStdString(TextCodec::ToUtf8(caption)));
    const bool escapes = (flags & MessageBoxFlags::TextHasEscapes) != 0;
    box.setText(
        QString::fromStdString(escapes ? TextCodec::ToNativePath(text) : TextCodec::ToUtf8(text)));
    box.setIcon(IconOf(flags));
    KeepShortLinesWhole(box, text);
    std::vector<std::pair<QPushButton*, int>> made;
    const ButtonSpec* escape = EscapeButton(buttons);
    QPushButton* escapeButton = nullptr;
    for (const ButtonSpec& b : buttons) {
        made.emplace_back(box.addButton(QString::fromUtf8(b.text), QMessageBox::AcceptRole),
                          b.result);
        if (&b == escape) {
            escapeButton = made.back().first;
        }
    }
    box.setDefaultButton(made[DefaultIndex(flags, made.size())].first);
    // The buttons are our own, so the box cannot tell which one cancels; without an escape
    // button it ignores Esc and its close box.
    box.setEscapeButton(escapeButton);
    if (testKeys != nullptr) {
        PressKeysWhenShown(box, *testKeys, TestHooks::TakeMessageBoxWhileShown());
    }
    box.exec();
    for (const auto& [button, result] : made) {
        if (box.clickedButton() == button) {
            return result;
        }
    }
    return std::nullopt;
}

}  // namespace

int MessageBox::Show(const std::string& text, const std::string& caption, unsigned flags,
                     Window* owner)
{
    Platform::EnsureApplication();
    std::vector<ButtonSpec> buttons = ButtonsOf(flags);
    std::string title = caption;
    if (title.empty()) {
        std::string program = Platform::ProgramPath();
        title = program.substr(program.rfind('/') + 1);
    }
    int answer = 0;
    if (std::optional<std::vector<int>> keys = TestHooks::TakeMessageBoxKeys()) {
        answer = RunNative(text, title, flags, owner, buttons, &*keys).value_or(0);
    } else if (std::optional<int> queued = TestHooks::TakeMessageBoxAnswer()) {
        answer = *queued;
    } else if (Platform::IsHeadless()) {
        answer = buttons[DefaultIndex(flags, buttons.size())].result;
    } else {
        answer = RunNative(text, title, flags, owner, buttons, nullptr)
                     .value_or(UnansweredResult(buttons));
    }
    TestHooks::RecordMessageBox({text, title, flags, answer});
    return answer;
}
