/*
 * Starts detached programs and opens documents with the desktop's handler, passing both through
 * the test hooks before anything is launched.
 */
#include "platform/Process.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStringList>
#include <QUrl>

#include "platform/Platform.h"
#include "platform/TestHooks.h"
#include "platform/TextCodec.h"

bool Process::Start(const std::string& sjisProgram, const std::vector<std::string>& sjisArguments)
{
    std::string program = TextCodec::ToNativePath(sjisProgram);
    // A path that fails to convert comes back empty and is refused here together with relative
    // paths.
    if (program.empty() || program.front() != '/') {
        return false;
    }
    // A start taken over by the hook returns before the arguments are converted, so unconvertible
    // ones do not fail it.
    if (TestHooks::RecordProcessStart({sjisProgram, sjisArguments})) {
        return true;
    }
    QStringList arguments;
    for (const std::string& argument : sjisArguments) {
        std::string utf8;
        if (!TextCodec::SjisToUtf8(argument, utf8)) {
            return false;
        }
        arguments << QString::fromStdString(utf8);
    }
    return QProcess::startDetached(QString::fromStdString(program), arguments);
}

bool Process::OpenDocument(const std::string& sjisTarget)
{
    Platform::EnsureApplication();
    TestHooks::RecordOpenedDocument(sjisTarget);
    if (Platform::IsHeadless()) {
        return true;
    }
    QString target = QString::fromStdString(TextCodec::ToUtf8(sjisTarget));
    QUrl url(target);
    // "C:/a.txt" parses as a URL with the one-letter scheme "c", hence the length test.
    if (url.scheme().isEmpty() || url.scheme().size() == 1) {  // a path (or a drive letter)
        url = QUrl::fromLocalFile(QString::fromStdString(TextCodec::ToNativePath(sjisTarget)));
    }
    return QDesktopServices::openUrl(url);
}
