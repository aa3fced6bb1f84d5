/*
 * Checks that game information survives the trip through its tagged text and that loading or
 * clearing leaves nothing of the earlier content. A field is written as type, key, digit count of
 * the length, length and value, and a part of the record is a text field that holds its own
 * fields. Exact strings pin the stored format, so a changed key or default shows up here. Parts
 * that few records need are made by `Edit()` and read through `->` without being made, and the
 * tests watch that difference with `IsMade()`.
 */
#include <gtest/gtest.h>

#include "model/info/GameInfo.h"
#include "model/info/RecordInfo.h"
#include "support/TestSupport.h"

namespace {

// The values must differ from those of a cleared record, such as first player 2 against 1 or board
// 13 against 19, because other tests load over this record or clear it and look for leftovers.
GameInfo FullGameInfo()
{
    GameInfo info;
    info.title = "第1局";
    info.dates.first.date.year = 2005;
    info.dates.first.date.month = 3;
    info.dates.first.date.day = 9;
    info.dates.first.times.Edit().start.hour = 10;
    info.dates.first.comment = "一日目";
    info.dates.last.Edit().date.year = 2005;
    info.dates.last.Edit().date.month = 3;
    info.dates.last.Edit().date.day = 10;
    info.dates.inputDate.year = 2006;
    info.dates.remarks = "二日制";
    info.event = EventInfo{"12", "本因坊戦", "七番勝負"};
    info.place.name = "東京";
    info.black = PlayerInfo{"1", "山田", "九段", "日本棋院"};
    info.white = PlayerInfo{"", "田中", "八段", ""};
    info.staff.Edit().commentator.name = "解説";
    info.staff.Edit().referee.rank = "九段";
    info.rules.boardSize.SetSquare(13);
    info.rules.setup.Add(1, 4, 4);
    info.rules.firstPlayer = 2;
    info.rules.komi = -6.5;
    info.rules.note = "日本ルール";
    info.time.Edit().mainTime = 480;
    info.time.Edit().byoYomi = 60;
    info.time.Edit().whiteRemark = "残り1分";
    // In order: number of moves, winner, manner, margin, remarks.
    info.result = GameResult{211, 1, 1, 2.5, "好局"};
    info.note = "備考";
    return info;
}

}  // namespace

TEST(RecordHeader, ClearedHeaderWritesBothFlagsAndReadsThemAsSet)
{
    RecordHeader header;
    // Both flags are on in a cleared header and are written all the same.
    EXPECT_EQ("be1bo1", header.Save());

    // `T` has a value of two digits, 19. The flags are missing from the text and must read as set,
    // so a flag that is off has to be written to survive; the round trip below proves that for
    // `mainLineEditable`.
    header.Load("iT219");
    EXPECT_EQ(19, header.dataKind);
    EXPECT_TRUE(header.flagE);
    EXPECT_TRUE(header.mainLineEditable);

    header.mainLineEditable = false;
    header.autoCode = 1005;
    header.sourceFile = "棋譜.sgf";
    header.codes.Edit().remarks = "B";
    RecordHeader loaded;
    loaded.Load(header.Save());
    EXPECT_EQ(header, loaded);
    EXPECT_FALSE(loaded.mainLineEditable);

    loaded.Load("   ");
    EXPECT_EQ(RecordHeader(), loaded);
}

TEST(GameInfo, ClearedRecordsSaveAsThePartsShow)
{
    GameInfo info;
    // `_j14it11` is the text field `j` of length 4, and its content `it11` is the rules' first
    // player 1. That one is written even at its default, so a cleared game is not an empty text.
    EXPECT_EQ("_j14it11", info.Save());
    GameInfo loaded = FullGameInfo();
    loaded.Load("  ");
    EXPECT_EQ("_j14it11", loaded.Save());
    EXPECT_EQ(1, loaded.rules.firstPlayer);

    EXPECT_EQ("", GameResult().Save());
    EXPECT_EQ("", TimeSettings().Save());
    EXPECT_EQ("", GameDate().Save());
    EXPECT_EQ("", ProblemInfo().Save());
    EXPECT_EQ("", Classification().Save());
    EXPECT_EQ("", StaffInfo().Save());
}

