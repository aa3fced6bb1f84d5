/*
 * Runs the SGF reader, writer and importer over real game records and checks the results against a
 * hand-kept table and against each other. The table drives two tests: rows whose file lies in the
 * test data are checked by one, the remaining rows by the other when the shared set is present.
 * Further tests walk the list of real files found on disk, so a new file is picked up without a
 * code change but fails until it has a row. These read each file and then write it back out,
 * import all of them into one collection, or cut the bytes short and read what is left. The last
 * group compares the reader's problem lines with the variations known to be in two of the games.
 */
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SgfBytes.h"
#include "formats/exchange/RecordImport.h"
#include "formats/exchange/common/ExchangeFile.h"
#include "formats/exchange/sgf/SgfReader.h"
#include "formats/exchange/sgf/SgfWriter.h"
#include "foundation/text/StrUtil.h"
#include "platform/text/TextCodec.h"
#include "support/TestSupport.h"

// Every real SGF file (the copies in tests/data and, where present, the wider shared set): each
// is read without a crash or a hang, and what it holds of the main line and the game
// information comes out right. The expected values were taken from the files by hand and by an
// independent script; files that do not declare their encoding are read in the one their bytes
// show, and a character without a Shift-JIS form is "〓".
namespace {

// One row of expected results. The move texts use two characters a move, so two moves are four
// characters; a game of a single move has just two, as in "81", and a game without moves has empty
// texts.
struct RealGame {
    const char* path;
    int moves;
    const char* firstMoves;  // the first two moves as move-list text
    // Equal to firstMoves when the game has exactly two moves, since both then cover the whole
    // list.
    const char* lastMoves;   // the last two
    int boardSize;
    // Leave both names nullptr or neither: the check looks at black alone and then uses white as
    // well. An empty string is different, as it is compared and demands an empty name.
    const char8_t* black;  // nullptr: not compared
    const char8_t* white;
    // The first date of the game as formatted text. Parts that are not known stay zero, as in
    // "1941/00/00", and a game without a date gives "0000/00/00".
    const char* date;
    int winner;
    int manner;
    // Nonzero just in the rows whose manner is 1; rows with another manner have 0.0 here.
    double margin;
    double komi;
    int blackSetup;
    // Kept apart from blackSetup because neither value follows from the other: the nine-stone
    // handicap rows have 2 here, while the problem with 12 black setup stones has 1.
    int firstPlayer;
};

// Each real file on disk needs a row here, with its path spelled as the test support lists it
// below "sgf/". The mingren-1988 game appears in six encodings with the same moves and result, and
// just the names differ, since a Chinese form of a character may lack a Shift-JIS code where the
// Japanese form has one. Boards that are not read, such as 25x25 and 52x19, are expected as size
// 19 with no moves, though the 25x25 row still checks names, result and komi. The file named for
// 1394 moves is expected to stop at 1000.
const RealGame kGames[] = {
    {"comments/alphago-lee-g4-commentary.sgf", 180, "g44g", "ffag", 19, u8"AlphaGo", u8"Lee Sedol",
     "2016/03/13", 2, 2, 0.0, 7.50, 0, 1},
    {"comments/blood-vomiting-game-1835.sgf", 246, "3ggh", "iabc", 19, u8"Akaboshi Intetsu",
     u8"Honinbo Jowa", "1835/07/27", 2, 2, 0.0, 0.00, 0, 1},
    {"comments/french-league-2007-commented.sgf", 102, "4gg4", "hiie", 19,
     u8"Benjamin Dr〓an-Gu〓na〓zia", u8"Motoki Noguchi", "2007/04/15", 2, 1, 26.5, 7.50, 0, 1},
    {"encoding/big5-ca-mingren-1988-zh-hant.sgf", 268, "h43h", "5131", 19, u8"〓斌", u8"劉小光",
     "1988/03/02", 1, 1, 1.5, 5.50, 0, 1},
    {"encoding/euckr-ca-sabaki-korean.sgf", 2, "g44g", "g44g", 19, u8"〓〓〓", u8"〓〓〓",
     "0000/00/00", 0, 0, 0.0, 0.00, 0, 1},
    {"encoding/gb18030-ca-mingren-1988-zh-hans.sgf", 268, "h43h", "5131", 19, u8"〓斌", u8"〓小光",
     "1988/03/02", 1, 1, 1.5, 5.50, 0, 1},
    // Read as Shift-JIS bytes, a lead byte in PW took the "]" and the first move with it.
    {"encoding/gb2312-ca-sabaki-chinese.sgf", 2, "g44g", "g44g", 19, u8"古力", u8"柯〓",
     "0000/00/00", 0, 0, 0.0, 0.00, 0, 1},
    {"encoding/gbk-ca-libsgfc.sgf", 0, "", "", 19, nullptr, nullptr, "0000/00/00", 0, 0, 0.0, 0.00,
     0, 1},
    {"encoding/gbk-noca-multigo-problem.sgf", 7, "d3e4", "e5c6", 19, u8"", u8"", "0000/00/00", 0, 0,
     0.0, 0.00, 12, 1},
    {"encoding/iso2022jp-ca-libsgfc.sgf", 0, "", "", 19, u8"", u8"", "0000/00/00", 0, 0, 0.0, 0.00,
     0, 1},
    {"encoding/latin1-noca-maxigos.sgf", 0, "", "", 19, u8"", u8"", "0000/00/00", 0, 0, 0.0, 0.00,
     0, 1},
    {"encoding/mixed-encoding-collection-sgfc.sgf", 0, "", "", 19, u8"", u8"", "0000/00/00", 0, 0,
     0.0, 0.00, 0, 1},
    {"encoding/mskanji-label-but-utf8-replacement-chars.sgf", 2, "g44g", "g44g", 19,
     u8"〓〓〓R 〓T〓〓", u8"〓R〓〓 〓h〓〓", "0000/00/00", 0, 0, 0.0, 0.00, 0, 1},
    {"encoding/sjis-ca-libsgfc.sgf", 0, "", "", 19, u8"", u8"", "0000/00/00", 0, 0, 0.0, 0.00, 0,
     1},
    {"encoding/sjis-ca-mingren-1988-ja.sgf", 268, "h43h", "5131", 19, u8"兪斌", u8"劉小光",
     "1988/03/02", 1, 1, 1.5, 5.50, 0, 1},
    {"encoding/sjis-ca-sabaki-japanese.sgf", 2, "g44g", "g44g", 19, u8"井山 裕太", u8"山下 敬吾",
     "0000/00/00", 0, 0, 0.0, 0.00, 0, 1},
    {"encoding/sjis-noca-nihonkiin-2025.sgf", 8, "g44g", "2e44", 19, u8"申眞ソ", u8"党毅飛",
     "0000/00/00", 0, 0, 0.0, 0.00, 0, 1},
    {"encoding/utf16be-nobom-libsgfc.sgf", 0, "", "", 19, u8"", u8"", "0000/00/00", 0, 0, 0.0, 0.00,
     0, 1},
    {"encoding/utf16le-bom-sabaki.sgf", 164, "h443", "ab86", 19, u8"Kitani Minoru", u8"Go Seigen",
     "0000/00/00", 0, 0, 0.0, 0.00, 0, 1},
    {"encoding/utf8-ca-malformed-truncated-fox.sgf", 164, "h443", "gchd", 19, u8"〓方明〓",
     u8"天下无狗20", "2016/10/04", 2, 2, 0.0, 0.00, 0, 1},
    {"encoding/utf8-ca-mingren-1988-ja.sgf", 268, "h43h", "5131", 19, u8"兪斌", u8"劉小光",
     "1988/03/02", 1, 1, 1.5, 5.50, 0, 1},
    {"encoding/utf8-ca-mingren-1988-zh-hans.sgf", 268, "h43h", "5131", 19, u8"〓斌", u8"〓小光",
     "1988/03/02", 1, 1, 1.5, 5.50, 0, 1},
    {"encoding/utf8-ca-mingren-1988-zh-hant.sgf", 268, "h43h", "5131", 19, u8"〓斌", u8"劉小光",
     "1988/03/02", 1, 1, 1.5, 5.50, 0, 1},
    {"encoding/utf8-noca-fox.sgf", 92, "g44g", "fidg", 19, u8"whatiskale", u8"注号用名",
     "2020/07/25", 1, 2, 0.0, 0.00, 0, 1},
    {"encoding/utf8bom-ca-gnugo-tso-igobot.sgf", 231, "g443", "85i7", 19, u8"tso", u8"igobot",
     "0000/00/00", 0, 0, 0.0, 0.50, 0, 1},
    {"encoding/utf8bom-ca-sabaki.sgf", 164, "h443", "ab86", 19, u8"Kitani Minoru", u8"Go Seigen",
     "0000/00/00", 0, 0, 0.0, 0.00, 0, 1},
    {"ff3-and-older/ff1-cgf2001-crlf.sgf", 298, "ggg4", "0000", 19, u8"gnugo", u8"katsunari",
     "2001/08/25", 1, 1, 1.5, 5.50, 0, 1},
    {"ff3-and-older/ff1-long-property-names-9x9.sgf", 60, "6674", "9194", 9, u8"hi", u8"ka",
     "0000/00/00", 0, 0, 0.0, -1.50, 0, 1},
    {"ff3-and-older/ff3-cgoban1-neurogo.sgf", 386, "33g4", "j400", 19, u8"neurogo", u8"FSF",
     "2000/09/20", 0, 0, 0.0, 5.50, 0, 1},
    {"ff3-and-older/ff3-ear-reddening-1846.sgf", 325, "h443", "51ji", 19, u8"Shusaku",
     u8"Gennan Inseki", "0000/00/00", 1, 1, 2.0, 0.00, 0, 1},
    {"ff3-and-older/ff3-time-left-variations.sgf", 243, "4hg3", "0000", 19, u8"Dariush (la chance)",
     u8"GnuGo", "2001/08/01", 2, 1, 29.5, 6.50, 0, 1},
    {"handicap/fox-ha1-km0.sgf", 186, "g44g", "h5c9", 19, u8"whatiskale", u8"V259081699",
     "2020/07/20", 2, 2, 0.0, 0.00, 0, 1},
    {"handicap/foxlike-ha2-ab-in-second-node.sgf", 2, "4335", "4335", 19, u8"testname1",
     u8"testname2", "2021/01/01", 3, 3, 0.0, 325.00, 2, 2},
    {"handicap/glgo-9stones-gbk-noca.sgf", 400, "5343", "hb00", 19, u8"GNU Go", u8"白",
     "2005/02/15", 0, 0, 0.0, 6.50, 9, 2},
    {"handicap/gogui-7stones-pass-moves.sgf", 8, "8392", "b200", 19, u8"", u8"", "2015/06/08", 0, 0,
     0.0, 0.00, 7, 2},
    {"handicap/igs-pandanet-ha2.sgf", 204, "gg43", "0000", 19, u8"player2", u8"player1",
     "2020/04/10", 2, 1, 34.5, 0.50, 2, 2},
    {"handicap/kgs-ha5.sgf", 272, "dhfh", "0000", 19, u8"sita", u8"sita", "2004/04/08", 0, 0, 0.0,
     0.50, 5, 2},
    {"handicap/nngs-ff3-ha9-comments.sgf", 322, "hehf", "af00", 19, u8"GnuGo (GNU Go 3.1.19)",
     u8"Lazarus", "2002/01/09", 2, 1, 120.5, 0.50, 9, 2},
    {"handicap/qgo-9stones-variations.sgf", 272, "ehch", "0000", 19, u8"Ordinateur", u8"Humain",
     "0000/00/00", 0, 0, 0.0, 5.50, 9, 2},
    {"long-games/deep-trees-collection-7x7.sgf", 0, "", "", 7, u8"", u8"", "0000/00/00", 0, 0, 0.0,
     7.50, 0, 1},
    {"long-games/nngs-462-moves-many-passes.sgf", 462, "443g", "1j1h", 19, u8"heeroy",
     u8"GnuGo (GNU Go 3.1.22)", "2002/01/25", 1, 2, 0.0, 0.50, 0, 1},
    {"long-games/oteai-1950-411-moves.sgf", 411, "h4hg", "he67", 19, u8"Hoshino Toshi",
     u8"Yamabe Toshiro", "1950/12/24", 1, 1, 2.0, 0.00, 0, 1},
    {"long-games/two-variations-1394-moves.sgf", 1000, "1100", "7800", 19, u8"", u8"", "0000/00/00",
     0, 0, 0.0, 0.00, 0, 1},
    {"malformed/ca-unknown-foo.sgf", 0, "", "", 19, u8"", u8"", "0000/00/00", 0, 0, 0.0, 0.00, 0,
     1},
    {"malformed/illegal-move-occupied-point.sgf", 53, "4655", "2288", 9, u8"", u8"GoUctPlayer",
     "2012/06/27", 0, 0, 0.0, 0.50, 0, 1},
    {"malformed/not-an-sgf-file.sgf", 0, "", "", 19, u8"", u8"", "0000/00/00", 0, 0, 0.0, 0.00, 0,
     1},
    {"malformed/sgfc-test-many-errors.sgf", 0, "", "", 19, u8"", u8"", "0000/00/00", 0, 0, 0.0,
     0.00, 0, 1},
    {"malformed/suicide-move.sgf", 4, "1200", "2111", 19, u8"", u8"", "2015/06/08", 0, 0, 0.0, 6.50,
     0, 1},
    {"misc/compressed-point-lists.sgf", 0, "", "", 19, u8"", u8"", "0000/00/00", 0, 0, 0.0, 0.00, 4,
     1},
    {"misc/escaping.sgf", 0, "", "", 19, u8"", u8"", "0000/00/00", 0, 0, 0.0, 0.00, 0, 1},
    {"multi-game/ff4-example-official.sgf", 13, "g44g", "0000", 19, u8"", u8"", "0000/00/00", 0, 0,
     0.0, 0.00, 0, 1},
    {"multi-game/joseki-collection-3-3.sgf", 4, "h3g6", "e4ha", 19, u8"", u8"", "0000/00/00", 0, 0,
     0.0, 0.00, 0, 1},
    {"multi-game/two-trees-different-ca.sgf", 0, "", "", 19, u8"", u8"", "0000/00/00", 0, 0, 0.0,
     0.00, 0, 1},
    {"plain-19x19/honinbo-1941-g1.sgf", 157, "g443", "bbc3", 19, u8"Kato Shin", u8"Sekiyama Riichi",
     "1941/00/00", 1, 2, 0.0, 0.00, 0, 1},
    {"plain-19x19/lee-sedol-broken-ladder-2003.sgf", 211, "g444", "87a7", 19, u8"Lee Sedol",
     u8"Hong Jansik", "2003/04/23", 1, 2, 0.0, 6.50, 0, 1},
    {"plain-19x19/russian-women-ch-2011-gokifu.sgf", 163, "g44g", "47be", 19,
     u8"Shikshina Svetlana", u8"Melkisheva Anastasia", "2011/09/10", 1, 2, 0.0, 6.50, 0, 1},
    {"scoring/7x7-seki.sgf", 20, "1213", "7134", 7, u8"", u8"", "2013/12/07", 0, 0, 0.0, 6.50, 0,
     1},
    {"scoring/9x9-final-position-cr-newlines.sgf", 0, "", "", 9, u8"", u8"", "0000/00/00", 0, 0,
     0.0, 0.00, 33, 1},
    {"scoring/9x9-game-to-count.sgf", 61, "6445", "0000", 9, u8"", u8"", "0000/00/00", 0, 0, 0.0,
     7.50, 0, 1},
    {"scoring/tb-tw-final-ko-fight.sgf", 330, "g454", "0000", 19, u8"jim", u8"fanfan", "2002/07/27",
     2, 1, 0.5, 0.50, 0, 1},
    {"small-boards/13x13-kgs-tournament.sgf", 186, "b458", "0000", 13, u8"GNU", u8"CrazyStone",
     "2006/02/05", 1, 1, 33.5, 7.50, 0, 1},
    {"small-boards/13x13-latin1-zz-moves.sgf", 86, "0000", "0000", 13, u8"", u8"", "0000/00/00", 0,
     0, 0.0, 0.00, 0, 1},
    {"small-boards/13x13-variations-comments.sgf", 125, "a4b3", "0000", 13, u8"GnuGo v3.2 lev15",
     u8"HandTalk 99.04 (98.10E)", "2002/11/17", 1, 1, 5.5, 5.50, 0, 1},
    {"small-boards/25x25-ogs.sgf", 0, "", "", 19, u8"Nikki61", u8"HaifengGong", "2016/05/27", 2, 1,
     69.5, 5.50, 0, 1},
    {"small-boards/52x19-rectangular.sgf", 0, "", "", 19, u8"", u8"", "0000/00/00", 0, 0, 0.0, 0.00,
     0, 1},
    {"small-boards/7x7-katago.sgf", 24, "4443", "7562", 7, u8"Black", u8"White", "0000/00/00", 0, 0,
     0.0, 7.50, 0, 1},
    {"small-boards/9x9-cgos.sgf", 89, "4555", "9799", 9, u8"AnchorMan", u8"gnugo_3.7.4",
     "2006/03/23", 1, 0, 0.0, 7.50, 0, 1},
    {"small-boards/9x9-ff3-tt-passes-olympiad2006.sgf", 109, "4654", "0000", 9, u8"Aya",
     u8"GNU Go 3.7.10", "2006/05/26", 1, 1, 16.5, 6.50, 0, 1},
    {"small-boards/9x9-tv-game-commented.sgf", 61, "6445", "0000", 9, u8"Kissy Suzuki",
     u8"Mariko Ichiban", "1993/03/00", 2, 1, 10.5, 7.50, 0, 1},
    {"variations/gameinfo-in-each-variation-9x9.sgf", 2, "5356", "5356", 9,
     u8"A very long black player name (PB property)",
     u8"A very long white player name (PW property)", "2019/02/28", 2, 1, 17.5, 0.50, 2, 1},
    {"variations/joseki-tree-j1.sgf", 7, "5g5h", "3eag", 19, u8"", u8"", "0000/00/00", 0, 0, 0.0,
     0.00, 1, 2},
    {"variations/meijin-1996-g2-figures.sgf", 101, "g44g", "afbd", 19, u8"Takemiya Masaki",
     u8"Cho Chikun", "1996/10/18", 2, 2, 0.0, 5.50, 0, 1},
    {"variations/messy-9x9-setup-in-tree.sgf", 5, "6446", "4447", 9, u8"Black", u8"White",
     "0000/00/00", 0, 0, 0.0, 6.00, 0, 1},
    {"variations/ogs-every-move-nested.sgf", 113, "h44g", "287c", 19, u8"bbb", u8"aaa",
     "2020/03/31", 0, 0, 0.0, 6.50, 0, 1},
    {"variations/ogs-relay-chat-variations.sgf", 186, "h444", "7868", 19, u8"", u8"", "0000/00/00",
     0, 0, 0.0, 7.50, 0, 1},
    {"variations/setup-variations-9x9.sgf", 1, "81", "81", 9, u8"", u8"", "0000/00/00", 0, 0, 0.0,
     0.00, 7, 1},
};

// A char8_t string cannot initialise a std::string directly, so the pointer is recast; reading any
// object through char is allowed, and the bytes stay UTF-8. The text must not be nullptr.
std::string Utf8(const char8_t* text)
{
    return std::string(reinterpret_cast<const char*>(text));
}

// Takes the last four characters, which are two moves. The size test is needed because the lengths
// are unsigned: for the one-move text "81", 2 - 4 would wrap to a huge position and substr would
// throw. Shorter texts are returned whole.
std::string LastMoves(const MoveList& list)
{
    return list.Text().size() >= 4 ? list.Text().substr(list.Text().size() - 4) : list.Text();
}

// Below the data folder, as the test support names real files.
std::string DataPathOf(const RealGame& game)
{
    return std::string("sgf/") + game.path;
}

// Splits the table between the two tests that use it, so that a row belongs to exactly one of
// them. The answer comes from the disk at run time, so copying a file into the test data moves its
// row without an edit here. A path that does not exist gives false and does not throw.
bool IsCopied(const RealGame& game)
{
    return std::filesystem::is_regular_file(testsupport::TestDataPath(DataPathOf(game)));
}

// Reads one file and compares it with its row. The ASSERT leaves just this helper, so a file that
// cannot be read does not stop the caller's loop over the other rows, and the EXPECTs let one run
// show every value that differs. The trace puts the row's path on each failure.
void ExpectGame(const RealGame& game, const std::string& path)
{
    SCOPED_TRACE(game.path);
    GameRecord record;
    SgfReader reader(path, record);
    ASSERT_TRUE(reader.Read());
    const GameInfo& info = record.game;
    EXPECT_EQ(game.moves, record.mainLine.Count());
    // Taking four characters from position 0 is valid even for an empty move list, which then
    // matches an empty expected text.
    EXPECT_EQ(game.firstMoves, record.mainLine.Text().substr(0, 4));
    EXPECT_EQ(game.lastMoves, LastMoves(record.mainLine));
    // Just the x side is compared, so a row says nothing about the other side of the board.
    EXPECT_EQ(game.boardSize, info.rules.boardSize.x);
    if (game.black != nullptr) {
        EXPECT_EQ(Utf8(game.black), TextCodec::ToUtf8(info.black.name));
        EXPECT_EQ(Utf8(game.white), TextCodec::ToUtf8(info.white.name));
    }
    EXPECT_EQ(game.date, info.dates.first.date.Format());
    EXPECT_EQ(game.winner, info.result.winner);
    EXPECT_EQ(game.manner, info.result.manner);
    EXPECT_DOUBLE_EQ(game.margin, info.result.margin);
    EXPECT_DOUBLE_EQ(game.komi, info.rules.komi);
    EXPECT_EQ(game.blackSetup, info.rules.setup.black.Count());
    EXPECT_EQ(game.firstPlayer, info.rules.firstPlayer);
    // The record keeps the bare file name without its folder, so "misc/escaping.sgf" must come
    // back as "escaping.sgf".
    EXPECT_EQ(std::filesystem::path(game.path).filename().string(), record.header.sourceFile);
}

}  // namespace

