// Writes the default files of the program folder into the resources folder, for commit:
//   def/_default.ki5  the default collection, from the shared SGF games and classical problems,
//                     with the games' players, ranks, events and dates in Japanese (the facts
//                     of DefaultCollection::Games, where the files give them in English)
//   kigou.txt         the default symbol sets
//   coment.txt        the stock comment phrases, as a code table
//   def/_TMokuta.ki5, def/_TMokuta2.ki5, def/_TMokuta3.ki5
//                     the game menu's training courses (ladders, life and death, capturing
//                     races), sorted out of the default collection's classical problems
// The same input gives the same bytes on every run. Run by hand (scripts/make_default_files).
//
// Usage: MakeDefaultFiles <shared data folder> <resources folder>

#include <cstdio>
#include <string>

#include "database/DefaultCollection.h"
#include "formats/collection/CodeTable.h"
#include "formats/collection/CollectionDocument.h"
#include "formats/collection/SymbolSet.h"
#include "foundation/files/Path.h"
#include "games/problemgame/TrainingCourse.h"
#include "platform/text/TextCodec.h"

namespace {

struct Phrase {
    const char* reading;  // half-width katakana, the table's sort key
    const char* text;
};

// Words a teacher writes beside moves and positions again and again.
constexpr Phrase kPhrases[] = {
    {"ｺｳｼｭ", "好手"},      {"ﾐｮｳｼｭ", "妙手"},
    {"ﾎﾝﾃ", "本手"},       {"ｱｸｼｭ", "悪手"},
    {"ｷﾞﾓﾝｼｭ", "疑問手"},  {"ｶﾝﾁｬｸ", "緩着"},
    {"ﾊｲﾁｬｸ", "敗着"},     {"ｼｮｳﾁｬｸ", "勝着"},
    {"ｿﾞｸｽｼﾞ", "俗筋"},    {"ﾃｽｼﾞ", "手筋"},
    {"ｷｭｳｼｮ", "急所"},     {"ｵｵﾊﾞ", "大場"},
    {"ｼﾞｮｳｾｷ", "定石"},    {"ｼﾞｮｳｾｷﾊｽﾞﾚ", "定石はずれ"},
    {"ｾﾝﾃ", "先手"},       {"ｺﾞﾃ", "後手"},
    {"ﾃﾇｷ", "手抜き"},     {"ｺｳ", "コウ"},
    {"ｾｷ", "セキ"},        {"ｼﾁｮｳ", "シチョウ"},
    {"ｹﾞﾀ", "ゲタ"},       {"ｾﾒｱｲ", "攻め合い"},
    {"ｸﾛｲｷ", "黒生き"},    {"ｸﾛｼﾆ", "黒死に"},
    {"ｼﾛｲｷ", "白生き"},    {"ｼﾛｼﾆ", "白死に"},
    {"ｸﾛﾖｼ", "黒よし"},    {"ｼﾛﾖｼ", "白よし"},
    {"ｺﾞｶｸ", "互角"},      {"ｹｲｾｲﾌﾒｲ", "形勢不明"},
    {"ｺﾉｲｯﾃ", "この一手"}, {"ｾｲｶｲ", "正解"},
    {"ｼｯﾊﾟｲ", "失敗"},     {"ﾍﾝｶ", "変化"},
    {"ｻﾝｺｳｽﾞ", "参考図"},  {"ｲｶﾘｬｸ", "以下略"},
    {"ﾖｾ", "ヨセ"},        {"ｱﾂﾐ", "厚み"},
    {"ﾓﾖｳ", "模様"},       {"ｳﾁｺﾐ", "打ち込み"},
    {"ｻﾊﾞｷ", "サバキ"},    {"ｼﾉｷﾞ", "シノギ"},
};

bool WritePhrases(const std::string& path)
{
    CodeTable table;
    table.fileName = path;
    for (const Phrase& phrase : kPhrases) {
        CodeRow& row = table.AppendRow();
        row.reading = phrase.reading;
        row.name = phrase.text;
    }
    return table.Save(false);
}

bool WriteSymbols(const std::string& path)
{
    SymbolSet symbols;
    symbols.SetDefaults();
    symbols.fileName = path;
    return symbols.Save();
}

// Each course holds the problems of its kind, in the default collection's order.
bool WriteCourse(const CollectionDocument& all, int course, const std::string& path)
{
    CollectionDocument document;
    const int count = TrainingCourse::Build(all.records, course, document.records);
    std::printf("%s: %d problems\n", TextCodec::ToUtf8(TrainingCourse::Label(course)).c_str(),
                count);
    return DefaultCollection::Write(document, path);
}

bool Report(bool ok, const std::string& path)
{
    std::printf("%s %s\n", ok ? "wrote" : "could not write", TextCodec::ToUtf8(path).c_str());
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: MakeDefaultFiles <shared data folder> <resources folder>\n");
        return 2;
    }
    std::string data = TextCodec::FromNativePath(argv[1]);
    std::string resources = TextCodec::FromNativePath(argv[2]);
    Path(data).AddBackslash();
    Path(resources).AddBackslash();

    CollectionDocument document;
    StringArray errors;
    const bool whole =
        DefaultCollection::Build(document, data + "sgf/", data + "problems/", errors);
    for (const std::string& line : errors) {
        std::printf("note: %s\n", TextCodec::ToUtf8(line).c_str());
    }
    if (!whole) {
        std::fprintf(stderr, "the shared data folder lacks files of the default collection\n");
        return 1;
    }
    std::printf("%d records\n", document.records.GetCount());
    bool ok = Report(
        DefaultCollection::Write(document, resources + "def/" + DefaultCollection::kFileName),
        resources + "def/" + DefaultCollection::kFileName);
    ok = Report(WriteSymbols(resources + "kigou.txt"), resources + "kigou.txt") && ok;
    ok = Report(WritePhrases(resources + "coment.txt"), resources + "coment.txt") && ok;
    for (int course :
         {TrainingCourse::kLadder, TrainingCourse::kLifeAndDeath, TrainingCourse::kCapturingRace}) {
        const std::string path = resources + "def/" + TrainingCourse::ShippedFileName(course);
        ok = Report(WriteCourse(document, course, path), path) && ok;
    }
    return ok ? 0 : 1;
}
