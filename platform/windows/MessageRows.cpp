#include "platform/windows/MessageRows.h"

#include <QFont>
#include <QLabel>
#include <QString>
#include <QStringView>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <string_view>

namespace {

constexpr char16_t kRowBreak = 0x2028;  // a line break the box keeps inside a line of the text

// The characters that stay with the one before them at a row's end: full stops, commas and
// other punctuation that closes, closing brackets and quotes, the long vowel and iteration
// marks, and the small kana (Japanese, and the ASCII and half-width forms).
// (Written as code points: this library holds its texts in UTF-8 and none in Japanese.)
constexpr char16_t kClosers[] =
    u"\u3002\u3001\uff0c\uff0e\u30fb\uff1a\uff1b\uff1f\uff01\u30fc\uff5e\u2026"
    u"\u2025\uff09\u300d\u300f\u3011\u3015\u3009\u300b\uff3d\uff5d\u3019\u3017"
    u"\u301f\u2019\u201d\u3005\u309d\u309e\u30fd\u30fe"
    u"\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087\u308e\u3095\u3096"
    u"\u30a1\u30a3\u30a5\u30a7\u30a9\u30c3\u30e3\u30e5\u30e7\u30ee\u30f5\u30f6"
    u"\u31f0\u31f1\u31f2\u31f3\u31f4\u31f5\u31f6\u31f7\u31f8\u31f9\u31fa\u31fb"
    u"\u31fc\u31fd\u31fe\u31ff"
    u"\uff61\uff64\uff63\uff65\uff70\uff9e\uff9f\uff67\uff68\uff69\uff6a\uff6b"
    u"\uff6c\uff6d\uff6e\uff6f"
    u".,:;!?)]}'\"%";

bool IsCloser(QChar c)
{
    return std::u16string_view(kClosers).find(c.unicode()) != std::u16string_view::npos;
}

// The characters of a row that stand on their own: neither blanks nor closing punctuation.
int StandingCharacters(QStringView row)
{
    int count = 0;
    for (qsizetype i = 0; i < row.size(); ++i) {
        const QChar c = row[i];
        if (c.isLowSurrogate() || c.isSpace() || c == QChar(kRowBreak) || IsCloser(c)) {
            continue;
        }
        ++count;
    }
    return count;
}

struct Span {
    qsizetype start = 0;
    qsizetype length = 0;
};

// The rows of one line of the text (no "\n" in it; a U+2028 ends a row), wrapped at the width
// as a label wraps a line: at the places the line-breaking rules allow, a word longer than a row
// kept whole.
std::vector<Span> RowSpans(const QString& line, const QFont& font, double width)
{
    QTextLayout layout(line, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    std::vector<Span> rows;
    layout.beginLayout();
    for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
        row.setLineWidth(width);
        rows.push_back({row.textStart(), row.textLength()});
    }
    layout.endLayout();
    return rows;
}

// Whether the line's last row was wrapped onto it and holds fewer than two characters of its
// own (a row after a break the line asks for is left as it is asked).
bool EndsOnALoneRow(const QString& line, const std::vector<Span>& rows)
{
    if (rows.size() < 2) {
        return false;
    }
    const Span last = rows.back();
    return line[last.start - 1] != QChar(kRowBreak) &&
           StandingCharacters(QStringView(line).sliced(last.start, last.length)) < 2;
}

// The line with a row break put in where its last row takes a character or two from the row
// before it: the latest place the rules allow a break at that leaves two characters of their own
// on both rows, where the line still takes as many rows. The line itself where there is none.
QString WithFullLastRow(const QString& line, const QFont& font, double width)
{
    const std::vector<Span> rows = RowSpans(line, font, width);
    if (!EndsOnALoneRow(line, rows)) {
        return line;
    }
    const qsizetype before = rows[rows.size() - 2].start;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, line);
    breaks.setPosition(rows.back().start);
    for (qsizetype at = breaks.toPreviousBoundary(); at > before;
         at = breaks.toPreviousBoundary()) {
        if (StandingCharacters(QStringView(line).sliced(before, at - before)) < 2) {
            break;
        }
        if (StandingCharacters(QStringView(line).sliced(at)) < 2) {
            continue;
        }
        const QString broken = line.first(at) + QChar(kRowBreak) + line.sliced(at);
        const std::vector<Span> brokenRows = RowSpans(broken, font, width);
        if (brokenRows.size() == rows.size()) {
            return broken;
        }
        break;  // the rows carried down no longer fit on one: an earlier break fits still less
    }
    return line;
}

// The label's font as it measures on the label's screen.
QFont FontOf(const QLabel& label)
{
    return QFont(label.font(), &label);
}

}  // namespace

namespace MessageRows {

std::vector<QString> Rows(const QString& text, const QFont& font, double width)
{
    std::vector<QString> rows;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        for (const Span& span : RowSpans(line, font, width)) {
            QString row = line.sliced(span.start, span.length);
            row.remove(QChar(kRowBreak));
            row.remove(QLatin1Char('\r'));
            rows.push_back(row);
        }
    }
    return rows;
}

QString WithFullLastRows(const QString& text, const QFont& font, double width)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        line = WithFullLastRow(line, font, width);
    }
    return lines.join(QLatin1Char('\n'));
}

// As the label lays its text out: inside its contents, its margin and its indent.
double WrapWidth(const QLabel& label)
{
    if (!label.wordWrap()) {
        return 0;
    }
    const int margin = label.margin();
    int indent = label.indent();
    if (indent < 0 && label.frameWidth() > 0) {
        indent = label.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin;
    }
    return label.contentsRect().width() - 2 * margin - std::max(indent, 0);
}

std::vector<QString> Rows(const QLabel& label)
{
    const double width = WrapWidth(label);
    return Rows(label.text(), FontOf(label), width > 0 ? width : 1e9);
}

// The label's own breaks are taken out first: each width breaks the text afresh.
bool KeepLastRowsFull(QLabel& label)
{
    const double width = WrapWidth(label);
    if (width <= 0) {
        return false;
    }
    QString given = label.text();
    given.remove(QChar(kRowBreak));
    const QString text = WithFullLastRows(given, FontOf(label), width);
    if (text == label.text()) {
        return false;
    }
    label.setText(text);
    return true;
}

}  // namespace MessageRows
