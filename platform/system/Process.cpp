#include "platform/system/Process.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStringList>
#include <QUrl>

#include "platform/Platform.h"
#include "platform/text/QtText.h"
#include "platform/text/TextCodec.h"
#include "platform/windows/TestHooks.h"

bool Process::Start(const std::string& sjisProgram, const std::vector<std::string>& sjisArguments)
{
    std::string program = TextCodec::ToNativePath(sjisProgram);
    if (program.empty() || program.front() != '/') {
        return false;
    }
    if (TestHooks::RecordProcessStart({sjisProgram, sjisArguments})) {
        return true;
    }
    // Arguments carry paths (the help file), so they take the path conversion: a name escaped
    // inside the program reaches the other program as the real name.
    QStringList arguments;
    for (const std::string& argument : sjisArguments) {
        if (!argument.empty() && TextCodec::ToNativePath(argument).empty()) {
            return false;
        }
        arguments << QtText::FromPath(argument);
    }
    return QProcess::startDetached(QtText::FromPath(sjisProgram), arguments);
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
    if (url.scheme().isEmpty() || url.scheme().size() == 1) {  // a path (or a drive letter)
        url = QUrl::fromLocalFile(QtText::FromPath(sjisTarget));
    }
    return QDesktopServices::openUrl(url);
}
