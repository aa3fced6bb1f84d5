#include "platform/draw/TextEdge.h"

#include <QFont>

QFont TextEdge::Sharp(const QFont& font)
{
    QFont sharp = font;
    sharp.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::NoAntialias));
    // Fitted to the pixel grid, the small kanji lose strokes (問 becomes a 同); unfitted, each
    // keeps its strokes apart.
    sharp.setHintingPreference(QFont::PreferNoHinting);
    return sharp;
}
