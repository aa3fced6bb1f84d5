#include "platform/Platform.h"

#include <QApplication>
#include <QCursor>
#include <QLibraryInfo>
#include <QPalette>
#include <QScreen>
#include <QTranslator>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/text/TextCodec.h"

bool PlatformPreTranslateKey(QObject* receiver, QEvent* event);  // windows/WindowEvents.cpp

namespace {

// Offers key events to the windows before delivery, and keeps exceptions inside the program's
// handlers from crossing into the window system.
class KiyoApplication : public QApplication {
public:
    KiyoApplication(int& argc, char** argv) : QApplication(argc, argv) { GreyDisabledTexts(); }

    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            if (PlatformPreTranslateKey(receiver, event)) {
                return true;
            }
            return QApplication::notify(receiver, event);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "unhandled error in an event handler: %s\n", e.what());
        } catch (...) {
            std::fprintf(stderr, "unhandled error in an event handler\n");
        }
        return true;
    }

private:
    // Disabled texts in the desktop's grey text colour: the style's own light grey all but
    // vanishes on the dialogs' wood picture.
    static void GreyDisabledTexts()
    {
        QPalette palette = QApplication::palette();
        const QColor grey(109, 109, 109);
        for (QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
            palette.setColor(QPalette::Disabled, role, grey);
        }
        QApplication::setPalette(palette);
    }
};

bool japaneseTexts = false;

// The program speaks Japanese whatever the machine's language: the desktop's dialogs that Qt
// draws (file, folder and colour dialogs, standard buttons) take Qt's own Japanese texts.
// Without the translation files (Debian's qt6-translations-l10n) those dialogs stay in
// English; nothing else changes.
void InstallJapanese(QCoreApplication& application)
{
    auto* translator = new QTranslator(&application);
    if (translator->load(QStringLiteral("qtbase_ja"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        japaneseTexts = QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

// The name of the running program's file ("Kiyorin" when it cannot be read).
std::string ProgramFileName()
{
    std::vector<char> buffer(4096);
    const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    std::string path = n > 0 ? std::string(buffer.data(), size_t(n)) : std::string();
    const size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return name.empty() ? std::string("Kiyorin") : name;
}

}  // namespace

void Platform::EnsureApplication()
{
    if (QCoreApplication::instance() != nullptr) {
        return;
    }
    bool noDisplay = std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr;
    if (noDisplay && std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    }
    // The program's own name names its windows' class on the desktop, so that a task bar
    // keeps each program's windows apart (Kiyoview's from Kiyorin's).
    static std::string name = ProgramFileName();
    static int argc = 1;
    static char* argv[] = {name.data(), nullptr};
    InstallJapanese(*new KiyoApplication(argc, argv));
}

bool Platform::HasJapaneseDesktopTexts()
{
    EnsureApplication();
    return japaneseTexts;
}

bool Platform::IsHeadless()
{
    EnsureApplication();
    return QGuiApplication::platformName() == QLatin1String("offscreen") ||
           QGuiApplication::platformName() == QLatin1String("minimal");
}

std::string Platform::ProgramPath()
{
    std::vector<char> buffer(4096);
    for (;;) {
        ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n < 0) {
            return {};
        }
        if (size_t(n) < buffer.size()) {
            return TextCodec::FromNativePath(std::string(buffer.data(), size_t(n)));
        }
        buffer.resize(buffer.size() * 2);
    }
}

std::string Platform::ProgramFolder()
{
    std::string path = ProgramPath();
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

namespace {

PixelRect ToPixelRect(const QRect& r)
{
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

// The screens a window of the program may stand on: those of the one desktop the primary
// screen belongs to (a display of separate screens keeps each window on its own).
QList<QScreen*> DesktopScreens()
{
    QScreen* primary = QGuiApplication::primaryScreen();
    return primary != nullptr ? primary->virtualSiblings() : QList<QScreen*>();
}

long long Overlap(const QRect& a, const QRect& b)
{
    const QRect both = a.intersected(b);
    return both.isEmpty() ? 0 : static_cast<long long>(both.width()) * both.height();
}

// How far the point lies outside the rectangle (0 inside), squared.
long long DistanceSquared(const QRect& r, const QPoint& p)
{
    const long long dx = p.x() < r.left() ? r.left() - p.x() : std::max(0, p.x() - r.right());
    const long long dy = p.y() < r.top() ? r.top() - p.y() : std::max(0, p.y() - r.bottom());
    return dx * dx + dy * dy;
}

QScreen* ScreenHolding(const PixelRect& holding)
{
    const QRect r(holding.left, holding.top, std::max(1, holding.Width()),
                  std::max(1, holding.Height()));
    const QList<QScreen*> screens = DesktopScreens();
    for (QScreen* screen : screens) {
        if (screen->geometry().contains(r.center())) {
            return screen;
        }
    }
    QScreen* best = nullptr;
    long long most = 0;
    for (QScreen* screen : screens) {
        if (Overlap(screen->geometry(), r) > most) {
            most = Overlap(screen->geometry(), r);
            best = screen;
        }
    }
    if (best != nullptr) {
        return best;
    }
    for (QScreen* screen : screens) {
        if (best == nullptr || DistanceSquared(screen->geometry(), r.center()) <
                                   DistanceSquared(best->geometry(), r.center())) {
            best = screen;
        }
    }
    return best;
}

QScreen* PointerScreen()
{
    QScreen* primary = QGuiApplication::primaryScreen();
    if (primary == nullptr) {
        return nullptr;
    }
    QScreen* pointed = primary->virtualSiblingAt(QCursor::pos());
    return pointed != nullptr ? pointed : primary;
}

constexpr PixelRect kNoScreen{0, 0, 1024, 768};

}  // namespace

PixelSize Platform::ScreenSize()
{
    EnsureApplication();
    PixelSize size;
    for (QScreen* screen : DesktopScreens()) {
        size.cx = std::max(size.cx, screen->geometry().width());
        size.cy = std::max(size.cy, screen->geometry().height());
    }
    return size.cx > 0 ? size : PixelSize{kNoScreen.right, kNoScreen.bottom};
}

PixelRect Platform::AvailableScreenArea()
{
    EnsureApplication();
    QScreen* screen = PointerScreen();
    return screen != nullptr ? ToPixelRect(screen->availableGeometry()) : kNoScreen;
}

PixelRect Platform::AvailableScreenArea(const PixelRect& holding)
{
    EnsureApplication();
    QScreen* screen = ScreenHolding(holding);
    return screen != nullptr ? ToPixelRect(screen->availableGeometry()) : kNoScreen;
}

PixelRect Platform::ScreenRect(const PixelRect& holding)
{
    EnsureApplication();
    QScreen* screen = ScreenHolding(holding);
    return screen != nullptr ? ToPixelRect(screen->geometry()) : kNoScreen;
}

void Platform::SetWaitCursor(bool wait)
{
    EnsureApplication();
    if (wait) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    } else if (QGuiApplication::overrideCursor() != nullptr) {
        QGuiApplication::restoreOverrideCursor();
    }
}

void Platform::Beep()
{
    EnsureApplication();
    QApplication::beep();
}
