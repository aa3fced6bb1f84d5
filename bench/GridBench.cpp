// The spreadsheet grid as the database window uses it: a 100,000 x 29 sheet of list texts of
// real records in a 1,280 x 800 grid. One PageDown (scroll, layout, paint, copy to the window)
// near the top, the middle and the end, against a floor painted in the same run: the same
// visible cells' fills, lines and texts drawn from a plain array with the toolkit's painter.
// Also one list refresh: reset, 29 columns, 25 rows filled, Refresh.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "formats/exchange/TextExport.h"
#include "formats/exchange/sgf/SgfReader.h"
#include "model/record/GameRecord.h"
#include "platform/Platform.h"
#include "platform/windows/KeyCodes.h"
#include "platform/windows/TestHooks.h"
#include "platform/windows/Window.h"
#include "support/BenchGames.h"
#include "ui/grid/GridWnd.h"

namespace {

constexpr int kRows = 100000;
constexpr int kColumns = 29;
constexpr int kWidth = 1280;
constexpr int kHeight = 800;
constexpr int kListRows = 25;

// The list texts of one record, 29 columns cut from its game information.
std::vector<std::string> ListTexts(const GameRecord& record)
{
    std::vector<std::string> fields;
    std::string line = TextExport::RecordLine(record);
    for (size_t start = 0, tab; (tab = line.find('\t', start)) != std::string::npos;
         start = tab + 1) {
        fields.push_back(line.substr(start, tab - start).substr(0, 40));
    }
    fields.push_back(record.game.DatePlayersText());
    fields.push_back(record.game.TitleEventText());
    fields.push_back(record.game.place.name);
    std::vector<std::string> texts;
    for (int c = 0; c < kColumns; ++c) {
        texts.push_back(fields[c % fields.size()]);
    }
    return texts;
}

// Every real record's list texts.
const std::vector<std::vector<std::string>>& RecordTexts()
{
    static std::vector<std::vector<std::string>> rows = [] {
        std::vector<std::vector<std::string>> read;
        for (const std::string& path : bench::SgfPaths()) {
            GameRecord record;
            if (SgfReader(path, record).Read()) {
                read.push_back(ListTexts(record));
            }
        }
        return read;
    }();
    return rows;
}

// Counts the pictures drawn, so that a run shows that every frame really drew.
class CountingGrid : public GridWnd {
public:
    int draws = 0;
    void BeforeDraw() override { ++draws; }
};

struct Bench {
    Window host;
    CountingGrid grid;
};

void SetColumns(GridWnd& grid)
{
    grid.SetColumn(0, "", 0, 40);
    for (int c = 1; c <= kColumns; ++c) {
        grid.SetColumn(c, "列" + std::to_string(c), c % 3 + 1, 70 + (c % 4) * 10);
    }
}

// The big sheet, filled unrecorded once for all runs.
Bench& BigGrid()
{
    static std::unique_ptr<Bench> bench = [] {
        auto b = std::make_unique<Bench>();
        b->host.Create(nullptr, 0, PixelRect{0, 0, kWidth + 20, kHeight + 20},
                       Style::Popup | Style::Visible);
        b->grid.Create(&b->host, 100, Rect{0, 0, kWidth - 1, kHeight - 1});
        GridWnd& grid = b->grid;
        grid.ResetDefaults(true);
        grid.SetSize(kRows, kColumns);
        grid.SetCellAlignment(2, 1, 0);
        grid.options.wholeRows = 1;
        grid.options.extend = 0;
        SetColumns(grid);
        const auto& texts = RecordTexts();
        for (int r = 1; r <= kRows; ++r) {
            const std::vector<std::string>& row = texts[(r - 1) % texts.size()];
            for (int c = 1; c <= kColumns; ++c) {
                grid.SetCellText(r, c, row[c - 1]);
            }
        }
        grid.Refresh();
        TestHooks::PumpEvents();
        return b;
    }();
    return *bench;
}

// One frame: the view at the start row, then PageDown, drawn and copied to the window.
void PageDownFrom(GridWnd& grid, int start)
{
    grid.sheet->SetFirstCell(Point{1, start});
    grid.sheet->SetSelection(start, 0, false, true);
    grid.view.Build();
    grid.SetFocus();
    TestHooks::PressKey(grid, Vk::Next);
    grid.UpdateWindow();
}

bool HaveData(benchmark::State& state)
{
    Platform::EnsureApplication();
    if (RecordTexts().empty()) {
        state.SkipWithError("no real records: ../shared/data/sgf is missing");
        return false;
    }
    return true;
}

void BM_GridPageDown(benchmark::State& state)
{
    if (!HaveData(state)) {
        return;
    }
    CountingGrid& grid = BigGrid().grid;
    const int start = static_cast<int>(state.range(0));
    const int drawsBefore = grid.draws;
    for (auto _ : state) {
        PageDownFrom(grid, start);
    }
    state.counters["first_row"] = grid.FirstVisibleRow();
    state.counters["draws_per_frame"] =
        static_cast<double>(grid.draws - drawsBefore) / static_cast<double>(state.iterations());
}

// The floor: the visible cells of the same frame as a plain array, painted with the same
// painter into the same picture.
void BM_GridPageDownFloor(benchmark::State& state)
{
    if (!HaveData(state)) {
        return;
    }
    GridWnd& grid = BigGrid().grid;
    // The cells of the frame that PageDown from the same start draws.
    PageDownFrom(grid, static_cast<int>(state.range(0)));
    const GridLayout& layout = grid.view.layout;
    std::vector<std::string> texts;
    std::vector<Rect> boxes;
    for (const LayoutEntry& row : layout.rows) {
        for (const LayoutEntry& column : layout.columns) {
            texts.push_back(grid.sheet->GetDisplayText(row.index, column.index));
            boxes.push_back(Rect{column.position, row.position, column.End(), row.End()});
        }
    }
    const CellFormat format = grid.sheet->EffectiveFormat(1, 1);
    CellStyle lineStyle;
    lineStyle.pen = grid.look.gridLines;
    for (auto _ : state) {
        CellPainter lines = grid.canvas.WithStyle(&lineStyle);
        for (const LayoutEntry& column : layout.columns) {
            lines.VLine(column.End());
        }
        for (const LayoutEntry& row : layout.rows) {
            lines.HLine(row.End());
        }
        for (size_t i = 0; i < texts.size(); ++i) {
            CellPainter cell = grid.canvas.SubRect(boxes[i]);
            cell.Fill(format.fill.color);
            cell.InsetMargins(2, 0, 2, 0).DrawTextWith(texts[i], format.font, format.alignment);
        }
        grid.InvalidateAll();
        grid.UpdateWindow();
    }
}

void BM_GridListRefresh(benchmark::State& state)
{
    if (!HaveData(state)) {
        return;
    }
    Window host;
    host.Create(nullptr, 0, PixelRect{0, 0, kWidth + 20, 560}, Style::Popup | Style::Visible);
    CountingGrid grid;
    grid.Create(&host, 100, Rect{0, 0, kWidth - 1, 539});
    const int drawsBefore = grid.draws;
    const auto& texts = RecordTexts();
    for (auto _ : state) {
        grid.ResetDefaults(true);
        grid.SetSize(kListRows, kColumns);
        grid.SetListMode();
        grid.options.selecting = 0;
        SetColumns(grid);
        for (int r = 1; r <= kListRows; ++r) {
            for (int c = 1; c <= kColumns; ++c) {
                grid.SetCellText(r, c, texts[(r - 1) % texts.size()][c - 1]);
            }
        }
        grid.Refresh();
        grid.UpdateWindow();
    }
    state.counters["draws_per_frame"] =
        static_cast<double>(grid.draws - drawsBefore) / static_cast<double>(state.iterations());
}

}  // namespace

BENCHMARK(BM_GridPageDown)->Arg(1)->Arg(50000)->Arg(99970)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridPageDownFloor)->Arg(1)->Arg(50000)->Arg(99970)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridListRefresh)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