TEST(SgfRealFiles, EveryFileIsListedAndRead)
{
    const std::vector<std::string> files = testsupport::RealDataFiles("sgf");
    // With no files found, the loop below would check nothing and the test would still pass.
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const bool listed = std::any_of(std::begin(kGames), std::end(kGames),
                                        [&](const RealGame& g) { return file == DataPathOf(g); });
        EXPECT_TRUE(listed);
        GameRecord record;
        SgfReader reader(testsupport::RealDataPath(file), record);
        // Read is expected to succeed even for the malformed files and for the one that is not SGF
        // at all. Its result therefore does not show that a game was found; the move counts in the
        // table cover that.
        EXPECT_TRUE(reader.Read());
        EXPECT_EQ(9, record.header.dataKind);
        EXPECT_LE(record.mainLine.Count(), SgfReader::kMaxMoves);
    }
}

TEST(SgfRealFiles, MainLineAndGameInformationComeOutRight)
{
    int checked = 0;
    for (const RealGame& game : kGames) {
        // Rows without a copy are passed over silently here, which is why the number of checked
        // rows is tested after the loop.
        if (IsCopied(game)) {
            ExpectGame(game, testsupport::TestDataPath(DataPathOf(game)));
            ++checked;
        }
    }
    // Guards against a test data folder that is missing or in the wrong place: every row would be
    // skipped and the test would pass with nothing checked.
    EXPECT_GT(checked, 50);
}

