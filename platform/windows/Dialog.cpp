#include "platform/windows/Dialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <map>

#include "platform/Platform.h"
#include "platform/draw/GdiObjects.h"
#include "platform/text/TextCodec.h"
#include "platform/windows/Controls.h"
#include "platform/windows/Menu.h"
#include "platform/windows/TestHooks.h"
#include "platform/windows/WindowInternal.h"

QFont MakeNativeFont(const GdiFont* font);  // DeviceContext.cpp

using namespace WindowInternal;

namespace {

std::map<int, DialogDefinition>& Registry()
{
    static std::map<int, DialogDefinition> registry;
    return registry;
}

}  // namespace

void DialogResources::Register(const DialogDefinition& definition)
{
    Registry()[definition.resourceId] = definition;
}

const DialogDefinition* DialogResources::Find(int resourceId)
{
    auto found = Registry().find(resourceId);
    return found == Registry().end() ? nullptr : &found->second;
}

// The top-level frame of a dialog: title bar, optional menu bar, the dialog's client window.
// Esc, Enter and the close box become the dialog's commands.
class DialogFrame : public QDialog {
public:
    DialogFrame(Dialog* owner, QWidget* parent, Qt::WindowFlags flags)
        : QDialog(parent, flags), owner_(owner)
    {
    }
    void Disown() { owner_ = nullptr; }
    // A window without a title bar draws a thin line round itself, as a bordered window does.
    void DrawBorder()
    {
        border_ = true;
        layout()->setContentsMargins(1, 1, 1, 1);
    }

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
        if (owner_ != nullptr && (e->key() == Qt::Key_Escape || enter)) {
            owner_->HandleFrameKey(enter ? Vk::Return : Vk::Escape);
            return;
        }
        QDialog::keyPressEvent(e);
    }
    void closeEvent(QCloseEvent* e) override
    {
        e->ignore();
        if (owner_ != nullptr) {
            owner_->HandleClose();
        }
    }
    void reject() override
    {
        if (owner_ != nullptr) {
            owner_->HandleClose();
        }
    }
    // Without a window manager the window system does not hold a window to the sizes its
    // hints allow: a size given from outside beyond them is answered by going back within
    // them (for a frame without a sizing border, to its one size). Under X a size told before
    // the window is first on the screen is no one's choice but an old record: a window manager
    // asked for the frame it will give a window tells of the window as it was when asked, and
    // on a loaded machine that word comes after the program has placed and sized the window
    // anew; going back then would put the window where it was made, at the screen's corner.
    void resizeEvent(QResizeEvent* e) override
    {
        QDialog::resizeEvent(e);
        const QSize allowed = size().expandedTo(minimumSize()).boundedTo(maximumSize());
        if (allowed != size() && !ToldBeforeShown()) {
            resize(allowed);
        }
    }
    bool ToldBeforeShown() const
    {
        return QGuiApplication::platformName() == QLatin1String("xcb") &&
               (windowHandle() == nullptr || !windowHandle()->isExposed());
    }

    // A window without a title bar is offered in no task bar or switcher: the request goes with
    // each show, before the window system maps the window.
    void showEvent(QShowEvent* e) override
    {
        if (windowFlags().testFlag(Qt::FramelessWindowHint)) {
            KeepOutOfTaskLists(this);
        }
        QDialog::showEvent(e);
    }

    void paintEvent(QPaintEvent* e) override
    {
        QDialog::paintEvent(e);
        if (border_) {
            QPainter painter(this);
            painter.setPen(QColor(100, 100, 100));
            painter.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }

private:
    Dialog* owner_;
    bool border_ = false;
};

struct Dialog::State {
    int resourceId = 0;
    Window* parent = nullptr;
    std::optional<DialogDefinition> definition;
    DialogFrame* frame = nullptr;
    QMenuBar* menuBar = nullptr;
    Menu* menu = nullptr;
    std::unique_ptr<Menu> definedMenu;  // the definition's menu, when it names one
    std::vector<std::unique_ptr<Window>> ownedControls;
    QEventLoop* loop = nullptr;
    bool running = false;
    bool ended = false;
    int result = -1;
    int defaultId = DialogResult::Ok;
    // The dialog placed itself while it initialised: it is shown there, not centred.
    bool placedByInit = false;
    int baseX = 6;
    int baseY = 12;
};

