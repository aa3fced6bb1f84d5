#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TabTexts.h"
#include "model/rules/Move.h"
#include "model/rules/Orientation.h"
#include "support/TestSupport.h"
#include "ui/bitmaps/OffscreenBitmap.h"
#include "ui/board/paper/PageTextLayout.h"
#include "ui/board/render/BoardScene.h"
#include "ui/board/render/BoardSideTexts.h"
#include "ui/draw/Painter.h"

namespace {

// The text area of the PDF's A4 page (4488 x 6543 pixels printable): 4488 - 2 x 128 wide and
// 6543 - 4488 + 1 high.
constexpr int kPageSide = 4488;
const Point kArea{4232, 2056};

class PageTextLayoutTest : public ::testing::Test {
protected:
    BoardScene scene;

    void SetUp() override
    {
        scene.printHeader = 1;
        GameInfo& info = scene.ownInfo;
        info.black.name = "本因坊秀策";
        info.white.name = "井上幻庵因碩";
        info.result.remarks = "黒2目勝";
    }

    // n notes: moves on the given point, alternately black and white.
    void AddNotes(int n, const Move& move)
    {
        for (int i = 1; i <= n; ++i) {
            scene.ownPosition.overlaps.Add(OverlapEntry{i % 2 == 1 ? 1 : 2, move, 200 + i, i});
        }
    }

    static int NotesInFirstRow(const PageTextLayout& layout)
    {
        int count = 0;
        for (const PageTextLayout::Note& note : layout.notes) {
            count += note.stone.top == layout.notes.front().stone.top ? 1 : 0;
        }
        return count;
    }

    static int RowsOfNotes(const PageTextLayout& layout)
    {
        std::set<int> tops;
        for (const PageTextLayout::Note& note : layout.notes) {
            tops.insert(note.stone.top);
        }
        return static_cast<int>(tops.size());
    }
};

}  // namespace

// Short coordinates keep the notes 3b wide; long ones widen every note of the list so that its
// coordinates, measured in their font, end a gap before the next note's stone.
TEST_F(PageTextLayoutTest, EveryNoteKeepsRoomForTheLongestCoordinatesOfItsList)
{
    OffscreenBitmap measure;
    measure.Create(nullptr, 1, 1);
    Painter painter;
    painter.SetDC(&measure.DC());
    struct Case {
        Move longest;
        bool wider;
    };
    for (const Case& c : {Case{Move::At(3, 3), false}, Case{Move::At(17, 18), true},
                          Case{Move::At(19, 16), true}}) {
        SCOPED_TRACE(testsupport::Readable(c.longest.JapaneseText()));
        scene.ownPosition.overlaps.Clear();
        AddNotes(5, Move::At(4, 4));
        AddNotes(1, c.longest);
        AddNotes(5, Move::At(5, 3));
        const PageTextLayout layout = PageTextLayout::At(scene, kPageSide, kArea, 100);
        ASSERT_EQ(11u, layout.notes.size());
        const int b = PageTextLayout::NoteStoneSize(kPageSide, 100);
        const int pitch = layout.notes[1].stone.left - layout.notes[0].stone.left;
        if (c.wider) {
            EXPECT_GT(pitch, 3 * b);
        } else {
            EXPECT_EQ(pitch, 3 * b);
        }
        const int width = painter.TextWidth(c.longest.JapaneseText(), layout.notes[5].font);
        EXPECT_GE(layout.notes[5].coordinates.Width(), width);
        for (size_t i = 0; i + 1 < layout.notes.size(); ++i) {
            const PageTextLayout::Note& note = layout.notes[i];
            const PageTextLayout::Note& next = layout.notes[i + 1];
            if (next.stone.top == note.stone.top) {
                EXPECT_GE(next.stone.left - note.coordinates.right - 1, b / 4) << i;
            }
        }
    }
}