// The files whose licence keeps them out of the repository.
TEST(SgfRealFiles, SharedOnlyFilesComeOutRight)
{
    if (!testsupport::HasSharedData()) {
        GTEST_SKIP() << testsupport::NoSharedData();
    }
    for (const RealGame& game : kGames) {
        // The exact opposite of the condition in the test above, so that together the two tests
        // cover the whole table when the shared set is present.
        if (!IsCopied(game)) {
            ExpectGame(game, testsupport::SharedDataPath(DataPathOf(game)));
        }
    }
}

// Compares the first reading with a second reading of the written text, not with the file's own
// bytes. Characters replaced in the first reading are thus already in both records, and the test
// is about what the writer and reader lose between them.
TEST(SgfRealFiles, WrittenGamesReadBackTheSame)
{
    for (const std::string& file : testsupport::RealDataFiles("sgf")) {
        SCOPED_TRACE(file);
        GameRecord record;
        SgfReader reader(testsupport::RealDataPath(file), record);
        ASSERT_TRUE(reader.Read());
        GameRecord again;
        SgfReader back;
        // This reader is built without a path or record, so it has to be given its target before
        // ReadBytes, which fills that record from the text in memory.
        back.target = &again;
        back.ReadBytes(SgfWriter::Text(record));
        EXPECT_EQ(record.mainLine, again.mainLine);
        EXPECT_EQ(record.game.rules.setup.black, again.game.rules.setup.black);
        EXPECT_EQ(record.game.rules.setup.white, again.game.rules.setup.white);
        EXPECT_EQ(record.game.rules.firstPlayer, again.game.rules.firstPlayer);
        EXPECT_EQ(record.game.black, again.game.black);
        EXPECT_EQ(record.game.white, again.game.white);
        EXPECT_EQ(record.game.result, again.game.result);
        EXPECT_DOUBLE_EQ(record.game.rules.komi, again.game.rules.komi);
        EXPECT_SJIS_EQ(record.game.note, again.game.note);
        // Move comments come back on the same moves (the start position's comment is not
        // written).
        int written = 0;
        // The annotations are numbered from 1, so the loop includes GetCount() itself.
        for (int i = 1; i <= record.annotations.GetCount(); ++i) {
            const VariationNode& node = record.annotations[i];
            // Key 0 is the start position, whose comment is not written, and a node without a
            // comment has nothing to compare. Both are left out of the count as well, or the total
            // checked after the loop would be too high.
            if (node.key == 0 || node.comment.empty()) {
                continue;
            }
            // Looked up by key and not by index, because the nodes skipped above may shift the
            // positions in the second record.
            const VariationNode* read = again.NodeForKey(node.key);
            ASSERT_NE(nullptr, read);
            EXPECT_SJIS_EQ(node.comment, read->comment);
            ++written;
        }
        // The loop proves that each expected comment came back; equal counts also prove that the
        // second reading added no further nodes.
        EXPECT_EQ(written, again.annotations.GetCount());
    }
}

