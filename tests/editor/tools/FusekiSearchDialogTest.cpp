/*
 * Drives the search dialog through its controls over a collection of real SGF games and compares
 * what it lists and shows with what the search condition finds when applied to the same records
 * directly. RealGames loads the collection on first use and shares it with the tests, so positions
 * found on either side can be compared. The fixture hands the dialog that collection and the
 * condition of its own list. A test passes Run a script that executes while the modal dialog is
 * open; Run then clicks the closing button so that DoModal can return. Tests that take their
 * values from the games are skipped when no record was loaded.
 */
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "ToolTestSupport.h"
#include "app/pickers/ListSelectDialog.h"
#include "app/pickers/YearSelectDialog.h"
#include "editor/tools/FusekiSearchDialog.h"
#include "formats/collection/CollectionDocument.h"
#include "formats/exchange/sgf/SgfReader.h"
#include "foundation/text/StrUtil.h"
#include "platform/Platform.h"
#include "platform/draw/GdiObjects.h"
#include "platform/windows/TestHooks.h"
#include "support/GridCellSupport.h"
#include "support/TestSupport.h"

namespace {

using Dlg = FusekiSearchDialog;

// Every real SGF game the tests can reach, one record each.
CollectionDocument& RealGames()
{
    // Loaded by the first call and kept for the life of the process. References to its records,
    // such as those FirstWith returns, therefore stay valid from one test to the next.
    static CollectionDocument* document = [] {
        auto* d = new CollectionDocument;
        std::vector<std::string> paths;
        for (const std::string& folder :
             {testsupport::SharedDataPath("sgf"), testsupport::TestDataPath("sgf")}) {
            // A recursive iterator built on a missing folder throws, so the check moves on to the
            // next candidate instead.
            if (!std::filesystem::exists(folder)) {
                continue;
            }
            for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
                if (entry.path().extension() == ".sgf") {
                    paths.push_back(entry.path().string());
                }
            }
            break;  // the shared files, or else their copies: never both
        }
        // Directory iteration has no specified order. Sorting gives each record the same position
        // on every run over the same files.
        std::sort(paths.begin(), paths.end());
        for (const std::string& path : paths) {
            // The record is appended first and read in place, so the collection follows the order
            // of the sorted paths.
            SgfReader reader(path, d->records.records.emplace_back());
            reader.Read();
        }
        return d;
    }();
    return *document;
}

// The positions of the records the condition passes, as the model's own search finds them.
std::vector<int> ModelHits(SearchCondition condition)
{
    std::vector<int> hits;
    Collection& records = RealGames().records;
    // The parameter is a copy, so switching it on here leaves the caller's condition as it was,
    // and the cases need to set only their own fields.
    condition.conditionOn = true;
    // Has to come after the pattern fields are filled in and before the first call to Matches; one
    // preparation serves the whole loop.
    condition.PreparePatterns();
    // Positions count from 1, as they do in the view, so the two lists can be compared without an
    // offset.
    for (int i = 1; i <= records.GetCount(); ++i) {
        if (condition.Matches(records[i])) {
            hits.push_back(i);
        }
    }
    return hits;
}

// Reads the positions in the order the view holds them. ModelHits returns ascending positions, so
// comparing the two checks the order as well as the membership.
std::vector<int> ViewPositions(const SelectionView& view)
{
    std::vector<int> positions;
    for (int i = 1; i <= view.Count(); ++i) {
        positions.push_back(view.PositionAt(i));
    }
    return positions;
}

// A record whose field satisfies the test; the default record when none does.
const GameRecord& FirstWith(const std::function<bool(const GameRecord&)>& test)
{
    // Static because a reference to it is returned; a local record would be gone before the caller
    // could read its fields.
    static const GameRecord none;
    for (const GameRecord& record : RealGames().records.records) {
        if (test(record)) {
            return record;
        }
    }
    return none;
}

// A corner pattern drawn in the top-left: black on the 4-4 point, white on the 3-3 point.
void DrawCornerPattern(Dlg& d)
{
    editortest::ClickPoint(d.boardView, 4, 4);
    editortest::ClickPoint(d.boardView, 3, 3, true);
}

