#pragma once

// How a message box breaks the lines of its text into rows, included only by platform/*.cpp.
//
// The box wraps a line too long for its width where the line-breaking rules of the text allow,
// and those rules keep a full stop or a closing bracket with the character before it: a line that
// overflows its last row by that much ends on a row of one character and its full stop ("ん。"),
// which a reader takes for a stray. Such a row takes a character or two more from the row before
// it, broken where the rules allow, so that it holds at least two characters besides its
// punctuation. The rows stay as many: the box keeps its size.

#include <vector>

class QFont;
class QLabel;
class QString;

namespace MessageRows {

// The rows of the text (lines broken at "\n" and at U+2028) laid out in the font at the width in
// pixels as a label wraps them, each without the line break that ends it.
std::vector<QString> Rows(const QString& text, const QFont& font, double width);
// The text with a line separator (U+2028) put in each line at the place where its last row must
// begin so that it holds two characters besides its punctuation; the text itself where every
// last row does.
QString WithFullLastRows(const QString& text, const QFont& font, double width);

// The width in pixels the label lays its text out in; 0 for a label that does not wrap.
double WrapWidth(const QLabel& label);
// Rows, of the label's own text in its own font and width.
std::vector<QString> Rows(const QLabel& label);
// Gives the label's text full last rows at the label's present width; whether it changed it.
bool KeepLastRowsFull(QLabel& label);

}  // namespace MessageRows