// At the full size the notes and the header take the sizes of the page; where they do not all
// fit in the text half, the block is laid out smaller, step by step, until every note and line
// fits; past the smallest size it is cut where the area ends.
TEST_F(PageTextLayoutTest, TheBlockIsLaidOutSmallerUntilEveryLineFits)
{
    struct Case {
        int notes;
        bool fullSize;
        bool whole;
    };
    for (const Case& c : {Case{0, true, true}, Case{14, true, true}, Case{38, false, true},
                          Case{600, false, false}}) {
        SCOPED_TRACE(c.notes);
        scene.ownPosition.overlaps.Clear();
        AddNotes(c.notes, Move::At(17, 18));
        const PageTextLayout full = PageTextLayout::At(scene, kPageSide, kArea, 100);
        EXPECT_EQ(c.fullSize, full.whole);
        const PageTextLayout fitted = PageTextLayout::Fit(scene, kPageSide, kArea);
        EXPECT_EQ(c.whole, fitted.whole);
        EXPECT_EQ(c.notes, static_cast<int>(fitted.notes.size()));
        if (c.fullSize) {
            EXPECT_EQ(100, fitted.percent);
        } else if (c.whole) {
            EXPECT_LT(fitted.percent, 100);
            EXPECT_GT(fitted.percent, PageTextLayout::kSmallestSize);
            // The size just above did not fit.
            EXPECT_FALSE(PageTextLayout::At(scene, kPageSide, kArea, fitted.percent + 5).whole);
            EXPECT_GE(NotesInFirstRow(fitted), NotesInFirstRow(full));
            EXPECT_LE(RowsOfNotes(fitted), RowsOfNotes(full));
        } else {
            EXPECT_EQ(PageTextLayout::kSmallestSize, fitted.percent);
        }
        if (c.whole) {
            // 日時 is unknown: 先番, 後番 and 結果, the last ending inside the area.
            ASSERT_EQ(3u, fitted.lines.size());
            EXPECT_EQ(0u, fitted.lines.back().text.rfind("結果: ", 0));
            EXPECT_LE(fitted.lines.back().band.bottom, kArea.y - 1);
            EXPECT_LE(fitted.height, kArea.y);
        }
    }
}

// Nothing to lay out, no room at all, or pages too small for a note: an empty layout, never a
// failure.
TEST_F(PageTextLayoutTest, EmptyAndTinyAreasLayOutWithoutFailing)
{
    AddNotes(3, Move::At(10, 10));
    for (const Point& area : {Point{0, 0}, Point{10, 10}, Point{-5, 300}, Point{300, -5}}) {
        SCOPED_TRACE(std::to_string(area.x) + " x " + std::to_string(area.y));
        const PageTextLayout layout = PageTextLayout::Fit(scene, kPageSide, area);
        EXPECT_TRUE(layout.lines.empty());
        EXPECT_FALSE(layout.whole);
    }
    const PageTextLayout tiny = PageTextLayout::Fit(scene, 24, Point{400, 400});
    EXPECT_TRUE(tiny.notes.empty());
}

// The comment is written in the lines its writer made (CR LF, LF or CR alone), each wrapped on
// its own; blank lines between them leave a line free, blank lines around them none.
TEST_F(PageTextLayoutTest, TheCommentKeepsTheLinesItsWriterMade)
{
    struct Case {
        const char* comment;
        std::vector<std::string> lines;
        std::vector<int> rows;  // each line's row, counted in line heights from the first
    };
    const Case cases[] = {
        {"黒良し", {"黒良し"}, {0}},
        {"一行目\r\n二行目", {"一行目", "二行目"}, {0, 1}},
        {"一行目\n二行目\r三行目", {"一行目", "二行目", "三行目"}, {0, 1, 2}},
        {"\r\n\r\n序盤\r\n\r\n\r\n中盤\r\n\r\n", {"序盤", "中盤"}, {0, 3}},
        {"\r\n", {}, {}},
    };
    scene.printHeader = 0;
    scene.printEvaluation = 1;
    // c = 4232 / 30: lines 1.5c apart.
    const int lineHeight = kArea.x / 30 * 3 / 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(testsupport::Readable(c.comment));
        scene.ownPosition.note.comment = c.comment;
        const PageTextLayout layout = PageTextLayout::Fit(scene, kPageSide, kArea);
        EXPECT_TRUE(layout.whole);
        ASSERT_EQ(c.lines.size(), layout.lines.size());
        for (size_t i = 0; i < c.lines.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_SJIS_EQ(c.lines[i], layout.lines[i].text);
            EXPECT_EQ(layout.lines[0].band.top + c.rows[i] * lineHeight, layout.lines[i].band.top);
        }
    }

    // A line too long for the area wraps, and the next line of the comment starts on a row of
    // its own after it.
    std::string longLine;
    for (int i = 0; i < 40; ++i) {
        longLine += "黒の厚み";
    }
    scene.ownPosition.note.comment = longLine + "\r\n白の実利";
    const PageTextLayout layout = PageTextLayout::Fit(scene, kPageSide, kArea);
    ASSERT_GE(layout.lines.size(), 3u);
    std::string joined;
    for (size_t i = 0; i + 1 < layout.lines.size(); ++i) {
        joined += layout.lines[i].text;
    }
    EXPECT_SJIS_EQ(longLine, joined);
    EXPECT_SJIS_EQ("白の実利", layout.lines.back().text);
    EXPECT_EQ(layout.lines[layout.lines.size() - 2].band.top + lineHeight,
              layout.lines.back().band.top);
}

