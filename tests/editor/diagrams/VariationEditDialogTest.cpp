#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CommandFixture.h"
#include "EditorTestSupport.h"
#include "editor/diagrams/VariationEditDialog.h"
#include "editor/recordedit/RecordEditCommandSet.h"
#include "editor/recordedit/RecordEditDialog.h"
#include "model/record/EvalList.h"
#include "platform/PlatformTypes.h"
#include "platform/draw/GdiObjects.h"
#include "platform/windows/TestHooks.h"
#include "platform/windows/TextRoom.h"
#include "support/TestSupport.h"

using commandtest::BuildFixture;
using commandtest::ClickBoard;
using commandtest::Command;
using commandtest::GoToKey;
using commandtest::kFirstNode;
using commandtest::RunOn;
using C = RecordEditCommandSet;
using V = VariationEditDialog;

namespace {

// The pixels of a radio button's caption, right of its circle, drawn alone.
std::vector<Rgb> CaptionPixels(Window& radio)
{
    GdiBitmap picture;
    std::vector<Rgb> caption;
    if (!radio.RenderTo(picture)) {
        return caption;
    }
    for (int y = 0; y < picture.Size().cy; ++y) {
        for (int x = 20; x < std::min(picture.Size().cx, 60); ++x) {
            caption.push_back(picture.GetPixel(x, y));
        }
    }
    return caption;
}

class VariationEditor : public commandtest::FixtureRecordTest {
protected:
    // Opens the variation editor from the record editor at the key and runs the script in it;
    // the editor's state after the variation editor closed goes to `after`.
    void Edit(int key, const std::function<void(V&)>& script,
              const std::function<void(RecordEditDialog&)>& after = nullptr)
    {
        TestHooks::OnDialogOpen(V::kResourceId, [&](Dialog& d) { script(static_cast<V&>(d)); });
        RunOn(world, 1, [&](RecordEditDialog& e) {
            GoToKey(e, key);
            Command(e, C::kVariationEditButton);
            if (after) {
                after(e);
            }
        });
    }
};

TEST_F(VariationEditor, NewMovesRadiosAndACommentTypedJustBeforeOk)
{
    const Move move = commandtest::FreeMoveAt(Record(), 20, 16, 16);
    const int nodes = Record().variations.GetCount();
    Edit(
        20,
        [&](V& v) {
            EXPECT_EQ(v.model.currentKey, 20);
            ClickBoard(v.boardView, 19, move.x, move.y);
            EXPECT_EQ(v.model.currentKey, 1000 + nodes + 1);
            TestHooks::ClickItem(v, V::kFirstMoveRadioId + 1);
            TestHooks::ClickItem(v, V::kFirstPositionRadioId + 1);
            TestHooks::PumpEvents();
            TestHooks::TypeText(v.commentEdit, "新しい変化");
            TestHooks::PumpEvents();
            TestHooks::RenderToPng(v, testsupport::PicturePath("variation-editor.png"));
            // The record is the caller's until OK.
            EXPECT_EQ(Record().variations.GetCount(), nodes);
            TestHooks::ClickItem(v, DialogResult::Ok);
        },
        [&](RecordEditDialog& e) {
            EXPECT_TRUE(e.modified);
            EXPECT_EQ(e.model.currentKey, 1000 + nodes + 1);
        });
    ASSERT_EQ(Record().variations.GetCount(), nodes + 1);
    const VariationNode& node = Record().variations[nodes + 1];
    EXPECT_EQ(node.key, 20);
    EXPECT_EQ(node.move, move);
    EXPECT_EQ(node.moveEvaluation, 1);
    EvalList labels;
    labels.FillPositionEvaluations(9);
    EXPECT_EQ(node.positionEvaluation, labels.At(2).code);
    EXPECT_EQ(node.comment, "新しい変化");
}

TEST_F(VariationEditor, CancelDiscardsAndEscapeStays)
{
    const std::string text = Record().Save();
    bool stillOpen = false;
    Edit(
        kFirstNode,
        [&](V& v) {
            TestHooks::TypeText(v.commentEdit, "消える");
            TestHooks::ClickItem(v, V::kDeleteId);
            TestHooks::PressKey(v.commentEdit, Vk::Escape);
            TestHooks::PumpEvents();
            stillOpen = v.IsRunning();
            TestHooks::ClickItem(v, DialogResult::Cancel);
        },
        [&](RecordEditDialog& e) { EXPECT_FALSE(e.modified); });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(Record().Save(), text);
}

// The timer stores the comment of a node whose move code has no radio (kind 6: 80) without
// touching that code.
TEST_F(VariationEditor, TimerStoresACommentAndKeepsAMoveCodeWithoutRadio)
{
    Record().header.dataKind = 6;
    Record().variations[1].moveEvaluation = 80;
    std::string stored;
    Edit(kFirstNode, [&](V& v) {
        EXPECT_EQ(v.GetCheckedRadioButton(V::kFirstMoveRadioId, V::kLastMoveRadioId), 0);
        TestHooks::HoldTimers(v, true);
        TestHooks::TypeText(v.commentEdit, "追記");
        TestHooks::AdvanceTimers(v, V::kStoreTimerInterval);
        EXPECT_FALSE(v.dirty);
        stored = v.workRecord.variations[1].comment;
        TestHooks::ClickItem(v, DialogResult::Ok);
    });
    EXPECT_NE(stored.find("追記"), std::string::npos);
    EXPECT_EQ(Record().variations[1].moveEvaluation, 80);
    EXPECT_NE(Record().variations[1].comment.find("追記"), std::string::npos);
}

// The searches: LK to the next leaf, LN to the next unevaluated leaf (else the end of the
// main line), Kh to a contradiction (retrying from the start).
TEST_F(VariationEditor, Searches)
{
    Edit(10, [&](V& v) {
        TestHooks::ClickItem(v, V::kNextLeafId);
        TestHooks::PumpEvents();
        EXPECT_EQ(v.model.currentKey, kFirstNode + 1);
        TestHooks::ClickItem(v, V::kNextLeafId);
        TestHooks::PumpEvents();
        EXPECT_EQ(v.model.currentKey, kFirstNode + 2);
        TestHooks::ClickItem(v, V::kUnevaluatedLeafId);
        TestHooks::PumpEvents();
        EXPECT_EQ(v.model.currentKey, kFirstNode + 3);
        const GameRecord& work = v.workRecord;
        const bool black = v.model.turnOrder.NextColour() == StoneColor::kBlack;
        int expected = work.FindEvaluationError(v.model.currentKey, black);
        if (expected < 0) {
            expected = work.FindEvaluationError(0, work.game.rules.firstPlayer == 1);
        }
        const int before = v.model.currentKey;
        TestHooks::ClickItem(v, V::kEvaluationErrorId);
        TestHooks::PumpEvents();
        EXPECT_EQ(v.model.currentKey, expected >= 0 ? expected : before);
        TestHooks::ClickItem(v, DialogResult::Cancel);
    });
}

// Without variation nodes "LN" goes to the last main-line move unless it is evaluated.
TEST_F(VariationEditor, UnevaluatedEndOfTheMainLine)
{
    Record().variations.Clear();
    Record().diagrams.Clear();
    const int n = Record().MainLineCount();
    Edit(3, [&](V& v) {
        TestHooks::ClickItem(v, V::kUnevaluatedLeafId);
        TestHooks::PumpEvents();
        EXPECT_EQ(v.model.currentKey, n);
        TestHooks::ClickItem(v, DialogResult::Cancel);
    });
    VariationNode end;
    end.key = n;
    end.positionEvaluation = 5;
    Record().annotations.InsertOrdered(end);
    Edit(3, [&](V& v) {
        TestHooks::ClickItem(v, V::kUnevaluatedLeafId);
        TestHooks::PumpEvents();
        EXPECT_EQ(v.model.currentKey, 3);
        TestHooks::ClickItem(v, DialogResult::Cancel);
    });
}

// A kind with more than 15 position labels puts the rest in a second column.
TEST_F(VariationEditor, EvaluationRadiosInColumns)
{
    int kind = -1;
    for (const int k : {0, 2, 4, 5, 6, 7, 9, 21, 31, 61, 62, 63}) {
        EvalList labels;
        labels.FillPositionEvaluations(k);
        if (labels.Count() > 15) {
            kind = k;
            break;
        }
    }
    if (kind < 0) {
        GTEST_SKIP() << "no data kind has more than 15 position labels";
    }
    Record().header.dataKind = kind;
    Edit(10, [&](V& v) {
        const PixelRect first = v.evaluationButtons.Button(1).WindowRect();
        const PixelRect second = v.evaluationButtons.Button(2).WindowRect();
        const PixelRect sixteenth = v.evaluationButtons.Button(16).WindowRect();
        EXPECT_EQ(second.top - first.top, 21);
        EXPECT_EQ(sixteenth.left - first.left, 155);
        EXPECT_EQ(sixteenth.top - first.top, 21);
        TestHooks::RenderToPng(v, testsupport::PicturePath("variation-editor-columns.png"));
        TestHooks::ClickItem(v, DialogResult::Cancel);
    });
}

// Every position-evaluation radio, the first one included, writes in the group's own font:
// given one text, all captions take the same room and are drawn alike.
TEST_F(VariationEditor, EveryPositionRadioHasTheGroupsFont)
{
    Edit(10, [&](V& v) {
        TestHooks::PumpEvents();
        TestHooks::RenderToPng(v, testsupport::PicturePath("variation-editor-radio-fonts.png"));
        ASSERT_GT(v.evaluationButtons.Count(), 2);
        const std::string text = v.evaluationButtons.Button(1).GetText();
        for (int i = 1; i <= v.evaluationButtons.Count(); ++i) {
            v.evaluationButtons.Button(i).SetText(text);
        }
        TestHooks::PumpEvents();
        const std::vector<Rgb> groupCaption = CaptionPixels(v.evaluationButtons.Button(2));
        for (int i = 1; i <= v.evaluationButtons.Count(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(TextRoom(v.evaluationButtons.Button(i)),
                      TextRoom(v.evaluationButtons.Button(2)));
            EXPECT_EQ(CaptionPixels(v.evaluationButtons.Button(i)), groupCaption);
        }
        TestHooks::ClickItem(v, DialogResult::Cancel);
    });
}

}  // namespace

// A step onto a position with a long comment shows it without taking it for an edit: the box
// takes what it shows at once (the first lines, or the start of a long line) and the rest while
// the dialog waits, the comment is not stored back (its line breaks stay as they were), and the
// box then holds the whole comment. So for a pasted list of many lines parted by line feeds
// alone, for one line of a few hundred thousand characters, and for such a line among others.
TEST_F(VariationEditor, ALongCommentIsShownWithoutBeingTakenForAnEdit)
{
    std::string lines;
    for (int i = 1; i <= 30000; ++i) {
        lines += "行 " + std::to_string(i) + ": 短い行です\n";
    }
    std::string line;
    for (int i = 0; i < 10000; ++i) {
        line += "黒の打ち込みABC白の応手xyz123形勢判断";
    }
    struct Case {
        const char* what;
        std::string comment;
    };
    const Case cases[] = {
        {"many lines", lines},
        {"one long line", line},
        {"a long line among others", "一行目\n" + line + "\n" + lines},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Record().NodeForKey(12)->comment = c.comment;
        std::string shown;
        Edit(11, [&](V& v) {
            TestHooks::HoldTimers(v, true);
            v.SendMessage(V::kNavigationId, NavigationBar::kForward, 0);
            EXPECT_EQ(v.model.currentKey, 12);
            EXPECT_TRUE(TestHooks::TextStillComing(v.commentEdit));
            EXPECT_FALSE(v.dirty);
            TestHooks::PumpEventsUntil([&] { return !TestHooks::TextStillComing(v.commentEdit); });
            TestHooks::AdvanceTimers(v, V::kStoreTimerInterval);
            EXPECT_FALSE(v.dirty);
            EXPECT_TRUE(v.Item(V::kAddPhraseId)->IsEnabled());
            shown = v.commentEdit.GetText();
            TestHooks::ClickItem(v, DialogResult::Ok);
        });
        std::string crlf;
        for (const char ch : c.comment) {
            crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
        }
        EXPECT_TRUE(shown == crlf) << "the box holds the whole comment";
        EXPECT_TRUE(Record().NodeForKey(12)->comment == c.comment);
    }
}

// Keys typed into the comment box do not read it, however long its comment: the box is read
// once for all of them, when the timer stores what was typed, and not again until more is
// typed.
TEST_F(VariationEditor, KeysTypedReadTheBoxOnlyWhenTheCommentIsStored)
{
    Edit(kFirstNode, [&](V& v) {
        TestHooks::HoldTimers(v, true);
        const int reads = TestHooks::TextReads(v.commentEdit);
        TestHooks::TypeText(v.commentEdit, "四つの鍵");
        EXPECT_EQ(reads, TestHooks::TextReads(v.commentEdit)) << "no key read the box";
        EXPECT_TRUE(v.dirty);
        TestHooks::AdvanceTimers(v, V::kStoreTimerInterval);
        EXPECT_EQ(reads + 1, TestHooks::TextReads(v.commentEdit));
        const std::string stored = v.workRecord.NodeForKey(kFirstNode)->comment;
        EXPECT_NE(stored.find("四つの鍵"), std::string::npos) << testsupport::Readable(stored);
        TestHooks::AdvanceTimers(v, 3 * V::kStoreTimerInterval);
        EXPECT_EQ(reads + 1, TestHooks::TextReads(v.commentEdit));
        TestHooks::ClickItem(v, DialogResult::Cancel);
    });
}

// Whether the typed comment differs from the stored one is found when it is stored: a comment
// typed and taken out again before the timer's tick stores nothing, so a main-line position
// without an annotation stays without one. "定型文に追加" follows whether the box holds only
// spaces.
TEST_F(VariationEditor, ACommentTypedAndTakenOutAgainStoresNothing)
{
    constexpr int kKey = 3;
    ASSERT_EQ(Record().NodeForKey(kKey), nullptr);
    Edit(kKey, [&](V& v) {
        TestHooks::HoldTimers(v, true);
        EXPECT_FALSE(v.Item(V::kAddPhraseId)->IsEnabled());
        TestHooks::TypeText(v.commentEdit, "消す");
        TestHooks::PressKey(v.commentEdit, Vk::Back);
        TestHooks::PressKey(v.commentEdit, Vk::Back);
        TestHooks::AdvanceTimers(v, V::kStoreTimerInterval);
        EXPECT_FALSE(v.dirty);
        EXPECT_EQ(v.workRecord.NodeForKey(kKey), nullptr);

        TestHooks::TypeText(v.commentEdit, "  ");
        TestHooks::AdvanceTimers(v, V::kStoreTimerInterval);
        ASSERT_NE(v.workRecord.NodeForKey(kKey), nullptr);
        EXPECT_EQ(v.workRecord.NodeForKey(kKey)->comment, "  ");
        EXPECT_FALSE(v.Item(V::kAddPhraseId)->IsEnabled());
        TestHooks::TypeText(v.commentEdit, "a");
        TestHooks::AdvanceTimers(v, V::kStoreTimerInterval);
        EXPECT_EQ(v.workRecord.NodeForKey(kKey)->comment, "  a");
        EXPECT_TRUE(v.Item(V::kAddPhraseId)->IsEnabled());
        TestHooks::ClickItem(v, DialogResult::Cancel);
    });
}

// A comment typed less than a second before the dialog moves on (the timer has not stored it
// yet) stays with the position it was typed at, whatever moves the dialog or shows the stored
// comment again: a step, a right click on the board, a search, the symbol mode.
TEST_F(VariationEditor, ACommentTypedJustBeforeAStepStaysWithItsPosition)
{
    struct Case {
        const char* what;
        std::function<void(V&)> act;
    };
    const Case cases[] = {
        {"a step forward",
         [](V& v) { v.SendMessage(V::kNavigationId, NavigationBar::kForward, 0); }},
        {"a right click on the board",
         [](V& v) { v.SendMessage(V::kBoardId, ControlEvent::kRightDown, 0); }},
        {"LK", [](V& v) { TestHooks::ClickItem(v, V::kNextLeafId); }},
        {"the symbol mode", [](V& v) { TestHooks::ClickItem(v, V::kSymbolModeId); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string stored;
        std::string shownAgain;
        Edit(kFirstNode, [&](V& v) {
            TestHooks::HoldTimers(v, true);
            TestHooks::TypeText(v.commentEdit, "追記");
            ASSERT_TRUE(v.dirty);
            c.act(v);
            TestHooks::PumpEvents();
            stored = v.workRecord.NodeForKey(kFirstNode)->comment;
            v.model.ReplaySequence(kFirstNode);
            v.Refresh(true);
            shownAgain = v.commentEdit.GetText();
            TestHooks::ClickItem(v, DialogResult::Cancel);
        });
        EXPECT_NE(stored.find("追記"), std::string::npos) << testsupport::Readable(stored);
        EXPECT_NE(shownAgain.find("追記"), std::string::npos) << testsupport::Readable(shownAgain);
    }
}
