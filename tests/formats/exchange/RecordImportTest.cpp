#include <fstream>

#include <gtest/gtest.h>

#include "formats/exchange/ExchangeFile.h"
#include "formats/exchange/IgdWriter.h"
#include "formats/exchange/RecordImport.h"
#include "foundation/files/FileSearch.h"
#include "foundation/files/Kd6File.h"
#include "model/rules/Position.h"
#include "platform/text/TextCodec.h"
#include "support/TestSupport.h"

namespace {

std::string Write(const std::string& path, const std::string& bytes)
{
    EXPECT_TRUE(ExchangeFile::WriteAll(path, bytes));
    return path;
}

std::string IgdBytes(const char* black)
{
    GameRecord record;
    record.game.black.name = black;
    record.mainLine = MoveList("44");
    IgdWriter writer;
    writer.source = &record;
    return writer.Bytes();
}

// A joseki file of two positions: the start (with a comment) and one answer evaluated 80.
// With the flag, the answer also links to a position that does not exist.
std::string WriteJoseki(const std::string& path, bool broken)
{
    Kd6File file(path);
    EXPECT_TRUE(file.Create(0, false));
    EXPECT_TRUE(file.Open());
    Position start;
    CellAnnotation& candidate = start.points.CellAtXY(3, 3).annotation;
    candidate.type = 1;
    candidate.link.target = 2;
    if (broken) {
        CellAnnotation& lost = start.points.CellAtXY(5, 5).annotation;
        lost.type = 1;
        lost.link.target = 9;
    }
    start.note.comment = "黒先白死";
    Position answer;
    answer.note.evaluation = 80;
    answer.note.comment = "コウ";
    file.Write(41, start.Save(false));
    file.Write(42, answer.Save(false));
    EXPECT_TRUE(file.Close());
    return path;
}

}  // namespace

TEST(SgfImport, AddsOneRecordPerFileEvenWhenAFileCannotBeRead)
{
    testsupport::TempFolder folder;
    StringArray paths;
    paths.Add(Write(folder.Path() + "/a.sgf", "(;PB[A];B[aa])"));
    paths.Add(folder.Path() + "/missing.sgf");
    paths.Add(Write(folder.Path() + "/c.sgf", "(;PB[C];B[bb])"));
    Collection collection;
    collection.records.emplace_back();
    SgfImport batch(collection);
    batch.Run(paths);
    ASSERT_EQ(4, collection.GetCount());
    EXPECT_SJIS_EQ("A", collection[2].game.black.name);
    EXPECT_EQ(9, collection[2].header.dataKind);
    EXPECT_EQ(0, collection[3].header.dataKind);
    EXPECT_TRUE(collection[3].mainLine.IsEmpty());
    EXPECT_SJIS_EQ("C", collection[4].game.black.name);
    EXPECT_EQ(4, collection[4].position);
    EXPECT_TRUE(batch.errorFlag);
    ASSERT_EQ(1, batch.errorLines.GetCount());
    EXPECT_SJIS_EQ("2:" + paths[2] + ">ファイルを開けません", batch.errorLines[1]);
}