namespace {

// The rows a block of lines takes from the first to the last, blank rows between them counted.
int RowsTaken(const std::vector<PageTextLayout::Line>& lines, size_t first, size_t last)
{
    const int pitch = lines[first].band.Height();
    return (lines[last].band.top - lines[first].band.top) / pitch + 1;
}

}  // namespace

// A comment longer than the text half holds at the smallest size gives way to the header: the
// header keeps all its lines at the end of the area, and the comment is cut after the last row
// left above them, that row ending in the count of the rows left out (blank rows and the rows of
// a wrapped paragraph counted) within the width of its band. Without the header the comment
// takes its rows as well.
TEST_F(PageTextLayoutTest, ACommentTooLongGivesWayToTheHeaderAndCountsTheRowsLeftOut)
{
    std::string lines40;
    std::string spaced;
    for (int i = 1; i <= 40; ++i) {
        lines40 += "長文" + std::to_string(i) + "行目：この局面の解説です。\r\n";
        spaced += "段落" + std::to_string(i) + "\r\n\r\n";
    }
    std::string paragraph;
    for (int i = 0; i < 400; ++i) {
        paragraph += "黒の厚み";
    }
    struct Case {
        const char* what;
        std::string comment;
    };
    const Case cases[] = {
        {"forty lines", lines40},
        {"lines with blank lines between", spaced},
        {"one long paragraph", paragraph},
    };
    OffscreenBitmap measure;
    measure.Create(nullptr, 1, 1);
    Painter painter;
    painter.SetDC(&measure.DC());
    const std::string sign = "…（あと";
    scene.printEvaluation = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene.ownPosition.note.comment = c.comment;
        // Its rows where there is room for all of them.
        scene.printHeader = 0;
        const PageTextLayout all = PageTextLayout::At(scene, kPageSide, Point{kArea.x, 1000000},
                                                      PageTextLayout::kSmallestSize);
        ASSERT_TRUE(all.whole);
        const int rows = RowsTaken(all.lines, 0, all.lines.size() - 1);

        int writtenWithHeader = 0;
        for (const bool header : {true, false}) {
            SCOPED_TRACE(header ? "with the header" : "without the header");
            scene.printHeader = header ? 1 : 0;
            const PageTextLayout layout = PageTextLayout::Fit(scene, kPageSide, kArea);
            EXPECT_FALSE(layout.whole);
            EXPECT_EQ(PageTextLayout::kSmallestSize, layout.percent);
            ASSERT_FALSE(layout.lines.empty());
            for (const PageTextLayout::Line& line : layout.lines) {
                EXPECT_LE(line.band.bottom, kArea.y - 1);
            }
            // 先番, 後番 and 結果 close the page.
            const size_t headerLines = header ? 3 : 0;
            ASSERT_GT(layout.lines.size(), headerLines + 1);
            if (header) {
                // Right below the comment's last row, they end where no further row fits.
                const size_t n = layout.lines.size();
                EXPECT_EQ(0u, layout.lines[n - 3].text.rfind("先番: ", 0));
                EXPECT_EQ(0u, layout.lines[n - 2].text.rfind("後番: ", 0));
                EXPECT_EQ(0u, layout.lines[n - 1].text.rfind("結果: ", 0));
                EXPECT_GT(layout.lines[n - 1].band.bottom + layout.lines[n - 1].band.Height(),
                          kArea.y - 1);
            }
            const size_t last = layout.lines.size() - headerLines - 1;
            const PageTextLayout::Line& cut = layout.lines[last];
            const int written = RowsTaken(layout.lines, 0, last);
            ASSERT_LT(written, rows);
            EXPECT_EQ(written, RowsTaken(all.lines, 0, last)) << "the same rows, in order";
            for (size_t i = 0; i < last; ++i) {
                EXPECT_SJIS_EQ(all.lines[i].text, layout.lines[i].text);
            }
            if (header) {
                writtenWithHeader = written;
            } else {
                // The header's three rows go back to the comment (give or take a free row,
                // which never carries the count).
                EXPECT_NEAR(written, writtenWithHeader + 3, 1);
            }
            const std::string count = sign + std::to_string(rows - written) + "行）";
            ASSERT_GT(cut.text.size(), count.size());
            EXPECT_EQ(count, cut.text.substr(cut.text.size() - count.size()))
                << testsupport::Readable(cut.text);
            EXPECT_EQ(0u, all.lines[last].text.rfind(
                              cut.text.substr(0, cut.text.size() - count.size()), 0));
            EXPECT_LT(painter.TextWidth(cut.text, cut.font), cut.band.Width());
        }
    }
    painter.SetDC(nullptr);

    // A comment that fits is written whole, with no count.
    scene.printHeader = 1;
    scene.ownPosition.note.comment = "一行目\r\n二行目";
    const PageTextLayout fits = PageTextLayout::Fit(scene, kPageSide, kArea);
    EXPECT_TRUE(fits.whole);
    ASSERT_EQ(5u, fits.lines.size());
    EXPECT_SJIS_EQ("二行目", fits.lines[1].text);
}

