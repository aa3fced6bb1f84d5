#include "platform/windows/CommonDialogs.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QListView>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "platform/Platform.h"
#include "platform/text/QtText.h"
#include "platform/windows/Dialog.h"
#include "platform/windows/TestHooks.h"
#include "platform/windows/Window.h"
#include "platform/windows/WindowInternal.h"

namespace {

// A dialog that can be resized offers the boxes of the program's own dialogs with a sizing
// border: minimise and maximise beside close. (A dialog's default frame has only close, and
// could be resized yet not maximised.)
void OfferWindowBoxes(QDialog& dialog)
{
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
}

// The resource id of the program's dialog whose frame is the window, 0 for none.
int DialogIdOf(QWidget* top)
{
    if (top == nullptr) {
        return 0;
    }
    for (QWidget* inside : top->findChildren<QWidget*>()) {
        if (auto* dialog = dynamic_cast<Dialog*>(Window::FromNative(inside))) {
            return dialog->ResourceId();
        }
    }
    return 0;
}

// The patterns of a filter's pattern text: "*.ki5", or several separated by ";", "," or blanks.
QStringList PatternsOf(const FileFilterSpec& f)
{
    QString text = QtText::FromSjis(f.pattern);
    text.replace(QLatin1Char(';'), QLatin1Char(' ')).replace(QLatin1Char(','), QLatin1Char(' '));
    QStringList patterns = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (patterns.isEmpty()) {
        patterns << QStringLiteral("*");
    }
    return patterns;
}

bool SameIgnoringCase(const QStringList& a, const QStringList& b)
{
    return a.join(QLatin1Char(' ')).compare(b.join(QLatin1Char(' ')), Qt::CaseInsensitive) == 0;
}

// The entry of the file-type box. Qt takes a filter's patterns from the blank-separated text in
// its last parentheses, so a name that already ends with its own patterns, such as
// "打碁集データ(*.ki5)", is shown as it stands; any other name gets its patterns added. The
// dialog matches them whatever the case of a file's name ("*.SGF" lists "game.sgf" too).
QString FilterText(const FileFilterSpec& f)
{
    const QString name = QtText::FromSjis(f.name);
    const QStringList patterns = PatternsOf(f);
    const qsizetype open = name.lastIndexOf(QLatin1Char('('));
    if (open >= 0 && name.endsWith(QLatin1Char(')'))) {
        const QString inside = name.mid(open + 1, name.size() - open - 2);
        if (SameIgnoringCase(inside.split(QLatin1Char(' '), Qt::SkipEmptyParts), patterns)) {
            return name;
        }
    }
    return name + (name.isEmpty() ? QString() : QStringLiteral(" ")) + QLatin1Char('(') +
           patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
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

std::string Sjis(const QString& text)
{
    return QtText::ToSjis(text);
}

std::string LabelText(const QFileDialog& dialog, const char* name)
{
    const auto* label = dialog.findChild<QLabel*>(QLatin1String(name));
    return label != nullptr ? Sjis(label->text()) : std::string();
}

// The names of the files the dialog lists in its folder, once the folder has been read.
std::vector<std::string> ListedFiles(QFileDialog& dialog)
{
    std::vector<std::string> files;
    auto* model = dialog.findChild<QFileSystemModel*>();
    auto* list = dialog.findChild<QListView*>(QStringLiteral("listView"));
    if (model == nullptr || list == nullptr) {
        return files;
    }
    const QModelIndex root = list->rootIndex();
    for (int row = 0; row < model->rowCount(root); ++row) {
        const QModelIndex index = model->index(row, 0, root);
        if (!model->isDir(index)) {
            files.push_back(Sjis(model->fileName(index)));
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Shows the dialog headless, waits until its folder has been read, records what it shows and
// cancels it: a test sees the dialog a person would see.
void ShowAndRecord(QFileDialog& dialog)
{
    dialog.show();
    auto* model = dialog.findChild<QFileSystemModel*>();
    bool loaded = model == nullptr;
    QEventLoop wait;
    if (model != nullptr) {
        QObject::connect(model, &QFileSystemModel::directoryLoaded, &wait, [&] {
            loaded = true;
            wait.quit();
        });
    }
    QTimer::singleShot(TestHooks::kWaitLimit, &wait, &QEventLoop::quit);
    if (!loaded) {
        wait.exec();
    }
    QCoreApplication::processEvents();
    TestHooks::FileDialogView view;
    view.title = Sjis(dialog.windowTitle());
    view.lookInLabel = LabelText(dialog, "lookInLabel");
    view.fileNameLabel = LabelText(dialog, "fileNameLabel");
    view.fileTypeLabel = LabelText(dialog, "fileTypeLabel");
    if (auto* box = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))) {
        for (QAbstractButton* button : box->buttons()) {
            const auto role = box->buttonRole(button);
            (role == QDialogButtonBox::AcceptRole ? view.acceptButton : view.cancelButton) =
                Sjis(button->text());
        }
    }
    for (const QString& filter : dialog.nameFilters()) {
        view.filters.push_back(Sjis(filter));
    }
    view.files = ListedFiles(dialog);
    QWidget* owner = dialog.parentWidget();
    view.ownerResourceId = DialogIdOf(owner);
    view.ownersIcon = owner != nullptr && !owner->windowIcon().isNull() &&
                      dialog.windowIcon().cacheKey() == owner->windowIcon().cacheKey();
    view.resizable = dialog.minimumSize() != dialog.maximumSize();
    view.maximizable = dialog.windowFlags().testFlag(Qt::WindowMaximizeButtonHint);
    TestHooks::RecordFileDialogView(view);
    dialog.reject();
}

// Qt's own dialog, not the desktop's: the same on every desktop, in Japanese with Qt's
// translations, and matching the patterns whatever the case of a name.
void SetUp(QFileDialog& dialog, const FileDialogOptions& o, bool save)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    OfferWindowBoxes(dialog);
    dialog.setNameFilters(NameFilters(o));
    if (save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !o.confirmOverwrite);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(o.multiple    ? QFileDialog::ExistingFiles
                           : o.mustExist ? QFileDialog::ExistingFile
                                         : QFileDialog::AnyFile);
    }
}

// Runs the dialog; false when cancelled. Headless, it is shown only for a test that asks to see
// it, and then cancelled. On a desktop, a test's script runs in it once it is shown.
bool Run(QFileDialog& dialog)
{
    if (TestHooks::FileDialogsShown()) {
        ShowAndRecord(dialog);
        return false;
    }
    if (Platform::IsHeadless()) {
        return false;
    }
    if (std::function<void(unsigned long)> script = TestHooks::TakeFileDialogScript()) {
        QTimer::singleShot(0, &dialog, [&dialog, script] {
            script(static_cast<unsigned long>(dialog.winId()));
            dialog.reject();
        });
    }
    return dialog.exec() == QDialog::Accepted;
}

bool Headless()
{
    return Platform::IsHeadless() && !TestHooks::FileDialogsShown();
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
    if (Headless()) {
        return false;
    }
    QFileDialog dialog(WindowInternal::WindowToOpenOver(o.owner), QtText::FromSjis(o.title), Start(o));
    SetUp(dialog, o, false);
    if (!Run(dialog)) {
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
    if (Headless()) {
        return false;
    }
    QFileDialog dialog(WindowInternal::WindowToOpenOver(o.owner), QtText::FromSjis(o.title), Start(o));
    SetUp(dialog, o, true);
    if (!Run(dialog) || dialog.selectedFiles().isEmpty()) {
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
    if (Headless()) {
        return false;
    }
    QFileDialog dialog(WindowInternal::WindowToOpenOver(owner), QtText::FromSjis(sjisTitle),
                       QtText::FromPath(sjisStartFolder));
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::Directory);
    OfferWindowBoxes(dialog);
    if (!Run(dialog) || dialog.selectedFiles().isEmpty()) {
        return false;
    }
    QString chosen = dialog.selectedFiles().front();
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
    QColor color =
        QColorDialog::getColor(QColor(RgbRed(initial), RgbGreen(initial), RgbBlue(initial)),
                               WindowInternal::WindowToOpenOver(owner), QString(), QColorDialog::DontUseNativeDialog);
    if (!color.isValid()) {
        return false;
    }
    chosen = MakeRgb(color.red(), color.green(), color.blue());
    return true;
}
