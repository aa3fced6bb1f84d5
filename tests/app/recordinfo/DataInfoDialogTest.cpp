/*
 * Opens the dialog that edits a game record's data, works it by script and checks what reaches the
 * record. The fixture points the dialog at a record and, for the pickers, at a collection; changes
 * stay in the controls until OK writes them to the record, and Cancel drops them. Much of the
 * checking is about what must not change: a kind or a field that the user left alone keeps its
 * stored value, even where the controls cannot show that value. Other tests measure the layout in
 * pixels, as some controls are placed in dialog units and others in pixels.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RecordInfoTestSupport.h"
#include "app/pickers/ListSelectDialog.h"
#include "app/recordinfo/DataInfoDialog.h"
#include "formats/collection/CollectionDocument.h"
#include "platform/Platform.h"
#include "platform/draw/GdiObjects.h"
#include "platform/windows/TestHooks.h"
#include "support/ScreenTestSupport.h"
#include "support/TestSupport.h"

namespace {

class DataInfoDialogTest : public recordinfo::DialogTest {
protected:
    // The record is edited in place, so tests check their own object after the call. The document
    // may stay null except where a picker needs a collection to draw its rows from. The script
    // must close the dialog, or DoModal does not return.
    DataInfoDialog& Run(GameRecord& record, const std::function<void(DataInfoDialog&)>& script,
                        CollectionDocument* document = nullptr)
    {
        dialog = std::make_unique<DataInfoDialog>();
        dialog->record = &record;
        dialog->document = document;
        TestHooks::OnDialogOpen(DataInfoDialog::kResourceId,
                                [&script](Dialog& d) { script(static_cast<DataInfoDialog&>(d)); });
        dialog->DoModal();
        return *dialog;
    }

    // Outlives the modal loop so that changed can be read through the reference Run returns; the
    // next Run destroys it.
    std::unique_ptr<DataInfoDialog> dialog;
};

// The annotation is what matters to the dialog: a record that has one opens with its kind buttons
// locked, one without opens with them free.
GameRecord RecordOfKind(int kind, bool annotated)
{
    GameRecord record;
    record.header.dataKind = kind;
    record.mainLine.Append(4, 4);
    if (annotated) {
        VariationNode node;
        node.key = 1;
        node.comment = "好手";
        record.annotations.Add(node);
    }
    return record;
}

}  // namespace

namespace {

// The group box of the definition (placed in dialog units) with the caption.
const Window* GroupBox(const Dialog& d, const std::string& caption)
{
    for (const Window* child : d.Children()) {
        // The button kind is a number within the style bits, not a flag of its own, so it is
        // masked out and compared whole. The caption then tells one group box from another.
        if ((child->GetStyle() & Style::BtnKindMask) == Style::BtnGroupBox &&
            child->GetText() == caption) {
            return child;
        }
    }
    // Callers assert on null before they use the box.
    return nullptr;
}

// Shared edges count as enclosed. Both rectangles must be in the same coordinates, here those of
// the parent window.
bool Encloses(const PixelRect& outer, const PixelRect& inner)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// The values of the data-kind buttons, in order.
constexpr int kKindButtonValues[] = {9, 21, 4, 5, 63, 61, 62, 31};

// Gives the button's position counted from 1, or 0 for a kind without a button, in the same terms
// as the group's selected index. Kind 62 gives 7; kind 6 gives 0.
int KindButtonOf(int kind)
{
    for (int i = 0; i < 8; ++i) {
        if (kKindButtonValues[i] == kind) {
            return i + 1;
        }
    }
    return 0;
}

}  // namespace

// Every kind the collections hold, with the kind buttons locked (a record with annotations),
// open (none), unlocked through "データ種別を変更する" or still locked after its question was
// cancelled, and a button picked or not; every run changes the title. A kind changes only when
// the user picks a button that is enabled: a problem of kind 6, which no button shows, stays a
// problem.
TEST_F(DataInfoDialogTest, KindChangesOnlyWhenTheUserPicksOne)
{
    enum class Radios { Locked, Open, Unlocked, StillLocked };
    const struct {
        Radios radios;
        const char* name;
    } states[] = {{Radios::Locked, "locked"},
                  {Radios::Open, "open"},
                  {Radios::Unlocked, "unlocked"},
                  {Radios::StillLocked, "unlock cancelled"}};
    const int kinds[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 21, 31, 61, 62, 63};
    // 15 kinds, 4 states and 2 choices make 120 runs, so the trace names all three for a failure.
    for (const int kind : kinds) {
        for (const auto& state : states) {
            for (const bool pick : {false, true}) {
                SCOPED_TRACE(testing::Message() << "kind " << kind << ", " << state.name
                                                << (pick ? ", a button picked" : ""));
                // Needed in every round, since the message boxes logged are counted per run
                // further down.
                TestHooks::Reset();
                // Every state but Open starts from an annotated record; they differ in what
                // happens to the question.
                const bool annotated = state.radios != Radios::Open;
                const bool enabled =
                    state.radios == Radios::Open || state.radios == Radios::Unlocked;
                const bool asked =
                    state.radios == Radios::Unlocked || state.radios == Radios::StillLocked;
                // 次の一手, or 棋譜 for a record that is 次の一手 already.
                const int button = kind == 31 ? 1 : 8;
                // Kind 6 with button 8 picked becomes 31 when the buttons are enabled and stays 6
                // when they are locked. Kind 31 picks button 1 instead and becomes 9, so a
                // successful pick is never the kind the record already had.
                const int expected = pick && enabled ? kKindButtonValues[button - 1] : kind;
                GameRecord record = RecordOfKind(kind, annotated);
                // -1 is no possible answer, so a 0 read below means that no button was checked,
                // not that the script failed to run.
                int checkedAtFirst = -1;
                bool unlockEnabledAtFirst = false;
                bool buttonsEnabled = false;
                DataInfoDialog& d = Run(record, [&](DataInfoDialog& g) {
                    checkedAtFirst = g.kinds.GetSelectedIndex();
                    unlockEnabledAtFirst = g.Item(DataInfoDialog::kUnlockKind)->IsEnabled();
                    if (asked) {
                        // The answer is queued first, because the click opens the message box and
                        // does not return until it is answered.
                        TestHooks::AnswerMessageBoxes({state.radios == Radios::Unlocked
                                                           ? DialogResult::Ok
                                                           : DialogResult::Cancel});
                        TestHooks::ClickItem(g, DataInfoDialog::kUnlockKind);
                    }
                    // Read after the question, since its answer decides whether the buttons are
                    // free.
                    buttonsEnabled = g.kinds.Button(button).IsEnabled();
                    if (pick) {
                        // Button ids run on from the first, so button 8 is the first id plus 7. In
                        // the locked states the click lands on a disabled button and must do
                        // nothing.
                        TestHooks::ClickItem(g, DataInfoDialog::kFirstKindButton + button - 1);
                    }
                    // A changed title makes OK write the record in every run, so an unchanged kind
                    // cannot be explained by nothing having been saved.
                    g.SetItemText(DataInfoDialog::kTitle, "玄玄碁経");
                    TestHooks::ClickItem(g, DialogResult::Ok);
                });
                EXPECT_EQ(checkedAtFirst, KindButtonOf(kind));
                // Unlocking is offered just where there is something to unlock.
                EXPECT_EQ(unlockEnabledAtFirst, annotated);
                EXPECT_EQ(buttonsEnabled, enabled);
                EXPECT_EQ(d.changed, 1);
                EXPECT_SJIS_EQ("玄玄碁経", record.game.title);
                EXPECT_EQ(record.header.dataKind, expected);
                // Asserted, as the first entry of the log is read next.
                ASSERT_EQ(TestHooks::MessageBoxLog().size(), asked ? 1u : 0u);
                if (asked) {
                    EXPECT_SJIS_EQ("データ種別を変更すると、これまでに入力した評価が無効になります",
                                   TestHooks::MessageBoxLog()[0].text);
                }
            }
        }
    }
}

// A kind that no button shows is named below the buttons, inside their box, whole and clear of
// them; a kind with a button of its own is not named again.
TEST_F(DataInfoDialogTest, AKindWithoutAButtonIsNamedBesideTheButtons)
{
    // Kind 6 is tried both open and locked, because the name has to show in either state. Kinds 9,
    // 21 and 62 have buttons and so expect no name.
    const struct {
        int kind;
        bool annotated;     // the buttons locked
        const char* shown;  // empty: no name shown
        const char* picture;
    } cases[] = {
        {6, false, "現在の種別：死活", "data-info-kind-6.png"},
        {6, true, "現在の種別：死活", "data-info-kind-6-locked.png"},
        {9, false, "", "data-info-kind-9.png"},
        {0, false, "現在の種別：なし", nullptr},
        {2, true, "現在の種別：定石", nullptr},
        {8, false, "現在の種別：その他", nullptr},
        {21, false, "", nullptr},
        {62, true, "", nullptr},
        {47, false, "現在の種別：47", nullptr},  // a value that names no kind
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << (c.annotated ? ", locked" : ""));
        GameRecord record = RecordOfKind(c.kind, c.annotated);
        Run(record, [&](DataInfoDialog& g) {
            // The label exists for every kind and is hidden when it has nothing to say.
            const Window& label = *g.Item(DataInfoDialog::kStoredKindLabel);
            const bool named = *c.shown != '\0';
            EXPECT_EQ(label.IsVisible(), named);
            if (named) {
                EXPECT_SJIS_EQ(c.shown, label.GetText());
                const PixelRect r = label.RectInParent();
                const Window* box = GroupBox(g, "データ種別");
                ASSERT_NE(box, nullptr);
                EXPECT_TRUE(Encloses(box->RectInParent(), r));
                // Buttons count from 1, so Count() is the last one, and the label has to start at
                // or below its lower edge.
                EXPECT_GE(r.top, g.kinds.Button(g.kinds.Count()).RectInParent().bottom);
                // Text that is too long for its label still has the right caption, so whether it
                // fits can only be seen in the drawn picture.
                GdiBitmap picture;
                ASSERT_TRUE(g.RenderTo(picture));
                // Letters in the label, none cut off at its bottom or its right.
                EXPECT_GT(testsupport::DarkPixels(picture, r), 40);
                // A letter cut off at the edge would leave dark pixels in the label's last row or,
                // below, in its last column.
                EXPECT_EQ(
                    testsupport::DarkPixels(picture, {r.left, r.bottom - 1, r.right, r.bottom}), 0);
                EXPECT_EQ(testsupport::DarkPixels(picture, {r.right - 1, r.top, r.right, r.bottom}),
                          0);
            }
            if (c.picture != nullptr) {
                recordinfo::SavePicture(g, c.picture);
            }
            TestHooks::ClickItem(g, DialogResult::Cancel);
        });
    }
}

TEST_F(DataInfoDialogTest, CancelAfterUnlockingLeavesTheRecord)
{
    GameRecord record = RecordOfKind(62, true);
    record.game.title = "題";
    // The saved text stands for the whole record, so a change to any saved field would show, not
    // just one to the title or kind.
    const std::string before = record.Save();
    DataInfoDialog& d = Run(record, [](DataInfoDialog& g) {
        TestHooks::AnswerMessageBoxes({DialogResult::Ok});
        TestHooks::ClickItem(g, DataInfoDialog::kUnlockKind);
        // Once unlocked, there is nothing left to ask, so the button goes grey.
        EXPECT_FALSE(g.Item(DataInfoDialog::kUnlockKind)->IsEnabled());
        // The fourth button, kind 5, differs from the record's 62, so there is a real change for
        // Cancel to drop.
        TestHooks::ClickItem(g, DataInfoDialog::kFirstKindButton + 3);
        g.SetItemText(DataInfoDialog::kTitle, "別");
        TestHooks::ClickItem(g, DialogResult::Cancel);
    });
    EXPECT_EQ(d.changed, 0);
    EXPECT_SJIS_EQ(before, record.Save());
}

TEST_F(DataInfoDialogTest, FieldsLeftAsShownKeepTheirValuesAndTypedOnesAreRead)
{
    GameRecord record = RecordOfKind(61, false);
    // The field shows the width alone, "9路盤". If OK read back a field nobody touched, the height
    // of 13 would turn into 9.
    record.game.rules.boardSize.x = 9;
    record.game.rules.boardSize.y = 13;
    record.problem.Edit().statement = 15;  // no button: shown as なし, stored as 0
    record.problem.Edit().level = 3;
    record.header.autoCode = 77;
    // A negative group and a remark with a line break are values that could easily be damaged on
    // the way through a text field.
    record.header.errorGroup = -4;
    record.header.codes.Edit().remarks = "一行目\r\n二行目";
    Run(record, [](DataInfoDialog& g) {
        EXPECT_SJIS_EQ("9路盤", g.GetItemText(DataInfoDialog::kBoardSize));
        EXPECT_EQ(g.GetItemText(DataInfoDialog::kRecordCode), "77");
        EXPECT_EQ(g.statements.GetSelectedValue(), 0);
        TestHooks::ClickItem(g, DialogResult::Ok);
    });
    EXPECT_EQ(record.game.rules.boardSize.x, 9);
    EXPECT_EQ(record.game.rules.boardSize.y, 13);
    EXPECT_EQ(record.problem->statement, 0);
    EXPECT_EQ(record.problem->level, 3);
    EXPECT_EQ(record.header.errorGroup, -4);
    EXPECT_SJIS_EQ("一行目\r\n二行目", record.header.codes->remarks);

    // Works on the same record as above, so values not typed here, such as the code 77, carry over
    // from the first part.
    Run(record, [](DataInfoDialog& g) {
        // A typed size sets both sides: the 9 by 13 board becomes 18 by 18.
        g.SetItemText(DataInfoDialog::kBoardSize, "18路盤");
        g.SetItemText(DataInfoDialog::kTitle, "玄玄碁経");
        g.SetItemText(DataInfoDialog::kNote, "黒先活");
        g.SetItemText(DataInfoDialog::kInputYear, "2024");
        // An emptied number is stored as 0.
        g.SetItemText(DataInfoDialog::kInputMonth, "");
        // The digits are read up to the first other character, so this gives 12.
        g.SetItemText(DataInfoDialog::kErrorGroup, "12組");
        g.SetItemText(DataInfoDialog::kDataCode, "D-1");
        g.SetItemText(DataInfoDialog::kRecordCode, "999");                   // never read back
        // Here the button's position is not the stored value: the third button stores 11. For the
        // levels, the ninth button stores 8.
        TestHooks::ClickItem(g, DataInfoDialog::kFirstStatementButton + 2);  // 黒先白死
        TestHooks::ClickItem(g, DataInfoDialog::kFirstLevelButton + 8);      // 神技
        // A click toggles the box, which starts out checked, so the record ends with false.
        TestHooks::ClickItem(g, DataInfoDialog::kMainLineEditable);
        TestHooks::ClickItem(g, DialogResult::Ok);
    });
    EXPECT_EQ(record.game.rules.boardSize.x, 18);
    EXPECT_EQ(record.game.rules.boardSize.y, 18);
    EXPECT_SJIS_EQ("玄玄碁経", record.game.title);
    EXPECT_SJIS_EQ("黒先活", record.problem->note);
    EXPECT_EQ(record.game.dates.inputDate.year, 2024);
    EXPECT_EQ(record.game.dates.inputDate.month, 0);
    EXPECT_EQ(record.header.errorGroup, 12);
    EXPECT_EQ(record.header.codes->dataCode, "D-1");
    EXPECT_EQ(record.header.autoCode, 77);
    EXPECT_EQ(record.problem->statement, 11);
    EXPECT_EQ(record.problem->level, 8);
    EXPECT_FALSE(record.header.mainLineEditable);
    // No kind button was clicked, so the kind outlives all the other edits.
    EXPECT_EQ(record.header.dataKind, 61);
}

TEST_F(DataInfoDialogTest, RadiosLieInsideTheDialogAndF1OpensItsHelp)
{
    GameRecord record = RecordOfKind(62, true);
    record.problem.Edit().statement = 21;
    record.problem.Edit().level = 6;
    const std::string helpPath = "/opt/kiyorin/help/help.txt";
    Run(record, [&](DataInfoDialog& g) {
        for (RadioGroup* group : {&g.kinds, &g.statements, &g.levels}) {
            for (int i = 1; i <= group->Count(); ++i) {
                // The id is printed because a failure inside the loops would not otherwise say
                // which radio it was.
                EXPECT_TRUE(recordinfo::InsideClient(g, group->Button(i))) << group->Button(i).Id();
            }
        }
        // Made in pixels, the radios sit inside their group boxes, which the definition places
        // in dialog units, and keep clear of the fields beside them.
        const struct {
            RadioGroup* group;
            const char* caption;
        } groups[] = {{&g.kinds, "データ種別"}, {&g.statements, "題意"}, {&g.levels, "出題レベル"}};
        for (const auto& c : groups) {
            const Window* box = GroupBox(g, c.caption);
            ASSERT_NE(box, nullptr) << c.caption;
            for (int i = 1; i <= c.group->Count(); ++i) {
                const PixelRect r = c.group->Button(i).RectInParent();
                EXPECT_TRUE(Encloses(box->RectInParent(), r)) << c.group->Button(i).Id();
            }
        }
        // The source file field is the neighbour at risk: its right edge may touch the left edge
        // of the last statement radio but not pass it.
        const PixelRect field = g.Item(DataInfoDialog::kSourceFile)->RectInParent();
        const PixelRect lastStatement = g.statements.Button(11).RectInParent();
        EXPECT_LE(field.right, lastStatement.left);
        EXPECT_EQ(g.kinds.Count(), 8);
        EXPECT_EQ(g.statements.Count(), 11);
        EXPECT_EQ(g.levels.Count(), 9);
        EXPECT_SJIS_EQ("入門 ☆　(ｼﾁｮｳ･ｹﾞﾀ", g.levels.Button(2).GetText());
        recordinfo::SavePicture(g, "data-info-dialog.png");
        // The environment holds a pointer to the path, so the string is declared outside the
        // script and lives through the whole run.
        g.environment->helpPath = &helpPath;
        recordinfo::ExpectHelpPage(g, helpPath, "DlogData情報");
        TestHooks::ClickItem(g, DialogResult::Cancel);
    });
}

TEST_F(DataInfoDialogTest, TitleAndNotePickersFillTheirFieldsFromTheCollection)
{
    using recordinfo::PickAction;
    // Three records with two different titles and two different notes, so a picker that failed to
    // merge repeats would show three rows.
    CollectionDocument document;
    for (const char* text : {"題A", "題B", "題A"}) {
        GameRecord& r = document.records.records.emplace_back();
        r.game.title = text;
        r.problem.Edit().note = std::string("注") + text;
    }
    struct Case {
        int button;
        int field;
        PickAction action;
        const char* pick;
        const char* expected;
    };
    // Only a chosen row replaces the field. Cancel and Clear both leave the old text, which OK
    // then stores again.
    const Case cases[] = {
        {DataInfoDialog::kTitlePicker, DataInfoDialog::kTitle, PickAction::Choose, "題B", "題B"},
        {DataInfoDialog::kTitlePicker, DataInfoDialog::kTitle, PickAction::Cancel, "", "旧題"},
        {DataInfoDialog::kNotePicker, DataInfoDialog::kNote, PickAction::Choose, "注題A", "注題A"},
        {DataInfoDialog::kNotePicker, DataInfoDialog::kNote, PickAction::Clear, "", "旧注"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.button << " " << static_cast<int>(c.action));
        // A separate record, not one of the collection's, so the old texts cannot turn up among
        // the picker's rows.
        GameRecord record;
        record.game.title = "旧題";
        record.problem.Edit().note = "旧注";
        std::vector<std::string> rows;
        int fit = 0;
        Run(
            record,
            [&](DataInfoDialog& d) {
                // The click on the picker's button runs the list dialog to its end, so its script
                // is registered beforehand.
                recordinfo::ScriptListPicker(c.action, c.pick, [&](ListSelectDialog& p) {
                    rows = recordinfo::RowNames(p);
                    fit = p.fitColumns;
                });
                TestHooks::ClickItem(d, c.button);
                // The picker fills just the field; this OK is what carries the text into the
                // record.
                TestHooks::ClickItem(d, DialogResult::Ok);
            },
            &document);
        const bool title = c.button == DataInfoDialog::kTitlePicker;
        EXPECT_EQ(2u, rows.size());
        // at() throws on an empty list, which fails the test instead of reading past the end.
        EXPECT_SJIS_EQ(title ? "題A" : "注題A", rows.at(0));
        EXPECT_EQ(1, fit);
        EXPECT_SJIS_EQ(c.expected, title ? record.game.title.str() : record.problem->note);
    }
}