// Fills in the condition that the dialog should arrive at after DrawCornerPattern: stone 1 is
// black on (4, 4) and stone 2 is white on (3, 3). The two functions must keep the same points and
// colours, or the pattern cases compare different searches.
void CornerPattern(SearchCondition& c, bool exact, bool oneOrientation)
{
    c.patternTest = true;
    c.pattern.Clear();
    c.pattern[IntBoard::CellAt(4, 4)] = 1;
    c.pattern[IntBoard::CellAt(3, 3)] = 2;
    c.exactPattern = exact;
    c.oneOrientationOnly = oneOrientation;
    if (exact) {
        // An exact pattern compares every point of the board, the empty ones included, so no area
        // around the stones is worked out.
        c.patternArea.Fill(1);
        return;
    }
    // The area comes from a scratch table of the same type that holds the stones of the dialog's
    // board. It is derived from the two stones rather than written out point by point.
    PointTable points;
    points.CellOf(1, 4, 4).info.stone = 1;
    points.CellOf(1, 3, 3).info.stone = 2;
    points.SelectAroundStones(1);
    points.SelectionToByteBoard(c.patternArea);
}

// Holds what outlives one dialog: the environment, the list whose condition the dialog edits, and
// the okPressed value copied from the last dialog run.
class FusekiSearchFixture : public testing::Test {
protected:
    void SetUp() override
    {
        // The application must exist before a dialog is made. The hooks are static, shared by the
        // tests in the process, so they are reset here and again in TearDown to keep one test's
        // scripts out of the next.
        Platform::EnsureApplication();
        TestHooks::Reset();
        environment = editortest::TestEnvironment();
        // The list and the dialog work on the same collection, which makes the list's view
        // comparable with ModelHits after ApplySearch.
        list.document = &RealGames();
    }

    void TearDown() override { TestHooks::Reset(); }

    bool HaveGames() const { return RealGames().records.GetCount() > 0; }

    // Returns the result of DoModal. The script has to be registered before that call, because
    // DoModal does not return until the dialog has ended.
    int Run(const std::function<void(Dlg&)>& script, int finalButton)
    {
        Dlg dialog;
        dialog.environment = &environment;
        dialog.document = &RealGames();
        // Shares the list's condition object with the dialog, so what Ok stores is visible
        // afterwards through list.search.
        dialog.listCondition = list.search;
        TestHooks::OnDialogOpen(Dlg::kResourceId, [&](Dialog& d) {
            script(dialog);
            // A fatal assertion inside the script returns only from the script, so this click
            // still ends the dialog and the test does not hang in DoModal.
            TestHooks::ClickItem(d, finalButton);
        });
        const int result = dialog.DoModal();
        // The dialog is local to Run, so tests can read this value after the run only through the
        // fixture.
        okPressed = dialog.okPressed;
        return result;
    }

    // Pumps the queued events after the click, so that their effects on the controls are in place
    // before the script's next step.
    static void Click(Dlg& d, int id)
    {
        TestHooks::ClickItem(d, id);
        TestHooks::PumpEvents();
    }

    AppEnvironment environment;
    DataListModel list;
    int okPressed = 0;
};

// One search described twice: `controls` operates the dialog and `condition` sets the matching
// fields directly. Both must mean the same search, since the test expects equal hits. The
// functions capture the test's locals by reference, so a case must not outlive the test that built
// it.
struct SearchCase {
    const char* name;
    std::function<void(Dlg&)> controls;
    std::function<void(SearchCondition&)> condition;
};

}  // namespace

