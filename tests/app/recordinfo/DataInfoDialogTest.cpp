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
#include "platform/windows/TestHooks.h"
#include "support/TestSupport.h"

namespace {

class DataInfoDialogTest : public recordinfo::DialogTest {
protected:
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

    std::unique_ptr<DataInfoDialog> dialog;
};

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

TEST_F(DataInfoDialogTest, KindChangesOnlyWhenTheUserPicksOne)
{
    enum class Unlock { None, Ok, Cancel };
    struct Case {
        int stored;
        bool annotated;
        Unlock unlock;
        int pick;  // 0: no kind clicked, else the button (1..8)
        int expected;
        bool radiosEnabled;
    };
    const Case cases[] = {
        {9, false, Unlock::None, 0, 9, true},
        {0, false, Unlock::None, 0, 9, true},  // the empty kind becomes 棋譜
        {2, true, Unlock::None, 0, 2, false},  // no button, radios locked: kept
        {6, false, Unlock::None, 0, 6, true},  // no button: kept
        {8, true, Unlock::Ok, 0, 8, true},     // unlocked but not picked: kept
        {62, true, Unlock::Ok, 2, 21, true},   // unlocked and picked
        {62, true, Unlock::Cancel, 0, 62, false},
        {9, false, Unlock::None, 6, 61, true},
        {7, false, Unlock::None, 1, 9, true},  // picking 棋譜 itself
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.stored) + " pick " + std::to_string(c.pick));
        TestHooks::Reset();
        GameRecord record = RecordOfKind(c.stored, c.annotated);
        bool enabled = false;
        bool unlockEnabledAtFirst = false;
        int checkedAtFirst = 0;
        DataInfoDialog& d = Run(record, [&](DataInfoDialog& g) {
            unlockEnabledAtFirst = g.Item(DataInfoDialog::kUnlockKind)->IsEnabled();
            checkedAtFirst = g.kinds.GetSelectedValue();
            if (c.unlock != Unlock::None) {
                TestHooks::AnswerMessageBoxes(
                    {c.unlock == Unlock::Ok ? DialogResult::Ok : DialogResult::Cancel});
                TestHooks::ClickItem(g, DataInfoDialog::kUnlockKind);
            }
            if (c.pick > 0) {
                TestHooks::ClickItem(g, DataInfoDialog::kFirstKindButton + c.pick - 1);
            }
            enabled = g.kinds.Button(1).IsEnabled();
            TestHooks::ClickItem(g, DialogResult::Ok);
        });
        EXPECT_EQ(unlockEnabledAtFirst, c.annotated);
        EXPECT_EQ(checkedAtFirst,
                  c.stored == 0 || c.stored == 2 || c.stored == 6 || c.stored == 7 || c.stored == 8
                      ? 9
                      : c.stored);
        EXPECT_EQ(enabled, c.radiosEnabled);
        EXPECT_EQ(d.changed, 1);
        EXPECT_EQ(record.header.dataKind, c.expected);
        if (c.unlock != Unlock::None) {
            ASSERT_EQ(TestHooks::MessageBoxLog().size(), 1u);
            EXPECT_SJIS_EQ("データ種別を変更すると、これまでに入力した評価が無効になります",
                           TestHooks::MessageBoxLog()[0].text);
        }
    }
}

