#include "platform/windows/CommonDialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QStringList>

#include "platform/Platform.h"
#include "platform/text/QtText.h"
#include "platform/windows/TestHooks.h"
#include "platform/windows/Window.h"

namespace {

QWidget* ParentOf(Window* owner)
{
    return owner != nullptr && owner->NativeWidget() != nullptr
               ? static_cast<QWidget*>(owner->NativeWidget())->window()
               : nullptr;
}

// "name (pattern pattern ...)" with each pattern in lower and upper case.
QString FilterText(const FileFilterSpec& f)
{
    QString patterns = QtText::FromSjis(f.pattern);
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '))
        .replace(QLatin1Char(','), QLatin1Char(' '));
    QStringList both;
    for (const QString& p : patterns.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        both << p.toLower();
        if (p.toUpper() != p.toLower()) {
            both << p.toUpper();
        }
    }
    if (both.isEmpty()) {
        both << QStringLiteral("*");
    }
    return QtText::FromSjis(f.name).remove(QLatin1Char('(')).remove(QLatin1Char(')')) +
           QStringLiteral(" (") + both.join(QLatin1Char(' ')) + QLatin1Char(')');
}

QString Start(const FileDialogOptions& o)
{
    QString folder = QtText::FromPath(o.folder);
    QString name = QtText::FromSjis(o.fileName);
    if (name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'))) {
        name.clear();
    }
    if (name.startsWith(QLatin1Char('/'))) {
        return QtText::FromPath(o.fileName);
    }
    if (folder.isEmpty()) {
        return name;
    }
    return name.isEmpty() ? folder : folder + (folder.endsWith('/') ? "" : "/") + name;
}

std::string WithExtension(const std::string& path, const std::string& extension)
{
    std::string ext = extension;
    if (ext.rfind("*.", 0) == 0) {
        ext = ext.substr(2);
    }
    size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (ext.empty() || ext.find('*') != std::string::npos || name.find('.') != std::string::npos) {
        return path;
    }
    return path + "." + ext;
}

QStringList NameFilters(const FileDialogOptions& o)
{
    QStringList filters;
    for (const FileFilterSpec& f : o.filters) {
        filters << FilterText(f);
    }
    return filters;
}

bool ToSjisPath(const QString& chosen, std::string& sjis)
{
    sjis = QtText::ToPath(chosen);
    return !sjis.empty();
}

}  // namespace

bool SystemFileDialog::Open(const FileDialogOptions& o, std::vector<std::string>& paths)
{
    paths.clear();
    Platform::EnsureApplication();
    if (auto answer = TestHooks::TakeFileAnswer(o, false)) {
        paths = *answer;
        return !paths.empty();
    }
    if (Platform::IsHeadless()) {
        return false;
    }
    QFileDialog dialog(ParentOf(o.owner), QtText::FromSjis(o.title), Start(o));
    dialog.setNameFilters(NameFilters(o));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(o.multiple    ? QFileDialog::ExistingFiles
                       : o.mustExist ? QFileDialog::ExistingFile
                                     : QFileDialog::AnyFile);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    for (const QString& file : dialog.selectedFiles()) {
        std::string sjis;
        if (ToSjisPath(file, sjis)) {
            paths.push_back(sjis);
        }
    }
    return !paths.empty();
}

bool SystemFileDialog::Save(const FileDialogOptions& o, std::string& path)
{
    path.clear();
    Platform::EnsureApplication();
    if (auto answer = TestHooks::TakeFileAnswer(o, true)) {
        if (answer->empty()) {
            return false;
        }
        path = WithExtension(answer->front(), o.defaultExtension);
        return true;
    }
    if (Platform::IsHeadless()) {
        return false;
    }
    QFileDialog dialog(ParentOf(o.owner), QtText::FromSjis(o.title), Start(o));
    dialog.setNameFilters(NameFilters(o));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !o.confirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return false;
    }
    std::string chosen;
    if (!ToSjisPath(dialog.selectedFiles().front(), chosen)) {
        return false;
    }
    path = WithExtension(chosen, o.defaultExtension);
    return true;
}

bool SystemFolderDialog::Choose(const std::string& sjisTitle, const std::string& sjisStartFolder,
                                std::string& folder, Window* owner)
{
    Platform::EnsureApplication();
    if (auto answer = TestHooks::TakeFolderAnswer()) {
        folder = *answer;
        return !folder.empty();
    }
    if (Platform::IsHeadless()) {
        return false;
    }
    QString chosen = QFileDialog::getExistingDirectory(ParentOf(owner), QtText::FromSjis(sjisTitle),
                                                       QtText::FromPath(sjisStartFolder));
    if (chosen.isEmpty()) {
        return false;
    }
    while (chosen.size() > 1 && chosen.endsWith(QLatin1Char('/'))) {
        chosen.chop(1);
    }
    return ToSjisPath(chosen, folder);
}

std::string SystemFileDialog::ChosenPath(const std::string& utf8)
{
    return QtText::ToPath(QString::fromStdString(utf8));
}

bool SystemColorDialog::Choose(Rgb initial, Rgb& chosen, Window* owner)
{
    Platform::EnsureApplication();
    if (auto answer = TestHooks::TakeColorAnswer()) {
        if (!answer->has_value()) {
            return false;
        }
        chosen = **answer;
        return true;
    }
    if (Platform::IsHeadless()) {
        return false;
    }
    QColor color = QColorDialog::getColor(
        QColor(RgbRed(initial), RgbGreen(initial), RgbBlue(initial)), ParentOf(owner));
    if (!color.isValid()) {
        return false;
    }
    chosen = MakeRgb(color.red(), color.green(), color.blue());
    return true;
}