namespace {

// The rows a comment takes on the page, from its first row to its last: each row's text, ""
// for a row left free.
std::vector<std::string> CommentRows(const PageTextLayout& layout)
{
    std::vector<std::string> rows;
    if (layout.lines.empty()) {
        return rows;
    }
    const int top = layout.lines.front().band.top;
    const int pitch = layout.lines.front().band.Height();
    rows.resize(static_cast<size_t>((layout.height - top) / pitch));
    for (const PageTextLayout::Line& line : layout.lines) {
        rows.at(static_cast<size_t>((line.band.top - top) / pitch)) =
            testsupport::Readable(line.text);
    }
    return rows;
}

}  // namespace

// A tab takes on its row the room to the next tab stop, as the painter draws it there; blanks
// where a comment line breaks are left out (those that end a row, a tab that would not fit among
// them, and those that would begin the next), so no row holds nothing but blanks, and a line of
// nothing but blanks leaves one row free, none before the first line or after the last. Blanks
// that begin a line stay only where they push nothing to the next row. The board's lines,
// broken through the same fitter, keep a row of tabbed columns as the page does.
TEST_F(PageTextLayoutTest, TabsAndBlanksTakeTheRoomTheyTakeOnTheRowAndNeverARowOfTheirOwn)
{
    scene.printHeader = 0;
    scene.printEvaluation = 1;
    std::string longSentence;
    for (int i = 0; i < 10; ++i) {
        longSentence += "黒の厚み";
    }
    const std::string wideSpace = [] {
        std::string spaces;
        for (int i = 0; i < 30; ++i) {
            spaces += "　";
        }
        return spaces;
    }();
    struct Case {
        const char* what;
        std::string comment;
        int width;  // of the text area: its rows are about 93% as wide
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"a letter and a tab in an 80-pixel row", "r\t", 84, {"r"}},
        {"a table of seven columns that fits its row",
         "一\t二\t三\t四\t五\t六\t七",
         600,
         {"一\t二\t三\t四\t五\t六\t七"}},
        {"tabs wider than the row between two words", "黒\t\t\t\t\t\t\t\t白", 600, {"黒", "白"}},
        {"full-width spaces wider than the row between two words",
         "黒の厚み" + wideSpace + "白の実利",
         600,
         {"黒の厚み", "白の実利"}},
        {"lines of nothing but tabs",
         "\t\r\n序盤\r\n\t\t\r\n中盤\r\n\t",
         600,
         {"序盤", "", "中盤"}},
        {"an indent that costs the row nothing", "\t黒良し", 600, {"\t黒良し"}},
        {"an indent that would push the text to the next row",
         "\t\t\t" + longSentence,
         600,
         {"黒の厚み黒の厚み黒の厚み黒の厚み黒の厚み黒の厚み黒の厚み黒の厚み黒の", "厚み黒の厚み"}},
    };
    // The rows below are those of the program's Gothic face: in a text area 600 pixels wide, a
    // kanji 16 pixels wide on rows of 560.
    OffscreenBitmap measure;
    measure.Create(nullptr, 1, 1);
    Painter painter;
    painter.SetDC(&measure.DC());
    scene.ownPosition.note.comment = "黒";
    const PageTextLayout kanji = PageTextLayout::At(scene, kPageSide, Point{600, 100000}, 100);
    ASSERT_EQ(1u, kanji.lines.size());
    ASSERT_EQ(560, kanji.lines[0].band.Width());
    ASSERT_EQ(16, painter.TextWidth("黒", kanji.lines[0].font));
    painter.SetDC(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene.ownPosition.note.comment = c.comment;
        const PageTextLayout layout =
            PageTextLayout::At(scene, kPageSide, Point{c.width, 100000}, 100);
        std::vector<std::string> expected;
        for (const std::string& row : c.rows) {
            expected.push_back(testsupport::Readable(row));
        }
        EXPECT_EQ(expected, CommentRows(layout));
    }

    // The board's rows of tabbed lines, 300 pixels wide in its font (a kanji 26 pixels wide,
    // tab stops 80 apart): a row holds the tab that fits after what stands before it.
    const struct {
        const char* line;
        std::vector<std::string> rows;
    } boardCases[] = {
        {"黒\t白\t黒\t白\t黒\t白", {"黒\t白\t黒\t白", "黒\t白"}},
        {"一二三四五六七八九\tab cd ef gh ij kl mn op qr st uv wx yz",
         {"一二三四五六七八九\tab", "cd ef gh ij kl mn op qr", "st uv wx yz"}},
    };
    for (const auto& c : boardCases) {
        SCOPED_TRACE(testsupport::Readable(c.line));
        StringArray lines;
        lines.Add(c.line);
        std::vector<std::string> rows;
        for (const std::string& row : BoardSideTexts::Written(lines, Orientation(), 300)) {
            rows.push_back(testsupport::Readable(row));
        }
        std::vector<std::string> expected;
        for (const std::string& row : c.rows) {
            expected.push_back(testsupport::Readable(row));
        }
        EXPECT_EQ(expected, rows);
    }
}

