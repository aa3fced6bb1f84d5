/*
 * Checks how a sticky note becomes one line of tagged text and how a list of notes is kept in a
 * file beside its collection. The single-note tests pin the exact line and read it back. The file
 * tests set fileName, save or load through it, and compare the raw bytes, the reloaded list or the
 * presence of the file.
 */
#include <gtest/gtest.h>

#include "FileBytes.h"
#include "formats/collection/StickyNoteFile.h"
#include "foundation/containers/IntArray.h"
#include "foundation/files/FileSystem.h"
#include "support/TestSupport.h"

namespace {

StickyNote MakeNote(int code, const std::string& text)
{
    StickyNote note;
    note.recordCode = code;
    note.text = text;
    return note;
}

}  // namespace

TEST(StickyNote, TaggedTextRoundTrip)
{
    StickyNote note = MakeNote(12, "表ソ×の筋");
    note.recordKey = "2001/05/06 趙治勲 小林光一";
    note.stuckAt.Parse("2024/03/09_21:05:07");
    // A text value follows its length in bytes, and that length follows its own number of digits:
    // C210 is key C, two digits, 10 bytes, which are five two-byte Shift-JIS characters. Likewise
    // 2226 is key 2 with 26 bytes.
    EXPECT_SJIS_EQ(
        "iN212_R210ix219iy219_C210表ソ×の筋_2226" + note.recordKey + "_D2192024/03/09_21:05:07",
        note.Save());
    StickyNote back;
    back.Load(note.Save());
    EXPECT_EQ(note, back);
}

TEST(StickyNote, MissingKeysReadAsDefaults)
{
    StickyNote note = MakeNote(0, "x");
    EXPECT_EQ("_R210ix219iy219_C11x", note.Save());  // no code, no "N"
    // Starts with another code and text, so the notes are equal only if Load puts keys the line
    // lacks, such as N, back to their defaults.
    StickyNote back = MakeNote(7, "old");
    back.Load("_C11x");
    EXPECT_EQ(note, back);
    EXPECT_TRUE(back.stuckAt.IsEmpty());
}

TEST(StickyNoteFile, PathIsMadeFromTheFileNameOnly)
{
    // Only the last extension of the file name is cut: c.d.ki5 becomes c.d, and noext stays whole
    // although its folder has a dot.
    const struct {
        const char* collection;
        const char* notes;
    } cases[] = {
        {"/home/u/Data/default.ki5", "/home/u/Data/default_付箋.ktx"},
        {"/home/u/.kiyorin/Data/default.ki5", "/home/u/.kiyorin/Data/default_付箋.ktx"},
        {"/home/u/.kiyorin/Data/noext", "/home/u/.kiyorin/Data/noext_付箋.ktx"},
        {"/a.b/c.d.ki5", "/a.b/c.d_付箋.ktx"},
        {"plain.ki5", "plain_付箋.ktx"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.collection);
        EXPECT_SJIS_EQ(c.notes, StickyNoteFile::PathFor(c.collection));
    }
}

TEST(StickyNoteFile, SaveAndLoadKeepTheNotesInOrder)
{
    testsupport::TempFolder folder;
    StickyNoteFile file;
    file.fileName = folder.Path() + "/c_notes.ktx";
    file.notes.Add(MakeNote(3, "三"));
    file.notes.Add(MakeNote(0, ""));
    file.notes.Add(MakeNote(1, "一"));
    ASSERT_TRUE(file.Save(false));

    StickyNoteFile back;
    back.fileName = file.fileName;
    back.Load();
    EXPECT_EQ(file.notes.Items(), back.notes.Items());
    IntArray codes;
    codes.Add(99);
    // The 99 must go: the array is refilled, not appended to, and the code 0 keeps its place.
    back.notes.RecordNumbers(codes);
    ASSERT_EQ(3, codes.GetCount());
    EXPECT_EQ(3, codes[1]);
    EXPECT_EQ(0, codes[2]);
    EXPECT_EQ(1, codes[3]);
}

TEST(StickyNoteFile, LineBreaksInANoteNeverSplitIt)
{
    testsupport::TempFolder folder;
    StickyNoteFile file;
    file.fileName = folder.Path() + "/n.ktx";
    // CR and LF each become one space, so CR LF leaves two and the saved text still counts 12
    // bytes.
    file.notes.Add(MakeNote(5, "上\r\n下\r中\n終"));
    file.notes.Add(MakeNote(6, "次"));
    ASSERT_TRUE(file.Save(false));
    EXPECT_SJIS_EQ("iN15_R210ix219iy219_C212上  下 中 終\r\niN16_R210ix219iy219_C12次\r\n",
                   filebytes::Read(file.fileName));
    // The object still holds both notes, so a count of 2 shows that Load replaces the list.
    file.Load();
    ASSERT_EQ(2, file.notes.GetCount());
    EXPECT_SJIS_EQ("上  下 中 終", file.notes[1].text);
    EXPECT_EQ(6, file.notes[2].recordCode);
}

TEST(StickyNoteFile, EmptyListDeletesOnlyItsOwnFile)
{
    testsupport::TempFolder folder;
    const std::string notes = folder.Path() + "/c_付箋.ktx";
    const std::string other = folder.Path() + "/c.ki5";
    filebytes::Write(notes, "iN11\r\n");
    filebytes::Write(other, "bE1\r\n");

    StickyNoteFile file;
    file.fileName = notes;
    file.Save(true);  // not modified: nothing happens
    EXPECT_TRUE(FileSystem::Exists(notes));
    // With false the unmodified list is saved too, and saving an empty list removes the file.
    EXPECT_TRUE(file.Save(false));
    EXPECT_FALSE(FileSystem::Exists(notes));
    EXPECT_TRUE(FileSystem::Exists(other));
}

TEST(StickyNoteFile, MissingFileMeansNoNotes)
{
    StickyNoteFile file;
    file.notes.Add(MakeNote(1, "x"));
    file.modified = true;
    file.fileName = "/nonexistent/x_付箋.ktx";
    file.Load();
    EXPECT_TRUE(file.notes.IsEmpty());
    file.Clear();
    EXPECT_FALSE(file.modified);
}
