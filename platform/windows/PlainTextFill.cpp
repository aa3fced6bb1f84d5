// A multi-line edit box takes a text of many lines in parts: the lines a box can show at once go
// in at once, the rest a part at a time while the program waits for events, so that putting a
// comment of a hundred thousand lines into a box costs the step that shows it no more than a
// short one. The box is whole before anything reads it or the person acts on it.

#include <QCoreApplication>
#include <QEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <string>
#include <string_view>

#include "platform/text/QtText.h"
#include "platform/windows/WindowInternal.h"

namespace {

// Lines put in at once, and in each part after them. A part takes a few milliseconds.
constexpr int kLinesAtOnce = 2000;
constexpr const char* kFillName = "kiyoPlainTextFill";

// Where the `lines` lines of a Shift-JIS text after `from` end: at the line break after them
// (before its CR where it is a CR LF pair), so that each part of the text starts with the break
// that parts it from the one before; the text's end when no more lines follow. A line feed is
// never part of a double-byte character.
size_t EndOfLines(const std::string& sjis, size_t from, int lines)
{
    // A part after the first starts with the break before its first line.
    size_t next = from > 0 ? sjis.find('\n', from) + 1 : 0;
    size_t at = 0;
    for (int i = 0; i < lines; ++i) {
        at = sjis.find('\n', next);
        if (at == std::string::npos) {
            return sjis.size();
        }
        next = at + 1;
    }
    return at > from && sjis[at - 1] == '\r' ? at - 1 : at;
}

// A piece of a box's text as the box holds it: line breaks as line feeds alone.
QString Plain(std::string_view sjis)
{
    return QtText::FromSjis(std::string(sjis)).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

// The rest of a box's text, appended part by part. It lives as a child of the box and goes
// with it; a new text given to the box replaces it.
class PlainTextFill : public QObject {
public:
    PlainTextFill(QPlainTextEdit* edit, std::string sjis, size_t from)
        : QObject(edit), edit_(edit), sjis_(std::move(sjis)), from_(from)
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
        Append(sjis_.size());
        Done();
    }
    // Appends nothing more: the box takes another text.
    void Cancel() { Done(); }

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
            Append(EndOfLines(sjis_, from_, kLinesAtOnce));
            if (from_ < sjis_.size()) {
                Schedule();
            } else {
                Done();
            }
        });
    }

    // Appends the text up to `to` (a line break, or the end) at the end of the box, where the
    // person's caret is not; the box tells no change, as it told none for the text it was given.
    void Append(size_t to)
    {
        if (done_ || edit_ == nullptr || to <= from_) {
            from_ = std::max(from_, to);
            return;
        }
        QTextCursor end(edit_->document());
        end.movePosition(QTextCursor::End);
        const QSignalBlocker quiet(edit_.data());
        end.insertText(Plain(std::string_view(sjis_).substr(from_, to - from_)));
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
        deleteLater();
    }

    QPointer<QPlainTextEdit> edit_;
    std::string sjis_;
    size_t from_ = 0;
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
    const size_t first = EndOfLines(sjis, 0, kLinesAtOnce);
    // The rest is on its way before the box tells of its new text, so that whatever reads the
    // box then finds it whole.
    if (first < sjis.size()) {
        new PlainTextFill(edit, sjis, first);
    }
    edit->setPlainText(Plain(std::string_view(sjis).substr(0, first)));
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

}  // namespace WindowInternal
