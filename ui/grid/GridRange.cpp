/*
 * Turns edits of a rectangle of cells into calls on the sheet, which holds the texts, formats and
 * logs. Apart from InsertRows, which passes the record flag on, and AreaAlignment, which logs
 * nothing, an edit takes its step number from NewStep and hands it down. Format edits by part meet
 * in SetParts, which reads a summary, changes it and applies it again.
 */
#include "ui/grid/GridRange.h"

#include "ui/grid/GridSheet.h"

void GridRange::SetText(const std::string& text)
{
    for (int r = cells.top; r <= cells.bottom; ++r) {
        for (int c = cells.left; c <= cells.right; ++c) {
            sheet->SetCellText(r, c, text, sheet->NewStep(record));
        }
    }
}

std::string GridRange::GetText() const
{
    return sheet->GetCellText(cells.top, cells.left);
}

FormatSummary GridRange::GetFormat() const
{
    return sheet->SummarizeFormats(cells);
}

void GridRange::SetFormat(const FormatSummary& summary)
{
    sheet->ApplyFormat(cells, summary, sheet->NewStep(record));
}

// The summary with the parts set by `change` marked as set, so that applying it writes them
// into every cell whatever was summarised.
void GridRange::SetParts(std::initializer_list<int> parts,
                         const std::function<void(CellFormat&)>& change)
{
    FormatSummary summary = GetFormat();
    change(summary.format);
    for (int part : parts) {
        summary.State(part) = 1;
        summary.summarisedStates[part] = 0;
    }
    SetFormat(summary);
}

void GridRange::SetFillColor(Color color)
{
    SetParts({FormatSummary::kFill}, [color](CellFormat& f) {
        f.fill.SetDefaults();
        f.fill.color = color;
    });
}

void GridRange::SetAlignment(int vertical, int horizontal)
{
    SetParts({FormatSummary::kVertical, FormatSummary::kHorizontal}, [=](CellFormat& f) {
        f.alignment.vertical = vertical;
        f.alignment.horizontal = horizontal;
    });
}

void GridRange::SetBottomBorder(Color color)
{
    SetParts({FormatSummary::kBottom}, [color](CellFormat& f) {
        f.bottom.SetDefaults();
        f.bottom.color = color;
    });
}

// The reference points into the sheet's own list, so use it before areas are added or removed.
// Changes made through it take no undo step.
TextPlacement& GridRange::AreaAlignment()
{
    OneBasedList<AreaFormat>& areas = sheet->AreaFormats();
    int found = 0;
    for (int i = 1; i <= areas.GetCount() && found == 0; ++i) {
        if (areas[i].area == cells) {
            found = i;
        }
    }
    if (found == 0) {
        AreaFormat area;
        area.area = cells;
        area.format.Reset(false);
        areas.Add(area);
        found = areas.GetCount();
    }
    TextPlacement& alignment = areas[found].format.alignment;
    if (!alignment.enabled) {
        alignment.Enable();
    }
    return alignment;
}

bool GridRange::InsertRows()
{
    return sheet->InsertRows(cells.top, cells.bottom, record);
}

void GridRange::DeleteRows()
{
    if (cells.left < 0 || cells.top < 0) {
        return;
    }
    const int step = sheet->NewStep(record);
    // A range from RowRange passes, as it runs from column 1 to the last data column; with 256
    // columns a range from 2 to 256 deletes nothing.
    if (cells.left <= 1 && cells.right >= sheet->DataArea().x) {
        sheet->DeleteRows(cells.top, cells.bottom, step);
    }
}

void GridRange::MoveUp()
{
    if (cells.top <= 1) {
        return;
    }
    const int step = sheet->NewStep(record);
    const int used = sheet->UsedExtent().x;
    // Going down, the row above travels through the range: for rows 3 to 4 the swaps 2-3 and 3-4
    // leave old row 2 in row 4 and the others one higher. The opposite order would break up the
    // block.
    for (int r = cells.top; r <= cells.bottom; ++r) {
        for (int c = 1; c <= used; ++c) {
            sheet->SwapCells(r - 1, c, r, c, step);
        }
    }
    sheet->View().selection.Offset(0, -1);
}

void GridRange::MoveDown()
{
    if (cells.bottom >= sheet->DataArea().y || cells.top < 1) {
        return;
    }
    const int step = sheet->NewStep(record);
    const int used = sheet->UsedExtent().x;
    // Bottom first, the mirror of MoveUp: for rows 3 to 4 the row below goes from 5 to 4 and then
    // to 3.
    for (int r = cells.bottom; r >= cells.top; --r) {
        for (int c = 1; c <= used; ++c) {
            sheet->SwapCells(r + 1, c, r, c, step);
        }
    }
    sheet->View().selection.Offset(0, 1);
}