// Each case runs its search once on the model and once through a fresh dialog, then compares the
// positions, the hit count text, the number of rows and the texts of the first hit.
TEST_F(FusekiSearchFixture, HitsAreThoseOfTheModelsSearch)
{
    if (!HaveGames()) {
        GTEST_SKIP() << "no SGF games in tests/data/sgf or " << testsupport::SharedDataPath("sgf");
    }
    // The search texts and the day are taken from loaded records, not written into the cases, so
    // the searches follow whichever set of games is present.
    const GameRecord& withEvent =
        FirstWith([](const GameRecord& r) { return !r.game.event.name.empty(); });
    // One game serves two cases: its black player is searched as a winner with black, and its
    // white player as a loser with white.
    const GameRecord& blackWon = FirstWith([](const GameRecord& r) {
        return !r.game.black.name.empty() && r.game.result.winner == 1;
    });
    const GameRecord& dated =
        FirstWith([](const GameRecord& r) { return r.game.dates.first.date.year > 1900; });
    const std::string event = withEvent.game.event.name;
    const std::string black = blackWon.game.black.name;
    const std::string white = blackWon.game.white.name;
    const Date day = dated.game.dates.first.date;

    const SearchCase cases[] = {
        {"event",
         [&](Dlg& d) {
             Click(d, Dlg::kEventId);
             d.SetItemText(Dlg::kEventEditId, event);
         },
         [&](SearchCondition& c) {
             c.eventTest = true;
             c.eventText = event;
         }},
        {"player 1 with black and wins",
         [&](Dlg& d) {
             Click(d, Dlg::kPlayer1Id);
             d.SetItemText(Dlg::kPlayer1EditId, black);
             // Radio 1073 corresponds to black only and 1034 to wins only. The next case uses
             // their neighbours, 1074 for white only and 1035 for losses only.
             Click(d, 1073);
             Click(d, 1034);
         },
         [&](SearchCondition& c) {
             c.firstPlayerTest = true;
             c.firstPlayerName = black;
             c.firstPlayerColour = SearchCondition::kBlackOnly;
             c.firstPlayerResult = SearchCondition::kWinsOnly;
         }},
        {"both players exact, white only, losses",
         [&](Dlg& d) {
             Click(d, Dlg::kPlayer1Id);
             // The check box of player 2 is enabled only while that of player 1 is on, so player 1
             // has to be clicked first.
             Click(d, Dlg::kPlayer2Id);
             Click(d, Dlg::kExactPlayersId);
             d.SetItemText(Dlg::kPlayer1EditId, white);
             d.SetItemText(Dlg::kPlayer2EditId, black);
             Click(d, 1074);
             Click(d, 1035);
         },
         [&](SearchCondition& c) {
             c.firstPlayerTest = c.secondPlayerTest = c.exactPlayerNames = true;
             c.firstPlayerName = white;
             c.secondPlayerName = black;
             c.firstPlayerColour = SearchCondition::kWhiteOnly;
             c.firstPlayerResult = SearchCondition::kLossesOnly;
         }},
        {"date range",
         [&](Dlg& d) {
             Click(d, Dlg::kDateId);
             Click(d, Dlg::kRangeId);
             const char* texts[] = {"1900", "1", "1", "1999", "12", "31"};
             // Same order as the texts: year, month and day of the start, then of the end. At
             // index 3, for example, "1999" goes into 1006, the end year.
             const int ids[] = {1029, 1014, 1015, 1006, 1016, 1017};
             for (int i = 0; i < 6; ++i) {
                 d.SetItemText(ids[i], texts[i]);
             }
         },
         [&](SearchCondition& c) {
             c.dateTest = c.dateIsRange = true;
             c.dates.from = Date{1900, 1, 1};
             c.dates.to = Date{1999, 12, 31};
         }},
        {"one day",
         [&](Dlg& d) {
             Click(d, Dlg::kDateId);
             d.SetItemText(1029, std::to_string(day.year));
             d.SetItemText(1014, std::to_string(day.month));
             // The suffix makes the dialog read a number with text behind it: "15日" must count as
             // day 15.
             d.SetItemText(1015, std::to_string(day.day) + "日");
         },
         [&](SearchCondition& c) {
             c.dateTest = true;
             // Only the start is filled in and the range flag is left alone, which is how a single
             // day is expressed.
             c.dates.from = day;
         }},
        {"keyword, exact",
         [&](Dlg& d) {
             Click(d, Dlg::kKeywordId);
             Click(d, Dlg::kExactKeywordId);
             d.SetItemText(Dlg::kKeywordEditId, white);
         },
         [&](SearchCondition& c) {
             c.keywordTest = c.exactKeyword = true;
             c.keyword = white;
         }},
        {"handicap 2 to 9",
         [&](Dlg& d) {
             Click(d, Dlg::kHandicapId);
             d.SetItemText(Dlg::kFewestStonesId, "2");
             d.SetItemText(Dlg::kMostStonesId, "9");
         },
         [&](SearchCondition& c) {
             c.handicapTest = true;
             c.fewestHandicapStones = 2;
             c.mostHandicapStones = 9;
         }},
        {"9 lines",
         [&](Dlg& d) {
             Click(d, Dlg::kBoardSizeId);
             Click(d, Dlg::kSize9Id);
         },
         [&](SearchCondition& c) {
             c.boardSizeTest = true;
             c.boardSize.x = c.boardSize.y = 9;
         }},
        {"corner pattern, every orientation",
         [&](Dlg& d) {
             // The board is enabled only while the pattern box is checked, so the box comes before
             // the drawing.
             Click(d, Dlg::kPatternId);
             Click(d, Dlg::kOneOrientationId);  // on by default: off
             DrawCornerPattern(d);
         },
         [&](SearchCondition& c) { CornerPattern(c, false, false); }},
        {"corner pattern as drawn",
         [&](Dlg& d) {
             // The orientation box is not touched here; it starts checked, which corresponds to
             // the `true` passed to CornerPattern below.
             Click(d, Dlg::kPatternId);
             DrawCornerPattern(d);
         },
         [&](SearchCondition& c) { CornerPattern(c, false, true); }},
        {"corner pattern, whole board",
         [&](Dlg& d) {
             Click(d, Dlg::kPatternId);
             Click(d, Dlg::kOneOrientationId);
             Click(d, Dlg::kExactPatternId);
             DrawCornerPattern(d);
         },
         [&](SearchCondition& c) { CornerPattern(c, true, false); }},
    };
    const int total = RealGames().records.GetCount();
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.name);
        SearchCondition expected;
        c.condition(expected);
        const std::vector<int> hits = ModelHits(expected);
        // A condition that passed every record would prove nothing, because a dialog that ignored
        // the control would list the same hits.
        EXPECT_LT(static_cast<int>(hits.size()), total) << "the case filters nothing out";
        // Each case gets a new dialog and ends with Cancel, so the shared list condition is
        // unchanged when the next case opens.
        Run(
            [&](Dlg& d) {
                c.controls(d);
                Click(d, Dlg::kSearchId);
                EXPECT_EQ(ViewPositions(d.searchModel.view), hits);
                // The dialog writes the count in full-width digits: 12 hits appear as "１２件"
                // followed by the rest of the message.
                const std::string count = StrUtil::FullWidthOf(std::to_string(hits.size()));
                EXPECT_SJIS_EQ(count + "件のデータが見つかりました",
                               d.GetItemText(Dlg::kHitCountId));
                // The grid keeps at least 20 rows: 5 hits still give 20, while 35 hits give 35.
                EXPECT_EQ(d.resultGrid.sheet->DataArea().y,
                          std::max(static_cast<int>(hits.size()), 20));
                if (!hits.empty()) {
                    std::string texts[4];
                    // RowTexts fills an array that counts from 0, while the grid's data columns
                    // count from 1, hence the `col - 1` below. Row 0 holds the headers, so the
                    // first hit is in row 1.
                    Dlg::RowTexts(RealGames().records[hits[0]], texts);
                    for (int col = 1; col <= 4; ++col) {
                        EXPECT_EQ(d.resultGrid.GetCellText(1, col), texts[col - 1]);
                    }
                }
            },
            DialogResult::Cancel);
    }
    // The pattern cases find something in a real collection.
    SearchCondition any;
    // Without this check the pattern cases could agree merely because both sides found nothing.
    CornerPattern(any, false, false);
    EXPECT_FALSE(ModelHits(any).empty());
}