// Every real file imported into one collection: each record line, as the collection writes it,
// is Shift-JIS with no control byte, whatever encoding the file was in; and each record keeps
// the file's name so that it names the file. What had to be replaced is reported per file.
TEST(SgfRealFiles, EveryRecordLineIsShiftJisWithoutControlBytes)
{
    const std::vector<std::string> files = testsupport::RealDataFiles("sgf");
    StringArray paths;
    // The paths keep the order of the list, and the loop further down relies on that when it takes
    // paths[i] as the source of collection[i].
    for (const std::string& file : files) {
        paths.Add(testsupport::RealDataPath(file));
    }
    Collection collection;
    SgfImport batch(collection);
    batch.Run(paths);
    // Each path must give exactly one record, whether the file holds several games or none.
    // Otherwise paths[i] and collection[i] would no longer belong together.
    ASSERT_EQ(paths.GetCount(), collection.GetCount());
    int invalidLines = 0;
    int escapedNames = 0;
    for (int i = 1; i <= collection.GetCount(); ++i) {
        // The check runs on the line after escaping, since that is the form that reaches the
        // collection's file.
        const std::string line = StrUtil::EscapeTilde(collection[i].Save());
        std::string utf8;
        // The cast matters where char is signed: a Shift-JIS lead byte such as 0x81 would be -127
        // and count as a control byte. Testing byte by byte is sound because the second byte of a
        // two-byte character is at least 0x40 and is never 0x7F.
        const bool control = std::any_of(line.begin(), line.end(), [](char c) {
            return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
        });
        // Just the success of the conversion is of interest, as it shows that the line is valid
        // Shift-JIS; the converted text itself is not used.
        if (!TextCodec::SjisToUtf8(line, utf8) || control) {
            ++invalidLines;
            ADD_FAILURE() << paths[i] << ": " << testsupport::Readable(line);
        }
        const std::string& name = collection[i].header.sourceFile;
        // Both sides go through ToNativePath, because the record may keep a name in an escaped
        // form, and the comparison has to be made on the name as the file system has it.
        EXPECT_EQ(std::filesystem::path(TextCodec::ToNativePath(paths[i])).filename().string(),
                  TextCodec::ToNativePath(name));
        // A name that changes when made fit for display is counted as escaped. The count is
        // printed below and not tested.
        escapedNames += name != TextCodec::DisplayPath(name) ? 1 : 0;
    }
    // Holds the number that ToInt takes from each matching line. As a set it counts a file once,
    // however many of its texts were replaced.
    std::set<int> reported;
    for (const std::string& line : batch.errorLines) {
        // The two phrases are for text that cannot be converted to Shift-JIS and for control
        // characters. Unlike the u8 names in the table, these literals take the compiler's
        // execution character set, and find compares bytes, so they match just when that set is
        // the one the messages use.
        if (line.find("シフトJISに変換できません") != std::string::npos ||
            line.find("制御文字") != std::string::npos) {
            reported.insert(StrUtil::ToInt(line));
        }
    }
    EXPECT_EQ(0, invalidLines);
    std::printf(
        "%d files: %d record lines not Shift-JIS, %zu files with texts replaced and "
        "reported, %d names kept in the escape\n",
        collection.GetCount(), invalidLines, reported.size(), escapedNames);
}

