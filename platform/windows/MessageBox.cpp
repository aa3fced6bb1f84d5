#include "platform/windows/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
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

// What Esc and the close box answer.
int EscapeAnswer(const std::vector<ButtonSpec>& buttons)
{
    for (const ButtonSpec& b : buttons) {
        if (b.result == DialogResult::Cancel) {
            return b.result;
        }
    }
    if (buttons.size() == 1) {
        return buttons.front().result;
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

int RunNative(const std::string& text, const std::string& caption, unsigned flags, Window* owner,
              const std::vector<ButtonSpec>& buttons)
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
    std::vector<std::pair<QPushButton*, int>> made;
    for (const ButtonSpec& b : buttons) {
        made.emplace_back(box.addButton(QString::fromUtf8(b.text), QMessageBox::AcceptRole),
                          b.result);
    }
    box.setDefaultButton(made[DefaultIndex(flags, made.size())].first);
    box.setEscapeButton(static_cast<QAbstractButton*>(nullptr));
    box.exec();
    for (const auto& [button, result] : made) {
        if (box.clickedButton() == button) {
            return result;
        }
    }
    return EscapeAnswer(buttons);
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
    if (std::optional<int> queued = TestHooks::TakeMessageBoxAnswer()) {
        answer = *queued;
    } else if (Platform::IsHeadless()) {
        answer = buttons[DefaultIndex(flags, buttons.size())].result;
    } else {
        answer = RunNative(text, title, flags, owner, buttons);
    }
    TestHooks::RecordMessageBox({text, title, flags, answer});
    return answer;
}
