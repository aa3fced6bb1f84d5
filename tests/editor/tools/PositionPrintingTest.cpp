#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "ToolTestSupport.h"
#include "app/shell/PrintSettings.h"
#include "editor/tools/PositionPrinting.h"
#include "editor/tools/PrintPreviewDialog.h"
#include "model/view/ReplayModel.h"
#include "platform/Platform.h"
#include "platform/windows/TestHooks.h"
#include "support/TestSupport.h"

namespace {

// "印刷" while a reference diagram is shown previews (and prints) the diagram as the board
// shows it: every stone in its colour, whoever plays first and however many moves there are,
// under the diagram's title.
TEST(PositionPrinting, AReferenceDiagramPrintsTheColoursTheBoardShowsUnderItsTitle)
{
    struct Case {
        int first;
        const char* moves;
        int shown;
    };
    const Case cases[] = {
        {StoneColor::kWhite, "44gg33ff55", 5},
        {StoneColor::kWhite, "44gg33ff", 4},
        {StoneColor::kBlack, "44gg33ff55", 5},
        {StoneColor::kWhite, "44gg33ff55", 3},
    };
    Platform::EnsureApplication();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.moves << " shown to " << c.shown << ", "
                     << (c.first == StoneColor::kWhite ? "white" : "black") << " first");
        TestHooks::Reset();
        AppEnvironment environment = editortest::TestEnvironment();
        PrintSettings settings;
        Position anchor;
        ReferenceDiagram source;
        source.firstColour = c.first;
        source.moves = MoveList(c.moves);
        source.shownMove = c.shown;
        ReplayModel diagram;
        diagram.ShowCopy(anchor, source, 1, StoneColor::kBlack);
        ReplayModel record;
        int checked = 0;
        TestHooks::OnDialogOpen(PrintPreviewDialog::kResourceId, [&](Dialog& d) {
            auto* preview = dynamic_cast<PrintPreviewDialog*>(&d);
            ASSERT_NE(preview, nullptr);
            EXPECT_SJIS_EQ("参考図１", preview->printData.title1);
            EXPECT_SJIS_EQ("参考図１", preview->preview.scene.firstText);
            for (int i = 1; i <= c.shown; ++i) {
                const Move m = source.moves.MoveAt(i);
                const int shown = diagram.position.points.CellAt(m).info.stone;
                ASSERT_NE(shown, 0);
                EXPECT_EQ(preview->diagram.points.CellAt(m).info.stone, shown) << "move " << i;
                ++checked;
            }
            TestHooks::ClickItem(d, DialogResult::Ok);
        });
        PositionPrinting::Run(nullptr, &environment, &settings, record, diagram, true);
        EXPECT_EQ(checked, c.shown);
    }
    TestHooks::Reset();
}

}  // namespace