namespace {

// The start number and length as the reader's message gives them. {11, 8} stands for
// "11手目からの変化（8手）は読みません", and a length of 0, as in {63, 0}, for the wording "着手なし" in place of a
// count.
struct LeftOutVariation {
    int start;
    int moves;
};

// The variations a real file holds beside its main line, in file order (counted by an
// independent script), against the lines the reader gives for them.
void ExpectVariationsNamed(const std::string& path, int mainMoves,
                           const std::vector<LeftOutVariation>& expected)
{
    SCOPED_TRACE(path);
    GameRecord record;
    SgfReader reader(path, record);
    ASSERT_TRUE(reader.Read());
    EXPECT_EQ(mainMoves, record.mainLine.Count());
    std::vector<std::string> named;
    // The reader may report other problems in the same list, so just the lines about variations
    // are picked out, in the order in which they were reported.
    for (const std::string& line : reader.problems) {
        if (line.find("手目からの変化") != std::string::npos) {
            named.push_back(line);
        }
    }
    // Has to stop here when the sizes differ, because the loop uses the same index for both lists.
    // Two variations alike in start and length, such as the pair of {103, 2}, need two lines.
    ASSERT_EQ(expected.size(), named.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const std::string held = expected[i].moves > 0 ? StrUtil::FromInt(expected[i].moves) + "手"
                                                       : std::string("着手なし");
        EXPECT_SJIS_EQ(
            StrUtil::FromInt(expected[i].start) + "手目からの変化（" + held + "）は読みません",
            named[i]);
    }
}

}  // namespace

