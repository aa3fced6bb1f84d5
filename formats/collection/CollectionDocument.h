#pragma once

#include <array>
#include <string>

#include "formats/collection/CodeTable.h"
#include "formats/collection/CollectionHeader.h"
#include "formats/collection/StickyNoteFile.h"
#include "foundation/containers/IntArray.h"
#include "foundation/files/writing/DatedBackup.h"
#include "foundation/files/writing/UnwrittenFiles.h"
#include "foundation/text/StringArray.h"
#include "model/search/Collection.h"

class PlayerStats;
struct GameInfo;
struct PlayerInfo;

// The open collection: its ".ki5" file with the header and records, its sticky notes and its
// event and player code tables. The list window holds one for the whole run.
class CollectionDocument {
public:
    std::string programFolder;
    std::string path;  // the ".ki5" file
    bool windowFlag = false;
    bool encipher = false;  // the next save writes the record lines enciphered
    bool secondWindowFlag = false;
    StickyNoteFile notes;
    CollectionHeader header;
    Collection records;
    CodeTable eventTable;
    CodeTable playerTable;
    // After Open: enciphered lines that could not be deciphered (kept and saved unchanged).
    int undecipherableLines = 0;
    // After Open: records whose board size was out of range, read as 19 x 19 (kept and saved
    // unchanged).
    int damagedBoardSizes = 0;
    // After Open: the positions of the records whose text did not read to its end; they hold
    // what read before the damage (kept and saved unchanged).
    IntArray cutRecords;
    // After Open: the files that exist but could not be read (the collection, a code table, the
    // notes file), to be reported by name. None of them is written over, by any save, until a
    // later Open reads it.
    StringArray unreadableFiles;
    // After Save or SaveStickyNotes (each clears both first): the files that were not written
    // (refused as read-only or unreadable, or the write failed), and the files whose dated
    // backup could not be made (they were still written); both to be reported by name, each
    // with why.
    UnwrittenFiles unsavedFiles;
    UnwrittenFiles unbackedFiles;

    // Clears the document and reads the file at the path, its notes and its two code tables.
    // A missing file opens as an empty collection. False when the collection file exists but
    // cannot be read: the document is then empty. What killed saves of these files and of
    // their backups left behind is removed.
    bool Open();
    // Backs the file up (the previous version, in the folder "bak" beside it), writes it safely
    // and saves the modified code tables, each backed up the same way (a table is saved even
    // when the collection could not be). False when anything was not written (the file that
    // was there stays whole; unsavedFiles names it); the caller then keeps the collection
    // marked modified. A read-only file is never replaced. What killed saves left behind is
    // removed as by Open.
    bool Save();
    // Writes one code table at once (its file name must be set), backed up and refused as by
    // Save; unsavedFiles and unbackedFiles tell what failed. The modified flag is left alone.
    bool SaveCodeTable(CodeTable& table);
    // Writes the notes file when the notes are modified, backing up the previous one; the
    // notes are then no longer modified.
    bool SaveStickyNotes();
    void Clear();
    // The message that names every file a save (or several) did not write and every backup it
    // could not make, each file once under why; empty when there is nothing to tell.
    static std::string SaveFailureText(const UnwrittenFiles& unsaved,
                                       const UnwrittenFiles& unbacked);

    // Record codes: positive, unique within the collection, handed out after the header's
    // last code; 0 means none.
    void StorePositions();
    void ResetRecordCodes();
    void AssignRecordCodes(bool raise);

    // Inserts a copy so that it stands at the position (1 or more); a position beyond the end
    // first pads the collection with empty records.
    void InsertRecord(int position, const GameRecord& record);
    // Nothing for a position outside 1..n.
    void RemoveRecord(int position);
    // Pads with empty records or drops the records after the n-th.
    static void Resize(Collection& collection, int n);

    // Names from codes; records are not marked modified.
    void ResolveEventCodes();
    void ResolvePlayerCodes();

    // Value counts for pick lists; each clears the table first.
    void CountTitles(CodeTable& table) const;
    void CountProblemNotes(CodeTable& table) const;
    // Counts the subtitles of the n records before the position first, lowers those counts by
    // one, then counts all records; returns the number of rows of the first pass.
    int CountRecentSubtitles(CodeTable& table, int position, int n) const;

    void MergeEventTable(CodeTable& out, bool copy, bool add) const;
    void MergePlayerTable(CodeTable& out, bool copy, bool add) const;
    void GatherPlayerStats(PlayerStats& stats) const;
    // Codes of exactly 7 characters become their first 5 characters, in the player table (the
    // cut characters go to the fifth column) and in the records. True when a record changed,
    // else the player table's modified flag.
    bool ShortenPlayerCodes();

    // The seven persons of a game: black, white, commentator, interviewer, recorder, time
    // reader, referee. For change, a game without staff gives nullptr for the five staff
    // members (no empty staff is made for it).
    static std::array<PlayerInfo*, 7> PersonsOf(GameInfo& game);
    static std::array<const PlayerInfo*, 7> PersonsOf(const GameInfo& game);
    // Where a code table named in the header is read and written. A stored name that is an
    // existing ".ktb" file on this system is used as it is; any other (a Windows path, a
    // relative or a missing one) is looked up by its file name beside the collection, so a
    // table is never read or written elsewhere. Empty for an empty or unusable name.
    static std::string ResolveTablePath(const std::string& stored,
                                        const std::string& collectionPath);
    // The dated backups of a file of a collection (the collection, its notes, its tables, a
    // collection rows are moved into): the folder "bak" beside it, 7 of this month, 1 of each
    // earlier month.
    static DatedBackup BackupOf(const std::string& file);

private:
    void OpenTable(CodeTable& table, const std::string& stored);
    bool SaveCollectionFile();
    bool SaveTable(CodeTable& table);
    // Backs the file up; a failure is added to unbackedFiles.
    void BackUpFile(const std::string& file);
    // Removes the leftovers of killed saves of the collection, its notes and tables, and of
    // their backup copies.
    void RemoveLeftovers() const;
    // Whether a save may replace the file: not one the last Open could not read, not a
    // read-only one. A refused file is added to unsavedFiles.
    bool MayReplace(const std::string& file);
    void NoteUnreadable(const std::string& file);
};