Dialog::Dialog(int resourceId, Window* parent) : state_(std::make_unique<State>())
{
    state_->resourceId = resourceId;
    state_->parent = parent;
}

Dialog::~Dialog()
{
    if (state_->frame != nullptr) {
        state_->frame->Disown();
        delete state_->frame;
    }
}

void Dialog::SetDefinition(const DialogDefinition& definition)
{
    state_->definition = definition;
    if (state_->resourceId == 0) {
        state_->resourceId = definition.resourceId;
    }
}

int Dialog::ResourceId() const
{
    return state_->resourceId;
}
void Dialog::SetParentWindow(Window* parent)
{
    state_->parent = parent;
}
Window* Dialog::ParentWindow() const
{
    return state_->parent;
}
bool Dialog::IsRunning() const
{
    return state_->running;
}

PixelRect Dialog::MapDialogRect(const PixelRect& u) const
{
    auto mx = [&](int v) { return v * state_->baseX / 4; };
    auto my = [&](int v) { return v * state_->baseY / 8; };
    return {mx(u.left), my(u.top), mx(u.right), my(u.bottom)};
}

namespace {

GdiFont DialogFont(const DialogDefinition& d)
{
    GdiFont font;
    int pixels = (d.pointSize > 0 ? d.pointSize : 9) * 96 / 72;
    font.Create(-pixels, 0, 0, false, false, d.fontFace.empty() ? "MS PGothic" : d.fontFace);
    return font;
}

std::unique_ptr<Window> MakeControl(ControlKind kind)
{
    switch (kind) {
        case ControlKind::Static:
            return std::make_unique<StaticControl>();
        case ControlKind::Button:
            return std::make_unique<ButtonControl>();
        case ControlKind::Edit:
            return std::make_unique<EditControl>();
        case ControlKind::ComboBox:
            return std::make_unique<ComboBoxControl>();
        case ControlKind::ListBox:
            return std::make_unique<ListBoxControl>();
        case ControlKind::ScrollBar:
            return std::make_unique<ScrollBarControl>();
        case ControlKind::Tab:
            return std::make_unique<TabControl>();
        case ControlKind::Custom:
            break;
    }
    return std::make_unique<Window>();
}

}  // namespace

bool Dialog::Build()
{
    if (!state_->definition) {
        const DialogDefinition* found = DialogResources::Find(state_->resourceId);
        if (found == nullptr) {
            return false;
        }
        state_->definition = *found;
    }
    const DialogDefinition& d = *state_->definition;
    Platform::EnsureApplication();
    MakeFrame(d);
    PixelRect client = MapDialogRect({0, 0, d.cx, d.cy});
    // The client window is made hidden and shown only inside its frame, so that it never
    // appears as a window of its own.
    if (!Window::Create(nullptr, 0, client, 0, d.caption)) {
        return false;
    }
    const bool sizable = (d.style & Style::ThickFrame) != 0;
    AttachFrame(state_->frame, sizable);
    auto* widget = static_cast<QWidget*>(NativeWidget());
    widget->setParent(state_->frame);
    widget->setMinimumSize(1, 1);
    // The client takes all the room the menu bar leaves.
    static_cast<QVBoxLayout*>(state_->frame->layout())->addWidget(widget, 1);
    ModifyStyle(0, Style::Visible);
    AttachDefinedMenu(d);
    int menuHeight = state_->menuBar ? state_->menuBar->sizeHint().height() : 0;
    const QMargins border = state_->frame->layout()->contentsMargins();
    state_->frame->resize(client.Width() + border.left() + border.right(),
                          client.Height() + menuHeight + border.top() + border.bottom());
    if (!sizable) {
        // A dialog without a sizing border keeps the size it is made at, until the program
        // gives it another (`MoveWindow`).
        state_->frame->setFixedSize(state_->frame->size());
    }
    widget->show();
    BuildControls(d.controls);
    return true;
}