// A real game with variations keeps its main line, and each variation left out is named.
TEST(SgfRealFiles, VariationsLeftOutAreNamed)
{
    // The move count repeats the one in this file's row of the table, so the two have to be
    // changed together. This check comes before the skip below, so it runs without the shared data
    // too.
    ExpectVariationsNamed(testsupport::TestDataPath("sgf/variations/meijin-1996-g2-figures.sgf"),
                          101, {{11, 8}, {19, 4}, {38, 4}, {47, 10}, {58, 2}, {78, 12}});
    // The relay of AlphaGo against Lee Sedol, with the audience's variations: its chat is not
    // ours to copy, so it is read where the shared data is.
    if (!testsupport::HasSharedData()) {
        GTEST_SKIP() << testsupport::NoSharedData();
    }
    ExpectVariationsNamed(
        testsupport::SharedDataPath("sgf/variations/ogs-relay-chat-variations.sgf"), 186,
        {{18, 4},   {21, 1},  {23, 1},  {26, 1},  {29, 1},   {33, 1},  {37, 1},  {39, 1},  {42, 1},
         {48, 2},   {58, 8},  {61, 6},  {63, 0},  {79, 7},   {79, 1},  {87, 5},  {103, 2}, {103, 2},
         {125, 14}, {133, 2}, {144, 1}, {144, 2}, {146, 26}, {159, 4}, {162, 3}, {181, 1}});
}