TEST_F(FusekiSearchFixture, OkFiltersTheListAndCancelLeavesIt)
{
    if (!HaveGames()) {
        GTEST_SKIP() << "no SGF games in tests/data/sgf or " << testsupport::SharedDataPath("sgf");
    }
    // The text form of the condition serves as a snapshot, so one comparison after Cancel covers
    // what ToString writes out.
    const std::string before = list.search->ToString();
    Run(
        [&](Dlg& d) {
            Click(d, Dlg::kBoardSizeId);
            Click(d, Dlg::kSize9Id);
            // The search is carried out before Cancel, to show that running one inside the dialog
            // does not yet change the list's condition.
            Click(d, Dlg::kSearchId);
        },
        DialogResult::Cancel);
    EXPECT_EQ(okPressed, 0);
    EXPECT_EQ(list.search->ToString(), before);

    // Search is not clicked this time: Ok alone must carry the state of the controls into the
    // list's condition.
    Run(
        [&](Dlg& d) {
            Click(d, Dlg::kBoardSizeId);
            Click(d, Dlg::kSize9Id);
        },
        DialogResult::Ok);
    EXPECT_EQ(okPressed, 1);
    SearchCondition expected;
    expected.boardSizeTest = true;
    expected.boardSize.x = expected.boardSize.y = 9;
    // Filters the list by the condition that Ok stored, so the view compared next comes from the
    // list and not from the dialog's own results.
    list.ApplySearch();
    EXPECT_EQ(ViewPositions(list.view), ModelHits(expected));
    EXPECT_TRUE(list.search->conditionOn);
    EXPECT_EQ(list.search->listMode, 0);
}

