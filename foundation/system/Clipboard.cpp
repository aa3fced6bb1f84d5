#include "foundation/system/Clipboard.h"

namespace {

class LocalClipboard : public ClipboardProvider {
public:
    bool PutText(const std::string& text) override
    {
        text_ = text;
        return true;
    }
    std::string GetText() override { return text_; }

private:
    std::string text_;
};

LocalClipboard& Local()
{
    static LocalClipboard local;
    return local;
}

ClipboardProvider* installed = nullptr;

ClipboardProvider& Current()
{
    return installed != nullptr ? *installed : Local();
}

}  // namespace

void Clipboard::PutText(const void* /*owner*/, const std::string& text)
{
    // A clipboard that refuses the text leaves the old one; nothing is shown.
    Current().PutText(text);
}

std::string Clipboard::GetText(const void* /*owner*/)
{
    return Current().GetText();
}

void Clipboard::SetProvider(ClipboardProvider* provider)
{
    installed = provider;
}
