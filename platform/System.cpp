/*
 * Supplies a millisecond clock, event pumping and modifier key state, the last two doing nothing
 * harmful before an application object exists.
 */
#include "platform/System.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <chrono>

uint32_t System::TickCount()
{
    using namespace std::chrono;
    auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    // The count wraps after 2^32 ms, about 49.7 days; unsigned subtraction still gives correct
    // shorter intervals.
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
    return CurrentModifiers().testFlag(Qt::ShiftModifier);
}

bool System::IsCtrlDown()
{
    return CurrentModifiers().testFlag(Qt::ControlModifier);
}