namespace {

// Everything a layout gives the page, one text an item: the size, the height, whether it is
// whole, each line with its band, font and tab stops, each note with its place.
std::vector<std::string> Described(const PageTextLayout& layout)
{
    const auto rect = [](const Rect& r) {
        return std::to_string(r.left) + "," + std::to_string(r.top) + "-" +
               std::to_string(r.right) + "," + std::to_string(r.bottom);
    };
    std::vector<std::string> items{"percent " + std::to_string(layout.percent),
                                   "height " + std::to_string(layout.height),
                                   layout.whole ? "whole" : "not whole"};
    for (const PageTextLayout::Line& line : layout.lines) {
        std::string item = rect(line.band) + " " + std::to_string(line.font.width) + "x" +
                           std::to_string(line.font.height) + " " +
                           testsupport::Readable(line.text);
        for (const int start : line.pieceStarts) {
            item += " @" + std::to_string(start);
        }
        items.push_back(item);
    }
    for (const PageTextLayout::Note& note : layout.notes) {
        items.push_back("note " + std::to_string(note.entry) + " " + rect(note.stone) + " " +
                        rect(note.coordinates));
    }
    return items;
}

}  // namespace

// The page cuts only the rows of a comment that its area could hold, and counts the rest (a
// line that is surely one row by its characters' widths alone, any other line cut): the rows
// shown and the count of those left out are those of the layout that cuts every row, at every
// size and for texts whose lines end just short of a row, just past it, or far past it, in
// Japanese and in a proportional Latin text, with blank lines, tabs, indents and lines of
// blanks, and above the header or without it. `Fit` ends at the size the full layouts give.
TEST_F(PageTextLayoutTest, RowsTheAreaCannotHoldAreCountedAsTheyWouldBeCut)
{
    // Lines of every length from short of a row to past it: a row of the 600-pixel area holds
    // 35 kanji at the full size and 70 at half of it.
    std::string growing;
    for (int k = 25; k <= 150; k += 1) {
        std::string line;
        for (int i = 0; i < k; ++i) {
            line += i % 7 == 6 ? "、" : "黒";
        }
        growing += line + "\r\n";
    }
    std::string latin;
    for (int k = 40; k <= 320; k += 3) {
        const std::string words = "Will white live? If black plays at Q16, it is ko. ";
        std::string line;
        while (line.size() < static_cast<size_t>(k)) {
            line += words;
        }
        latin += line.substr(0, static_cast<size_t>(k)) + "\r\n";
    }
    std::string mixed;
    for (int i = 1; i <= 300; ++i) {
        mixed += "行 " + std::to_string(i) + ": 短い行です\r\n";
        if (i % 17 == 0) {
            mixed += "\r\n\t\r\n";
        }
        if (i % 23 == 0) {
            mixed += "\t\t\t字下げした行\t表\tの\t列\r\n　　全角の字下げ\r\n";
        }
        if (i % 41 == 0) {
            for (int k = 0; k < 60; ++k) {
                mixed += "黒の厚み";
            }
            mixed += "\r\n";
        }
    }
    std::string shortLines;
    for (int i = 1; i <= 40; ++i) {
        shortLines += "短い行" + std::to_string(i) + "\r\n";
    }
    struct Case {
        const char* what;
        std::string comment;
    };
    const Case cases[] = {
        {"lines growing past a row", shortLines + growing},
        {"latin lines growing past a row", shortLines + latin},
        {"short lines with blank lines, tabs, indents and a paragraph", mixed},
        {"one long paragraph", std::string(20000, 'x') + "\r\n" + shortLines},
        {"a comment that fits", "一行目\r\n\r\n三行目"},
    };
    scene.printEvaluation = 1;
    scene.ownPosition.note.evaluation = 1;
    AddNotes(4, Move::At(4, 4));
    const Point areas[] = {Point{600, 800}, Point{300, 2000}, kArea};
    for (const Case& c : cases) {
        scene.ownPosition.note.comment = c.comment;
        for (const bool header : {true, false}) {
            scene.printHeader = header ? 1 : 0;
            for (const Point& area : areas) {
                for (int percent = PageTextLayout::kFullSize;
                     percent >= PageTextLayout::kSmallestSize;
                     percent -= PageTextLayout::kSizeStep) {
                    SCOPED_TRACE(testing::Message()
                                 << c.what << (header ? ", with" : ", without") << " the header, "
                                 << area.x << " x " << area.y << " at " << percent << "%");
                    EXPECT_EQ(Described(PageTextLayout::At(scene, kPageSide, area, percent, true)),
                              Described(PageTextLayout::At(scene, kPageSide, area, percent)));
                }
                SCOPED_TRACE(testing::Message() << c.what << (header ? ", with" : ", without")
                                                << " the header, " << area.x << " x " << area.y);
                PageTextLayout full;
                for (int percent = PageTextLayout::kFullSize;;
                     percent -= PageTextLayout::kSizeStep) {
                    full = PageTextLayout::At(scene, kPageSide, area, percent, true);
                    if (full.whole || percent == PageTextLayout::kSmallestSize) {
                        break;
                    }
                }
                EXPECT_EQ(Described(full), Described(PageTextLayout::Fit(scene, kPageSide, area)));
            }
        }
    }
}

