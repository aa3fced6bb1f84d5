// Reading a dialog template block from memory into a dialog definition.
#include <QString>
#include <cstring>

#include "platform/text/TextCodec.h"
#include "platform/windows/Dialog.h"

namespace {

// Turns a dialog template block into the DialogDefinition that Dialog::Build later works from.
// SetTemplate reads the header, then one ReadItem per control, all through a single BlockReader
// whose position moves forward, so fields must be read in exactly the order they are stored. A
// read past the end clears a flag that stays cleared and yields zeros, which lets callers read
// several fields and check Ok once afterwards.
class BlockReader {
public:
    explicit BlockReader(const std::vector<uint8_t>& block) : block_(block) {}

    bool Ok() const { return ok_; }
    size_t Position() const { return pos_; }

    uint16_t Word()
    {
        if (pos_ + 2 > block_.size()) {
            ok_ = false;
            return 0;
        }
        uint16_t v = uint16_t(block_[pos_] | (block_[pos_ + 1] << 8));
        pos_ += 2;
        return v;
    }
    uint32_t DWord()
    {
        // The low word is read in its own statement to fix the order: bytes 01 00 02 00 give
        // 0x00020001.
        uint32_t low = Word();
        return low | (uint32_t(Word()) << 16);
    }
    int16_t Short() { return int16_t(Word()); }

    // A zero-terminated UTF-16 text, as Shift-JIS.
    std::string Text()
    {
        std::u16string units;
        // The terminating zero is consumed too; a failed read also ends the loop.
        for (uint16_t c = Word(); ok_ && c != 0; c = Word()) {
            units.push_back(char16_t(c));
        }
        std::string sjis;
        TextCodec::Utf8ToSjisReplacing(
            QString::fromUtf16(units.data(), qsizetype(units.size())).toStdString(), sjis, "?");
        return sjis;
    }
    // A name or an ordinal (0xFFFF then a number): the ordinal, or -1 and the name.
    int NameOrOrdinal(std::string& name)
    {
        if (pos_ + 2 <= block_.size() && block_[pos_] == 0xFF && block_[pos_ + 1] == 0xFF) {
            Word();
            return Word();
        }
        name = Text();
        return -1;
    }
    void AlignTo4()
    {
        // Rounds up from the start of the block: 18 becomes 20, while 20 stays.
        pos_ = (pos_ + 3) & ~size_t(3);
        if (pos_ > block_.size()) {
            ok_ = false;
        }
    }
    void Skip(size_t n)
    {
        pos_ += n;
        if (pos_ > block_.size()) {
            ok_ = false;
        }
    }

private:
    // Held by reference, so the block must outlive the reader.
    const std::vector<uint8_t>& block_;
    size_t pos_ = 0;
    bool ok_ = true;
};

ControlKind KindOf(int atom, const std::string& name)
{
    std::string upper = name;
    for (char& c : upper) {
        // The cast keeps Shift-JIS bytes above 0x7F from reaching toupper as negative values.
        c = char(std::toupper(static_cast<unsigned char>(c)));
    }
    if (atom == 0x80 || upper == "BUTTON")
        return ControlKind::Button;
    if (atom == 0x81 || upper == "EDIT")
        return ControlKind::Edit;
    if (atom == 0x82 || upper == "STATIC")
        return ControlKind::Static;
    if (atom == 0x83 || upper == "LISTBOX")
        return ControlKind::ListBox;
    if (atom == 0x84 || upper == "SCROLLBAR")
        return ControlKind::ScrollBar;
    if (atom == 0x85 || upper == "COMBOBOX")
        return ControlKind::ComboBox;
    if (upper == "SYSTABCONTROL32")
        return ControlKind::Tab;
    // An unrecognised class is not an error: MakeControl gives it a plain Window.
    return ControlKind::Custom;
}

bool ReadItem(BlockReader& in, ControlDefinition& c)
{
    in.AlignTo4();
    c.style = in.DWord();
    c.exStyle = in.DWord();
    c.x = in.Short();
    c.y = in.Short();
    c.cx = in.Short();
    c.cy = in.Short();
    c.id = in.Word();
    std::string className;
    int atom = in.NameOrOrdinal(className);
    c.kind = KindOf(atom, className);
    std::string title;
    // A title given as an ordinal is read past and its number dropped, leaving the text empty.
    if (in.NameOrOrdinal(title) < 0) {
        c.text = title;
    }
    // The count covers only the bytes after itself.
    in.Skip(in.Word());
    return in.Ok();
}

}  // namespace

bool Dialog::SetTemplate(const std::vector<uint8_t>& block)
{
    BlockReader in(block);
    DialogDefinition d;
    d.resourceId = ResourceId();
    d.style = in.DWord();
    d.exStyle = in.DWord();
    int count = in.Word();
    d.x = in.Short();
    d.y = in.Short();
    d.cx = in.Short();
    d.cy = in.Short();
    std::string ignored;
    // Read only to move past it; menuId stays 0.
    in.NameOrOrdinal(ignored);  // menu
    in.NameOrOrdinal(ignored);  // window class
    d.caption = in.Text();
    // Without this style the block holds no font fields, and the definition's defaults stand.
    if (d.style & Style::DlgSetFont) {
        d.pointSize = in.Word();
        d.fontFace = in.Text();
    }
    // Stops at the first failed item, however large the stored count.
    for (int i = 0; i < count && in.Ok(); ++i) {
        ControlDefinition c;
        if (ReadItem(in, c)) {
            d.controls.push_back(c);
        }
    }
    // The dialog's earlier definition, if it has one, is left as it was.
    if (!in.Ok()) {
        return false;
    }
    SetDefinition(d);
    return true;
}