namespace {

// Where to cut a file of that length: every byte of its first 4 KB (the root node and the first
// moves, where the shapes differ most), then 256 points spread over the rest, and its last
// bytes.
std::vector<size_t> CutPoints(size_t length)
{
    // Each point is a length to keep, from 0 up to length - 1, so the uncut file is not among them
    // and an empty file gives none. There are at most 4096 + 256 + 64 = 4416 points.
    std::vector<size_t> points;
    const size_t head = std::min<size_t>(length, 4096);
    for (size_t p = 0; p < head; ++p) {
        points.push_back(p);
    }
    if (length > head) {
        for (size_t i = 0; i < 256; ++i) {
            // Multiplying before dividing keeps the spread even when the rest is shorter than 256
            // bytes, where a step worked out first would be 0. For a length of 10000 the rest is
            // 5904, and the points run 4096, 4119 and so on up to 9976. A short rest gives the
            // same point several times, which costs time but does no harm.
            points.push_back(head + (length - head) * i / 256);
        }
        // The lower bound keeps the tail from going back over the head, which is already covered
        // byte by byte. length - 64 cannot wrap, as the length is above 4096 here. For 10000 this
        // adds 9936 to 9999.
        for (size_t p = std::max(head, length - 64); p < length; ++p) {
            points.push_back(p);
        }
    }
    return points;
}

}  // namespace

