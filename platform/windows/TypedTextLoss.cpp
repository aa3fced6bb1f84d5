#include <QString>
#include <QWidget>

#include "platform/text/TextCodec.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/WindowInternal.h"

namespace {

// "〓" in Shift-JIS.
constexpr char kMark[] = "\x81\xAC";
// The most characters a message names.
constexpr int kNamedMost = 20;

// The characters lost within the event being handled, not told yet.
std::string pendingLost;
// Whether an event is being handled; outside one (a test's script), a reading tells at once.
bool inAction = false;
// The box whose change notification runs.
const Window* typingBox = nullptr;

// Adds each escape of `lost` that `into` lacks.
void Merge(std::string& into, const std::string& lost)
{
    for (size_t pos = 0; pos < lost.size();) {
        const size_t length = TextCodec::EscapeLength(lost, pos);
        const size_t step = length > 0 ? length : 1;
        const std::string one = lost.substr(pos, step);
        if (into.find(one) == std::string::npos) {
            into += one;
        }
        pos += step;
    }
}

void Tell(const std::string& lost)
{
    MessageBox::Show(
        TypedTextLoss::Message(lost), std::string(),
        MessageBoxFlags::Ok | MessageBoxFlags::IconWarning | MessageBoxFlags::TextHasEscapes);
}

}  // namespace

std::string TypedTextLoss::Take(const Window* box, std::string& told, const QString& text)
{
    std::string sjis;
    std::string lost;
    if (TextCodec::Utf8ToSjisReplacing(text.toStdString(), sjis, kMark, &lost) == 0 ||
        box == typingBox || lost == told) {
        return sjis;
    }
    told = lost;
    if (inAction) {
        Merge(pendingLost, lost);
    } else {
        Tell(lost);
    }
    return sjis;
}

std::string TypedTextLoss::Peek(const QString& text)
{
    std::string sjis;
    TextCodec::Utf8ToSjisReplacing(text.toStdString(), sjis, kMark);
    return sjis;
}

// A handler may run a modal loop whose events are handled inside it: each keeps its own losses.
TypedTextLoss::Action::Action() : outerLost_(std::move(pendingLost)), outerAction_(inAction)
{
    pendingLost.clear();
    inAction = true;
}

TypedTextLoss::Action::~Action()
{
    const std::string lost = std::move(pendingLost);
    pendingLost = std::move(outerLost_);
    inAction = outerAction_;
    if (!lost.empty()) {
        Tell(lost);
    }
}

TypedTextLoss::Typing::Typing(const Window* box) : outer_(typingBox)
{
    typingBox = box;
}

TypedTextLoss::Typing::~Typing()
{
    typingBox = outer_;
}

std::string TypedTextLoss::Message(const std::string& lost)
{
    std::string named;
    int count = 0;
    for (size_t pos = 0; pos < lost.size();) {
        const size_t length = TextCodec::EscapeLength(lost, pos);
        const size_t step = length > 0 ? length : 1;
        if (++count > kNamedMost) {
            named += TextCodec::ToSjis("…");
            break;
        }
        named += lost.substr(pos, step);
        pos += step;
    }
    return TextCodec::ToSjis("「") + named +
           TextCodec::ToSjis("」はシフトJISにない文字なので使えません。〓に置き換えました。");
}