// Needs no games: an empty collection gives zero hits just as a collection without this event name
// does.
TEST_F(FusekiSearchFixture, NoHitsShowAFullWidthZeroAndTwentyEmptyRows)
{
    Run(
        [&](Dlg& d) {
            Click(d, Dlg::kEventId);
            d.SetItemText(Dlg::kEventEditId, "存在しない棋戦の名前");
            Click(d, Dlg::kSearchId);
            EXPECT_SJIS_EQ("０件のデータが見つかりました", d.GetItemText(Dlg::kHitCountId));
            EXPECT_EQ(d.resultGrid.sheet->DataArea().y, 20);
            EXPECT_EQ(d.resultGrid.GetCellText(1, 1), "");
            EXPECT_SJIS_EQ("年月日", d.resultGrid.GetCellText(0, 1));
        },
        DialogResult::Cancel);
}

// Fills the list's condition before the dialog opens, checks that each control reflects it, and
// then toggles check boxes to see which controls they enable.
TEST_F(FusekiSearchFixture, TheControlsShowTheOpeningCondition)
{
    SearchCondition& c = *list.search;
    c.eventTest = true;
    c.eventText = "本因坊戦";
    c.firstPlayerTest = true;
    c.firstPlayerName = "秀策";
    c.firstPlayerColour = SearchCondition::kWhiteOnly;
    c.firstPlayerResult = SearchCondition::kWinsOnly;
    c.dateTest = true;
    // Day 0 means that no day is given, and its edit stays empty. The handicap bound of 0 set
    // below is a real value and is shown as "0".
    c.dates.from = Date{1846, 7, 0};
    c.handicapTest = true;
    c.fewestHandicapStones = 0;
    c.mostHandicapStones = 3;
    // A size of 10 matches none of the size radios, so none is checked and the pattern board falls
    // back to 19 lines.
    c.boardSize.x = c.boardSize.y = 10;
    c.patternTest = true;
    c.oneOrientationOnly = false;
    c.pattern[IntBoard::CellAt(16, 4)] = 1;
    Run(
        [&](Dlg& d) {
            EXPECT_EQ(d.IsDlgButtonChecked(Dlg::kEventId), 1);
            EXPECT_SJIS_EQ("本因坊戦", d.GetItemText(Dlg::kEventEditId));
            // The call returns the id of the checked radio in the group, or 0 when none is
            // checked, as the size group shows further down.
            EXPECT_EQ(d.GetCheckedRadioButton(1072, 1074), 1074);
            EXPECT_EQ(d.GetCheckedRadioButton(1033, 1035), 1034);
            EXPECT_EQ(d.GetItemText(1029), "1846");
            EXPECT_EQ(d.GetItemText(1014), "7");
            EXPECT_EQ(d.GetItemText(1015), "") << "0 leaves the edit empty";
            EXPECT_EQ(d.GetItemText(1006), "");
            EXPECT_EQ(d.GetItemText(Dlg::kFewestStonesId), "0");
            EXPECT_EQ(d.GetItemText(Dlg::kMostStonesId), "3");
            EXPECT_EQ(d.GetCheckedRadioButton(Dlg::kSize9Id, Dlg::kSize19Id), 0);
            EXPECT_EQ(d.boardView.scene.position->size.x, 19) << "another size shows 19 lines";
            EXPECT_EQ(d.boardView.scene.position->points.CellOf(1, 16, 4).info.stone, 1);
            EXPECT_EQ(d.IsDlgButtonChecked(Dlg::kOneOrientationId), 0);
            // Enabled by their check boxes.
            EXPECT_TRUE(d.Item(Dlg::kEventEditId)->IsEnabled());
            EXPECT_FALSE(d.Item(Dlg::kPlayer2EditId)->IsEnabled());
            EXPECT_TRUE(d.Item(Dlg::kPlayer2Id)->IsEnabled());
            EXPECT_FALSE(d.Item(Dlg::kToYearId)->IsEnabled());
            EXPECT_FALSE(d.Item(Dlg::kKeywordEditId)->IsEnabled());
            EXPECT_TRUE(d.boardView.IsEnabled());
            // Player 1 was on when the dialog opened, so this click turns it off and takes the
            // controls that depend on it along.
            Click(d, Dlg::kPlayer1Id);
            EXPECT_FALSE(d.Item(Dlg::kPlayer2Id)->IsEnabled());
            EXPECT_FALSE(d.Item(1073)->IsEnabled());
            Click(d, Dlg::kPatternId);
            EXPECT_FALSE(d.boardView.IsEnabled());
            EXPECT_FALSE(d.Item(Dlg::kClearPatternId)->IsEnabled());
            // Turns the pattern back on, undoing the click above, before the board size is tried.
            Click(d, Dlg::kPatternId);
            Click(d, Dlg::kSize13Id);
            EXPECT_EQ(d.boardView.scene.position->size.x, 19) << "the size radios are off";
            // Once the size box is on, the same radio takes effect and the board goes from 19 to
            // 13 lines.
            Click(d, Dlg::kBoardSizeId);
            Click(d, Dlg::kSize13Id);
            EXPECT_EQ(d.boardView.scene.position->size.x, 13);
            TestHooks::RenderToPng(d, testsupport::PicturePath("fuseki-search.png"));
        },
        DialogResult::Cancel);
}