// A real file broken off at any byte (a copy or a download that stopped) loses nothing without
// a word: either what was read is all the whole file gives of its game, or a line says the file
// was cut. The moves read are always the whole file's first moves, each on its board, and no
// pass stands in for a move whose value was cut.
TEST(SgfRealFiles, AFileCutAnywhereIsNamedOrLosesNothing)
{
    for (const std::string& file : testsupport::RealDataFiles("sgf")) {
        SCOPED_TRACE(file);
        std::string bytes;
        ASSERT_TRUE(ExchangeFile::ReadAll(testsupport::RealDataPath(file), bytes));
        // The uncut reading is the measure for every cut of the same file, so it is made once,
        // outside the inner loop.
        const GameRecord whole = ReadSgfBytes(bytes);
        for (const size_t length : CutPoints(bytes.size())) {
            StringArray problems;
            const GameRecord cut =
                ReadSgfBytes(std::string_view(bytes).substr(0, length), &problems);
            const std::string moves = cut.mainLine.Text();
            // Holds for every cut, reported or not. If the cut reading had more moves than the
            // whole one, substr would return the shorter text and the comparison would fail too.
            // The ASSERT ends the test at the first bad cut, where thousands of near-identical
            // failures could follow.
            ASSERT_EQ(moves, whole.mainLine.Text().substr(0, moves.size())) << "cut at " << length;
            // The size comes from the cut reading itself, so each move is tested against the board
            // that its own record claims.
            const BoardSize& board = cut.game.rules.boardSize;
            for (int i = 1; i <= cut.mainLine.Count(); ++i) {
                const Move move = cut.mainLine.MoveAt(i);
                // Just moves that name a point have to lie on the board; other kinds have no place
                // on it to test.
                ASSERT_TRUE(move.kind != Move::kPoint || board.Contains(move))
                    << "cut at " << length << ", move " << i;
            }
            // One line with either phrase is enough: "切れ" says that the data breaks off, the other
            // that there is no SGF game, which suits cuts made before the game begins.
            bool named = false;
            for (const std::string& line : problems) {
                named = named || line.find("切れ") != std::string::npos ||
                        line.find("SGFの棋譜がありません") != std::string::npos;
            }
            // Without such a line, nothing may be missing: the full move text, the number of
            // annotations and the setup stones of both colours must equal those of the whole file.
            // A cut that takes off just a trailing line break may pass this way.
            if (!named) {
                ASSERT_EQ(whole.mainLine.Text(), moves) << "cut at " << length;
                ASSERT_EQ(whole.annotations.GetCount(), cut.annotations.GetCount())
                    << "cut at " << length;
                ASSERT_EQ(whole.game.rules.setup.black, cut.game.rules.setup.black)
                    << "cut at " << length;
                ASSERT_EQ(whole.game.rules.setup.white, cut.game.rules.setup.white)
                    << "cut at " << length;
            }
        }
    }
}
