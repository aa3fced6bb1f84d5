// A multi-line box wraps its lines where a word ends, and a word longer than a row anywhere.
// Qt measures such a word again from each row it fills up to the word's end, so that a word of a
// megabyte without a space (a pasted log, a damaged file) takes a minute to show, and as long
// again for each key typed into it. A box that holds a word longer than any row can hold wraps
// every line anywhere instead: that word shows as before, and the time grows with the text
// alone. It goes back to wrapping at words when it is given a text without such a word.

#include <QPlainTextEdit>
#include <QSignalBlocker>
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

// Whether the characters `at(from)` .. `at(to - 1)` hold a word longer than kLongestWord.
template <class CharAt>
bool HoldsALongWord(int from, int to, CharAt at)
{
    int word = 0;
    for (int i = from; i < to; ++i) {
        word = EndsAWord(at(i)) ? 0 : word + 1;
        if (word > kLongestWord) {
            return true;
        }
    }
    return false;
}

void WrapAnywhere(QPlainTextEdit* edit, bool anywhere)
{
    edit->setWordWrapMode(anywhere ? QTextOption::WrapAnywhere
                                   : QTextOption::WrapAtWordBoundaryOrAnywhere);
}

}  // namespace

namespace WindowInternal {

// A change of the box's text (a key, a paste, a part of a text given) is looked at where it
// took place, as far as a word that crosses it could reach; the box turns to wrapping anywhere
// before it lays the change out.
void WatchLongWords(QPlainTextEdit* edit)
{
    QTextDocument* document = edit->document();
    QObject::connect(
        document, &QTextDocument::contentsChange, edit, [edit, document](int from, int, int added) {
            if (edit->wordWrapMode() == QTextOption::WrapAnywhere) {
                return;
            }
            const int first = std::max(0, from - kLongestWord);
            const int end = std::min(document->characterCount(), from + added + kLongestWord + 1);
            if (HoldsALongWord(first, end,
                               [document](int i) { return document->characterAt(i); })) {
                WrapAnywhere(edit, true);
            }
        });
}

void WrapFor(QPlainTextEdit* edit, const QString& text)
{
    const bool anywhere = HoldsALongWord(0, int(text.size()), [&text](int i) { return text[i]; });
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