TEST_F(FusekiSearchFixture, TheComparisonAreaShowsAfterASearchAndGoesWithTheNextStone)
{
    Run(
        [&](Dlg& d) {
            Click(d, Dlg::kPatternId);
            Click(d, Dlg::kSearchId);
            // No stone drawn: the whole board is compared.
            EXPECT_EQ(d.condition.patternArea.cells[ByteBoard::CellAt(10, 10)], 1);
            DrawCornerPattern(d);
            Click(d, Dlg::kSearchId);
            // The reference is kept across the later clicks, so the checks below see the board
            // change without fetching its points again.
            const PointTable& points = d.boardView.scene.position->points;
            // The 3 by 3 block around (4, 4) and the one around (3, 3) have 9 points each and
            // share 4, so 9 + 9 - 4 = 14.
            EXPECT_EQ(points.CountSelected(), 14);  // 2..5 each way but (5, 2) and (2, 5)
            EXPECT_TRUE(d.condition.patternArea.IsSet(2, 2));
            // (6, 6) is two lines away from the nearest stone, (4, 4), and so lies just outside
            // the area.
            EXPECT_FALSE(d.condition.patternArea.IsSet(6, 6));
            TestHooks::RenderToPng(d, testsupport::PicturePath("fuseki-search-area.png"));
            // The marked area belongs to the stones that were searched for, so adding a stone must
            // take the marks away until the next search.
            editortest::ClickPoint(d.boardView, 16, 16);
            EXPECT_EQ(points.CountSelected(), 0);
            Click(d, Dlg::kClearPatternId);
            EXPECT_EQ(points.CountStones().black, 0);
        },
        DialogResult::Cancel);
}

