/*
 * Wraps a signal setting, the monotonic clock, Qt's event loop and the modifier keys in static
 * calls that keep no state of their own. Key state set by the test hooks counts as held before Qt
 * is asked.
 */
#include "platform/system/System.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <csignal>
#include <ctime>

#include "platform/windows/TestHooks.h"

void System::StartProgram()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

uint32_t System::TickCount()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    uint64_t ms = static_cast<uint64_t>(now.tv_sec) * 1000u + now.tv_nsec / 1000000;
    // The cast keeps the low 32 bits: 4294967296 ms, about 49.7 days, reads as 0 again.
    return static_cast<uint32_t>(ms);
}

void System::PumpMessages()
{
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

static Qt::KeyboardModifiers CurrentModifiers()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        return {};
    }
    return QGuiApplication::queryKeyboardModifiers();
}

bool System::IsShiftDown()
{
    return TestHooks::HeldShift() || CurrentModifiers().testFlag(Qt::ShiftModifier);
}

bool System::IsCtrlDown()
{
    return TestHooks::HeldCtrl() || CurrentModifiers().testFlag(Qt::ControlModifier);
}
