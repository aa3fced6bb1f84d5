/*
 * Runs a dialog from a template assembled in memory. RunModal has BuildTemplate write the header,
 * caption and font through Put16, Put32 and PutText, hands the bytes to SetTemplate, then enters
 * the modal loop. The system reads the block by position, so the order of the writes is the
 * format.
 */
#include "ui/controls/TemplateDialog.h"

#include "platform/text/TextCodec.h"

namespace {

constexpr uint32_t kTemplateStyle = 0x90C000C0;  // popup, visible, caption, modal frame, font
constexpr uint16_t kPointSize = 11;

// Low byte first, as Windows reads it: 0x1234 becomes 34 12.
void Put16(std::vector<uint8_t>& block, uint32_t value)
{
    block.push_back(static_cast<uint8_t>(value & 0xFF));
    block.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
}

void Put32(std::vector<uint8_t>& block, uint32_t value)
{
    Put16(block, value & 0xFFFF);
    Put16(block, value >> 16);
}

// The Shift-JIS text as UTF-16 code units with a terminating zero.
void PutText(std::vector<uint8_t>& block, const std::string& sjis)
{
    const std::string utf8 = TextCodec::ToUtf8(sjis);
    for (size_t i = 0; i < utf8.size();) {
        const uint8_t c = static_cast<uint8_t>(utf8[i]);
        const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        // Keeps the lead byte's payload bits; each following byte adds six. E3 81 82 gives 3, then
        // 0xC1, then 0x3042.
        uint32_t code = length == 1 ? c : length == 2 ? c & 0x1F : length == 3 ? c & 0x0F : c & 7;
        for (int k = 1; k < length && i + k < utf8.size(); ++k) {
            code = (code << 6) | (static_cast<uint8_t>(utf8[i + k]) & 0x3F);
        }
        i += length;
        if (code >= 0x10000) {
            code -= 0x10000;
            // Beyond 16 bits a surrogate pair is needed: 0x1F600 less 0x10000 is 0xF600, written
            // as D83D DE00.
            Put16(block, 0xD800 + (code >> 10));
            Put16(block, 0xDC00 + (code & 0x3FF));
        } else {
            Put16(block, code);
        }
    }
    Put16(block, 0);
}

}  // namespace

std::vector<uint8_t> TemplateDialog::BuildTemplate() const
{
    std::vector<uint8_t> block;
    Put32(block, kTemplateStyle);
    Put32(block, 0);  // extended style
    // With a count of zero no control records follow the face, so no alignment padding is needed.
    Put16(block, 0);  // no controls
    Put16(block, static_cast<uint16_t>(dialogRect.left));
    Put16(block, static_cast<uint16_t>(dialogRect.top));
    Put16(block, static_cast<uint16_t>(dialogRect.Width()));
    Put16(block, static_cast<uint16_t>(dialogRect.Height()));
    Put16(block, 0);  // menu
    Put16(block, 0);  // window class
    PutText(block, caption);
    // The font bit in kTemplateStyle announces size and face; the three must change together.
    Put16(block, kPointSize);
    PutText(block, face);
    return block;
}

int TemplateDialog::RunModal()
{
    if (!SetTemplate(BuildTemplate())) {
        return -1;
    }
    return DoModal();
}

bool TemplateDialog::OnInitDialog()
{
    Dialog::OnInitDialog();
    return true;
}