TEST_F(FusekiSearchFixture, HelpOpensItsPage)
{
    // Must be switched on before the key is pressed, so that the start of the help page is caught
    // and can be inspected afterwards.
    TestHooks::InterceptProcessStarts(true);
    Run([&](Dlg& d) { TestHooks::PressKey(d, Vk::F1); }, DialogResult::Cancel);
    // Fatal, because the next line reads the first entry and the list might be empty.
    ASSERT_EQ(TestHooks::StartedProcesses().size(), 1u);
    EXPECT_EQ(TestHooks::StartedProcesses()[0].arguments.at(1), "ListButnFind");
}

TEST_F(FusekiSearchFixture, PickersFillTheirEditsAndPlayersOpenOnTheStoredName)
{
    if (!HaveGames()) {
        GTEST_SKIP() << "no SGF games in tests/data/sgf or " << testsupport::SharedDataPath("sgf");
    }
    // Differs from the name typed into the edit later, so the test can tell which of the two the
    // player picker opens on.
    list.search->firstPlayerName = "stored name";
    std::string playerOpenedOn;
    std::string eventOpenedOn;
    std::string chosenEvent;
    Run(
        [&](Dlg& d) {
            Click(d, Dlg::kEventId);
            Click(d, Dlg::kPlayer1Id);
            d.SetItemText(Dlg::kEventEditId, "typed event");
            d.SetItemText(Dlg::kPlayer1EditId, "typed by hand");
            // Registered before the click on the pick button, since the picker is modal and this
            // script runs inside that click.
            TestHooks::OnDialogOpen(ListSelectDialog::kResourceId, [&](Dialog& p) {
                auto& picker = static_cast<ListSelectDialog&>(p);
                eventOpenedOn = picker.currentText;
                ASSERT_GT(picker.table->GetCount(), 0);
                // Remembers the name before the picker closes; the event edit must then show the
                // text of this first row.
                chosenEvent = picker.table->RowAt(1).name;
                picker.grid.SelectCell(1, 1, false);
                TestHooks::ClickItem(p, DialogResult::Ok);
            });
            Click(d, Dlg::kEventPickId);
            EXPECT_EQ(d.GetItemText(Dlg::kEventEditId), chosenEvent);
            TestHooks::OnDialogOpen(ListSelectDialog::kResourceId, [&](Dialog& p) {
                playerOpenedOn = static_cast<ListSelectDialog&>(p).currentText;
                TestHooks::ClickItem(p, DialogResult::Cancel);
            });
            Click(d, Dlg::kPlayer1PickId);
            EXPECT_EQ(d.GetItemText(Dlg::kPlayer1EditId), "typed by hand") << "Cancel keeps it";

            // The year picker over a list of the dialog's own: "不明" (0) and 1941.
            d.years.Clear();
            d.years.Add(0);
            d.years.Add(1941);
            Click(d, Dlg::kDateId);
            // Year 0 stands for an unknown year and 1941 for a known one; they lead to different
            // start dates.
            for (int year : {0, 1941}) {
                SCOPED_TRACE(year);
                TestHooks::OnDialogOpen(YearSelectDialog::kResourceId, [&](Dialog& p) {
                    auto& picker = static_cast<YearSelectDialog&>(p);
                    // Looks for the year's row instead of assuming the order of the picker's list.
                    // The row "不明" is found because its text converts to 0.
                    for (int row = 1; row <= 2; ++row) {
                        if (StrUtil::ToInt(picker.grid.GetCellText(row, 1)) == year) {
                            picker.grid.SelectCell(row, 1, false);
                        }
                    }
                    TestHooks::ClickItem(p, DialogResult::Ok);
                });
                Click(d, Dlg::kYearPickId);
                const std::string y = std::to_string(year);
                // Picking 1941 fills in 1941/1/1 to 1941/12/31, while picking the unknown year
                // gives 0/0/0 to 0/12/31.
                const std::string first = year == 0 ? "0" : "1";
                const std::vector<std::string> shown = {
                    d.GetItemText(Dlg::kFromYearId), d.GetItemText(Dlg::kFromMonthId),
                    d.GetItemText(Dlg::kFromDayId),  d.GetItemText(Dlg::kToYearId),
                    d.GetItemText(Dlg::kToMonthId),  d.GetItemText(Dlg::kToDayId)};
                EXPECT_EQ(shown, (std::vector<std::string>{y, first, first, y, "12", "31"}));
                // The script never clicks the range box, so the pick itself must have switched it
                // on, and with it the end date.
                EXPECT_TRUE(d.IsDlgButtonChecked(Dlg::kRangeId));
                EXPECT_TRUE(d.Item(Dlg::kToYearId)->IsEnabled());
            }
        },
        DialogResult::Cancel);
    EXPECT_EQ(eventOpenedOn, "typed event");
    EXPECT_EQ(playerOpenedOn, "stored name");
}

