/*
 * Tests the second dialogs that the game information dialog opens from its buttons: list pickers,
 * the year picker and the popups for rank and affiliation. A fixture supplies a small collection
 * with tables and records, plus a separate record being edited. Each script first registers what
 * to do in the inner dialog, then clicks the button that opens it, and reads the field once the
 * inner dialog has closed. The edited record is shared by all runs of a test, so scripts that loop
 * over cases mostly end with Cancel to leave it unchanged for the next one.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RecordInfoTestSupport.h"
#include "app/pickers/ListSelectDialog.h"
#include "app/pickers/PopupListDialog.h"
#include "app/pickers/YearSelectDialog.h"
#include "app/recordinfo/GameInfoDialog.h"
#include "formats/collection/CollectionDocument.h"
#include "platform/windows/TestHooks.h"
#include "support/TestSupport.h"

namespace {

using recordinfo::PickAction;
using recordinfo::RowNames;
using recordinfo::ScriptListPicker;
using G = GameInfoDialog;

// Adds a row to an event or player table. The reading is in half-width katakana, and its first
// character decides which kana button finds the row.
void AddRow(CodeTable& table, const char* code, const char* reading, const char* name)
{
    CodeRow& row = table.AppendRow();
    row.code = code;
    row.reading = reading;
    row.name = name;
    row.count = 1;
}

// Makes a record with just a title and an event. An empty code stands for an event typed by hand,
// which the collection's event table does not list.
GameRecord Game(const char* title, const char* eventCode, const char* eventName,
                const char* subtitle)
{
    GameRecord record;
    record.header.dataKind = 9;
    record.game.title = title;
    record.game.event = EventInfo{eventCode, eventName, subtitle};
    return record;
}

// Each test starts with the same collection and the same edited record, and may change either of
// them freely.
class GameInfoPickersTest : public recordinfo::DialogTest {
protected:
    void SetUp() override
    {
        // The base class sets itself up first, before anything of this fixture is built.
        recordinfo::DialogTest::SetUp();
        // The events are not in order of code or reading. The event picker is expected to list
        // them just as they were added.
        AddRow(document.eventTable, "M01", "ﾒｲｼﾞﾝ", "名人戦");
        AddRow(document.eventTable, "H01", "ﾎﾝｲﾝﾎﾞｳ", "本因坊戦");
        // The players are added in the order of their readings, カ, サ, ヤ, ワ, while their codes are
        // out of order. A mix-up of row position and code therefore shows in the results.
        AddRow(document.playerTable, "P03", "ｶﾄｳ", "加藤");
        AddRow(document.playerTable, "P02", "ｻﾄｳ", "佐藤");
        AddRow(document.playerTable, "P01", "ﾔﾏﾀﾞ", "山田");
        AddRow(document.playerTable, "P04", "ﾜﾀﾅﾍﾞ", "渡辺");
        // The title "第1期名人戦" occurs twice, to show that it is listed once, and "囲碁祭り" is an event
        // without a code that no table holds.
        document.records.records = {Game("第1期名人戦", "M01", "名人戦", "第1局"),
                                    Game("第2期名人戦", "M01", "名人戦", "第3局"),
                                    Game("第1期名人戦", "", "囲碁祭り", "")};
        // This rank and affiliation are not among the fixed popup items, so they can come only
        // from the collection.
        document.records[1].game.black = PlayerInfo{"P01", "山田", "名誉九段", "台湾"};
        // These texts occur nowhere in the collection. A field that still shows one was really
        // left alone, and no list has a row matching it.
        edited = Game("旧題", "", "旧棋戦", "旧副題");
        edited.game.black.name = "黒太郎";
        // White has a code that is not in the player table, so the field starts out coded and
        // locked.
        edited.game.white = PlayerInfo{"P09", "白次郎", "", ""};
    }

    // Runs the game information dialog on `edited`; the script acts in it and ends it.
    void Run(const std::function<void(G&)>& script, CollectionDocument* doc, int position = 4)
    {
        // Replaces the dialog of the previous run; the collection and the edited record carry
        // over.
        dialog = std::make_unique<G>();
        dialog->source = &edited.game;
        dialog->document = doc;
        dialog->recordPosition = position;
        // Set before DoModal, which returns once the script has ended the dialog. The script can
        // then be captured by reference.
        TestHooks::OnDialogOpen(G::kResourceId,
                                [&script](Dialog& d) { script(static_cast<G&>(d)); });
        dialog->DoModal();
    }

    CollectionDocument document;
    // The dialog works directly on this record, so an OK in one run is seen by the next run of the
    // same test.
    GameRecord edited;
    std::unique_ptr<G> dialog;
};

}  // namespace

TEST_F(GameInfoPickersTest, ListPickersPutTheChoiceInTheirFieldAndCancelLeavesIt)
{
    struct Case {
        int button;
        int field;
        PickAction action;
        const char* pick;
        const char* expected;
    };
    // A row with a code is put in as "&code&name", one without a code as its bare name. Clear
    // empties the event and person fields but leaves the title and subtitle as they were. Cancel
    // changes nothing in any of them.
    const Case cases[] = {
        {G::kTitlePicker, G::kTitle, PickAction::Choose, "第2期名人戦", "第2期名人戦"},
        {G::kTitlePicker, G::kTitle, PickAction::Cancel, "", "旧題"},
        {G::kTitlePicker, G::kTitle, PickAction::Clear, "", "旧題"},
        {G::kEventPicker, G::kEvent, PickAction::Choose, "本因坊戦", "&H01&本因坊戦"},
        {G::kEventPicker, G::kEvent, PickAction::Choose, "囲碁祭り", "囲碁祭り"},  // no code
        {G::kEventPicker, G::kEvent, PickAction::Clear, "", ""},
        {G::kEventPicker, G::kEvent, PickAction::Cancel, "", "旧棋戦"},
        // OK with no row current (the field's text is not listed) is no choice.
        {G::kEventPicker, G::kEvent, PickAction::Ok, "", "旧棋戦"},
        {G::kSubtitlePicker, G::kSubtitle, PickAction::Choose, "第3局", "第3局"},
        {G::kSubtitlePicker, G::kSubtitle, PickAction::Clear, "", "旧副題"},
        {G::kBlackPicker, G::kBlack, PickAction::Choose, "佐藤", "&P02&佐藤"},
        {G::kBlackPicker, G::kBlack, PickAction::Cancel, "", "黒太郎"},
        {G::kWhitePicker, G::kWhite, PickAction::Clear, "", ""},
        {G::kWhitePicker, G::kWhite, PickAction::Choose, "山田", "&P01&山田"},
        {1167, 250, PickAction::Choose, "加藤", "&P03&加藤"},
        {1169, 249, PickAction::Choose, "渡辺", "&P04&渡辺"},
        {1170, 241, PickAction::Choose, "山田", "&P01&山田"},
        {1171, 242, PickAction::Choose, "佐藤", "&P02&佐藤"},
        {1172, 243, PickAction::Cancel, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.button << " action " << static_cast<int>(c.action) << " " << c.pick);
        std::string text;
        bool enabled = false;
        // Proves that a picker really opened. Without it, the cases that expect an unchanged field
        // would pass even if the button did nothing.
        bool opened = false;
        Run(
            [&](G& g) {
                // Must come before the click, because the click runs the picker to its end.
                ScriptListPicker(c.action, c.pick, [&](ListSelectDialog&) { opened = true; });
                TestHooks::ClickItem(g, c.button);
                text = g.GetItemText(c.field);
                enabled = g.Item(c.field)->IsEnabled();
                // Cancel keeps the record as it was, which the old texts expected by later cases
                // depend on.
                TestHooks::ClickItem(g, DialogResult::Cancel);
            },
            &document);
        EXPECT_TRUE(opened);
        EXPECT_SJIS_EQ(c.expected, text);
        // A coded name can only be changed through its picker.
        EXPECT_EQ(text.empty() || text[0] != '&', enabled);
    }
    EXPECT_TRUE(TestHooks::TimedOutDialogs().empty());
}

// Uses three pickers in one run and ends with OK, so the texts put in the fields have to be taken
// apart again into code and name on their way to the record.
TEST_F(GameInfoPickersTest, ChosenCodedNamesReachTheRecordOnOk)
{
    Run(
        [&](G& g) {
            // The script is set again before each click, since the next picker needs a different
            // choice.
            ScriptListPicker(PickAction::Choose, "名人戦");
            TestHooks::ClickItem(g, G::kEventPicker);
            ScriptListPicker(PickAction::Choose, "渡辺");
            TestHooks::ClickItem(g, G::kBlackPicker);
            ScriptListPicker(PickAction::Clear);
            TestHooks::ClickItem(g, G::kWhitePicker);
            TestHooks::ClickItem(g, DialogResult::Ok);
        },
        &document);
    EXPECT_EQ("M01", edited.game.event.code);
    EXPECT_SJIS_EQ("名人戦", edited.game.event.name);
    // The subtitle belongs to the same event but has its own field and picker, so choosing an
    // event leaves it alone.
    EXPECT_SJIS_EQ("旧副題", edited.game.event.subtitle);
    EXPECT_EQ("P04", edited.game.black.code);
    EXPECT_SJIS_EQ("渡辺", edited.game.black.name);
    // Clearing removes the old code P09 together with the name; a code left behind would still
    // point to the former player.
    EXPECT_EQ("", edited.game.white.code);
    EXPECT_SJIS_EQ("", edited.game.white.name);
}

TEST_F(GameInfoPickersTest, EachListPickerShowsItsOwnRows)
{
    struct Seen {
        std::vector<std::string> rows;
        int fit = 0;
        int kana = 0;
        int separator = 0;
        std::string current;
    };
    // Returns a callback that copies the picker's state while it is open. It holds a reference to
    // the given Seen, which has to outlive the run. The braces follow the member order of Seen, so
    // the two must be changed together.
    auto look = [](Seen& seen) {
        return [&seen](ListSelectDialog& p) {
            seen = Seen{RowNames(p), p.fitColumns, p.kanaJump, p.separatorRow, p.currentText};
        };
    };
    Seen title, event, person;
    Run(
        [&](G& g) {
            ScriptListPicker(PickAction::Cancel, "", look(title));
            TestHooks::ClickItem(g, G::kTitlePicker);
            ScriptListPicker(PickAction::Cancel, "", look(event));
            TestHooks::ClickItem(g, G::kEventPicker);
            ScriptListPicker(PickAction::Cancel, "", look(person));
            TestHooks::ClickItem(g, G::kWhitePicker);
            TestHooks::ClickItem(g, DialogResult::Cancel);
        },
        &document);
    // Titles counted once each; the event table, then the records' events not in it.
    EXPECT_EQ((std::vector<std::string>{"第1期名人戦", "第2期名人戦"}), title.rows);
    EXPECT_EQ(1, title.fit);
    EXPECT_SJIS_EQ("旧題", title.current);
    EXPECT_EQ((std::vector<std::string>{"名人戦", "本因坊戦", "囲碁祭り"}), event.rows);
    EXPECT_EQ(0, event.fit);
    // The player table and the records' players; the picker opens on the field's coded name.
    ASSERT_GE(person.rows.size(), 4u);
    // The table's four players come first, in the order they were added. Players from the records
    // may follow, which is why the row count is checked as a minimum only.
    EXPECT_SJIS_EQ("渡辺", person.rows[3]);
    EXPECT_EQ(1, person.kana);
    // The picker is given the whole text of the field, code included, even though P09 is not in
    // the table.
    EXPECT_SJIS_EQ("&P09&白次郎", person.current);
}

// Pressing a kana button makes the first person whose reading starts in that row current, and OK
// then takes that person. Buttons without a matching reading are disabled.
TEST_F(GameInfoPickersTest, KanaButtonsJumpToTheFirstPersonOfTheirRow)
{
    // The buttons count from 0 in the order ア, カ, サ, タ, ナ, ハ, マ, ヤ, ラ, ワ. So 1 is カ for "ｶﾄｳ" and
    // 7 is ヤ for "ﾔﾏﾀﾞ".
    const struct {
        int button;  // index of ア..ワ
        const char* expected;
    } cases[] = {{1, "&P03&加藤"}, {2, "&P02&佐藤"}, {7, "&P01&山田"}, {9, "&P04&渡辺"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Declared inside the loop because the script appends to it; kept across cases, it would
        // grow past ten entries and fail the comparison.
        std::vector<bool> enabled;
        std::string text;
        Run(
            [&](G& g) {
                // Sets the hook directly, since the kana button has to be pressed between opening
                // the picker and its OK.
                TestHooks::OnDialogOpen(ListSelectDialog::kResourceId, [&](Dialog& d) {
                    for (int i = 0; i < ListSelectDialog::kKanaCount; ++i) {
                        enabled.push_back(d.Item(ListSelectDialog::kFirstKanaId + i)->IsEnabled());
                    }
                    TestHooks::ClickItem(d, ListSelectDialog::kFirstKanaId + c.button);
                    // Lets the jump take effect before OK reads the current row.
                    TestHooks::PumpEvents();
                    TestHooks::ClickItem(d, DialogResult::Ok);
                });
                TestHooks::ClickItem(g, 1170);  // 記録係
                text = g.GetItemText(241);
                TestHooks::ClickItem(g, DialogResult::Cancel);
            },
            &document);
        // Only カ, サ, ヤ and ワ begin a reading of the table.
        EXPECT_EQ(
            (std::vector<bool>{false, true, true, false, false, false, false, true, false, true}),
            enabled);
        EXPECT_SJIS_EQ(c.expected, text);
    }
}

// For a blank subtitle field the picker puts the subtitles of the five records before the current
// one on top, with a line below them. For a filled field it lists the collection in plain order.
TEST_F(GameInfoPickersTest, RecentSubtitlesComeFirstAboveALineOnlyForABlankField)
{
    document.records.records.clear();
    // "s2" occurs at positions 2 and 4, to show that a repeated subtitle is listed once.
    for (const char* subtitle : {"s1", "s2", "s3", "s2", "s4", "s5", "s6", "s7"}) {
        document.records.records.push_back(Game("", "", "", subtitle));
    }
    struct Case {
        const char* field;
        int position;
        std::vector<std::string> rows;
        int separator;
    };
    // At position 7 the five records before it hold s2, s3, s2, s4 and s5. That leaves four
    // different rows, so the line comes after row 4, followed by s1, s6 and s7. Position 1 has no
    // earlier records and therefore no line. Two spaces count as blank, but "s5" does not.
    const Case cases[] = {
        // Positions 2..6 come first (s2 once), then the rest of the collection.
        {"", 7, {"s2", "s3", "s4", "s5", "s1", "s6", "s7"}, 4},
        {"  ", 7, {"s2", "s3", "s4", "s5", "s1", "s6", "s7"}, 4},
        {"", 1, {"s1", "s2", "s3", "s4", "s5", "s6", "s7"}, 0},
        {"s5", 7, {"s1", "s2", "s3", "s4", "s5", "s6", "s7"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "'" << c.field << "' at " << c.position);
        std::vector<std::string> rows;
        // Starts at -1 because 0 is a valid result, meaning no line.
        int separator = -1;
        Run(
            [&](G& g) {
                // Has to be set before the click, since the field's text at that moment decides
                // which order the picker uses.
                g.SetItemText(G::kSubtitle, c.field);
                ScriptListPicker(PickAction::Cancel, "", [&](ListSelectDialog& p) {
                    rows = RowNames(p);
                    separator = p.separatorRow;
                });
                TestHooks::ClickItem(g, G::kSubtitlePicker);
                TestHooks::ClickItem(g, DialogResult::Cancel);
            },
            &document, c.position);
        EXPECT_EQ(c.rows, rows);
        EXPECT_EQ(c.separator, separator);
    }
}

// With no records and no table rows the pickers still open, but they hold no rows and their kana
// buttons are disabled. Pressing OK there counts as no choice and must not blank the field.
TEST_F(GameInfoPickersTest, AnEmptyCollectionOffersNothingAndOkKeepsTheFields)
{
    CollectionDocument empty;
    const struct {
        int button;
        int field;
        const char* expected;
    } cases[] = {
        {G::kTitlePicker, G::kTitle, "旧題"},
        {G::kEventPicker, G::kEvent, "旧棋戦"},
        {G::kSubtitlePicker, G::kSubtitle, "旧副題"},
        {G::kBlackPicker, G::kBlack, "黒太郎"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Impossible start values: a picker that never opened would leave -1 rows and fail.
        int rows = -1;
        bool anyKana = true;
        std::string text;
        Run(
            [&](G& g) {
                ScriptListPicker(PickAction::Ok, "", [&](ListSelectDialog& p) {
                    rows = p.table->GetCount();
                    // Cleared first, then set if a single kana button turns out to be enabled.
                    anyKana = false;
                    for (int i = 0; i < ListSelectDialog::kKanaCount; ++i) {
                        anyKana =
                            anyKana || p.Item(ListSelectDialog::kFirstKanaId + i)->IsEnabled();
                    }
                });
                TestHooks::ClickItem(g, c.button);
                text = g.GetItemText(c.field);
                // This run ends with OK, so the fields are written to the record each time. The
                // later cases and the checks after the loop show that the old names survive it.
                TestHooks::ClickItem(g, DialogResult::Ok);
            },
            &empty);
        EXPECT_EQ(0, rows);
        EXPECT_FALSE(anyKana);
        EXPECT_SJIS_EQ(c.expected, text);
    }
    EXPECT_SJIS_EQ("旧棋戦", edited.game.event.name);
    EXPECT_SJIS_EQ("黒太郎", edited.game.black.name);
}

// Chooses a year from the grid, once with OK and once with Cancel. The start month is filled in as
// well, to show that the picker touches nothing but the year.
TEST_F(GameInfoPickersTest, YearPickerWritesTheChosenYearOnly)
{
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok);
        bool eraButtonsShown = false;
        std::string year;
        std::string month;
        Run(
            [&](G& g) {
                g.SetItemText(G::kStartYear, "2001");
                g.SetItemText(G::kStartMonth, "4");
                TestHooks::OnDialogOpen(YearSelectDialog::kResourceId, [&](Dialog& d) {
                    auto& picker = static_cast<YearSelectDialog&>(d);
                    eraButtonsShown = d.Item(YearSelectDialog::kShowaId)->IsVisible();
                    // Switches the grid to the 昭和 era, so that its first cell is 1926. The events
                    // are pumped before the cell is located, to let the switch finish.
                    TestHooks::ClickItem(d, YearSelectDialog::kShowaId);
                    TestHooks::PumpEvents();
                    // Rows and columns of the grid count from 1. The click goes to the middle of
                    // the first cell, away from its borders.
                    const Rect r = picker.grid.view.CellRect(1, 1);
                    TestHooks::ClickAt(picker.grid, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
                    TestHooks::PumpEvents();
                    TestHooks::ClickItem(d, ok ? DialogResult::Ok : DialogResult::Cancel);
                });
                // The dialog runs without a collection here, so this button does not depend on
                // one.
                TestHooks::ClickItem(g, G::kYearPicker);
                year = g.GetItemText(G::kStartYear);
                month = g.GetItemText(G::kStartMonth);
                TestHooks::ClickItem(g, DialogResult::Cancel);
            },
            nullptr);
        EXPECT_TRUE(eraButtonsShown);
        EXPECT_EQ(ok ? "1926" : "2001", year);  // the first year of 昭和
        EXPECT_EQ("4", month);
    }
}

// Each popup opens beside its own field, at the button pressed (whatever the mouse last crossed
// on the dialog: here its top-left corner), with the field's item selected.
TEST_F(GameInfoPickersTest, RankAndAffiliationPopupsOpenAtTheirFieldWithTheFieldsItem)
{
    struct Case {
        int button;
        int field;
        int selected;  // the item selected at opening (1-based): the field's text, 0 none
        // Counts from 0, unlike the selection above. So 16 is the seventeenth rank, the first
        // after the sixteen fixed ones, and 7 is the eighth affiliation, the first after the seven
        // fixed ones.
        int choose;    // 0-based item; -1 cancels
        const char* expected;
    };
    // After the fixed items come the collection's: "名誉九段" and "" (a record without a rank);
    // "台湾" and "".
    const Case cases[] = {
        {G::kBlackRankPicker, G::kBlackRank, 0, 2, "七段"},
        {G::kWhiteRankPicker, G::kWhiteRank, 0, 16, "名誉九段"},
        {G::kBlackAffiliationPicker, G::kBlackAffiliation, 4, -1, "日本棋院"},
        {G::kWhiteAffiliationPicker, G::kWhiteAffiliation, 0, 7, "台湾"},
    };
    // Gives one field a text that is on the fixed list, so its popup must open with item 4
    // selected. That case cancels, so the text also has to stay. The other fields are blank and
    // select nothing, although the list contains a blank item.
    edited.game.black.affiliation = "日本棋院";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        PixelRect frame;
        PixelRect field;
        PixelRect button;
        PixelPoint origin;
        PixelRect popupRect;
        // Set to -1 because 0 is expected when nothing is selected.
        int selected = -1;
        std::string text;
        Run(
            [&](G& g) {
                TestHooks::MoveMouse(g, 2, 2);
                frame = g.WindowRect();
                // The screen position of the client area's corner. Its distance from the frame's
                // corner is the width of the window's border and title, which the checks below
                // allow for.
                origin = g.ClientToScreen(PixelPoint{0, 0});
                field = g.Item(c.field)->WindowRect();
                button = g.Item(c.button)->WindowRect();
                // Measures the popup while it is open, before either way of closing it.
                TestHooks::OnDialogOpen(PopupListDialog::kResourceId, [&](Dialog& d) {
                    auto& popup = static_cast<PopupListDialog&>(d);
                    popupRect = d.WindowRect();
                    selected = popup.list.GetSelection();
                    if (c.choose < 0) {
                        TestHooks::ClickItem(d, DialogResult::Cancel);
                        return;
                    }
                    TestHooks::ChooseItem(popup.list, c.choose);
                    TestHooks::ClickItem(d, DialogResult::Ok);
                });
                TestHooks::ClickItem(g, c.button);
                text = g.GetItemText(c.field);
                TestHooks::ClickItem(g, DialogResult::Cancel);
            },
            &document);
        // The window's corner moved by the button's middle in client coordinates (within the
        // popup's thin border): beside the field's right end and in its row, give or take the
        // window's frame; never over the dialog's first rows.
        EXPECT_NEAR(popupRect.left, frame.left + (button.left + button.right) / 2 - origin.x, 3);
        EXPECT_NEAR(popupRect.top, frame.top + (button.top + button.bottom) / 2 - origin.y, 3);
        // These bounds tie the popup to its own field, so a position taken from another row or
        // from the mouse in the corner fails.
        EXPECT_GE(popupRect.left, field.right - (origin.x - frame.left) - 3);
        EXPECT_LE(popupRect.left, button.right);
        EXPECT_GE(popupRect.top, field.top - (origin.y - frame.top) - 3);
        EXPECT_LE(popupRect.top, field.bottom);
        EXPECT_EQ(c.selected, selected);
        EXPECT_SJIS_EQ(c.expected, text);
    }
}

TEST_F(GameInfoPickersTest, PictureOfThePersonPicker)
{
    // Thirty more players, all read as ﾀﾅｶ, make the list long and give the タ button rows to jump
    // to; the basic table has none. The temporary strings behind c_str() live until AddRow
    // returns.
    for (int i = 0; i < 30; ++i) {
        AddRow(document.playerTable, ("Q" + std::to_string(i)).c_str(), "ﾀﾅｶ",
               ("田中" + std::to_string(i + 1)).c_str());
    }
    Run(
        [&](G& g) {
            ScriptListPicker(PickAction::Cancel, "", [](ListSelectDialog& p) {
                // Button 3 is タ. The jump is processed before the picture is taken, so that the
                // picture shows the list after it has moved.
                TestHooks::ClickItem(p, ListSelectDialog::kFirstKanaId + 3);  // タ
                TestHooks::PumpEvents();
                recordinfo::SavePicture(p, "game-info-person-picker.png");
            });
            TestHooks::ClickItem(g, G::kBlackPicker);
            TestHooks::ClickItem(g, DialogResult::Cancel);
        },
        &document);
}
