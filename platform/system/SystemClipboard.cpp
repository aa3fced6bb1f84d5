/*
 * Moves text between the desktop clipboard and Shift-JIS strings, creating the Qt application
 * first where the clipboard is needed. Writing is strict and refuses text that does not convert,
 * while reading replaces what has no Shift-JIS form and counts it.
 */
#include "platform/system/SystemClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/Platform.h"
#include "platform/text/TextCodec.h"

bool SystemClipboard::SetText(const std::string& sjis)
{
    std::string utf8;
    if (!TextCodec::SjisToUtf8(sjis, utf8)) {
        return false;
    }
    Platform::EnsureApplication();
    QGuiApplication::clipboard()->setText(QString::fromStdString(utf8));
    return true;
}

bool SystemClipboard::GetText(std::string& sjis, int* replaced)
{
    Platform::EnsureApplication();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // Leaves both of the caller's outputs as they were.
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
