/*
 * Writes and reads a compact text of fields, each made of a type byte, a key byte, a length where
 * the type needs one, and the value. The Put methods append to buffer_; the getters locate a field
 * by key through Find, and NextView takes fields in order. RawFieldAt alone knows the layout:
 * FieldAt clips its result for tolerant reading, while ReadsToEnd uses it unclipped to judge
 * whether a text is intact. Bind reports a damaged text to the innermost TaggedTextWatch but still
 * binds it. The Io methods choose between writing and reading by a flag, so one list of calls can
 * serve both.
 */
#include "foundation/text/TaggedFields.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

#include "foundation/text/StrUtil.h"

void TaggedFields::Bind(std::string_view text, std::string_view keys)
{
    TaggedTextWatch::Look(text, keys);
    external_ = text;
    bound_ = true;
    cursor_ = 0;
    // The scan state describes the previous text; kept, it would make Find resume at a wrong
    // offset and trust keys the new text may lack.
    ForgetScan();
}

void TaggedFields::Reset()
{
    buffer_.clear();
    external_ = std::string_view();
    bound_ = false;
    cursor_ = 0;
    ForgetScan();
}

std::string TaggedFields::TakeBuffer()
{
    std::string taken = std::move(buffer_);
    // A moved-from string has an unspecified value, so it is cleared before the next field is
    // appended.
    buffer_.clear();
    return taken;
}

void TaggedFields::ForgetScan() const
{
    for (uint64_t& bits : keysSeen_) {
        bits = 0;
    }
    scanEnd_ = 0;
    scanDone_ = false;
}

// ---- Writing ----------------------------------------------------------------------------

void TaggedFields::PutStringField(char key, std::string_view text)
{
    // Layout: '_', key, number of length digits, length, bytes. Key N with "abc" gives "_N13abc";
    // a 12-byte text starts "_N212". The number of digits is itself one digit, so the length may
    // have at most nine.
    std::string length = std::to_string(text.size());
    buffer_ += '_';
    buffer_ += key;
    buffer_ += static_cast<char>('0' + length.size());
    buffer_ += length;
    buffer_.append(text);
}

void TaggedFields::PutText(std::string_view text)
{
    PutStringField('_', text);
}

void TaggedFields::PutChars(char key, const char* bytes, int n)
{
    // The buffer holds n bytes before its terminator; a shorter one ends at its terminator.
    size_t length = n > 0 && bytes != nullptr ? strnlen(bytes, static_cast<size_t>(n)) : 0;
    PutStringField(key, std::string_view(bytes, length));
}

void TaggedFields::PutBoolField(char key, int flag)
{
    // A flag has no length digit: its value is always the single byte after the key.
    buffer_ += 'b';
    buffer_ += key;
    buffer_ += flag != 0 ? '1' : '0';
}

namespace {

// A short number text as a typed field, a long one (10 bytes or more) as a text field.
void PutNumberText(TaggedFields& fields, std::string& buffer, char type, char key,
                   const std::string& text)
{
    // The typed form has one digit for the length. 12345 under key K becomes "iK512345", but
    // 1234567890 becomes "_K2101234567890". Both read back alike, because the getters look at the
    // key and not at the type.
    if (text.size() >= 10) {
        fields.PutStringField(key, text);
        return;
    }
    buffer += type;
    buffer += key;
    buffer += static_cast<char>('0' + text.size());
    buffer += text;
}

}  // namespace

void TaggedFields::PutIntField(char key, long value)
{
    PutNumberText(*this, buffer_, 'i', key, std::to_string(value));
}

void TaggedFields::PutDoubleField(char key, double value)
{
    PutNumberText(*this, buffer_, 'd', key, StrUtil::FromDouble(value));
}

void TaggedFields::PutString(char key, std::string_view text)
{
    // PutString, PutBool, PutInt and PutDouble leave out empty, false and zero values. The Io
    // methods read a missing field as just that value, so nothing is lost by the omission.
    if (!text.empty()) {
        PutStringField(key, text);
    }
}

void TaggedFields::PutBool(char key, int flag)
{
    // Only 1 writes a field here, whereas PutBoolField takes any nonzero flag as true.
    if (flag == 1) {
        PutBoolField(key, 1);
    }
}

void TaggedFields::PutInt(char key, long value)
{
    if (value != 0) {
        PutIntField(key, value);
    }
}