TEST(GameInfo, FullRecordRoundTripsThroughItsTaggedText)
{
    const GameInfo info = FullGameInfo();
    const std::string text = info.Save();
    GameInfo loaded;
    loaded.Load(text);
    // Equal texts alone would miss a field that `Save()` leaves out, since both would lack it;
    // hence the direct comparisons of the parts that follow.
    EXPECT_SJIS_EQ(text, loaded.Save());
    EXPECT_EQ(info.rules, loaded.rules);
    EXPECT_EQ(info.result, loaded.result);
    EXPECT_EQ(info.staff, loaded.staff);
    EXPECT_EQ(info.time, loaded.time);
    EXPECT_EQ(2005, loaded.dates.first.date.year);
    EXPECT_EQ(10, loaded.dates.first.times->start.hour);
    EXPECT_SJIS_EQ("一日目", loaded.dates.first.comment);
    EXPECT_EQ(10, loaded.dates.last->date.day);
    EXPECT_EQ(2006, loaded.dates.inputDate.year);
}

TEST(RulesInfo, WritesBoardAndStonesOnlyWhenTheyDifferFromTheDefault)
{
    RulesInfo rules;
    rules.boardSize.SetSquare(9);
    // The board is a nested text of 8 characters, `ix19iy19`, followed by the first player.
    EXPECT_EQ("_b18ix19iy19it11", rules.Save());

    rules.Clear();
    rules.setup.turn = 2;
    EXPECT_EQ("it11", rules.Save()) << "a turn without stones is not saved";

    rules.Clear();
    rules.komi = 6.5;
    // A first player of 0 is left out of the text, and a missing one is read as 1, so 0 does not
    // come back from a round trip.
    rules.firstPlayer = 0;
    EXPECT_EQ("dk36.5", rules.Save());
    RulesInfo loaded;
    loaded.Load("dk36.5");
    EXPECT_EQ(1, loaded.firstPlayer);
    EXPECT_EQ(6.5, loaded.komi);
    EXPECT_TRUE(loaded.boardSize.Is19());
}

// `IsSet()` decides for the whole part: numbers of zero or less do not count, but one remark does.
TEST(TimeSettings, NonPositiveNumbersAloneAreNotWritten)
{
    TimeSettings time;
    time.mainTime = -5;
    time.blackUsed = 0;
    EXPECT_FALSE(time.IsSet());
    GameInfo info;
    info.time.Set(time);
    GameInfo loaded;
    loaded.Load(info.Save());
    EXPECT_EQ(TimeSettings(), *loaded.time);

    time.overallRemark = "x";
    EXPECT_TRUE(time.IsSet());
    // Once the part is written, -5 goes with it as a value of two characters, sign included, while
    // the used time of 0 is still left out.
    EXPECT_EQ("ia2-5_s11x", time.Save());
}

TEST(GameDate, DayWithOnlyACommentWritesTheCommentAlone)
{
    GameDate day;
    day.comment = "c";
    EXPECT_EQ("_c11c", day.Save());
    day.date.year = 2001;
    // `Clear(false)` drops the date but keeps the comment; `Clear()` drops both.
    day.Clear(false);
    EXPECT_EQ("_c11c", day.Save());
    day.Clear();
    EXPECT_TRUE(day.IsEmpty());
}

