/*
 * Forwards the layout's calls to one LinePrinter, sharing its font, area and pen; Start resets
 * that state, so it comes before the others.
 */
#pragma once

#include <string>

#include "markup/MarkupPrinter.h"
#include "ui/draw/LinePrinter.h"

// The markup printer over the drawing toolkit's line printer.
class MarkupLinePrinter : public MarkupPrinter {
public:
    void Start(const CellPainter& area, int lineHeight) override;
    void SetArea(const CellPainter& area) override { printer.area = area; }
    // A reference into the printer's own style, so the layout's changes apply to what is printed
    // next.
    FontStyle& Font() override { return printer.style.font; }
    int& PenX() override { return printer.x; }
    int& PenY() override { return printer.y; }
    Rect LineRect(const std::string& text) override { return printer.LineRect(text); }
    void NewLine() override { printer.NewLine(); }
    bool LineFits() const override { return printer.HasRoom(); }
    void DrawPicture(const OffscreenBitmap& picture) override;
    void DrawPictureFrame(const Point& size) override;

    LinePrinter printer;
};
