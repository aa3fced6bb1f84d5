#include "platform/windows/MessageBox.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/Platform.h"
#include "platform/PlatformTypes.h"
#include "platform/text/QtText.h"
#include "platform/text/TextCodec.h"
#include "platform/windows/MessageRows.h"
#include "platform/windows/TestHooks.h"
#include "platform/windows/Window.h"
#include "platform/windows/WindowInternal.h"

namespace {

// A message box that, at whatever width it lays its text out, gives every line it wraps a last
// row of more than one character and its full stop (MessageRows). The rows stay as many, so the
// box keeps the size it chose: the layout its label's new text asks for is dropped, lest the box
// size itself again for a text it wraps otherwise.
class ShownMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QMessageBox::resizeEvent(event);
        QLabel* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (isVisible() && label != nullptr && MessageRows::KeepLastRowsFull(*label)) {
            QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
        }
    }
};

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

// The width a box's frame needs to show its caption whole: the caption in the title bar's font
// (bold, as window managers draw it), beside the title bar's icon, its three buttons and their
// margins, which take about five times the bar's height.
int CaptionWidth(const QString& caption)
{
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int bar = metrics.height() + 10;
    return metrics.horizontalAdvance(caption) + 5 * bar;
}

// Makes the box as wide as its caption needs: a title bar too narrow for it cuts the caption
// ("棋譜Kur… endholt") where the text leaves the box narrower. The row of buttons, which spans
// the box, is held that wide, so that the box takes the width when it lays itself out, as it
// does again whenever its layout changes; its text only gets more room. Never wider than the
// box's own limit, nor than the screen's free area, the frame's sides counted as the owner's
// frame has them.
void MakeRoomForCaption(QMessageBox& box)
{
    auto* buttons = box.findChild<QDialogButtonBox*>();
    if (buttons == nullptr || box.layout() == nullptr) {
        return;
    }
    const QWidget* owner = box.parentWidget() != nullptr ? box.parentWidget()->window() : nullptr;
    const int sides = owner != nullptr && owner->isVisible()
                          ? owner->frameGeometry().width() - owner->width()
                          : 0;
    const int screen = box.screen()->availableGeometry().width();
    // The widest box the box itself allows on this screen.
    const int limit = screen <= 1024 ? screen : std::min(screen - 480, 1000);
    const QMargins margins = box.layout()->contentsMargins();
    const int wanted = std::min({CaptionWidth(box.windowTitle()), limit, screen - sides}) -
                       margins.left() - margins.right();
    if (wanted > buttons->minimumSizeHint().width()) {
        buttons->setMinimumWidth(wanted);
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
    ShownMessageBox box(WindowInternal::WindowToOpenOver(owner));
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
    MakeRoomForCaption(box);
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

namespace {

// The label of the box on the screen, once the box has laid itself out as it asked.
QLabel* ShownLabel()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    return box != nullptr && box->isVisible()
               ? box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))
               : nullptr;
}

std::vector<std::string> ToSjis(const std::vector<QString>& rows)
{
    std::vector<std::string> sjis;
    for (const QString& row : rows) {
        sjis.push_back(TextCodec::ToSjis(row.toStdString()));
    }
    return sjis;
}

}  // namespace

std::vector<std::string> TestHooks::ShownMessageBoxRows(bool asShown)
{
    const QLabel* label = ShownLabel();
    if (label == nullptr) {
        return {};
    }
    if (asShown) {
        return ToSjis(MessageRows::Rows(*label));
    }
    QString text = label->text();
    text.remove(QChar(0x2028));  // the box's own breaks
    return ToSjis(MessageRows::Rows(text, label->font(), MessageRows::WrapWidth(*label)));
}

std::vector<std::string> TestHooks::MessageBoxRows(const std::string& sjis, int width, bool asShown)
{
    Platform::EnsureApplication();
    QMessageBox box;  // for the font of its text
    const QLabel* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    const QFont font = label != nullptr ? label->font() : box.font();
    QString text = QString::fromStdString(TextCodec::ToUtf8(sjis));
    if (asShown) {
        text = MessageRows::WithFullLastRows(text, font, width);
    }
    return ToSjis(MessageRows::Rows(text, font, width));
}

bool TestHooks::RenderShownMessageBox(const std::string& sjisPath)
{
    QLabel* label = ShownLabel();
    const QString native = QtText::FromPath(sjisPath);
    return label != nullptr && !native.isEmpty() && label->window()->grab().save(native, "PNG");
}
