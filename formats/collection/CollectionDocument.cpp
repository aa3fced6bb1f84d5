/*
 * Opens and saves a collection together with its sticky notes and its event and player tables, and
 * derives counts and merged tables from the records. Open reads the collection first, since its
 * header names the tables, then loads these and puts their names into the records by code. Files
 * that could not be read are remembered, and MayReplace refuses to write over them. Each write
 * goes through the same steps: permission, backup of the old file, then the new version. Failures
 * are gathered in unsavedFiles and unbackedFiles, from which SaveFailureText makes the message.
 */
#include "formats/collection/CollectionDocument.h"

#include <cerrno>

#include <sys/stat.h>

#include "formats/collection/CodeTableCounter.h"
#include "formats/collection/CollectionFile.h"
#include "foundation/files/writing/ReplacingFile.h"
#include "foundation/text/StrUtil.h"
#include "model/search/PlayerStats.h"
#include "platform/text/TextCodec.h"

namespace {

constexpr int kBackupsThisMonth = 7;
constexpr int kBackupsEarlierMonths = 1;
constexpr int kLongCodeChars = 7;
constexpr int kShortCodeChars = 5;

bool IsRegularFile(const std::string& path)
{
    const std::string native = TextCodec::ToNativePath(path);
    struct stat info {};
    // stat follows symbolic links, so a link to a regular file counts as one, while a folder does
    // not.
    return !native.empty() && stat(native.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool HasTableExtension(const std::string& path)
{
    std::string tail = StrUtil::Right(path, 4);
    // Lower case first, so that "EVENT.KTB" is accepted too.
    StrUtil::MakeLower(tail);
    return tail == ".ktb";
}

// The text after the last "/", "\" or ":" that starts a character (a Windows path keeps its
// backslashes, which may also be trail bytes of double-byte characters).
std::string BareName(const std::string& path)
{
    // Positions are 1-based: in "C:\a.ktb" the backslash at 3 moves the start to 4, which leaves
    // "a.ktb".
    int start = 1;
    for (int pos = 1; pos <= StrUtil::Length(path); pos = StrUtil::NextCharPos(path, pos)) {
        const char c = path[pos - 1];
        if (c == '/' || c == '\\' || c == ':') {
            start = pos + 1;
        }
    }
    return StrUtil::MidFrom(path, start);
}

std::string FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    // The slash is kept so that a name can be appended directly. A path without one gives an empty
    // folder, and the name is then relative to the current directory.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string ShortCode(const std::string& code)
{
    return StrUtil::MidChars(code, 1, kShortCodeChars);
}

bool IsLongCode(const std::string& code)
{
    return StrUtil::CharCount(code) == kLongCodeChars;
}

}  // namespace

bool CollectionDocument::Open()
{
    Clear();
    // Clear leaves this list and the path alone, so the list is emptied here for the new reading.
    unreadableFiles.Clear();
    notes.fileName = StickyNoteFile::PathFor(path);
    CollectionFile file;
    file.path = path;
    file.header = &header;
    file.collection = &records;
    const bool read = file.Read();
    // Copied before the result is tested, so the caller gets the damage counts of a failed read
    // too.
    undecipherableLines = file.undecipherableLines;
    damagedBoardSizes = file.damagedBoardSizes;
    cutRecords = file.cutRecords;
    if (!read) {
        NoteUnreadable(path);
        header.Clear();
        RemoveLeftovers();
        return false;
    }
    // Unreadable notes or tables are noted but do not make Open fail; only the collection itself
    // does.
    if (!notes.Load()) {
        NoteUnreadable(notes.fileName);
    }
    OpenTable(eventTable, header.eventTableFile);
    OpenTable(playerTable, header.playerTableFile);
    // Needs the loaded tables: a name from a table replaces the one read with the record.
    ResolveEventCodes();
    ResolvePlayerCodes();
    RemoveLeftovers();
    return true;
}

// Each file is swept when it is written as well; sweeping all of them at every open and save
// also clears the leftovers of a file this save does not write (a table not modified) and those
// in the backup folder of earlier days.
void CollectionDocument::RemoveLeftovers() const
{
    if (path.empty()) {
        return;
    }
    for (const std::string* file :
         {&path, &notes.fileName, &eventTable.fileName, &playerTable.fileName}) {
        // A collection may have no event or player table, and then the file name is empty.
        if (!file->empty()) {
            ReplacingFile::RemoveLeftovers(*file);
            BackupOf(*file).RemoveLeftovers();
        }
    }
}

void CollectionDocument::OpenTable(CodeTable& table, const std::string& stored)
{
    table.Clear();
    table.fileName = ResolveTablePath(stored, path);
    // A missing table file does not count as unreadable: Load returns true with no rows, so a
    // later save may create it.
    if (!table.fileName.empty() && !table.Load()) {
        NoteUnreadable(table.fileName);
    }
}

void CollectionDocument::NoteUnreadable(const std::string& file)
{
    if (unreadableFiles.Find(file) == 0) {
        unreadableFiles.Add(file);
    }
}

bool CollectionDocument::MayReplace(const std::string& file)
{
    // What is in memory does not hold the content of such a file, so writing it would lose that
    // content.
    if (unreadableFiles.Find(file) != 0) {
        unsavedFiles.Add(file, "開いたときに読めなかったファイルです。");
        return false;
    }
    if (ReplacingFile::IsReadOnly(file)) {
        // EACCES is the system's "permission denied", so the file is listed in the same way as a
        // failed write.
        unsavedFiles.AddFailure(file, EACCES);
        return false;
    }
    return true;
}

bool CollectionDocument::Save()
{
    // Both lists describe the latest save only. With an empty path the result is false and they
    // stay empty.
    unsavedFiles.Clear();
    unbackedFiles.Clear();
    if (path.empty()) {
        return false;
    }
    RemoveLeftovers();
    // The header is part of the collection file, so the count and table names must be set before
    // that file is written.
    header.recordCount = records.GetCount();
    header.eventTableFile = eventTable.fileName;
    header.playerTableFile = playerTable.fileName;
    bool saved = SaveCollectionFile();
    // The tables are files of their own: one that can be written is, whatever became of the
    // collection, so that a save names every file it left unwritten.
    for (CodeTable* table : {&eventTable, &playerTable}) {
        if (table->modified && !table->fileName.empty()) {
            // SaveTable stands left of && so that it runs even after an earlier failure; the other
            // way round it would be skipped.
            saved = SaveTable(*table) && saved;
        }
    }
    return saved;
}

bool CollectionDocument::SaveCollectionFile()
{
    if (!MayReplace(path)) {
        return false;
    }
    // A backup that fails is only noted in unbackedFiles, and the save goes on.
    BackUpFile(path);
    CollectionFile file;
    file.path = path;
    file.header = &header;
    file.collection = &records;
    file.encipher = encipher;
    int error = 0;
    if (!file.Write(&error)) {
        unsavedFiles.AddFailure(path, error);
        return false;
    }
    return true;
}

bool CollectionDocument::SaveCodeTable(CodeTable& table)
{
    unsavedFiles.Clear();
    unbackedFiles.Clear();
    if (table.fileName.empty()) {
        return false;
    }
    return SaveTable(table);
}

// A table replaced keeps its previous version in "bak", as the collection does.
bool CollectionDocument::SaveTable(CodeTable& table)
{
    if (!MayReplace(table.fileName)) {
        return false;
    }
    BackUpFile(table.fileName);
    int error = 0;
    // False writes the table whatever its flag says: Save has already tested the flag, and
    // SaveCodeTable is meant to write in any case. The flag itself is not changed.
    if (!table.Save(false, &error)) {
        unsavedFiles.AddFailure(table.fileName, error);
        return false;
    }
    return true;
}

// A file that was not written keeps its previous version: its missing backup loses nothing, and
// the file is named once, as not saved.
std::string CollectionDocument::SaveFailureText(const UnwrittenFiles& unsaved,
                                                const UnwrittenFiles& unbacked)
{
    const std::string notSaved = unsaved.Text("次のファイルを保存できませんでした。");
    const std::string notBackedUp =
        unbacked.Text("次のファイルのバックアップを作れませんでした。", &unsaved);
    // With one text empty, joining gives the other alone, or nothing when both are empty. The
    // blank line is needed only between two texts.
    if (notSaved.empty() || notBackedUp.empty()) {
        return notSaved + notBackedUp;
    }
    return notSaved + StrUtil::NewLine() + StrUtil::NewLine() + notBackedUp;
}

DatedBackup CollectionDocument::BackupOf(const std::string& file)
{
    // Making a backup and sweeping leftovers both start from these settings, so they work on the
    // same "bak" folder.
    DatedBackup backup;
    backup.currentMonthCount = kBackupsThisMonth;
    backup.earlierMonthCount = kBackupsEarlierMonths;
    backup.subFolder = "bak";
    backup.source = file;
    return backup;
}

// The backup copies the file as it lies on disk before the new version replaces it, so the
// backup holds the previous version.
void CollectionDocument::BackUpFile(const std::string& file)
{
    DatedBackup backup = BackupOf(file);
    if (!backup.Run()) {
        unbackedFiles.Add(file, backup.failureReason);
    }
}

bool CollectionDocument::SaveStickyNotes()
{
    unsavedFiles.Clear();
    unbackedFiles.Clear();
    // Derived again from the current path, which may have changed since Open. This happens even
    // when there is nothing to write.
    notes.fileName = StickyNoteFile::PathFor(path);
    if (!notes.modified) {
        return true;
    }
    if (!MayReplace(notes.fileName)) {
        return false;
    }
    BackUpFile(notes.fileName);
    int error = 0;
    if (!notes.Save(true, &error)) {
        unsavedFiles.AddFailure(notes.fileName, error);
        return false;
    }
    // Cleared only after a successful write, so that the next call tries again after a failure.
    notes.modified = false;
    return true;
}

void CollectionDocument::Clear()
{
    // The path, the encipher setting and the lists of failed files are kept; Open relies on the
    // path surviving this call.
    header.Clear();
    records.records.clear();
    notes.Clear();
    eventTable.Clear();
    playerTable.Clear();
    undecipherableLines = 0;
    damagedBoardSizes = 0;
    cutRecords.Clear();
}

void CollectionDocument::StorePositions()
{
    records.StorePositions();
    AssignRecordCodes(true);
}

void CollectionDocument::ResetRecordCodes()
{
    // The last code and the codes in the records are reset together, so that numbering can start
    // afresh.
    header.lastRecordCode = 0;
    records.ClearRecordCodes();
}

void CollectionDocument::AssignRecordCodes(bool raise)
{
    // With 10 records and a last code of 3, numbering is handed 10 instead of 3. The value it
    // returns becomes the new last code.
    if (raise && header.lastRecordCode < records.GetCount()) {
        header.lastRecordCode = records.GetCount();
    }
    header.lastRecordCode = records.AssignRecordCodes(header.lastRecordCode);
}

void CollectionDocument::InsertRecord(int position, const GameRecord& record)
{
    const int at = position < 1 ? 1 : position;
    if (at > records.GetCount()) {
        // Position 6 in a collection of 3 records: two blank records fill places 4 and 5, then the
        // new one is added as the sixth.
        Resize(records, at - 1);
        records.records.push_back(record);
        return;
    }
    records.records.insert(records.records.begin() + (at - 1), record);
}

void CollectionDocument::RemoveRecord(int position)
{
    if (records.IsValidPosition(position)) {
        records.records.erase(records.records.begin() + (position - 1));
    }
}

void CollectionDocument::Resize(Collection& collection, int n)
{
    // A negative number cast to size_t would become huge, so it counts as 0.
    collection.records.resize(n > 0 ? static_cast<size_t>(n) : 0);
}

void CollectionDocument::ResolveEventCodes()
{
    for (GameRecord& record : records.records) {
        EventInfo& event = record.game.event;
        // An empty or unknown code gives 0, and the record keeps the name it has.
        const int row = eventTable.FindByCode(event.code);
        if (row > 0) {
            event.name = eventTable.RowAt(row).name;
        }
    }
}

void CollectionDocument::ResolvePlayerCodes()
{
    for (GameRecord& record : records.records) {
        for (PlayerInfo* person : PersonsOf(record.game)) {
            // PersonsOf leaves null entries for a game whose staff has not been made.
            const int row = person == nullptr ? 0 : playerTable.FindByCode(person->code);
            if (row > 0) {
                person->name = playerTable.RowAt(row).name;
            }
        }
    }
}

void CollectionDocument::CountTitles(CodeTable& table) const
{
    // Must come before the counter is built, since the counter indexes the rows it finds.
    table.Clear();
    CodeTableCounter counter(table);
    for (const GameRecord& record : records.records) {
        counter.CountUse(record.game.title);
    }
}

void CollectionDocument::CountProblemNotes(CodeTable& table) const
{
    table.Clear();
    CodeTableCounter counter(table);
    for (const GameRecord& record : records.records) {
        counter.CountUse(record.problem->note);
    }
}

int CollectionDocument::CountRecentSubtitles(CodeTable& table, int position, int n) const
{
    table.Clear();
    int recent = 0;
    if (n > 0) {
        // Covers the n records before the position, not the one at it: position 10 with n = 5
        // reads 5 to 9, position 3 reads 1 and 2.
        for (int i = position - n < 1 ? 1 : position - n; i < position; ++i) {
            table.CountUse(records[i].game.event.subtitle, false);
        }
        // These subtitles stand at the top in order of first use; the returned number tells the
        // caller where that group ends.
        recent = table.GetCount();
        for (CodeRow& row : table.rows) {
            --row.count;
        }
    }
    // Built only now, so that it knows the recent rows and does not append their subtitles a
    // second time.
    CodeTableCounter counter(table);
    for (const GameRecord& record : records.records) {
        counter.CountUse(record.game.event.subtitle);
    }
    return recent;
}

void CollectionDocument::MergeEventTable(CodeTable& out, bool copy, bool add) const
{
    if (copy) {
        // The copy takes over the file name and the modified flag as well as the rows. Without
        // copy, the rows already in the output stay and are counted on.
        out = eventTable;
    }
    if (add) {
        CodeTableCounter counter(out);
        for (const GameRecord& record : records.records) {
            counter.AddPair(record.game.event.code, record.game.event.name);
        }
    }
}

void CollectionDocument::MergePlayerTable(CodeTable& out, bool copy, bool add) const
{
    if (copy) {
        out = playerTable;
    }
    if (add) {
        CodeTableCounter counter(out);
        for (const GameRecord& record : records.records) {
            // The const overload fills all seven entries, so no null test is needed. Persons with
            // neither code nor name are ignored by AddPair.
            for (const PlayerInfo* person : PersonsOf(record.game)) {
                counter.AddPair(person->code, person->name);
            }
        }
    }
}

void CollectionDocument::GatherPlayerStats(PlayerStats& stats) const
{
    stats = PlayerStats();
    for (const GameRecord& record : records.records) {
        stats.AddGame(record.game);
    }
}

// Cut by characters, not bytes: a code of double-byte characters keeps whole characters.
bool CollectionDocument::ShortenPlayerCodes()
{
    for (CodeRow& row : playerTable.rows) {
        if (IsLongCode(row.code)) {
            // The end must be taken before the code is cut: "ABCDEFG" gives "FG" here and then
            // "ABCDE" as the code. Only codes of exactly 7 characters are cut, so a second run
            // leaves them alone.
            row.fifth = StrUtil::MidCharsFrom(row.code, kShortCodeChars + 1);
            row.code = ShortCode(row.code);
            playerTable.modified = true;
        }
    }
    bool recordChanged = false;
    for (GameRecord& record : records.records) {
        for (PlayerInfo* person : PersonsOf(record.game)) {
            if (person != nullptr && IsLongCode(person->code)) {
                person->code = ShortCode(person->code);
                // Marks just the records in which a code was cut.
                record.modified = true;
                recordChanged = true;
            }
        }
    }
    return recordChanged || playerTable.modified;
}

std::array<PlayerInfo*, 7> CollectionDocument::PersonsOf(GameInfo& game)
{
    if (!game.staff.IsMade()) {
        // The other five pointers become null, and Edit is not called for a game without staff.
        // Callers of this overload must test each pointer.
        return {&game.black, &game.white};
    }
    StaffInfo& staff = game.staff.Edit();
    return {&game.black,     &game.white,       &staff.commentator, &staff.interviewer,
            &staff.recorder, &staff.timeReader, &staff.referee};
}

std::array<const PlayerInfo*, 7> CollectionDocument::PersonsOf(const GameInfo& game)
{
    const StaffInfo& staff = *game.staff;
    return {&game.black,     &game.white,       &staff.commentator, &staff.interviewer,
            &staff.recorder, &staff.timeReader, &staff.referee};
}

std::string CollectionDocument::ResolveTablePath(const std::string& stored,
                                                 const std::string& collectionPath)
{
    if (stored.empty()) {
        return std::string();
    }
    // A stored path is used as it stands only if it is absolute and has no backslash, which rules
    // out Windows paths.
    const bool usable =
        StrUtil::StartsWith(stored, "/") && StrUtil::FindCharFrom(stored, '\\', 1) == 0;
    if (usable && HasTableExtension(stored) && IsRegularFile(stored)) {
        return stored;
    }
    const std::string name = BareName(stored);
    // Such a name would lead to a folder, not to a table file.
    if (name.empty() || name == "." || name == "..") {
        return std::string();
    }
    // A stored "C:\go\ev.ktb" with the collection "/data/a.dat" becomes "/data/ev.ktb". Whether
    // that file exists is not tested here.
    return FolderOf(collectionPath) + name;
}