// The files of a real collection of AI games are mostly named in Chinese or Korean: a folder
// walk finds them all and the import reads every one; the record shows the name with "〓".
TEST(SgfImport, ReadsFilesWhoseNamesHaveNoShiftJisForm)
{
    testsupport::TempFolder folder;
    const std::string chinese = reinterpret_cast<const char*>(u8"柯洁-申真谞.sgf");
    const std::string korean = "\xEC\x9D\xB4\xEC\x84\xB8\xEB\x8F\x8C.sgf";
    std::ofstream(folder.Path() + "/" + chinese) << "(;PB[A];B[pd])";
    std::ofstream(folder.Path() + "/" + korean) << "(;PB[B];B[dd])";
    FileCollectSearch walk;
    walk.folder = folder.Path() + "/";
    walk.pattern = "*.sgf";
    walk.Run();
    ASSERT_EQ(2, walk.names.GetCount());
    StringArray paths;
    for (const std::string& name : walk.names) {
        paths.Add(walk.folder + name);
    }
    paths.Add(folder.Path() + "/" + TextCodec::FromNativePath("\xE6\xB4\x81.sgf"));  // none
    Collection collection;
    SgfImport batch(collection);
    batch.Run(paths);
    ASSERT_EQ(3, collection.GetCount());
    EXPECT_SJIS_EQ("B", collection[1].game.black.name);  // the walk's name order
    EXPECT_EQ("44", collection[1].mainLine.Text());
    EXPECT_SJIS_EQ("〓〓〓.sgf", collection[1].header.sourceFile);
    EXPECT_SJIS_EQ("A", collection[2].game.black.name);
    EXPECT_SJIS_EQ("柯〓-申真〓.sgf", collection[2].header.sourceFile);
    // A name that cannot be opened is listed, readably, never dropped.
    ASSERT_EQ(1, batch.errorLines.GetCount());
    EXPECT_SJIS_EQ("3:" + folder.Path() + "/〓.sgf>ファイルを開けません", batch.errorLines[1]);
}

TEST(IgdImport, RefusedFilesLeaveEmptyRecordsAndAFalseResult)
{
    testsupport::TempFolder folder;
    std::string version1 = IgdBytes("one");
    version1[0] = 1;
    StringArray paths;
    paths.Add(Write(folder.Path() + "/v1.igd", version1));
    paths.Add(Write(folder.Path() + "/good.igd", IgdBytes("two")));
    paths.Add(folder.Path() + "/missing.igd");
    Collection collection;
    IgdImport batch(collection);
    EXPECT_FALSE(batch.Run(paths));
    ASSERT_EQ(3, collection.GetCount());
    EXPECT_TRUE(collection[1].game.black.name.empty());
    EXPECT_SJIS_EQ("two", collection[2].game.black.name);
    EXPECT_EQ("good.igd", collection[2].header.sourceFile);
    EXPECT_EQ(2, batch.errorLines.GetCount());
    EXPECT_TRUE(batch.errorFlag);

    IgdImport good(collection);
    StringArray one;
    one.Add(paths[2]);
    EXPECT_TRUE(good.Run(one));
    EXPECT_FALSE(good.errorFlag);
}

TEST(JosekiImport, MakesNumberedLifeAndDeathProblems)
{
    testsupport::TempFolder folder;
    StringArray paths;
    paths.Add(WriteJoseki(folder.Path() + "/a.kd6", false));
    paths.Add(WriteJoseki(folder.Path() + "/b.kd6", false));
    paths.Add(WriteJoseki(folder.Path() + "/c.kd6", true));
    Collection collection;
    collection.records.resize(11);
    JosekiImport batch(collection);
    batch.Run(paths);
    ASSERT_EQ(14, collection.GetCount());
    const char* titles[] = {"死活0012", "死活0013", "死活0014"};
    for (int i = 12; i <= 14; ++i) {
        SCOPED_TRACE(i);
        const GameRecord& record = collection[i];
        EXPECT_SJIS_EQ(titles[i - 12], record.game.title);
        EXPECT_EQ(62, record.header.dataKind);
        EXPECT_FALSE(record.header.mainLineEditable);
        EXPECT_SJIS_EQ("黒先白死", record.problem->note);
        EXPECT_TRUE(record.annotations[1].comment.empty());
        const VariationNode& answer = record.variations[record.variations.GetCount()];
        EXPECT_SJIS_EQ("コウ (両コウまたは曲四目)", answer.comment);
        EXPECT_EQ(6290, answer.positionEvaluation);
    }
    // The third file's walk reported one line.
    ASSERT_EQ(1, batch.errorLines.GetCount());
    EXPECT_SJIS_EQ("3:" + paths[3] + ">1:リンク先9がありません", batch.errorLines[1]);
    EXPECT_TRUE(batch.errorFlag);
}
