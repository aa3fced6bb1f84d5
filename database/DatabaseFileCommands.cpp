// The database window's file menu: new, open and save collections, imports and exports, and
// moving or copying the selected rows into another collection file.
#include <algorithm>
#include <initializer_list>
#include <set>

#include <sys/stat.h>

#include "app/collection/ReadingFileDialog.h"
#include "database/DatabaseDialog.h"
#include "formats/exchange/ExportReport.h"
#include "formats/exchange/RecordExport.h"
#include "formats/exchange/RecordImport.h"
#include "formats/exchange/TextExport.h"
#include "foundation/files/Path.h"
#include "foundation/files/kinds/LineFile.h"
#include "foundation/files/kinds/TextFileUtil.h"
#include "foundation/files/writing/NumberedFileName.h"
#include "foundation/files/writing/UnwrittenFiles.h"
#include "foundation/files/writing/WriteFailure.h"
#include "foundation/system/FileDialog.h"
#include "foundation/system/FileDialogParams.h"
#include "foundation/text/StrUtil.h"
#include "foundation/text/StringSorter.h"
#include "platform/system/BusyGuard.h"
#include "platform/system/System.h"
#include "platform/text/TextCodec.h"
#include "platform/windows/MessageBox.h"

namespace {

constexpr const char* kCollectionFilter = "打碁集データ(*.ki5)";
constexpr const char* kCollectionExtension = "ki5";
constexpr const char* kErrorFile = "err.txt";
constexpr const char* kVersionError = "ﾊﾞｰｼﾞｮﾝｴﾗｰで読めないものがありました";
constexpr const char* kCannotOpen = "ファイルを開けません";
constexpr const char* kDamaged = "次のファイルは壊れていたので、読めたところまでを追加しました";
// An export's messages name files and folders as they stand, characters that Shift-JIS lacks
// included.
constexpr unsigned kExportToldFlags = MessageBoxFlags::Ok | MessageBoxFlags::TextHasEscapes;
// The lines of an export's list that its message shows when the list cannot be written.
constexpr int kShownErrorLines = 5;

std::string FolderOf(const std::string& path)
{
    std::string text = path;
    return Path(text).GetDirectory();
}

void AddCollectionFilter(FileFilterList& filters)
{
    filters.Add().Set(kCollectionFilter, kCollectionExtension);
}

// Whether two paths name one file (links and spellings of one file included).
bool SameFile(const std::string& a, const std::string& b)
{
    struct stat first {};
    struct stat second {};
    const std::string nativeA = TextCodec::ToNativePath(a);
    const std::string nativeB = TextCodec::ToNativePath(b);
    if (stat(nativeA.c_str(), &first) != 0 || stat(nativeB.c_str(), &second) != 0) {
        return a == b;
    }
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// The end of the message of a save as or a new collection whose file could not be made: the
// window stays on its own file, named.
std::string StaysOnText(const std::string& path)
{
    const std::string nl = StrUtil::NewLine();
    return nl + nl + "開いている打碁集は元のファイルのままです。" + nl +
           TextCodec::DisplayPath(path);
}

// The message of a write that failed: the heading, why, and the file.
std::string UnwrittenText(const std::string& heading, const std::string& path, int error)
{
    UnwrittenFiles file;
    file.AddFailure(path, error);
    return file.Text(heading);
}

std::string Lines(const StringArray& paths)
{
    std::string text;
    for (const std::string& path : paths) {
        text += StrUtil::NewLine() + path;
    }
    return text;
}

// The message about the files an import could not read, with their names: the first few, and
// how many more (the error list, offered next, names them all). With notes, each name is
// followed by its note's lines, indented.
std::string RefusalText(const std::string& message, const StringArray& paths,
                        const StringArray* notes = nullptr)
{
    constexpr int kNamed = 10;
    const std::string nl = StrUtil::NewLine();
    std::string text = message;
    for (int i = 1; i <= paths.GetCount() && i <= kNamed; ++i) {
        text += nl + TextCodec::DisplayPath(paths[i]);
        const std::string note = notes != nullptr ? (*notes)[i] : std::string();
        for (size_t from = 0; from < note.size();) {
            const size_t end = std::min(note.find(nl, from), note.size());
            text += nl + "　" + note.substr(from, end - from);
            from = end + nl.size();
        }
    }
    if (paths.GetCount() > kNamed) {
        text += StrUtil::NewLine() + "ほか" + StrUtil::FromInt(paths.GetCount() - kNamed) + "件";
    }
    return text;
}

// A list of files under the heading that says what happened to them, each with its note when
// there are notes.
struct FilesSection {
    const char* heading;
    const StringArray* paths;
    const StringArray* notes = nullptr;
};

// The sections that name files, in their order, a blank line between two; empty when none
// does.
std::string SectionsText(std::initializer_list<FilesSection> sections)
{
    std::string text;
    for (const auto& [heading, paths, notes] : sections) {
        if (!paths->IsEmpty()) {
            text += (text.empty() ? "" : StrUtil::NewLine() + StrUtil::NewLine()) +
                    RefusalText(heading, *paths, notes);
        }
    }
    return text;
}

// The list's rows of the records: the first few as "3・5～8番目", and how many more.
std::string RowsText(const IntArray& rows)
{
    constexpr int kNamed = 10;
    const int shown = std::min(rows.GetCount(), kNamed);
    std::string text =
        StrUtil::NumberList(std::vector<int>(rows.begin(), rows.begin() + shown)) + "番目";
    if (rows.GetCount() > shown) {
        text += "ほか" + StrUtil::FromInt(rows.GetCount() - shown) + "件";
    }
    return text;
}

// What an import tells of its files: those it refused, under the refusal's own message, and
// those it read only in part; empty when every file was read whole.
std::string ImportFilesText(const char* refusal, const FileBatch& batch)
{
    return SectionsText({{refusal, &batch.refusedPaths}, {kDamaged, &batch.damagedPaths}});
}

}  // namespace

// ---- open and load --------------------------------------------------------------------------

bool DatabaseDialog::LoadCollection()
{
    bool opened = false;
    {
        BusyGuard busy(&document);
        ReadingFileDialog reading;
        reading.document = &document;
        reading.DoModal();
        opened = reading.opened;
    }
    if (!opened) {
        Tell(std::string(kNotReadable) + StrUtil::NewLine() + document.path);
        return false;
    }
    if (!document.unreadableFiles.IsEmpty()) {
        Tell("次のファイルを読めませんでした。保存しても上書きしません。" +
             Lines(document.unreadableFiles));
    }
    TellDamagedRecords();
    return true;
}

// Lines of the file that were read only in part: said once at open. Their lines are written
// back as they were read, so nothing of them is lost by a save.
void DatabaseDialog::TellDamagedRecords()
{
    std::string text;
    if (document.undecipherableLines > 0) {
        text += StrUtil::NewLine() + "暗号を解けない棋譜が" +
                std::to_string(document.undecipherableLines) +
                "件あります（空の棋譜として表示します）。";
    }
    if (document.damagedBoardSizes > 0) {
        text += StrUtil::NewLine() + "碁盤の大きさが壊れている棋譜が" +
                std::to_string(document.damagedBoardSizes) +
                "件あります（19路盤として表示します）。";
    }
    if (!document.cutRecords.IsEmpty()) {
        text += StrUtil::NewLine() + "途中が壊れている棋譜が" +
                std::to_string(document.cutRecords.GetCount()) + "件あります（" +
                RowsText(document.cutRecords) + "。読めたところまでを表示します）。";
    }
    if (!text.empty()) {
        Tell(document.path + text + StrUtil::NewLine() +
             "これらの行は保存しても元のまま残します。");
    }
}

void DatabaseDialog::OnNewCollection()
{
    if (!AskSave()) {
        return;
    }
    NumberedFileName numbered;
    numbered.folder = FolderOf(document.path);
    numbered.pattern = std::string("新規打碁集*.") + kCollectionExtension;
    numbered.width = 1;
    std::string suggested = numbered.NextName();
    FileDialogParams params;
    params.title = "新規作成するファイル名を入力して下さい";
    params.folder = numbered.folder;
    params.fileName = Path(suggested).GetTitle();
    AddCollectionFilter(params.filters);
    const std::string chosen = params.Save();
    if (chosen.empty()) {
        return;
    }
    // The empty collection's file is made first: the window moves to it only once the file is
    // there, and otherwise stays on the collection it had, changes included.
    CollectionDocument made;
    made.path = chosen;
    made.encipher = document.encipher;
    // A file the open collection could not read is not written over by this save either.
    made.unreadableFiles = document.unreadableFiles;
    bool saved = false;
    {
        BusyGuard busy(&document);
        saved = made.Save();
    }
    if (!saved) {
        Tell(made.unsavedFiles.Text("次のファイルを作れませんでした。") +
             StaysOnText(document.path));
        return;
    }
    const std::string unbacked = CollectionDocument::SaveFailureText({}, made.unbackedFiles);
    if (!unbacked.empty()) {
        Tell(unbacked);
    }
    StoreViewState();
    document.path = chosen;
    document.Clear();
    listModel.Reset();
    listModel.ApplySearch();
    listModel.SetCurrentRow(1);
    columns.ClearSort();
    modified = 0;
    ClearCutRange();
    ShowCaptionAtOnce();
    RefreshList(true);
}

void DatabaseDialog::OnOpen()
{
    if (!AskSave()) {
        return;
    }
    FileDialogParams params;
    params.folder = FolderOf(document.path);
    AddCollectionFilter(params.filters);
    const std::string chosen = params.Open();
    if (chosen.empty()) {
        return;
    }
    StoreViewState();
    document.path = chosen;
    LoadCollection();
    RestoreViewState();
    ClearCutRange();
    modified = 0;
    ShowCaptionAtOnce();
    RefreshList(true);
}

// ---- saving ---------------------------------------------------------------------------------

// The sticky notes, then the collection (dated backup, the file, its changed tables). Every file
// not written and every backup not made are named in one message; the caller keeps the
// collection modified when a file was not written (`allWritten`). `leftPath`, for a save as: the
// file the window had. The collection then goes first and the notes only beside it once it is
// written, so that a save as that fails leaves no file under the new name, and its message says
// the window stays on that file. Returns whether the collection file itself was written.
bool DatabaseDialog::WriteCollection(const std::string& leftPath, bool& allWritten)
{
    UnwrittenFiles failed;
    UnwrittenFiles unbacked;
    bool written = false;
    const auto told = [&] {
        failed.AddAll(document.unsavedFiles);
        unbacked.AddAll(document.unbackedFiles);
    };
    {
        BusyGuard busy(&document);
        if (leftPath.empty()) {
            document.SaveStickyNotes();
            told();
        }
        document.Save();
        written = !document.unsavedFiles.Contains(document.path);
        told();
        if (written && !leftPath.empty()) {
            document.SaveStickyNotes();
            told();
        }
    }
    allWritten = failed.IsEmpty();
    const std::string failures = CollectionDocument::SaveFailureText(failed, unbacked);
    if (!failures.empty()) {
        Tell(failures + (written || leftPath.empty() ? std::string() : StaysOnText(leftPath)));
    }
    return written;
}

bool DatabaseDialog::SaveCollection()
{
    bool allWritten = false;
    WriteCollection({}, allWritten);
    return allWritten;
}

bool DatabaseDialog::OnSave()
{
    const uint32_t start = System::TickCount();
    const bool saved = SaveCollection();
    if (saved) {
        modified = 0;
    }
    RefreshList(true);
    if (saved && appConfig->systemView) {
        commandBox.SetText(StrUtil::FromLong(static_cast<long>(System::TickCount() - start)));
    }
    return saved;
}

// The window moves to the new file only when the collection was written there; otherwise it
// stays on its own file, as it was, and the next save writes that file.
void DatabaseDialog::OnSaveAs()
{
    std::string previous = document.path;
    FileDialogParams params;
    params.folder = FolderOf(previous);
    params.fileName = Path(previous).GetTitle();
    AddCollectionFilter(params.filters);
    const std::string chosen = params.Save();
    if (chosen.empty()) {
        return;
    }
    const bool notesModified = document.notes.modified;
    document.path = chosen;
    // The notes belong beside the new file, whether or not they changed since the last save.
    document.notes.modified = true;
    bool allWritten = false;
    const bool moved = WriteCollection(previous, allWritten);
    if (!moved) {
        document.path = previous;
        document.notes.modified = notesModified;
    }
    if (allWritten) {
        modified = 0;
    }
    ClearCutRange();
    ShowCaptionAtOnce();
    RefreshList(true);
}

void DatabaseDialog::OnSaveEnciphered()
{
    SaveOnce(true);
}

void DatabaseDialog::OnSavePlain()
{
    SaveOnce(false);
}

// The choice holds for this one save; the configured form comes back afterwards.
void DatabaseDialog::SaveOnce(bool enciphered)
{
    document.encipher = enciphered;
    const bool saved = SaveCollection();
    document.encipher = appConfig->encipherOnSave != 0;
    ClearCutRange();
    if (saved) {
        modified = 0;
    }
    RefreshList(true);
}

// ---- imports --------------------------------------------------------------------------------

void DatabaseDialog::AfterImport(int rowsBefore)
{
    modified = 1;
    listModel.ApplySearch();
    listModel.SetCurrentRow(rowsBefore + 1);
    ClearCutRange();
}

std::string DatabaseDialog::ErrorListPath() const
{
    return FolderOf(document.path) + kErrorFile;
}

// The error lines of an import, on request, into "err.txt" beside the collection.
void DatabaseDialog::ReportErrorLines(const StringArray& lines)
{
    if (lines.IsEmpty()) {
        return;
    }
    const std::string question =
        StrUtil::FromInt(lines.GetCount()) + "件のエラーがありました 記録を出力しますか？";
    if (Ask(question, MessageBoxFlags::YesNo | MessageBoxFlags::IconQuestion) !=
        DialogResult::Yes) {
        return;
    }
    LineFile file(ErrorListPath());
    file.Lines() = lines;
    int error = 0;
    if (!file.Save(&error)) {
        Tell(UnwrittenText("次のファイルに書き込めませんでした。", file.path, error));
    }
}

StringArray DatabaseDialog::ChooseFiles(const std::string& title, const std::string& filter,
                                        const std::string& extension)
{
    MultiFileDialogParams params;
    params.title = title;
    params.folder = FolderOf(document.path);
    params.filters.Add().Set(filter, extension);
    params.Open();
    return params.paths;
}

void DatabaseDialog::OnAddSgf()
{
    const StringArray paths = ChooseFiles("追加するSGFファイルを選択", "SGFファイル(*.SGF)", "SGF");
    if (paths.IsEmpty()) {
        return;
    }
    const int before = listModel.view.Count();
    SgfImport batch(document.records);
    {
        BusyGuard busy(&document);
        batch.Run(paths);
    }
    AfterImport(before);
    RefreshList(true);
    ReportErrorLines(batch.errorLines);
}

void DatabaseDialog::OnAddIgd()
{
    const StringArray paths =
        ChooseFiles("追加する囲碁カキト２のファイルを選択", "囲碁カキト2(*.IGD)", "IGD");
    if (paths.IsEmpty()) {
        return;
    }
    const int before = listModel.view.Count();
    IgdImport batch(document.records);
    {
        BusyGuard busy(&document);
        batch.Run(paths);
    }
    // Every refused file, whatever the reason (not opened, too short, another version), and
    // every damaged file read in part is told by this one message.
    const std::string told = ImportFilesText(kVersionError, batch);
    if (!told.empty()) {
        Tell(told);
    }
    AfterImport(before);
    RefreshList(true);
    ReportErrorLines(batch.errorLines);
}

namespace {

constexpr const char* kKd6Unreadable =
    "次のファイルは壊れていて、読めるところがなかったので追加しませんでした";
constexpr const char* kKd6Empty = "次のファイルには局面がなかったので追加しませんでした";

// What the joseki import tells of its files, each under what happened to it: not opened (or
// no joseki file), opened but damaged so that nothing of it was whole, whole but without a
// position, and read in part.
std::string JosekiFilesText(const JosekiImport& batch)
{
    return SectionsText({{kCannotOpen, &batch.refusedPaths},
                         {kKd6Unreadable, &batch.unreadablePaths},
                         {kKd6Empty, &batch.emptyPaths},
                         {kDamaged, &batch.damagedPaths, &batch.damageTexts}});
}

}  // namespace

void DatabaseDialog::OnAddKd6()
{
    progressShown = 1;
    StringArray paths = ChooseFiles("追加する定石ファイルを選択", "定石ファイル(*.kd6)", "kd6");
    JosekiImport batch(document.records);
    if (!paths.IsEmpty()) {
        StringSorter sorter;
        sorter.Resize(paths.GetCount());
        for (int i = 1; i <= paths.GetCount(); ++i) {
            sorter.Key(i) = paths[i];
        }
        sorter.Sort();
        StringArray sorted;
        for (int i = 1; i <= paths.GetCount(); ++i) {
            sorted.Add(paths[sorter.Order(i)]);
        }
        const int before = listModel.view.Count();
        {
            BusyGuard busy(&document);
            batch.Run(sorted);
        }
        AfterImport(before);
    }
    progressShown = 0;
    RefreshList(true);
    const std::string told = JosekiFilesText(batch);
    if (!told.empty()) {
        Tell(told);
    }
    ReportErrorLines(batch.errorLines);
}

// ---- exports --------------------------------------------------------------------------------

void DatabaseDialog::OnTextOutput()
{
    const std::string path = FileDialog::SaveByExtension(FolderOf(document.path), "txt");
    if (path.empty()) {
        return;
    }
    TextExport text;
    text.path = path;
    text.collection = &document.records;
    text.replaceExisting = true;
    bool written = false;
    {
        BusyGuard busy(&document);
        written = text.Run();
    }
    progressShown = 0;
    commandBox.SetText(written ? "TextOut完了" : "TextOut失敗");
    ClearCutRange();
    const std::string nl = StrUtil::NewLine();
    if (written) {
        Ask(StrUtil::FromInt(document.records.GetCount()) +
                "件の記録を次のファイルに書き出しました。" + nl + text.writtenPath,
            kExportToldFlags | MessageBoxFlags::IconInformation);
    } else {
        Ask("次のファイルに書き出せませんでした。" + text.failureReason + nl + path,
            kExportToldFlags | MessageBoxFlags::IconWarning);
    }
}

void DatabaseDialog::OnExportSgf()
{
    ExportRecords(false);
}

void DatabaseDialog::OnExportIgd()
{
    ExportRecords(true);
}

void DatabaseDialog::ExportRecords(bool igd)
{
    FolderBrowseParams params;
    params.startFolder = FolderOf(document.path);
    params.title = igd ? "IGD(囲碁ｶｷﾄ-2 ファイルを出力するフォルダを選択して下さい"
                       : "SGFファイルを出力するフォルダを選択して下さい";
    const std::string folder = FileDialog::BrowseFolder(params);
    if (folder.empty()) {
        return;
    }
    SgfExport sgf(document.records);
    IgdExport igdFiles(document.records);
    {
        BusyGuard busy(&document);
        if (igd) {
            igdFiles.Run(folder, document.path);
        } else {
            sgf.Run(folder, document.path);
        }
    }
    ClearCutRange();
    TellExport(igd ? static_cast<const FileBatch&>(igdFiles) : sgf, igd ? "IGD" : "SGF");
}

// One message for the whole export. What the files leave out or write otherwise goes, one line
// each, to "err.txt" beside the collection, which the message names; where that file cannot be
// written, the message says why and shows the first lines. A file not written makes it a
// warning.
void DatabaseDialog::TellExport(const FileBatch& batch, const std::string& kind)
{
    const std::string nl = StrUtil::NewLine();
    std::string text = ExportReport::Text(batch, kind);
    bool failed = !batch.unwritten.empty();
    const StringArray& lines = batch.errorLines;
    if (!lines.IsEmpty()) {
        LineFile list(ErrorListPath());
        list.Lines() = lines;
        int error = 0;
        if (list.Save(&error)) {
            text += nl + "その一覧を次のファイルに書きました。" + nl + list.path;
        } else {
            failed = true;
            text += nl + "その一覧を次のファイルに書き込めませんでした。" +
                    WriteFailure::Reason(list.path, error) + nl + list.path + nl;
            const int shown = std::min(lines.GetCount(), kShownErrorLines);
            for (int i = 1; i <= shown; ++i) {
                text += nl + lines[i];
            }
            if (lines.GetCount() > shown) {
                text += nl + "ほか" + StrUtil::FromInt(lines.GetCount() - shown) + "行";
            }
        }
    }
    Ask(text, kExportToldFlags |
                  (failed ? MessageBoxFlags::IconWarning : MessageBoxFlags::IconInformation));
}

// ---- moving and copying rows to another collection ------------------------------------------

// A cancelled or refused transfer changes nothing: the rows marked by a cut stay marked, ready
// to be inserted.
void DatabaseDialog::OnMoveToCollection()
{
    if (!TransferSelection("移動先のファイルを選択")) {
        return;
    }
    DeleteSelectedRows();
    ClearCutRange();
    RefreshList(true);
}

void DatabaseDialog::OnCopyToCollection()
{
    if (!TransferSelection("複写先のファイルを選択")) {
        return;
    }
    ClearCutRange();
    RefreshList(true);
}

// The rows go to the end of the chosen file, which is backed up and replaced only by a whole
// new version; the open collection itself is refused (its next save would drop them).
bool DatabaseDialog::TransferSelection(const std::string& title)
{
    FileDialogParams params;
    params.title = title;
    params.folder = FolderOf(document.path);
    AddCollectionFilter(params.filters);
    const std::string target = params.Open();
    if (target.empty()) {
        return false;
    }
    if (SameFile(target, document.path)) {
        Tell("開いている打碁集には移動・複写できません。" + StrUtil::NewLine() + target);
        return false;
    }
    if (!TextFileUtil::HasLine(target)) {
        Tell(std::string(kNotReadable) + StrUtil::NewLine() + target);
        return false;
    }
    bool written = false;
    int error = 0;
    {
        BusyGuard busy(&document);
        written = WriteTransfer(target, error);
    }
    if (!written) {
        Tell(UnwrittenText("次のファイルに書き込めませんでした。", target, error));
    }
    return written;
}

// Each selected record once, as a line without its record code (the target hands out its
// own); the record in the open collection keeps its code.
bool DatabaseDialog::WriteTransfer(const std::string& target, int& error)
{
    LineFile file(target);
    file.Load();
    if (file.Lines().IsEmpty()) {
        return false;
    }
    const Range rows = listModel.GetSelectedRange();
    std::set<int> written;
    for (int row = rows.min; row <= rows.max; ++row) {
        const GameRecord* record = listModel.RecordAt(row);
        if (record == nullptr || !written.insert(record->position).second) {
            continue;
        }
        GameRecord line = *record;
        line.header.autoCode = 0;
        file.Lines().Add(StrUtil::EscapeTilde(line.Save()));
    }
    CollectionDocument::BackupOf(target).Run();
    return file.Save(&error);
}