namespace {

// What the desktop makes of a dialog, from its definition's styles. The program's main window
// is a window of its own, with both boxes, listed in the task bar and the window switcher. Any
// other window is a dialog kept above its owner: one with a sizing border asks for both boxes
// too (a desktop may still keep a dialog from being minimised apart from its owner); a close
// box only with a system menu. A window without a caption (a box that shows the progress of a
// load, a list that pops up) stands where the program puts it, outside the window manager's
// care: no window manager gives it a title bar (some ignore a window's request to have none),
// and none offers it in a task bar or switcher.
Qt::WindowFlags FrameFlags(const DialogDefinition& d)
{
    const bool main = (d.exStyle & ExStyle::AppWindow) != 0;
    const bool sizable = (d.style & Style::ThickFrame) != 0;
    if (!main && !sizable && (d.style & Style::Caption) != Style::Caption) {
        return Qt::Dialog | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint;
    }
    Qt::WindowFlags flags =
        (main ? Qt::Window : Qt::Dialog) | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if ((d.style & Style::SysMenu) != 0) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    if (sizable || (d.style & Style::MinimizeBox) != 0) {
        flags |= Qt::WindowMinimizeButtonHint;
    }
    if (sizable || (d.style & Style::MaximizeBox) != 0) {
        flags |= Qt::WindowMaximizeButtonHint;
    }
    return flags;
}

}  // namespace

// The top-level frame with the dialog's font, caption and dialog units.
void Dialog::MakeFrame(const DialogDefinition& d)
{
    QWidget* parentWidget = nullptr;
    const bool main = (d.exStyle & ExStyle::AppWindow) != 0;
    if (!main && state_->parent != nullptr && state_->parent->NativeWidget() != nullptr) {
        parentWidget = static_cast<QWidget*>(state_->parent->NativeWidget())->window();
    } else if (!main) {
        // A dialog opened without an owner belongs to the window it is opened over (the one
        // that waits for it), as the desktop knows: it stays above that window, and goes with it.
        parentWidget = QApplication::activeModalWidget();
    }
    const Qt::WindowFlags flags = FrameFlags(d);
    auto* frame = new DialogFrame(this, parentWidget, flags);
    state_->frame = frame;
    GdiFont dialogFont = DialogFont(d);
    QFont font = MakeNativeFont(&dialogFont);
    frame->setFont(font);
    frame->setWindowTitle(QString::fromStdString(TextCodec::ToUtf8(d.caption)));
    QFontMetrics fm(font);
    int letters = fm.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    state_->baseX = std::max(1, (letters / 26 + 1) / 2);
    state_->baseY = std::max(1, fm.height());
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (flags.testFlag(Qt::FramelessWindowHint) &&
        (d.style & (Style::Border | Style::DlgModalFrame)) != 0) {
        frame->DrawBorder();
    }
}

void Dialog::AttachDefinedMenu(const DialogDefinition& d)
{
    if (state_->menu == nullptr && d.menuId != 0) {
        state_->definedMenu = std::make_unique<Menu>();
        if (state_->definedMenu->LoadDefinition(d.menuId)) {
            state_->menu = state_->definedMenu.get();
        }
    }
    if (state_->menu != nullptr) {
        SetMenu(state_->menu);
    }
}

void Dialog::BuildControls(const std::vector<ControlDefinition>& controls)
{
    for (const ControlDefinition& c : controls) {
        std::unique_ptr<Window> control = MakeControl(c.kind);
        PixelRect r = MapDialogRect({c.x, c.y, c.x + c.cx, c.y + c.cy});
        control->Create(this, c.id, r, c.style | Style::Child, c.text, c.exStyle);
        if (c.kind == ControlKind::Button && (c.style & Style::BtnKindMask) == Style::BtnDefPush) {
            state_->defaultId = c.id;
        }
        state_->ownedControls.push_back(std::move(control));
    }
}