namespace {

// A page of a fixture: bytes 0-1 the text area's width less one (little-endian, mod 4500), 2-3
// its height less one (mod 3000), 4-5 the page's smaller side less one (mod 7000), 6 the flags
// (1 the header, 2 the evaluation), 7 the size (50 + the byte mod 51 percent), 8 the number of
// notes (moves played on one point); then, parted by "\n--8<--\n", the comment, black, white, the
// event, the game's note, the first text and the result's remarks.
struct PageFixture {
    Point area;
    int side = 0;
    int percent = 0;
};

PageFixture ReadPage(const std::string& relative, BoardScene& scene)
{
    constexpr size_t kHeader = 9;
    const tabtexts::Fixture fixture = tabtexts::ReadFixture(relative, kHeader);
    PageFixture page;
    if (fixture.bytes.empty()) {
        return page;
    }
    page.area = Point{fixture.Word(0) % 4500 + 1, fixture.Word(2) % 3000 + 1};
    page.side = fixture.Word(4) % 7000 + 1;
    scene.printHeader = fixture.Byte(6) & 1;
    scene.printEvaluation = (fixture.Byte(6) & 2) != 0 ? 1 : 0;
    page.percent = 50 + fixture.Byte(7) % 51;
    for (int i = 1; i <= fixture.Byte(8); ++i) {
        scene.ownPosition.overlaps.Add(
            OverlapEntry{i % 2 == 1 ? 1 : 2, Move::At(4, 4), 200 + i, i});
    }
    // The texts are parted byte by byte, whatever character a byte before the parting ends.
    const std::string& bytes = fixture.bytes;
    const std::string parting = "\n--8<--\n";
    std::vector<std::string> texts;
    for (size_t at = kHeader; texts.size() < 7;) {
        const size_t next = std::min(bytes.find(parting, at), bytes.size());
        texts.push_back(at < next ? bytes.substr(at, next - at) : std::string());
        at = next + parting.size();
    }
    scene.ownPosition.note.comment = texts[0];
    GameInfo& info = scene.ownInfo;
    info.black.name = texts[1];
    info.white.name = texts[2];
    info.event.name = texts[3];
    info.note = texts[4];
    scene.firstText = texts[5];
    info.result.remarks = texts[6];
    return page;
}

}  // namespace

