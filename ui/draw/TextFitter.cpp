#include "ui/draw/TextFitter.h"

#include <algorithm>

#include "foundation/text/StrUtil.h"
#include "ui/draw/Painter.h"

TextFitter::TextFitter(const Painter& painter, int limit) : painter_(painter), limit_(limit)
{
    singleWidths_.fill(kUnknown);
}

void TextFitter::Load(std::string_view text)
{
    ownEnds_ = Painter::CharacterEnds(text);
    Load(text, ownEnds_);
}

void TextFitter::Load(std::string_view text, const std::vector<int>& ends)
{
    text_ = text;
    ends_ = &ends;
    n_ = static_cast<int>(ends.size());
}

std::string_view TextFitter::Chars(int from, int to) const
{
    const std::vector<int>& ends = *ends_;
    const int start = from > 0 ? ends[static_cast<size_t>(from) - 1] : 0;
    const int stop = to > 0 ? ends[static_cast<size_t>(to) - 1] : 0;
    return text_.substr(static_cast<size_t>(start), static_cast<size_t>(stop - start));
}

int TextFitter::Extent(std::string_view text) const
{
    return painter_.GetDC()->GetTextExtent(std::string(text)).cx;
}

int TextFitter::Width(int i)
{
    return CharacterWidth(Char(i));
}

int TextFitter::CharacterWidth(std::string_view c)
{
    const auto byte = [&c](size_t k) { return static_cast<int>(static_cast<unsigned char>(c[k])); };
    // A table of every byte pair, made when the first double-byte character is met: a character
    // is looked up as fast as it is added, for texts whose rows are only counted.
    if (c.size() == 2 && pairWidths_.empty()) {
        pairWidths_.assign(size_t{1} << 16, kUnknown);
    }
    int& w = c.size() == 2 ? pairWidths_[static_cast<size_t>(byte(0) << 8 | byte(1))]
                           : singleWidths_[static_cast<size_t>(byte(0))];
    if (w == kUnknown) {
        w = Extent(c);
    }
    return w;
}

int TextFitter::WidthOf(std::string_view text, int enough)
{
    return Sum(text, enough, false);
}

int TextFitter::RowWidth(std::string_view text, int enough)
{
    return Sum(text, enough, true);
}

int TextFitter::Sum(std::string_view text, int enough, bool whereTheyStand)
{
    int sum = 0;
    for (size_t i = 0; i < text.size() && sum < enough;) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const size_t size = StrUtil::IsLeadByte(byte) && i + 1 < text.size() ? 2 : 1;
        const std::string_view c = text.substr(i, size);
        const int known = size == 1 && byte != '\t' ? singleWidths_[byte] : kUnknown;
        sum += known != kUnknown ? known : WidthAt(c, whereTheyStand ? sum : kAnywhere);
        i += size;
    }
    return sum;
}

// A tab reaches the next tab stop, counted from where the piece starts. A lead byte that a tab
// follows makes no character with it: the painter draws a sign in its place and then the tab as
// any tab, so such a pair reaches the next stop after its sign.
int TextFitter::WidthAt(std::string_view c, int x)
{
    if (c.back() != '\t') {
        return CharacterWidth(c);
    }
    const int sign = c.size() > 1 ? CharacterWidth(c.substr(0, c.size() - 1)) : 0;
    const int stop = CharacterWidth(c.substr(c.size() - 1));
    if (stop < 1) {
        return sign;
    }
    return x == kAnywhere ? sign + stop : sign + stop - (x + sign) % stop;
}

int TextFitter::FitWidths(int from, int& sum)
{
    sum = 0;
    int end = from;
    while (end < n_) {
        const int w = WidthAt(Char(end), sum);
        if (sum + w > limit_) {
            break;
        }
        sum += w;
        ++end;
    }
    return end;
}

// A piece whose characters measure otherwise together is searched by measuring pieces.
int TextFitter::Fit(int from)
{
    int sum = 0;
    const int end = FitWidths(from, sum);
    if (end - from <= 1) {
        return end;
    }
    ++piecesMeasured_;
    const bool exact = Extent(Chars(from, end)) == sum;
    if (sums_ != Sums::kInexact) {
        sums_ = exact ? Sums::kExact : Sums::kInexact;
    }
    return exact ? end : Search(from, end);
}

int TextFitter::FitCounted(int from)
{
    if (sums_ != Sums::kExact) {
        return Fit(from);
    }
    int sum = 0;
    return FitWidths(from, sum);
}

// Fit by measuring the pieces themselves, from a guess, in steps that double until they pass
// the answer, then halve: a few measurements of about a row's length.
int TextFitter::Search(int from, int guess) const
{
    const auto fits = [this, from](int end) {
        ++piecesMeasured_;
        return Extent(Chars(from, end)) <= limit_;
    };
    int low = from;     // fits
    int high = n_ + 1;  // does not fit
    if (fits(guess)) {
        low = guess;
        for (int step = 1; low < n_; step *= 2) {
            const int k = std::min(low + step, n_);
            if (!fits(k)) {
                high = k;
                break;
            }
            low = k;
        }
    } else {
        high = guess;
        for (int step = 1; high > from + 1; step *= 2) {
            const int k = std::max(high - step, from + 1);
            if (fits(k)) {
                low = k;
                break;
            }
            high = k;
        }
    }
    while (high - low > 1) {
        const int middle = low + (high - low) / 2;
        (fits(middle) ? low : high) = middle;
    }
    return low;
}

bool TextFitter::IsBlank(int i) const
{
    const std::string_view c = Char(i);
    return c == " " || c == "\t" || c == "　";
}

int TextFitter::SkipBlanks(int i) const
{
    while (i < n_ && IsBlank(i)) {
        ++i;
    }
    return i;
}

int TextFitter::TextEnd(int from, int cut) const
{
    while (cut > from && IsBlank(cut - 1)) {
        --cut;
    }
    return cut;
}
