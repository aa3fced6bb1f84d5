// A multi-line box wraps its lines where a word ends, and a word longer than a row anywhere.
// Qt measures such a word again from each row it fills up to the word's end, so that a word of a
// megabyte without a space (a pasted log, a damaged file) takes a minute to show, and as long
// again for each key typed into it. A box that holds a word longer than any row can hold wraps
// every line anywhere instead: that word shows as before, and the time grows with the text
// alone. It goes back to wrapping at words when it is given a text without such a word.

#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>

#include "platform/windows/WindowInternal.h"

namespace {

// Characters without a place to wrap between them beyond which a box wraps anywhere: far more
// than a row holds, and few enough that measuring them again for every row stays quick.
constexpr int kLongestWord = 4000;

// Whether a row may end after `c` in any text, as Qt wraps: after a blank, at a line's end, and
// between two kanji. Any other character is counted in a word, also where Qt might wrap after
// it, so that no long word goes unseen.
bool EndsAWord(QChar c)
{
    const char16_t u = c.unicode();
    return u == u' ' || u == u'\t' || u == u'\n' || u == u'\r' || u == 0x3000 ||
           c == QChar::ParagraphSeparator || c == QChar::LineSeparator ||
           (u >= 0x3400 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF);
}

// Whether the characters `from` .. `to - 1` of the text hold a word longer than kLongestWord.
bool HoldsALongWord(const QString& text, qsizetype from, qsizetype to)
{
    int word = 0;
    for (qsizetype i = from; i < to; ++i) {
        word = EndsAWord(text[i]) ? 0 : word + 1;
        if (word > kLongestWord) {
            return true;
        }
    }
    return false;
}

// Whether a change of the document at `from` (`added` characters put in) made a word longer
// than kLongestWord. Such a word crosses the change, and a line's end ends it: it is found in
// the lines the change touched, within kLongestWord characters of it.
bool ChangeMadeALongWord(const QTextDocument& document, int from, int added)
{
    const int first = from - kLongestWord;
    const int last = from + added + kLongestWord;
    for (QTextBlock block = document.findBlock(from);
         block.isValid() && block.position() <= from + added; block = block.next()) {
        const QString line = block.text();
        const qsizetype start = std::max(0, first - block.position());
        const qsizetype end = std::min<qsizetype>(line.size(), last - block.position());
        if (HoldsALongWord(line, start, end)) {
            return true;
        }
    }
    return false;
}

// Texts being given to boxes, whose words `WrapFor` has looked at already.
int textsBeingGiven = 0;

void WrapAnywhere(QPlainTextEdit* edit, bool anywhere)
{
    edit->setWordWrapMode(anywhere ? QTextOption::WrapAnywhere
                                   : QTextOption::WrapAtWordBoundaryOrAnywhere);
}

}  // namespace

namespace WindowInternal {

// A change the person makes (a key, a paste) is looked at where it took place; the box turns to
// wrapping anywhere before it lays the change out.
void WatchLongWords(QPlainTextEdit* edit)
{
    QTextDocument* document = edit->document();
    QObject::connect(
        document, &QTextDocument::contentsChange, edit, [edit, document](int from, int, int added) {
            if (textsBeingGiven == 0 && edit->wordWrapMode() != QTextOption::WrapAnywhere &&
                ChangeMadeALongWord(*document, from, added)) {
                WrapAnywhere(edit, true);
            }
        });
}

GivingText::GivingText()
{
    ++textsBeingGiven;
}

GivingText::~GivingText()
{
    --textsBeingGiven;
}

void WrapFor(QPlainTextEdit* edit, const QString& text)
{
    const bool anywhere = HoldsALongWord(text, 0, text.size());
    if (anywhere == (edit->wordWrapMode() == QTextOption::WrapAnywhere)) {
        return;
    }
    // The old text goes first, so that it is not laid out again in the new way; the box tells
    // no change for it, as it tells one for the new text.
    {
        const QSignalBlocker quiet(edit);
        edit->document()->clear();
    }
    WrapAnywhere(edit, anywhere);
}

bool WrapsAnywhere(QWidget* widget)
{
    auto* edit = qobject_cast<QPlainTextEdit*>(widget);
    return edit != nullptr && edit->wordWrapMode() == QTextOption::WrapAnywhere;
}

}  // namespace WindowInternal