int Dialog::DoModal()
{
    if (state_->running) {
        return -1;
    }
    if (!Build()) {
        if (state_->frame != nullptr) {
            TearDown();
        }
        return -1;
    }
    state_->running = true;
    state_->ended = false;
    state_->result = -1;
    // A dialog stands where it opens before it initialises, as on the desktop: what it does
    // with its rectangle meanwhile starts from there.
    WatchWaitingWindows();
    Centre();
    impl_->placed = false;
    // The window active before the dialog gets the keyboard back when it ends, as a dialog's
    // owner does; a dialog without a parent would otherwise leave no window active (with no
    // window manager to pick one), and keys such as Esc would reach no window.
    const QPointer<QWidget> before = QApplication::activeWindow();
    bool focusFirst = OnInitDialog();
    state_->placedByInit = state_->frame != nullptr && impl_->placed;
    if (!state_->ended) {
        ShowFrame(focusFirst);
        TestHooks::DialogOpened(*this);
        QEventLoop loop;
        state_->loop = &loop;
        if (!state_->ended) {
            loop.exec(QEventLoop::DialogExec);
        }
        state_->loop = nullptr;
    }
    TearDown();
    if (before != nullptr && before->isVisible() && QApplication::activeWindow() == nullptr) {
        before->activateWindow();
        QApplication::setActiveWindow(before);
    }
    return state_->result;
}

namespace {

// The window a dialog opens over: its owner's window, or for a window opened without one, the
// window that waits for it; none when that is not on the screen.
QWidget* OpensOver(QWidget* frame)
{
    QWidget* over = frame->parentWidget();
    if (over == nullptr) {
        over = QApplication::activeModalWidget();
    }
    if (over == nullptr || over->window() == frame) {
        return nullptr;
    }
    over = over->window();
    return over->isVisible() && !over->isMinimized() ? over : nullptr;
}

}  // namespace

// Centred over the window it opens over, as a whole, frame included; a window with none under
// it, in the middle of the free area of the screen it opens on. Returns the free area of the
// screen it belongs on: the one that holds the window under it.
PixelRect Dialog::Centre()
{
    DialogFrame* frame = state_->frame;
    QWidget* owner = OpensOver(frame);
    const PixelRect area = owner != nullptr ? Platform::AvailableScreenArea(OuterRect(owner))
                                            : Platform::AvailableScreenArea();
    const PixelRect over = owner != nullptr ? OuterRect(owner) : area;
    const PixelRect outer = OuterRect(frame);
    MoveWindow(over.left + (over.Width() - outer.Width()) / 2,
               over.top + (over.Height() - outer.Height()) / 2, outer.Width(), outer.Height(),
               false);
    return area;
}

// The whole window on the free area, frame included: a window with a sizing border larger than
// the area takes its size (and lays itself out for it before it is painted), and a window that
// stands out is moved in, its title bar first. (A dialog of one size keeps it: cut to the screen
// it would hide its controls for good, where moved they stay within reach.)
void Dialog::FitIntoScreenArea(const PixelRect& area)
{
    DialogFrame* frame = state_->frame;
    const PixelRect outer = OuterRect(frame);
    int width = outer.Width();
    int height = outer.Height();
    if (frame->minimumSize() != frame->maximumSize()) {
        width = std::min(width, area.Width());
        height = std::min(height, area.Height());
        const PixelRect e = FrameEdges(frame);
        frame->setMinimumSize(frame->minimumSize().boundedTo(
            QSize(width - e.left - e.right, height - e.top - e.bottom)));
    }
    const int x = std::max(area.left, std::min(outer.left, area.right - width));
    const int y = std::max(area.top, std::min(outer.top, area.bottom - height));
    if (x != outer.left || y != outer.top || width != outer.Width() || height != outer.Height()) {
        MoveWindow(x, y, width, height, false);
    }
}

void Dialog::ShowFrame(bool focusFirst)
{
    DialogFrame* frame = state_->frame;
    // A dialog that placed itself belongs on the screen that holds it; one centred (at the size
    // it opens at) over its window, on that window's screen.
    const PixelRect area =
        state_->placedByInit ? Platform::AvailableScreenArea(OuterRect(frame)) : Centre();
    if (!frame->isMaximized()) {
        FitIntoScreenArea(area);
    }
    frame->setWindowModality(Qt::ApplicationModal);
    TestHooks::DialogShowing(*this);
    frame->show();
    frame->activateWindow();
    QApplication::setActiveWindow(frame);
    if (!focusFirst) {
        return;
    }
    for (Window* child : Children()) {
        auto* w = static_cast<QWidget*>(child->NativeWidget());
        if (w != nullptr && w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus) {
            w->setFocus(Qt::TabFocusReason);
            break;
        }
    }
}