// Rows with tabs past those the area holds are counted as cutting every row cuts them: a tab
// takes the room to the next tab stop from where it stands in its row, and so does a lead byte
// that a tab follows. A comment of lines with tabs anywhere, one row long to several, at sizes
// from the full one to the smallest and in narrow and wide areas, and the fixture's page of a
// comment of 528 tabs.
TEST_F(PageTextLayoutTest, RowsWithTabsAreCountedAsTheyWouldBeCut)
{
    // Prose first, more than the area holds: the rows cut from it show that the font draws
    // characters as wide together as apart, so the lines with tabs after it are counted from
    // their characters' widths.
    std::string comment;
    for (int i = 1; i <= 80; ++i) {
        comment += "変化" + std::to_string(i) + ": この局面では白が厚い。\r\n";
    }
    for (int i = 0; i < 12; ++i) {
        for (const std::string& line : tabtexts::Lines()) {
            comment += tabtexts::Repeated(line, 1 + i % 6) + "\r\n";
        }
    }
    scene.printEvaluation = 1;
    scene.ownPosition.note.evaluation = 1;
    scene.ownPosition.note.comment = comment;
    for (const Point& area : {Point{600, 800}, Point{300, 2000}, kArea}) {
        for (const int percent : {100, 75, 50}) {
            SCOPED_TRACE(testing::Message() << area.x << " x " << area.y << " at " << percent);
            EXPECT_EQ(Described(PageTextLayout::At(scene, kPageSide, area, percent, true)),
                      Described(PageTextLayout::At(scene, kPageSide, area, percent)));
        }
    }

    BoardScene fixture;
    const PageFixture page = ReadPage("tabs/page-comment-of-528-tabs.in", fixture);
    const PageTextLayout counted = PageTextLayout::At(fixture, page.side, page.area, page.percent);
    EXPECT_FALSE(counted.whole);
    EXPECT_EQ(Described(PageTextLayout::At(fixture, page.side, page.area, page.percent, true)),
              Described(counted));
}

