#pragma once

#include <string>

// The tag codes of the markup language. A tag name is compared after lower-casing; any other
// name has code 0. Codes 1 and 4 are not used.
struct MarkupTagCode {
    static constexpr int kUnknown = 0;
    static constexpr int kHead = 2;
    static constexpr int kPage = 3;
    static constexpr int kWindow = 5;
    static constexpr int kTitle = 6;
    static constexpr int kAutoBr = 7;
    static constexpr int kFontBase = 8;
    static constexpr int kImg = 9;
    static constexpr int kLink = 10;  // a
    static constexpr int kInsert = 11;
    static constexpr int kText = 12;   // a text run, no tag
    static constexpr int kLabel = 13;  // labe
    static constexpr int kBr = 14;
    static constexpr int kJump = 15;
    static constexpr int kPoint = 16;
    static constexpr int kFont = 17;
    static constexpr int kBold = 18;  // b

    static int FromName(const std::string& name);
    // Elements of these codes end at the next token of any known code; the others reach to
    // their own closing tag (or to the next head or page tag).
    static bool HoldsText(int code);
    static bool IsLink(int code) { return code == kLink || code == kJump; }
};

// The attribute codes, from the lower-cased attribute name; any other name has code 0.
struct MarkupAttrCode {
    static constexpr int kUnknown = 0;
    static constexpr int kName = 1;
    static constexpr int kValue = 2;
    static constexpr int kFname = 3;
    static constexpr int kJname = 4;
    static constexpr int kLeft = 5;
    static constexpr int kTops = 6;
    static constexpr int kSize = 7;
    static constexpr int kColor = 8;  // color and bgcolor
    static constexpr int kBgHalf = 9;
    static constexpr int kBold = 10;
    static constexpr int kLineHeight = 11;
    static constexpr int kSrc = 12;
    static constexpr int kHref = 13;
    static constexpr int kHeight = 14;
    static constexpr int kWidth = 15;
    static constexpr int kYohaku = 16;
    // "text" of labe: outside text, escaped so that it holds no tag (MarkupText).
    static constexpr int kText = 17;

    static int FromName(const std::string& name);
};
