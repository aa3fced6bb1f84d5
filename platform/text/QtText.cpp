/*
 * Converts between Shift-JIS and QString in two ways: text goes through UTF-8 with "?" for what is
 * lost, while paths go through the native file name. Turning a Qt path back needs the disk when a
 * name holds U+FFFD, since the original bytes can then only be found by listing the folder.
 */
#include "platform/text/QtText.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <dirent.h>
#include <sys/stat.h>

#include "platform/text/TextCodec.h"

namespace {

// The entry of the folder whose name Qt shows as `shown`, when exactly one does.
QByteArray EntryShownAs(const QByteArray& folder, const QString& shown)
{
    DIR* dir = opendir(folder.isEmpty() ? "/" : folder.constData());
    if (dir == nullptr) {
        return {};
    }
    QByteArray found;
    int matches = 0;
    while (dirent* entry = readdir(dir)) {
        if (QFile::decodeName(entry->d_name) == shown) {
            found = entry->d_name;
            ++matches;
        }
    }
    closedir(dir);
    // Different bytes can show as the same name, so two matches count as none rather than picking
    // a wrong file.
    return matches == 1 ? found : QByteArray();
}

}  // namespace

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

QString QtText::FromPath(const std::string& sjisPath)
{
    const std::string native = TextCodec::ToNativePath(sjisPath);
    return QFile::decodeName(QByteArray::fromStdString(native));
}

std::string QtText::ToPath(const QString& path)
{
    if (!path.contains(QChar::ReplacementCharacter)) {
        return TextCodec::FromNativePath(QFile::encodeName(path).toStdString());
    }
    // Part by part, each part that names nothing as it stands is looked up in its folder.
    QByteArray native;
    // For "/a/b" the parts are "", "a" and "b", and the native path grows from "" to "/a" to
    // "/a/b"; the empty start is why the lookup takes an empty folder as the root.
    const QStringList parts = path.split(QLatin1Char('/'));
    for (int i = 0; i < parts.size(); ++i) {
        QByteArray part = QFile::encodeName(parts[i]);
        struct stat info {};
        if (i > 0 && parts[i].contains(QChar::ReplacementCharacter) &&
            lstat((native + '/' + part).constData(), &info) != 0) {
            const QByteArray entry = EntryShownAs(native, parts[i]);
            // With no single match the part stays as encoded, so the path comes out complete but
            // may name nothing.
            part = entry.isEmpty() ? part : entry;
        }
        native += (i > 0 ? "/" : "") + part;
    }
    return TextCodec::FromNativePath(native.toStdString());
}
