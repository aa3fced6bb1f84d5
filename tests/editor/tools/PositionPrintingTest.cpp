#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "CommandFixture.h"
#include "EditorTestSupport.h"
#include "ToolTestSupport.h"
#include "app/shell/PrintSettings.h"
#include "editor/RecordBrowseCommands.h"
#include "editor/recordedit/RecordEditCommandSet.h"
#include "editor/tools/PositionPrinting.h"
#include "editor/tools/PrintPreviewDialog.h"
#include "foundation/system/Printer.h"
#include "model/view/ReplayModel.h"
#include "platform/Platform.h"
#include "platform/text/TextCodec.h"
#include "platform/windows/TestHooks.h"
#include "support/PrintPreviewSupport.h"
#include "support/TestSupport.h"
#include "ui/board/paper/PageRenderer.h"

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

// Rows of the rectangle that hold a pixel other than white, as bands of neighbouring rows.
int InkBands(const OffscreenBitmap& picture, const Rect& r)
{
    Color white;
    white.Set(255, 255, 255);
    int bands = 0;
    bool inBand = false;
    for (int y = r.top; y <= r.bottom; ++y) {
        bool ink = false;
        for (int x = r.left; x <= r.right && !ink; ++x) {
            ink = picture.DC().GetPixel(x, y) != white.value;
        }
        bands += ink && !inBand ? 1 : 0;
        inBand = ink;
    }
    return bands;
}

// The text half of the preview page as the preview draws it now: its ink bands.
int PreviewTextBands(PrintPage& preview)
{
    const Point paperSize = Printer::GetPageSize();
    const Rect paper = PageRenderer::PaperPage(paperSize, preview.scene.scalePercent);
    const PageRenderer shown(CellPainter(nullptr, preview.PreviewPage(paperSize)), &preview.scene,
                             paper);
    Rect area = PageRenderer::TextArea(shown.TextHalf()).rect;
    area.bottom -= 1;  // the page's last row, which no fill paints
    preview.Render();
    return InkBands(preview.offscreen, area);
}

// The lines of the text half on the paper, for the scene as it stands.
std::vector<std::string> PaperLines(BoardScene& scene)
{
    const Rect paper = PageRenderer::PaperPage(Printer::GetPageSize(), scene.scalePercent);
    std::vector<std::string> lines;
    for (const PageTextLayout::Line& line :
         PageRenderer(CellPainter(nullptr, paper), &scene).LayOutTextHalf().lines) {
        lines.push_back(line.text);
    }
    return lines;
}

// Whether `part` stands in `whole` as one run of neighbouring entries; the lines of `whole`,
// readable, when it does not.
testing::AssertionResult HoldsInARow(const std::vector<std::string>& whole,
                                     const std::vector<std::string>& part)
{
    if (std::search(whole.begin(), whole.end(), part.begin(), part.end()) != whole.end()) {
        return testing::AssertionSuccess();
    }
    testing::AssertionResult failure = testing::AssertionFailure();
    failure << "the page's lines:";
    for (const std::string& line : whole) {
        failure << "\n  " << testsupport::Readable(line);
    }
    return failure;
}