void Dialog::TearDown()
{
    DialogFrame* frame = state_->frame;
    state_->frame = nullptr;
    state_->menuBar = nullptr;
    frame->Disown();
    AttachFrame(nullptr);
    delete frame;  // destroys the client window and every control with it
    state_->ownedControls.clear();
    state_->running = false;
}

void Dialog::EndDialog(int result)
{
    state_->result = result;
    state_->ended = true;
    if (state_->frame != nullptr) {
        GiveKeyboardBack(state_->frame);
        state_->frame->hide();
    }
    if (state_->loop != nullptr) {
        state_->loop->exit(result);
    }
}

void Dialog::SetMenu(Menu* menu)
{
    state_->menu = menu;
    if (state_->frame == nullptr) {
        return;
    }
    if (state_->menuBar != nullptr) {
        state_->frame->layout()->removeWidget(state_->menuBar);
        delete state_->menuBar;
        state_->menuBar = nullptr;
    }
    if (menu != nullptr) {
        state_->menuBar = static_cast<QMenuBar*>(Menu::CreateNativeBar(*menu, *this));
        // The bar is written in the desktop's menu font, as its drop-down menus are, not in the
        // dialog's font (whose proportional face narrows full-width digits).
        QFont menuFont = QApplication::font(state_->menuBar);
        menuFont.setResolveMask(QFont::AllPropertiesResolved);
        state_->menuBar->setFont(menuFont);
        static_cast<QVBoxLayout*>(state_->frame->layout())->insertWidget(0, state_->menuBar);
    }
}

Menu* Dialog::GetMenu() const
{
    return state_->menu;
}

void Dialog::SetCaption(const std::string& sjis)
{
    SetText(sjis);
}

void Dialog::SetItemText(int id, const std::string& sjis)
{
    if (Window* item = Item(id)) {
        item->SetText(sjis);
    }
}

std::string Dialog::GetItemText(int id) const
{
    Window* item = Item(id);
    return item != nullptr ? item->GetText() : std::string();
}

void Dialog::CheckDlgButton(int id, int state)
{
    if (auto* button = dynamic_cast<ButtonControl*>(Item(id))) {
        button->SetCheck(state);
    }
}

int Dialog::IsDlgButtonChecked(int id) const
{
    auto* button = dynamic_cast<ButtonControl*>(Item(id));
    return button != nullptr ? button->GetCheck() : 0;
}

void Dialog::CheckRadioButton(int firstId, int lastId, int checkId)
{
    for (int id = firstId; id <= lastId; ++id) {
        CheckDlgButton(id, id == checkId ? 1 : 0);
    }
}

int Dialog::GetCheckedRadioButton(int firstId, int lastId) const
{
    for (int id = firstId; id <= lastId; ++id) {
        if (IsDlgButtonChecked(id) != 0) {
            return id;
        }
    }
    return 0;
}

void Dialog::SetDefaultId(int id)
{
    state_->defaultId = id;
}
int Dialog::DefaultId() const
{
    return state_->defaultId;
}

void Dialog::GotoItem(int id)
{
    if (Window* item = Item(id)) {
        item->SetFocus();
    }
}

bool Dialog::OnInitDialog()
{
    return true;
}
void Dialog::OnOK()
{
    EndDialog(DialogResult::Ok);
}
void Dialog::OnCancel()
{
    EndDialog(DialogResult::Cancel);
}

bool Dialog::OnCommand(int id, int notifyCode)
{
    if (notifyCode != Notify::Clicked) {
        return false;
    }
    if (id == DialogResult::Ok) {
        OnOK();
        return true;
    }
    if (id == DialogResult::Cancel) {
        OnCancel();
        return true;
    }
    return false;
}

void Dialog::HandleFrameKey(int virtualKey)
{
    if (virtualKey == Vk::Escape) {
        OnCommand(DialogResult::Cancel, Notify::Clicked);
        return;
    }
    auto* focusButton = qobject_cast<QPushButton*>(QApplication::focusWidget());
    if (focusButton != nullptr && Window::FromNative(focusButton) != nullptr) {
        focusButton->click();
        return;
    }
    Window* target = Item(state_->defaultId);
    if (target == nullptr || target->IsEnabled()) {
        OnCommand(state_->defaultId, Notify::Clicked);
    }
}

void Dialog::HandleClose()
{
    OnCommand(DialogResult::Cancel, Notify::Clicked);
}
