// A multi-line edit box takes a long text in parts: what the box shows at once goes in at once,
// the rest a part at a time while the program waits for events, so that putting a comment of a
// hundred thousand lines, or of one line of a megabyte, into a box costs the step that shows it
// no more than a short one. The box is whole before anything reads it or the person acts on it,
// and then holds exactly what it holds when it takes the same text at once.

#include <QEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <string>
#include <utility>

#include "platform/text/QtText.h"
#include "platform/windows/WindowInternal.h"

namespace {

constexpr const char* kFillName = "kiyoPlainTextFill";

// The most lines and characters (UTF-16 units) put in at once, and in each part after them. The
// first part is what the box shows at once, and lays out: the start of a long line and a few
// hundred short ones take a few milliseconds. A part after it takes a few milliseconds for as
// many characters as it goes in without being laid out.
WindowInternal::FillPartSizes partSizes;

// The text as the box holds it: line breaks as line feeds alone. The whole text is converted at
// once, so that where the parts meet changes nothing of it: a double-byte character, a CR LF
// pair, or a CR before one ("\r\r\n", which leaves the pair "\r\n" that the box takes for one
// line break) is never cut.
QString Plain(const std::string& sjis)
{
    return QtText::FromSjis(sjis).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

// The box ends a line at a line feed, at a CR alone, and at a CR LF pair.
bool IsBreak(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

// Whether a part may end before `at`: not inside a CR LF pair, which the box takes for one line
// break, nor between the halves of a character beyond U+FFFF.
bool MayEndAt(const QString& text, qsizetype at)
{
    if (at <= 0 || at >= text.size()) {
        return true;
    }
    const QChar before = text[at - 1];
    const QChar after = text[at];
    if (before == QLatin1Char('\r') && after == QLatin1Char('\n')) {
        return false;
    }
    return !(before.isHighSurrogate() && after.isLowSurrogate());
}

// Where the part that starts at `from` ends; it holds one character at least. A part ends
// before the line break that closes its `lines`th line, so that the part after it starts with
// that break; a part that has reached its characters ends before the next line break. The
// first part alone may end inside a line, at `firstChars` characters: it is what the box shows
// at once, and the box lays a line out whole each time text is added to it where it can be
// seen. Parts after it end only at line breaks, so that each adds lines the box does not lay
// out until they come into view.
qsizetype EndOfPart(const QString& text, qsizetype from)
{
    const qsizetype size = text.size();
    const int chars = from == 0 ? partSizes.firstChars : partSizes.chars;
    qsizetype at = from;
    if (from > 0 && at < size && IsBreak(text[at])) {
        at += text[at] == QLatin1Char('\r') && at + 1 < size && text[at + 1] == QLatin1Char('\n')
                  ? 2
                  : 1;
    }
    int lines = 0;
    for (; at < size; ++at) {
        if (IsBreak(text[at]) && MayEndAt(text, at)) {
            ++lines;
            if (at > from && (lines >= partSizes.lines || at - from >= chars)) {
                return at;
            }
        } else if (from == 0 && at >= chars && MayEndAt(text, at)) {
            return at;
        }
    }
    return size;
}

// The rest of a box's text, appended part by part. It lives as a child of the box and goes
// with it; a new text given to the box replaces it.
class PlainTextFill : public QObject {
public:
    PlainTextFill(QPlainTextEdit* edit, QString text, qsizetype from)
        : QObject(edit), edit_(edit), text_(std::move(text)), from_(from)
    {
        setObjectName(QLatin1String(kFillName));
        undo_ = edit->document()->isUndoRedoEnabled();
        edit->document()->setUndoRedoEnabled(false);
        edit->installEventFilter(this);
        edit->viewport()->installEventFilter(this);
        Schedule();
    }

    // Appends all that is left now.
    void Finish()
    {
        Append(text_.size());
        Done();
    }
    // Appends nothing more: the box takes another text.
    void Cancel() { Done(); }

    // Whether the text still to come holds a character other than `c`.
    bool RestHoldsOtherThan(QChar c) const
    {
        for (qsizetype at = from_; at < text_.size(); ++at) {
            if (text_[at] != c) {
                return true;
            }
        }
        return false;
    }

protected:
    // What the person does to the box meets the whole text.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::ShortcutOverride:
            case QEvent::InputMethod:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::DragEnter:
            case QEvent::Drop:
                Finish();
                break;
            default:
                break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Schedule()
    {
        QTimer::singleShot(0, this, [this] {
            if (done_) {
                return;
            }
            Append(EndOfPart(text_, from_));
            if (from_ < text_.size()) {
                Schedule();
            } else {
                Done();
            }
        });
    }

    // Appends the text up to `to` at the end of the box, where the person's caret is not; the
    // box tells no change, as it told none for the text it was given.
    void Append(qsizetype to)
    {
        if (done_ || edit_ == nullptr || to <= from_) {
            from_ = std::max(from_, to);
            return;
        }
        QTextCursor end(edit_->document());
        end.movePosition(QTextCursor::End);
        const QSignalBlocker quiet(edit_.data());
        const WindowInternal::GivingText given;
        end.insertText(text_.sliced(from_, to - from_));
        from_ = to;
    }

    void Done()
    {
        if (done_) {
            return;
        }
        done_ = true;
        if (edit_ != nullptr) {
            edit_->document()->setUndoRedoEnabled(undo_);
            edit_->removeEventFilter(this);
            edit_->viewport()->removeEventFilter(this);
        }
        setObjectName(QString());
        text_.clear();
        deleteLater();
    }

    QPointer<QPlainTextEdit> edit_;
    QString text_;
    qsizetype from_ = 0;
    bool undo_ = true;
    bool done_ = false;
};

PlainTextFill* FillOf(QWidget* widget)
{
    auto* edit = qobject_cast<QPlainTextEdit*>(widget);
    if (edit == nullptr) {
        return nullptr;
    }
    return dynamic_cast<PlainTextFill*>(
        edit->findChild<QObject*>(QLatin1String(kFillName), Qt::FindDirectChildrenOnly));
}

}  // namespace

namespace WindowInternal {

void FillPlainText(QPlainTextEdit* edit, const std::string& sjis)
{
    if (PlainTextFill* pending = FillOf(edit)) {
        pending->Cancel();
    }
    QString text = Plain(sjis);
    WrapFor(edit, text);
    const qsizetype first = EndOfPart(text, 0);
    const GivingText given;
    if (first == text.size()) {
        edit->setPlainText(text);
        return;
    }
    // The rest is on its way before the box tells of its new text, so that whatever reads the
    // box then finds it whole.
    const QString shown = text.first(first);
    new PlainTextFill(edit, std::move(text), first);
    edit->setPlainText(shown);
}

void SettleText(QWidget* widget)
{
    if (PlainTextFill* pending = FillOf(widget)) {
        pending->Finish();
    }
}

bool TextStillComing(QWidget* widget)
{
    return FillOf(widget) != nullptr;
}

bool PlainTextHoldsOnlySpaces(QPlainTextEdit* edit)
{
    const QChar space(QLatin1Char(' '));
    const QTextDocument& document = *edit->document();
    // The document ends in the separator of its last paragraph, which is no character of the
    // text; every other separator is a line break.
    const int end = document.characterCount() - 1;
    for (int at = 0; at < end; ++at) {
        if (document.characterAt(at) != space) {
            return false;
        }
    }
    const PlainTextFill* pending = FillOf(edit);
    return pending == nullptr || !pending->RestHoldsOtherThan(space);
}

void SetFillPartSizes(const FillPartSizes& sizes)
{
    partSizes = sizes;
}

}  // namespace WindowInternal
