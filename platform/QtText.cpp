/*
 * Carries text between Shift-JIS and QString by way of UTF-8, dropping the replacement counts, so
 * callers get no sign of loss.
 */
#include "platform/QtText.h"

#include <QString>

#include "platform/TextCodec.h"

QString QtText::FromSjis(const std::string& sjis)
{
    std::string utf8;
    TextCodec::SjisToUtf8Replacing(sjis, utf8, "?");
    return QString::fromStdString(utf8);
}

std::string QtText::ToSjis(const QString& text)
{
    std::string sjis;
    TextCodec::Utf8ToSjisReplacing(text.toStdString(), sjis, "?");
    return sjis;
}