TEST_F(DataInfoDialogTest, CancelAfterUnlockingLeavesTheRecord)
{
    GameRecord record = RecordOfKind(62, true);
    record.game.title = "題";
    const std::string before = record.Save();
    DataInfoDialog& d = Run(record, [](DataInfoDialog& g) {
        TestHooks::AnswerMessageBoxes({DialogResult::Ok});
        TestHooks::ClickItem(g, DataInfoDialog::kUnlockKind);
        EXPECT_FALSE(g.Item(DataInfoDialog::kUnlockKind)->IsEnabled());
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
    record.game.rules.boardSize.x = 9;
    record.game.rules.boardSize.y = 13;
    record.problem.Edit().statement = 15;  // no button: shown as なし, stored as 0
    record.problem.Edit().level = 3;
    record.header.autoCode = 77;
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

    Run(record, [](DataInfoDialog& g) {
        g.SetItemText(DataInfoDialog::kBoardSize, "18路盤");
        g.SetItemText(DataInfoDialog::kTitle, "玄玄碁経");
        g.SetItemText(DataInfoDialog::kNote, "黒先活");
        g.SetItemText(DataInfoDialog::kInputYear, "2024");
        g.SetItemText(DataInfoDialog::kInputMonth, "");
        g.SetItemText(DataInfoDialog::kErrorGroup, "12組");
        g.SetItemText(DataInfoDialog::kDataCode, "D-1");
        g.SetItemText(DataInfoDialog::kRecordCode, "999");                   // never read back
        TestHooks::ClickItem(g, DataInfoDialog::kFirstStatementButton + 2);  // 黒先白死
        TestHooks::ClickItem(g, DataInfoDialog::kFirstLevelButton + 8);      // 神技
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
    EXPECT_EQ(record.header.dataKind, 61);
}

namespace {

// The group box of the definition (placed in dialog units) with the caption.
const Window* GroupBox(const Dialog& d, const std::string& caption)
{
    for (const Window* child : d.Children()) {
        if ((child->GetStyle() & Style::BtnKindMask) == Style::BtnGroupBox &&
            child->GetText() == caption) {
            return child;
        }
    }
    return nullptr;
}

bool Encloses(const PixelRect& outer, const PixelRect& inner)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

}  // namespace

TEST_F(DataInfoDialogTest, RadiosLieInsideTheDialogAndF1OpensItsHelp)
{
    GameRecord record = RecordOfKind(62, true);
    record.problem.Edit().statement = 21;
    record.problem.Edit().level = 6;
    const std::string helpPath = "/opt/kiyorin/help/help.txt";
    Run(record, [&](DataInfoDialog& g) {
        for (RadioGroup* group : {&g.kinds, &g.statements, &g.levels}) {
            for (int i = 1; i <= group->Count(); ++i) {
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
        const PixelRect field = g.Item(DataInfoDialog::kSourceFile)->RectInParent();
        const PixelRect lastStatement = g.statements.Button(11).RectInParent();
        EXPECT_LE(field.right, lastStatement.left);
        EXPECT_EQ(g.kinds.Count(), 8);
        EXPECT_EQ(g.statements.Count(), 11);
        EXPECT_EQ(g.levels.Count(), 9);
        EXPECT_SJIS_EQ("入門 ☆　(ｼﾁｮｳ･ｹﾞﾀ", g.levels.Button(2).GetText());
        recordinfo::SavePicture(g, "data-info-dialog.png");
        g.environment->helpPath = &helpPath;
        recordinfo::ExpectHelpPage(g, helpPath, "DlogData情報");
        TestHooks::ClickItem(g, DialogResult::Cancel);
    });
}

TEST_F(DataInfoDialogTest, TitleAndNotePickersFillTheirFieldsFromTheCollection)
{
    using recordinfo::PickAction;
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
    const Case cases[] = {
        {DataInfoDialog::kTitlePicker, DataInfoDialog::kTitle, PickAction::Choose, "題B", "題B"},
        {DataInfoDialog::kTitlePicker, DataInfoDialog::kTitle, PickAction::Cancel, "", "旧題"},
        {DataInfoDialog::kNotePicker, DataInfoDialog::kNote, PickAction::Choose, "注題A", "注題A"},
        {DataInfoDialog::kNotePicker, DataInfoDialog::kNote, PickAction::Clear, "", "旧注"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.button << " " << static_cast<int>(c.action));
        GameRecord record;
        record.game.title = "旧題";
        record.problem.Edit().note = "旧注";
        std::vector<std::string> rows;
        int fit = 0;
        Run(
            record,
            [&](DataInfoDialog& d) {
                recordinfo::ScriptListPicker(c.action, c.pick, [&](ListSelectDialog& p) {
                    rows = recordinfo::RowNames(p);
                    fit = p.fitColumns;
                });
                TestHooks::ClickItem(d, c.button);
                TestHooks::ClickItem(d, DialogResult::Ok);
            },
            &document);
        const bool title = c.button == DataInfoDialog::kTitlePicker;
        EXPECT_EQ(2u, rows.size());
        EXPECT_SJIS_EQ(title ? "題A" : "注題A", rows.at(0));
        EXPECT_EQ(1, fit);
        EXPECT_SJIS_EQ(c.expected, title ? record.game.title.str() : record.problem->note);
    }
}
