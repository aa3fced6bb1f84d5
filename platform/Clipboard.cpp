/*
 * Exchanges plain text with the desktop clipboard, strictly when writing and with "?" for
 * unconvertible characters when reading.
 */
#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/Application.h"
#include "platform/TextCodec.h"

bool Clipboard::SetText(const std::string& sjis)
{
    std::string utf8;
    // Converting first means a failure leaves the clipboard's present contents alone.
    if (!TextCodec::SjisToUtf8(sjis, utf8)) {
        return false;
    }
    Application::EnsureInstance();
    QGuiApplication::clipboard()->setText(QString::fromStdString(utf8));
    return true;
}

bool Clipboard::GetText(std::string& sjis, int* replaced)
{
    Application::EnsureInstance();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // Without text, neither sjis nor replaced is written, so the caller's values stay.
    if (data == nullptr || !data->hasText()) {
        return false;
    }
    std::string utf8 = QGuiApplication::clipboard()->text().toStdString();
    int count = TextCodec::Utf8ToSjisReplacing(utf8, sjis, "?");
    if (replaced != nullptr) {
        *replaced = count;
    }
    return true;
}