void TaggedFields::PutDouble(char key, double value)
{
    // A NaN is left out like a zero, so IoDouble reads it back as 0.0.
    if (value != 0.0 && !std::isnan(value)) {
        PutDoubleField(key, value);
    }
}

// ---- Field layout -----------------------------------------------------------------------

namespace {

// The length of a text field whose D length digits start at the 0-based offset, or -1 when the
// digits are missing or not plain digits (a sign or a blank marks a damaged field).
int64_t TextFieldLength(std::string_view text, int64_t offset, int d)
{
    // Checked before the loop so that it never indexes past the text. With d at most 9 the sum
    // stays below a billion; d of 0 gives length 0.
    if (offset + d > static_cast<int64_t>(text.size())) {
        return -1;
    }
    int64_t length = 0;
    for (int k = 0; k < d; ++k) {
        char c = text[offset + k];
        if (c < '0' || c > '9') {
            return -1;
        }
        length = length * 10 + (c - '0');
    }
    return length;
}

}  // namespace

TaggedFields::RawSpan TaggedFields::RawFieldAt(std::string_view text, int64_t offset)
{
    const int64_t length = static_cast<int64_t>(text.size());
    if (offset < 0 || offset + 2 > length) {
        return RawSpan{};  // no room for a type and a key
    }
    char type = text[offset];
    // Positions are 1-based, so that 0 can mean "no field". These defaults fit a flag, whose value
    // is the third byte. In "iK512345" at offset 0 the value is at position 4 with length 5; in
    // "_N13abc" it is at position 5 with length 3. Whether the value fits into the text is left to
    // the caller.
    int64_t position = offset + 3;
    int64_t valueLength = 1;
    if (type == '_' || type == 'i' || type == 'd' || type == 'c') {
        // A missing digit becomes a zero byte, which fails the digit test below.
        char digits = offset + 2 < length ? text[offset + 2] : 0;
        if (digits < '0' || digits > '9') {
            return RawSpan{};
        }
        int d = digits - '0';
        position = offset + 4;
        valueLength = d;
        if (type == '_') {
            valueLength = TextFieldLength(text, offset + 3, d);
            position = offset + 4 + d;
        }
    } else if (type != 'b') {
        return RawSpan{};
    }
    if (valueLength < 0) {
        return RawSpan{};
    }
    return RawSpan{position, valueLength};
}

FieldSpan TaggedFields::FieldAt(int offset) const
{
    std::string_view text = Text();
    const RawSpan raw = RawFieldAt(text, offset);
    if (raw.position == 0) {
        return FieldSpan{};
    }
    // Clip the value to the text, so no reader goes past its end.
    const int64_t available = static_cast<int64_t>(text.size()) - raw.position + 1;
    // In the cut text "_N13ab" the value starts at position 5 of 6, so 2 bytes are available and
    // the length drops from 3 to 2.
    int64_t valueLength = raw.length;
    if (valueLength > available) {
        valueLength = available < 0 ? 0 : available;
    }
    return FieldSpan{static_cast<int32_t>(raw.position), static_cast<int32_t>(valueLength)};
}

// ---- Checking ---------------------------------------------------------------------------

