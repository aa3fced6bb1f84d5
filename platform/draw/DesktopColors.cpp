/*
 * Reads the active Qt palette's button colour as an Rgb, once Platform::EnsureApplication has run.
 */
#include "platform/draw/DesktopColors.h"

#include <QApplication>
#include <QPalette>

#include "platform/Platform.h"

Rgb DesktopColors::ButtonFace()
{
    Platform::EnsureApplication();
    const QColor face = QApplication::palette().color(QPalette::Active, QPalette::Button);
    return MakeRgb(face.red(), face.green(), face.blue());
}
