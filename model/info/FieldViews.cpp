/*
 * Walks a tagged text once, notes where the first field of each wanted key stands, and answers
 * later reads from these notes. The constructor stores a key's span at the index the key has in
 * keys_; Span looks it up there, and the typed readers build on Span. The key list is held as a
 * view too, so it must live as long as the object.
 */
#include "model/info/FieldViews.h"

#include "foundation/text/StrUtil.h"
#include "foundation/text/TaggedFields.h"

// Keys after the first 16 are cut off; reading one of them gives the default, as for a missing
// field.
FieldViews::FieldViews(std::string_view text, std::string_view keys)
    : text_(text), keys_(keys.substr(0, kMostKeys))
{
    const TaggedFields reader(text, keys_);
    size_t left = keys_.size();
    for (int offset = 0; left > 0 && offset < static_cast<int>(text.size());) {
        const FieldSpan span = reader.FieldAt(offset);
        // Position 0 means that no field was found at this offset. The walk ends, and keys not met
        // so far stay missing.
        if (span.position == 0) {
            break;
        }
        const size_t index = keys_.find(text[offset + 1]);
        // A repeated key keeps its first field, and an unknown key is passed over; neither lowers
        // the count that lets the loop stop early.
        if (index != std::string_view::npos && spans_[index].position == 0) {
            spans_[index] = span;
            --left;
        }
        offset = span.End();
    }
}

FieldSpan FieldViews::Span(char key) const
{
    const size_t index = keys_.find(key);
    return index == std::string_view::npos ? FieldSpan{} : spans_[index];
}

std::string_view FieldViews::View(char key) const
{
    // A damaged last field may have its value start past the end of the text.
    const FieldSpan span = Span(key);
    if (span.position < 1 || span.length <= 0 || span.position > static_cast<int>(text_.size())) {
        return std::string_view();
    }
    // Positions are 1-based: position 5 with length 3 gives the bytes at 4, 5 and 6. substr cuts a
    // length that runs past the end.
    return text_.substr(span.position - 1, static_cast<size_t>(span.length));
}

int FieldViews::Int(char key, int defaultValue) const
{
    // The default is for a missing field; one that is present but empty goes through ToInt.
    return Has(key) ? StrUtil::ToInt(View(key)) : defaultValue;
}

double FieldViews::Double(char key, double defaultValue) const
{
    return Has(key) ? StrUtil::ToDouble(View(key)) : defaultValue;
}

bool FieldViews::Bool(char key, bool defaultValue) const
{
    if (!Has(key)) {
        return defaultValue;
    }
    const FieldSpan span = Span(key);
    return span.length > 0 && text_[span.position - 1] != '0';
}