namespace {

bool IsKeyByte(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool IsDigits(std::string_view text)
{
    // Refusing empty text also refuses a lone "-", and "12." or ".5" in IsRealText.
    if (text.empty()) {
        return false;
    }
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

std::string_view WithoutSign(std::string_view text)
{
    return !text.empty() && text[0] == '-' ? text.substr(1) : text;
}

// A real as a writer prints it: digits with or without a fraction, or what printf makes of an
// infinity or a value that is no number.
bool IsRealText(std::string_view text)
{
    const std::string_view digits = WithoutSign(text);
    if (digits == "inf" || digits == "nan") {
        return true;
    }
    // "-12.5" is tested as "12" and "5". An exponent, as in "1e5", is refused.
    const size_t stop = digits.find('.');
    return IsDigits(digits.substr(0, stop)) &&
           (stop == std::string_view::npos || IsDigits(digits.substr(stop + 1)));
}

bool ValueFitsType(char type, std::string_view value)
{
    switch (type) {
        case 'b':
            return value == "0" || value == "1";
        case 'i':
        case 'c':
            return IsDigits(WithoutSign(value));
        case 'd':
            return IsRealText(value);
        default:
            return true;
    }
}

}  // namespace

bool TaggedFields::ReadsToEnd(std::string_view text, std::string_view keys)
{
    const int64_t length = static_cast<int64_t>(text.size());
    uint64_t seen[4] = {0, 0, 0, 0};
    for (int64_t offset = 0; offset < length;) {
        // The unclipped span is needed here: FieldAt would shorten a cut-off last value and so
        // hide the damage.
        const RawSpan span = RawFieldAt(text, offset);
        // The 1-based position of the value's last byte is also the 0-based offset of the next
        // field: "bK1" ends at 3, and the next field starts at offset 3.
        const int64_t end = span.position + span.length - 1;
        // Must come before the substr below, which throws when its start lies beyond the text.
        if (span.position == 0 || end > length) {
            return false;
        }
        const char key = text[offset + 1];
        const std::string_view value =
            text.substr(static_cast<size_t>(span.position - 1), static_cast<size_t>(span.length));
        if (!IsKeyByte(key) || !ValueFitsType(text[offset], value)) {
            return false;
        }
        // With a key list, each field's key must be in it and may occur once; with an empty list,
        // unlisted and repeated keys pass.
        if (!keys.empty()) {
            const auto byte = static_cast<unsigned char>(key);
            // Four 64-bit words hold one bit per byte value: 'K' is 75, so word 1, bit 11.
            const uint64_t bit = uint64_t{1} << (byte & 63);
            if (keys.find(key) == std::string_view::npos || (seen[byte >> 6] & bit) != 0) {
                return false;
            }
            seen[byte >> 6] |= bit;
        }
        offset = end;
    }
    return true;
}

namespace {

// Top of a stack of watches linked through outer_, one stack per thread, so a watch sees only
// texts looked at on its own thread.
thread_local TaggedTextWatch* innermostWatch = nullptr;

}  // namespace

TaggedTextWatch::TaggedTextWatch() : outer_(innermostWatch)
{
    innermostWatch = this;
}

TaggedTextWatch::~TaggedTextWatch()
{
    // Watches must end in the reverse order of their creation, as nested scopes do, or this would
    // restore the wrong one. Damage noted by the inner watch is not handed to the outer.
    innermostWatch = outer_;
}

void TaggedTextWatch::Look(std::string_view text, std::string_view keys)
{
    // Without a watch on this thread the text is not walked at all.
    TaggedTextWatch* watch = innermostWatch;
    // Once something is lost, the rest need not be walked again.
    if (watch != nullptr && !watch->damaged_ && !TaggedFields::ReadsToEnd(text, keys)) {
        watch->damaged_ = true;
    }
}

void TaggedTextWatch::NoteDamage()
{
    if (innermostWatch != nullptr) {
        innermostWatch->damaged_ = true;
    }
}

// ---- Reading by key ---------------------------------------------------------------------

// A key whose bit is set has its first field before scanEnd_, found by a walk from the start
// (a key asked for out of order); any other key can only come at or after scanEnd_, so the
// walk goes on from there, noting the keys it passes. The own buffer of a writer grows
// between calls, so it is always walked from the start.
FieldSpan TaggedFields::Find(char key) const
{
    const auto byte = static_cast<unsigned char>(key);
    const uint64_t bit = uint64_t{1} << (byte & 63);
    // In "bA1bB1bC1", asking for B notes A and B and stops at offset 6, and C is then found
    // without passing them again. Asking for A afterwards finds its bit set and walks from the
    // start, which also gives the first of several equal keys.
    if (!bound_ || (keysSeen_[byte >> 6] & bit) != 0) {
        return FindFromStart(key);
    }
    std::string_view text = Text();
    while (!scanDone_ && scanEnd_ < static_cast<int>(text.size())) {
        const int offset = scanEnd_;
        FieldSpan span = FieldAt(offset);
        if (span.position == 0) {
            break;
        }
        const auto found = static_cast<unsigned char>(text[offset + 1]);
        // Noted even when it is not the key asked for, since scanEnd_ now moves past it.
        keysSeen_[found >> 6] |= uint64_t{1} << (found & 63);
        scanEnd_ = NextOffset(span);
        if (found == byte) {
            return span;
        }
    }
    // Reached at the end of the text or at an unreadable field. From then on a key without its bit
    // is known to be absent and costs no walk.
    scanDone_ = true;
    return FieldSpan{};
}

FieldSpan TaggedFields::FindFromStart(char key) const
{
    std::string_view text = Text();
    int offset = 0;
    while (offset < static_cast<int>(text.size())) {
        FieldSpan span = FieldAt(offset);
        if (span.position == 0) {
            break;
        }
        if (text[offset + 1] == key) {
            return span;
        }
        offset = NextOffset(span);
    }
    return FieldSpan{};
}

std::string_view TaggedFields::ViewOf(const FieldSpan& span) const
{
    // A damaged last field may have its value start past the end of the text.
    std::string_view text = Text();
    // The upper bound also keeps substr from throwing.
    if (span.position < 1 || span.length <= 0 || span.position > static_cast<int>(text.size())) {
        return std::string_view();
    }
    return text.substr(span.position - 1, static_cast<size_t>(span.length));
}

std::string TaggedFields::GetText(char key) const
{
    return std::string(GetView(key));
}

std::string_view TaggedFields::GetView(char key) const
{
    return ViewOf(Find(key));
}

std::string TaggedFields::GetString(char key, const char* defaultText) const
{
    FieldSpan span = Find(key);
    // The default is for a missing field only; one present with an empty value gives empty text.
    // defaultText must not be null, since a string is built from it.
    return span.position == 0 ? std::string(defaultText) : std::string(ViewOf(span));
}

std::string TaggedFields::GetStringOr(char key, const std::string& defaultText) const
{
    FieldSpan span = Find(key);
    return span.position == 0 ? defaultText : std::string(ViewOf(span));
}

bool TaggedFields::GetBool(char key, bool defaultValue) const
{
    FieldSpan span = Find(key);
    if (span.position == 0) {
        return defaultValue;
    }
    // Any byte but '0' counts as true. A flag cut off before its value is false, not the default.
    return span.length > 0 && Text()[span.position - 1] != '0';
}

int TaggedFields::GetInt(char key, int defaultValue) const
{
    FieldSpan span = Find(key);
    return span.position == 0 ? defaultValue : StrUtil::ToInt(ViewOf(span));
}

double TaggedFields::GetDouble(char key, double defaultValue) const
{
    FieldSpan span = Find(key);
    return span.position == 0 ? defaultValue : StrUtil::ToDouble(ViewOf(span));
}

// ---- Exchange ---------------------------------------------------------------------------

void TaggedFields::IoBool(bool write, char key, bool& value)
{
    if (write) {
        PutBool(key, value ? 1 : 0);
    } else {
        // A missing field overwrites value with false, so nothing from before the read survives.
        value = GetBool(key, false);
    }
}

void TaggedFields::IoBool(bool write, char key, int& value)
{
    if (write) {
        PutBool(key, value);
    } else {
        value = GetBool(key, false) ? 1 : 0;
    }
}

void TaggedFields::IoInt(bool write, char key, int& value)
{
    if (write) {
        PutInt(key, value);
        return;
    }
    FieldSpan span = Find(key);
    value = StrUtil::ParseIntField(Text(), span.position, span.length);
}

void TaggedFields::IoLong(bool write, char key, long& value)
{
    if (write) {
        PutInt(key, value);
    } else {
        value = StrUtil::ToLong(GetView(key));
    }
}

void TaggedFields::IoDouble(bool write, char key, double& value)
{
    if (write) {
        PutDouble(key, value);
    } else {
        value = GetDouble(key, 0.0);
    }
}

void TaggedFields::IoString(bool write, char key, std::string& value)
{
    if (write) {
        PutString(key, value);
    } else {
        value = GetView(key);
    }
}

// ---- Iteration --------------------------------------------------------------------------

bool TaggedFields::HasMore() const
{
    // The size is made signed before the subtraction, so an empty text gives -2 and not a huge
    // number. Three bytes is the shortest field, so a shorter remainder counts as the end.
    return cursor_ < static_cast<int>(Text().size()) - 2;
}

std::string TaggedFields::Next()
{
    return std::string(NextView());
}

std::string_view TaggedFields::NextView()
{
    FieldSpan span = FieldAt(cursor_);
    if (span.position == 0) {
        // An unreadable field ends the iteration: with the cursor at the end HasMore turns false,
        // and a loop over it stops.
        cursor_ = static_cast<int>(Text().size());
        return std::string_view();
    }
    cursor_ = NextOffset(span);
    // A field with an empty value also yields an empty view, so only HasMore tells whether the end
    // is reached.
    return ViewOf(span);
}