// The game's note (備考), the header's last line, takes only the rows the evaluation block and
// the header's other lines leave in the area, never fewer than three: a note of thousands of
// lines keeps a short comment on the page whole, and the comment of forty lines that gives way
// to the header keeps its rows above the note's three. The note's last row written ends in the
// count of its rows left out, the rows it takes in an area with room for all, less those
// written; the layout is the one every row cut gives. A short note is written whole.
TEST_F(PageTextLayoutTest, ALongNoteTakesTheRowsTheCommentLeavesAndCountsTheRest)
{
    std::string note;
    for (int i = 1; i <= 3000; ++i) {
        note += "備考行 " + std::to_string(i) + ": 長い備考です\r\n";
    }
    std::string lines40;
    for (int i = 1; i <= 40; ++i) {
        lines40 += "長文" + std::to_string(i) + "行目：この局面の解説です。\r\n";
    }
    struct Case {
        const char* what;
        std::string comment;
        int commentLines;  // written, the count included; 0: all of them, not cut
    };
    const Case cases[] = {
        {"a short comment", "一行目\r\n二行目", 0},
        {"a comment of forty lines", lines40, 1},
    };
    scene.printEvaluation = 1;
    scene.ownInfo.note = note;
    const std::string sign = "…（あと";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene.ownPosition.note.comment = c.comment;
        const PageTextLayout layout = PageTextLayout::Fit(scene, kPageSide, kArea);
        EXPECT_FALSE(layout.whole);
        ASSERT_GT(layout.lines.size(), 5u);
        EXPECT_EQ(Described(PageTextLayout::At(scene, kPageSide, kArea, layout.percent, true)),
                  Described(layout));
        // The comment, 先番, 後番, 結果 and the note's rows.
        size_t first = 0;
        while (first < layout.lines.size() && layout.lines[first].text.rfind("先番: ", 0) != 0) {
            ++first;
        }
        ASSERT_LT(first + 3, layout.lines.size());
        const size_t noteRows = layout.lines.size() - first - 3;
        if (c.commentLines == 0) {
            ASSERT_EQ(2u, first);
            EXPECT_SJIS_EQ("二行目", layout.lines[1].text);
            EXPECT_GT(noteRows, 3u);
        } else {
            EXPECT_EQ(3u, noteRows);
            EXPECT_NE(std::string::npos, layout.lines[first - 1].text.rfind(sign))
                << testsupport::Readable(layout.lines[first - 1].text);
        }
        EXPECT_EQ(0u, layout.lines[first + 3].text.rfind("備考: 備考行 1: ", 0));
        // The last row: no further one fits below it.
        const PageTextLayout::Line& last = layout.lines.back();
        EXPECT_LE(last.band.bottom, kArea.y - 1);
        EXPECT_GT(last.band.bottom + last.band.Height(), kArea.y - 1);

        // The note alone in an area with room for all its rows.
        BoardScene alone;
        alone.printHeader = 1;
        alone.ownInfo.note = note;
        const PageTextLayout all =
            PageTextLayout::At(alone, kPageSide, Point{kArea.x, 10000000}, layout.percent);
        ASSERT_TRUE(all.whole);
        const std::string count = sign + std::to_string(all.lines.size() - noteRows) + "行）";
        ASSERT_GT(last.text.size(), count.size());
        EXPECT_EQ(count, last.text.substr(last.text.size() - count.size()))
            << testsupport::Readable(last.text);
        for (size_t i = 0; i + 1 < noteRows; ++i) {
            EXPECT_SJIS_EQ(all.lines[i].text, layout.lines[first + 3 + i].text);
        }
    }

    scene.ownPosition.note.comment = "一行目";
    scene.ownInfo.note = "第一期名人戦\r\n挑戦手合第三局";
    const PageTextLayout fits = PageTextLayout::Fit(scene, kPageSide, kArea);
    EXPECT_TRUE(fits.whole);
    ASSERT_FALSE(fits.lines.empty());
    EXPECT_SJIS_EQ("備考: 第一期名人戦  挑戦手合第三局", fits.lines.back().text);
}