// Most records give a day no hours: reading or clearing them leaves no part.
TEST(GameDate, HoursLeftEmptyMakeNoPart)
{
    GameDate day;
    day.Load("_d1820050309_c11c");
    EXPECT_FALSE(day.times.IsMade());
    // The field with key `1` has length 6 and holds the start time 12:00:00 as plain digits.
    day.Load("_d1820050309_116120000");
    ASSERT_TRUE(day.times.IsMade());
    EXPECT_EQ(12, day.times->start.hour);
    // Two empty times remove the part made by the load, so the saved text ends after the date.
    day.SetTimes(Time{}, Time{});
    EXPECT_FALSE(day.times.IsMade());
    EXPECT_EQ("_d1820050309", day.Save());
}

TEST(GameDate, ReadsSeparatedTimes)
{
    GameDate day;
    // Eight characters with colons are accepted on reading, but saving writes the six-digit form,
    // so this text does not come back as it was.
    day.Load("_d1820050309_11812:05:09");
    EXPECT_EQ(9, day.date.day);
    EXPECT_EQ(12, day.times->start.hour);
    EXPECT_EQ(5, day.times->start.minute);
    EXPECT_EQ(9, day.times->start.second);
    EXPECT_EQ("_d1820050309_116120509", day.Save());
}

TEST(ProblemInfo, AndClassificationRoundTrip)
{
    ProblemInfo problem{11, "隅の形", 4};
    ProblemInfo loadedProblem;
    loadedProblem.Load(problem.Save());
    EXPECT_EQ(problem, loadedProblem);
    EXPECT_EQ("iT211iL14", (ProblemInfo{11, "", 4}.Save()));

    Classification c;
    c.corner = true;
    c.line3 = true;
    c.length3 = 5;
    c.general = true;
    c.variation = true;
    c.textU = "u";
    c.blackResult = 6112;
    c.whiteResult = -3;
    Classification loaded;
    loaded.Load(c.Save());
    EXPECT_EQ(c, loaded);
    // Only members that are set appear. `b21` is the flag with key `2`, not a value of 21, and
    // `iW2-3` counts the minus sign in its length of 2.
    EXPECT_EQ("ba1be1ik15b21br1_u11uiB46112iW2-3", c.Save());
}

TEST(RarePart, ReadingMakesNoPartAndCopiesAreTheirOwn)
{
    GameInfo info;
    // Reading through `->` shows empty values while the part is missing; only `Edit()` makes one.
    EXPECT_SJIS_EQ("", info.staff->referee.name);
    EXPECT_EQ(0, info.time->mainTime);
    EXPECT_FALSE(info.staff.IsMade());
    EXPECT_FALSE(info.time.IsMade());

    info.staff.Edit().referee.name = "審判";
    GameInfo copy = info;
    // A copy that shared the part would change the original here as well.
    copy.staff.Edit().referee.name = "別人";
    EXPECT_SJIS_EQ("審判", info.staff->referee.name);
    EXPECT_FALSE(copy.staff == info.staff);

    // A made but empty part equals a missing one, and a blank text leaves none.
    copy.staff.Edit() = StaffInfo();
    EXPECT_TRUE(copy.staff == GameInfo().staff);
    // Loading replaces the emptied staff with the saved one and makes no time part, as the text
    // has none.
    copy.Load(info.Save());
    EXPECT_TRUE(copy.staff == info.staff);
    EXPECT_FALSE(copy.time.IsMade());
    copy.staff.Load(" ");
    EXPECT_FALSE(copy.staff.IsMade());
}

TEST(RecordInfo, ClearsEveryPart)
{
    RecordInfo info;
    info.header.dataKind = 9;
    info.game = FullGameInfo();
    info.problem.Edit().level = 3;
    info.classification.Edit().side = true;
    info.Clear();
    EXPECT_EQ("be1bo1", info.header.Save());
    EXPECT_EQ("_j14it11", info.game.Save());
    EXPECT_EQ("", info.problem.Save());
    EXPECT_EQ("", info.classification.Save());
}