// Copies a PDF file of the folder to the pictures' folder as `name`, for a person to look at;
// returns how many PDF files the folder holds.
int KeepPdfsForALook(const std::string& folder, const std::string& name)
{
    int pdfs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(TextCodec::ToNativePath(folder))) {
        ++pdfs;
        std::filesystem::copy_file(entry.path(),
                                   TextCodec::ToNativePath(testsupport::PicturePath(name)),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    return pdfs;
}

class PrintCommandNotes : public commandtest::FixtureRecordTest {
protected:
    // "印刷" in the record editor at the position `key` (after `before` ran in the editor), with
    // no printer and the PDF files in `folder`: `check` runs in the preview it opens, which is
    // then closed with OK. A preview that does not open fails the test.
    void PreviewAt(int key, const std::string& folder,
                   const std::function<void(RecordEditDialog&)>& before,
                   const std::function<void(PrintPreviewDialog&)>& check)
    {
        commandtest::StartTest();
        TestHooks::SetPdfFolder(folder);
        TestHooks::SimulateNoPrinter(true);
        bool previewed = false;
        commandtest::RunOn(world, 1, [&](RecordEditDialog& e) {
            commandtest::GoToKey(e, key);
            before(e);
            TestHooks::OnDialogOpen(PrintPreviewDialog::kResourceId, [&](Dialog& d) {
                previewed = true;
                check(dynamic_cast<PrintPreviewDialog&>(d));
                TestHooks::ClickItem(d, DialogResult::Ok);
            });
            commandtest::Command(e, RecordEditCommandSet::kPrint);
        });
        EXPECT_TRUE(previewed);
    }
};

// "印刷" in the editor prints the evaluation and comment the board shows: of a main-line move
// (a teacher's note of eight lines), of a variation node, of a reference diagram. The preview
// draws them in its text half, and the page goes to paper with them.
TEST_F(PrintCommandNotes, ThePageCarriesTheEvaluationAndCommentTheBoardShows)
{
    const char* const teachersNote[] = {
        "白の一間高ガカリに黒はハサミで応じた。",
        "ここで白は三々入りも考えられるところ。",
        "実戦は上辺の模様を重視して大場に先行した。",
        "黒は右辺の打ち込みを狙っている。",
        "白は右上を補強しておけば不安がない。",
        "黒の次の一手は左辺の大場。",
        "全局的には互角の形勢。",
        "研究会ではこの局面を長く検討した。",
    };
    std::string note;
    for (const char* line : teachersNote) {
        note += std::string(line) + "\r\n";
    }
    testsupport::TempFolder folder;
    VariationNode* twelve = Record().NodeForKey(12);
    ASSERT_NE(twelve, nullptr);
    twelve->comment = note;
    twelve->positionEvaluation = 2;  // 黒良し
    struct Case {
        const char* where;
        int key;
        bool diagram;
        int evaluation;
        std::vector<std::string> comment;
        bool print;
    };
    const Case cases[] = {
        {"main line, move 12", 12, false, 2,
         std::vector<std::string>(std::begin(teachersNote), std::end(teachersNote)), true},
        {"variation node", commandtest::kFirstNode + 1, false, 0, {"その続き"}, false},
        {"reference diagram at move 8", 8, true, 2, {"第一参考図"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        PositionNote shown;
        const auto before = [&](RecordEditDialog& e) {
            if (c.diagram) {
                commandtest::Command(e, RecordBrowseCommands::kShowDiagramButton);
                ASSERT_EQ(1, e.diagramIndex);
            }
            shown =
                (c.diagram ? static_cast<RecordViewModel&>(e.diagramModel) : e.model).position.note;
            ASSERT_EQ(c.evaluation, shown.evaluation);
        };
        PreviewAt(c.key, folder.Path(), before, [&](PrintPreviewDialog& d) {
            BoardScene& scene = d.preview.scene;
            EXPECT_EQ(shown, scene.GetPosition().note);
            std::vector<std::string> expected;
            if (c.evaluation > 0) {
                expected.push_back(
                    scene.labels->positionEvaluations.ItemByCode(c.evaluation).label);
                ASSERT_FALSE(expected.back().empty());
            }
            expected.insert(expected.end(), c.comment.begin(), c.comment.end());
            EXPECT_TRUE(HoldsInARow(PaperLines(scene), expected));

            // The preview draws a band of ink for every line of the note.
            const int withNote = PreviewTextBands(d.preview);
            const PositionNote kept = d.diagram.note;
            d.diagram.note.Clear();
            const int withoutNote = PreviewTextBands(d.preview);
            d.diagram.note = kept;
            EXPECT_EQ(static_cast<int>(expected.size()), withNote - withoutNote);
            d.UpdateControls(true);
            if (c.print) {
                TestHooks::RenderToPng(d,
                                       testsupport::PicturePath("print-preview-teachers-note.png"));
                TestHooks::ClickItem(d, PrintPreviewDialog::kPrintId);
                EXPECT_EQ(1, d.printedCount);
                EXPECT_EQ(1, scene.printing) << "the page went to paper";
                EXPECT_TRUE(HoldsInARow(PaperLines(scene), expected));
            }
        });
    }
    // The page on paper, for a person to look at (pdftoppm makes a picture of it).
    EXPECT_EQ(1, KeepPdfsForALook(folder.Path(), "print-teachers-note.pdf"));
}

// A commentary longer than the text half holds at its least size: the page prints 黒良し and
// the lines that fit, the last of them counting the lines left out, then the whole header. The
// preview shows each of those lines at every zoom it offers, and the paper gets the same.
TEST_F(PrintCommandNotes, ALongCommentGivesWayToTheHeaderAndCountsTheLinesLeftOut)
{
    std::vector<std::string> comment;
    std::string note;
    for (int i = 1; i <= 40; ++i) {
        comment.push_back("長文" + std::to_string(i) + "行目：この局面の解説です。");
        note += comment.back() + "\r\n";
    }
    testsupport::TempFolder folder;
    VariationNode* twelve = Record().NodeForKey(12);
    ASSERT_NE(twelve, nullptr);
    twelve->comment = note;
    twelve->positionEvaluation = 2;  // 黒良し
    Record().game.event.name = "本因坊戦";
    const char* const header[] = {"日時: ", "棋戦: ", "先番: ", "後番: ", "結果: "};
    // The page's lines: 黒良し, the first lines of the comment, the last of them ending in the
    // count of those left out, then the header's five lines.
    const auto expectPage = [&](const std::vector<std::string>& lines) {
        ASSERT_GT(lines.size(), 1 + std::size(header));
        EXPECT_SJIS_EQ("黒良し", lines.front());
        const size_t written = lines.size() - 1 - std::size(header);
        ASSERT_GE(written, 10u);
        for (size_t i = 0; i + 1 < written; ++i) {
            EXPECT_SJIS_EQ(comment[i], lines[1 + i]);
        }
        EXPECT_SJIS_EQ(comment[written - 1] + "…（あと" + std::to_string(40 - written) + "行）",
                       lines[written]);
        for (size_t i = 0; i < std::size(header); ++i) {
            EXPECT_EQ(0u, lines[written + 1 + i].rfind(header[i], 0))
                << testsupport::Readable(lines[written + 1 + i]);
        }
    };
    PreviewAt(
        12, folder.Path(), [](RecordEditDialog&) {},
        [&](PrintPreviewDialog& d) {
            BoardScene& scene = d.preview.scene;
            for (int zoom = PrintPreviewDialog::kLargestShown;
                 zoom >= PrintPreviewDialog::kSmallestShown;
                 zoom -= PrintPreviewDialog::kZoomStep) {
                SCOPED_TRACE(testing::Message() << zoom << " %");
                ASSERT_EQ(zoom, scene.scalePercent);
                expectPage(PaperLines(scene));
                EXPECT_EQ(std::vector<std::string>(), testsupport::LeftOutOfPreview(d.preview));
                if (zoom == PrintPreviewDialog::kLargestShown ||
                    zoom == PrintPreviewDialog::kSmallestShown) {
                    d.UpdateControls(true);
                    TestHooks::RenderToPng(d,
                                           testsupport::PicturePath("print-preview-long-comment-" +
                                                                    std::to_string(zoom) + ".png"));
                }
                if (zoom == PrintPreviewDialog::kSmallestShown) {
                    TestHooks::ClickItem(d, PrintPreviewDialog::kPrintId);
                    EXPECT_EQ(1, d.printedCount);
                    EXPECT_EQ(1, scene.printing) << "the page went to paper";
                    expectPage(PaperLines(scene));
                } else {
                    TestHooks::ClickItem(d, PrintPreviewDialog::kShrinkId);
                }
            }
        });
    // The page on paper, for a person to look at (pdftoppm makes a picture of it).
    EXPECT_EQ(1, KeepPdfsForALook(folder.Path(), "print-long-comment.pdf"));
}

// The lines of the text half on the paper with every row of the comment and the note cut, none
// only counted: the same as `PaperLines` where the rows counted are counted right.
std::vector<std::string> PaperLinesEveryRowCut(BoardScene& scene)
{
    const Rect paper = PageRenderer::PaperPage(Printer::GetPageSize(), scene.scalePercent);
    const PageTextLayout fitted =
        PageRenderer(CellPainter(nullptr, paper), &scene).LayOutTextHalf();
    const Rect half = PageRenderer::TextHalfOf(paper);
    const Rect area = PageRenderer::TextArea(CellPainter(nullptr, half)).rect;
    std::vector<std::string> lines;
    for (const PageTextLayout::Line& line :
         PageTextLayout::At(scene, paper.MinSide(), Point{area.Width(), half.Height()},
                            fitted.percent, true)
             .lines) {
        lines.push_back(line.text);
    }
    return lines;
}

// The number N of a line that ends in "…（あと N行）"; 0 when it does not.
int RowsToldLeftOut(const std::string& line)
{
    const std::string tail = "行）";
    const std::string head = "…（あと";
    const size_t at = line.rfind(head);
    if (at == std::string::npos || line.size() < tail.size() ||
        line.compare(line.size() - tail.size(), tail.size(), tail) != 0) {
        return 0;
    }
    const size_t digits = at + head.size();
    return std::stoi(line.substr(digits, line.size() - tail.size() - digits));
}

// A game note (備考) of 100,000 lines, an SGF file's root comment, on the printed page of move
// 12: the header gives the note only the rows the move's evaluation and comment leave, so that
// the comment stays on the page, and the note's last row written counts the rows left out. With
// a comment too long for the page as well, the comment gives way to the header, whose note keeps
// its first rows: each of the two counts the rows it leaves out, as cutting every row counts
// them. The preview shows every line the paper gets.
TEST_F(PrintCommandNotes, ALongNoteLeavesTheCommentItsPlaceAndCountsTheRowsLeftOut)
{
    std::string note;
    for (int i = 1; i <= 100000; ++i) {
        note += "備考行 " + std::to_string(i) + ": 長い備考です\r\n";
    }
    std::string longComment;
    for (int i = 1; i <= 40; ++i) {
        longComment += "長文" + std::to_string(i) + "行目：この局面の解説です。\r\n";
    }
    Record().game.note = note;
    Record().game.event.name = "本因坊戦";
    VariationNode* twelve = Record().NodeForKey(12);
    ASSERT_NE(twelve, nullptr);
    twelve->positionEvaluation = 2;  // 黒良し
    struct Case {
        const char* what;
        std::string comment;
        bool commentCut;
    };
    const Case cases[] = {
        {"short comment", "十二手目の短いコメント", false},
        {"comment of 40 lines", longComment, true},
    };
    const char* const header[] = {"日時: ", "棋戦: ", "先番: ", "後番: ", "結果: ", "備考: "};
    testsupport::TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        twelve->comment = c.comment;
        PreviewAt(
            12, folder.Path(), [](RecordEditDialog&) {},
            [&](PrintPreviewDialog& d) {
                const std::vector<std::string> lines = PaperLines(d.preview.scene);
                const auto first = std::find_if(lines.begin(), lines.end(), [](const auto& l) {
                    return l.rfind("日時: ", 0) == 0;
                });
                ASSERT_NE(first, lines.end()) << HoldsInARow(lines, {"日時: "}).message();
                const size_t comment = static_cast<size_t>(first - lines.begin());
                // 黒良し, the comment, the header and the note's rows, the last told.
                ASSERT_GE(comment, 2u);
                EXPECT_SJIS_EQ("黒良し", lines.front());
                EXPECT_EQ(0u, lines[1].rfind(c.commentCut ? "長文1行目" : c.comment, 0))
                    << testsupport::Readable(lines[1]);
                EXPECT_EQ(c.commentCut, RowsToldLeftOut(lines[comment - 1]) > 0)
                    << testsupport::Readable(lines[comment - 1]);
                ASSERT_GT(lines.size(), comment + std::size(header));
                for (size_t i = 0; i < std::size(header); ++i) {
                    EXPECT_EQ(0u, lines[comment + i].rfind(header[i], 0))
                        << testsupport::Readable(lines[comment + i]);
                }
                EXPECT_GT(RowsToldLeftOut(lines.back()), 10000)
                    << testsupport::Readable(lines.back());
                EXPECT_EQ(lines, PaperLinesEveryRowCut(d.preview.scene));
                EXPECT_EQ(std::vector<std::string>(), testsupport::LeftOutOfPreview(d.preview));
                d.UpdateControls(true);
                TestHooks::RenderToPng(
                    d, testsupport::PicturePath(std::string("print-preview-long-note-") +
                                                (c.commentCut ? "long-comment" : "short-comment") +
                                                ".png"));
            });
    }
}

}  // namespace
