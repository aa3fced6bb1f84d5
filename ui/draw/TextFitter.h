#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

class Painter;

// Finds how many characters of a Shift-JIS text fit a width, in the font selected on a painter,
// without measuring more than about a row's worth of text per row: each character's width is
// measured the first time the fitter meets the character, a piece found from those widths is
// measured whole once to confirm it, and only a font that measures the piece otherwise (kerning)
// is searched by measuring pieces. A text of a megabyte (a pasted log, a damaged file) so takes
// time in proportion to its length, however many rows it makes. A tab is measured where it
// stands in the piece, as the painter draws it: it reaches the next tab stop from the piece's
// start, so its width depends on what comes before it (and so does that of a lead byte that a
// tab follows, drawn as a sign and the tab).
//
// Rows that are only counted, never written (those past what an area shows), are found from the
// characters' widths alone (`FitCounted`), without measuring a piece at all, once the font has
// measured a piece as the sum of its characters' widths: a comment of a hundred thousand rows
// is counted in the time its characters take to be added up.
class TextFitter {
public:
    // `limit`: the widest a piece may be, in pixels. The painter and its font must stay as they
    // are while the fitter is used.
    TextFitter(const Painter& painter, int limit);
    TextFitter(const TextFitter&) = delete;
    TextFitter& operator=(const TextFitter&) = delete;

    // The text the fitter works on; it must outlive its use.
    void Load(std::string_view text);
    // The same with the text's character ends (`Painter::CharacterEnds`) found beforehand, as
    // for a text cut again in another font; they must outlive their use as well.
    void Load(std::string_view text, const std::vector<int>& ends);
    int Count() const { return n_; }
    // The characters [from, to) of the text.
    std::string_view Chars(int from, int to) const;
    std::string_view Char(int i) const { return Chars(i, i + 1); }
    // The width of character i alone (a tab: a whole tab stop, as at a piece's start).
    int Width(int i);
    // The widths of the characters of any text added up, each character measured alone as
    // `Width` measures it (once, whatever text it is met in), a tab as a whole tab stop: no
    // less than the text takes anywhere in a row of a font that draws characters as wide
    // together as apart. The sum stops growing once it reaches `enough`. Loads nothing.
    int WidthOf(std::string_view text, int enough);
    // The same with each tab taking the room to the next tab stop from where it stands, as the
    // painter measures the text written as one row: in a font that draws characters as wide
    // together as apart, the text's width itself.
    int RowWidth(std::string_view text, int enough);
    int Extent(std::string_view text) const;
    // How many pieces the fitter has measured whole (a character alone not counted).
    int PiecesMeasured() const { return piecesMeasured_; }
    // The end of the most characters from `from` that fit the limit; `from` when not even one.
    int Fit(int from);
    // The same for a row that is only counted: from the characters' widths alone while every
    // piece the fitter has measured was as wide as its characters together (a font that kerns
    // nothing). Until a piece has been measured, and for a font that measured one otherwise,
    // as `Fit`.
    int FitCounted(int from);

    // Whether character i is a blank: a space, a tab or a full-width space.
    bool IsBlank(int i) const;
    // The first character from i that is not a blank; `Count()` when there is none.
    int SkipBlanks(int i) const;
    // The end of the characters [from, cut) without the blanks that end them.
    int TextEnd(int from, int cut) const;

private:
    int CharacterWidth(std::string_view c);
    // The width of character c standing `x` pixels from where its piece starts; at
    // `kAnywhere`, the most it takes anywhere.
    int WidthAt(std::string_view c, int x);
    int Sum(std::string_view text, int enough, bool whereTheyStand);
    // The end of the most characters from `from` whose widths add up to no more than the limit;
    // their sum in `sum`.
    int FitWidths(int from, int& sum);
    int Search(int from, int guess) const;

    static constexpr int kUnknown = -1;
    static constexpr int kAnywhere = -1;
    // What measuring pieces whole has shown: nothing yet, every piece as wide as its characters
    // together, or one piece otherwise.
    enum class Sums { kUntried, kExact, kInexact };

    const Painter& painter_;
    const int limit_;
    std::string_view text_;
    std::vector<int> ownEnds_;
    const std::vector<int>* ends_ = &ownEnds_;
    int n_ = 0;
    std::array<int, 256> singleWidths_;
    std::vector<int> pairWidths_;
    Sums sums_ = Sums::kUntried;
    mutable int piecesMeasured_ = 0;
};