// A field missing from the new text must fall back to its default, not keep the value from before.
// `_b16_m12xy` and `_r210_A16_m12xy` try this inside nested parts, where the outer field is
// present but most inner ones are not; `ib15` gives `b` as a number instead of a text.
TEST(RecordInfo, LoadingOverAFilledRecordLeavesNothingOfItBehind)
{
    // Each part is read from texts that hold a few fields, once into a fresh part and once
    // into a part filled in every member: both must come out alike.
    const char* gameTexts[] = {"_t12ab", "_j14it12", "_b16_m12xy", "_r210_A16_m12xy", "ib15"};
    for (const char* text : gameTexts) {
        SCOPED_TRACE(text);
        GameInfo fresh;
        fresh.Load(text);
        GameInfo filled = FullGameInfo();
        filled.Load(text);
        EXPECT_SJIS_EQ(fresh.Save(), filled.Save());
        // The parts are compared too, because the saved text cannot show every leftover: a time
        // with only non-positive numbers is not written.
        EXPECT_EQ(fresh.staff, filled.staff);
        EXPECT_EQ(fresh.rules, filled.rules);
        EXPECT_EQ(fresh.time, filled.time);
        EXPECT_EQ(fresh.result, filled.result);
    }

    // The two flags are filled with false because a header without them reads them as true; filled
    // with true, a load that skipped them would pass unnoticed.
    RecordHeader fullHeader{19, false, false, 7, 3, "f.sgf", {}};
    fullHeader.codes.Set(RecordCodes{"s1", "s2", "dc", "ec", "rm"});
    Classification fullClass{true, true, true, true, true, true, true, 2,   3,   4, 5, true,
                             true, true, true, true, true, true, "s",  "t", "u", 6, 7};
    const char* otherTexts[] = {"iT15", "_s12ab", "ib15", "iL13"};
    for (const char* text : otherTexts) {
        SCOPED_TRACE(text);
        RecordHeader freshHeader;
        freshHeader.Load(text);
        RecordHeader header = fullHeader;
        header.Load(text);
        EXPECT_EQ(freshHeader, header);
        Classification freshClass;
        freshClass.Load(text);
        Classification classification = fullClass;
        classification.Load(text);
        EXPECT_EQ(freshClass, classification);
        ProblemInfo freshProblem;
        freshProblem.Load(text);
        ProblemInfo problem{11, "note", 4};
        problem.Load(text);
        EXPECT_EQ(freshProblem, problem);
    }
}

// The member must behave like a plain string in assignment, joining and comparison, and each copy
// must own its text.
TEST(RareText, ReadsAndChangesAsItsStringDoes)
{
    PlayerInfo player;
    const std::string& none = player.affiliation;
    EXPECT_TRUE(none.empty());
    EXPECT_TRUE(player.affiliation == "");

    player.affiliation = std::string("日本棋院");
    PlayerInfo copy = player;
    copy.affiliation += "東京本院";
    EXPECT_SJIS_EQ("日本棋院", player.affiliation);
    EXPECT_SJIS_EQ("日本棋院東京本院", copy.affiliation);
    EXPECT_FALSE(copy == player);

    // Joined with strings and literals on either side, and compared with both.
    EXPECT_SJIS_EQ("(日本棋院)", "(" + player.affiliation + ")");
    EXPECT_TRUE(std::string("日本棋院") == player.affiliation);
    EXPECT_TRUE(player.affiliation != copy.affiliation);

    // Changed in place through Edit(); emptied by any empty text.
    copy.affiliation.Edit().resize(4);
    EXPECT_SJIS_EQ("日本", copy.affiliation);
    // A default string view has a null data pointer, so the assignment must cope with that as well
    // as with a length of zero.
    copy.affiliation = std::string_view();
    EXPECT_TRUE(copy.affiliation.empty());
    const PlayerInfo plain{"", player.name, player.rank, ""};
    // A text that was filled and then emptied equals one that was given as empty.
    EXPECT_TRUE(copy == plain);
    // Assigning the member to itself must leave it valid, here still empty.
    copy.affiliation = copy.affiliation;
    EXPECT_EQ(0u, copy.affiliation.size());
}