// Every hit's date, players and result show whole in the result grid: every text of up to 32
// bytes (the longest real player's name of the data has 27; one test file has names of 43 made
// to be too long).
TEST_F(FusekiSearchFixture, TheResultGridShowsEveryHitsTextsWhole)
{
    if (!HaveGames()) {
        GTEST_SKIP() << "no SGF games in tests/data/sgf or " << testsupport::SharedDataPath("sgf");
    }
    Run(
        [&](Dlg& d) {
            // No criterion is checked, so the search returns the whole collection and the grid
            // holds every record's texts.
            Click(d, Dlg::kSearchId);
            TestHooks::RenderToPng(d, testsupport::PicturePath("editor-fuseki-search-hits.png"));
            const int hits = d.searchModel.view.Count();
            ASSERT_EQ(hits, RealGames().records.GetCount());
            // Each cut text is reported as its own failure, so one run names them all instead of
            // stopping at the first.
            for (const std::string& cut : testsupport::CutCells(d.resultGrid, 1, hits, 32)) {
                ADD_FAILURE() << cut;
            }
        },
        DialogResult::Cancel);
}

TEST_F(FusekiSearchFixture, TheResultHeadersArePaleGreenWhileAConditionIsOn)
{
    Run(
        [&](Dlg& d) {
            // Tells whether a column header, (0, 1), and a row header, (1, 0), both have the given
            // colour in a fresh picture of the grid. Events are pumped first so that the repaint
            // after FillResults is in that picture.
            const auto headers = [&d](Rgb face) {
                TestHooks::PumpEvents();
                GdiBitmap shown;
                // Not a fatal assertion, because those need a function that returns void and this
                // lambda returns a bool.
                EXPECT_TRUE(d.resultGrid.GrabShown(shown));
                return testsupport::HeaderFaceIs(d.resultGrid, shown, 0, 1, face) &&
                       testsupport::HeaderFaceIs(d.resultGrid, shown, 1, 0, face);
            };
            // Sets the flag and refills the grid directly, so the header colour is tested apart
            // from the controls and the Search button.
            d.condition.conditionOn = false;
            d.FillResults();
            EXPECT_TRUE(headers(MakeRgb(255, 255, 255)));
            d.condition.conditionOn = true;
            d.FillResults();
            EXPECT_TRUE(headers(MakeRgb(247, 255, 247)));
        },
        DialogResult::Cancel);
}
