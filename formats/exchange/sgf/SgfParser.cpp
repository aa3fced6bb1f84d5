/*
 * Walks the text of SGF game records with one cursor, pos_, that only moves forward, and hands out
 * the main line of the first game node by node. NextNode finds a node, NextProperty then reads its
 * properties, and the first ")" ends the line. HasMoreGames is for after that: it passes over the
 * variations of trees still open, recording each as a branch, and tells whether another "("
 * follows. ReadValue takes a bracketed value whole, so structure characters inside it count for
 * nothing. Values come out raw, and DecodeText resolves their escapes and line breaks.
 */
#include "formats/exchange/sgf/SgfParser.h"

namespace {

bool IsUpper(char c)
{
    return c >= 'A' && c <= 'Z';
}

bool IsLower(char c)
{
    return c >= 'a' && c <= 'z';
}

// A Shift-JIS lead byte: 0x81-0x9F or 0xE0-0xFC.
bool IsLead(char c)
{
    const auto b = static_cast<unsigned char>(c);
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// The length of the line break at pos (CR LF, LF CR, CR or LF), 0 when there is none.
size_t LineBreakAt(std::string_view text, size_t pos)
{
    if (pos >= text.size() || (text[pos] != '\r' && text[pos] != '\n')) {
        return 0;
    }
    // CR LF is one break, but two equal bytes such as LF LF are two, so an empty line survives.
    if (pos + 1 < text.size() && (text[pos + 1] == '\r' || text[pos + 1] == '\n') &&
        text[pos + 1] != text[pos]) {
        return 2;
    }
    return 1;
}

void TrimBlanks(std::string& text)
{
    size_t start = 0;
    while (start < text.size() && text[start] == ' ') {
        ++start;
    }
    size_t end = text.size();
    while (end > start && text[end - 1] == ' ') {
        --end;
    }
    text = text.substr(start, end - start);
}

}  // namespace

size_t SgfParser::Step(size_t pos) const
{
    // A trail byte can have the value of "\" or "]": 0x83 0x5D is one character, and going byte by
    // byte would end a value inside it. A lead byte that ends the text counts alone, so the result
    // never passes text_.size().
    if (shiftJis_ && IsLead(text_[pos]) && pos + 1 < text_.size()) {
        return pos + 2;
    }
    return pos + 1;
}

size_t SgfParser::AfterBlanks(size_t pos) const
{
    while (pos < text_.size() && IsBlank(text_[pos])) {
        ++pos;
    }
    return pos;
}

bool SgfParser::StartsProperty(size_t pos) const
{
    // An identifier of upper-case letters (lower-case ones may follow, as in old files), then
    // its first value.
    if (pos >= text_.size() || !IsUpper(text_[pos])) {
        return false;
    }
    while (pos < text_.size() && (IsUpper(text_[pos]) || IsLower(text_[pos]))) {
        ++pos;
    }
    pos = AfterBlanks(pos);
    return pos < text_.size() && text_[pos] == '[';
}

bool SgfParser::StartsGameTree(size_t pos) const
{
    // Text before the first game may hold "(" of its own; a game tree starts with "(" and ";",
    // or with "(" and the properties of its root node where a writer left out the ";".
    pos = AfterBlanks(pos + 1);
    return pos < text_.size() && (text_[pos] == ';' || StartsProperty(pos));
}

void SgfParser::SkipBlanks()
{
    pos_ = AfterBlanks(pos_);
}

// Expects pos_ on the "[" and leaves it past the closing "]", or at the end of the text when there
// is none, which is what cut reports. The result leaves out the brackets but keeps the escapes.
std::string_view SgfParser::ReadValue(bool* cut)
{
    const size_t start = pos_ + 1;
    size_t pos = start;
    while (pos < text_.size() && text_[pos] != ']') {
        if (text_[pos] == '\\' && pos + 1 < text_.size()) {
            // The character after a backslash is passed over whole, so "\]" does not close the
            // value.
            pos = Step(pos + 1);
        } else {
            pos = Step(pos);
        }
    }
    const size_t end = pos < text_.size() ? pos : text_.size();
    pos_ = pos < text_.size() ? pos + 1 : text_.size();
    if (cut != nullptr) {
        *cut = pos >= text_.size();
    }
    return text_.substr(start, end - start);
}

// Expects pos_ on the "(" and leaves it past the matching ")", or at the end of the text. The
// count takes in nested variations: "(;B[aa](;W[bb])(;W[cc]))" gives 3.
int SgfParser::SkipTree()
{
    int depth = 0;
    int moves = 0;
    bool nodeHasMove = false;
    // The upper-case letters of the property name being passed over.
    std::string id;
    while (pos_ < text_.size()) {
        const char c = text_[pos_];
        if (c == '[') {
            // A node counts as one move even if it holds both B and W. Lower-case letters never
            // enter id, so "Black[aa]" counts too.
            if (!nodeHasMove && (id == "B" || id == "W")) {
                ++moves;
                nodeHasMove = true;
            }
            id.clear();
            ReadValue();
            continue;
        }
        if (IsUpper(c)) {
            id += c;
        } else if (!IsLower(c) && !IsBlank(c)) {
            id.clear();
        }
        if (c == ';') {
            nodeHasMove = false;
        } else if (c == '(') {
            ++depth;
        } else if (c == ')') {
            --depth;
            if (depth <= 0) {
                ++pos_;
                return moves;
            }
        }
        pos_ = Step(pos_);
    }
    return moves;
}

// Notes how many nodes the main line had when it opened this depth; HasMoreGames reads it back as
// the place where the sibling variations branch off.
void SgfParser::StepInto()
{
    const size_t depth = static_cast<size_t>(depth_);
    if (nodesAtStep_.size() <= depth) {
        nodesAtStep_.resize(depth + 1);
    }
    nodesAtStep_[depth] = nodes_;
    ++depth_;
}

bool SgfParser::NextNode()
{
    if (ended_) {
        return false;
    }
    // Whatever is left of the current node (its properties unread) is passed over.
    SgfProperty rest;
    while (inNode_ && NextProperty(rest)) {
    }
    while (pos_ < text_.size()) {
        const char c = text_[pos_];
        if (c == '(' && !started_ && StartsGameTree(pos_)) {
            started_ = true;
            StepInto();
            const size_t next = AfterBlanks(pos_ + 1);
            if (text_[next] != ';') {
                // The root's properties with no ";" before them: they are the root node.
                pos_ = next;
                inNode_ = true;
                ++nodes_;
                return true;
            }
        } else if (c == '(' && started_) {
            // The first variation continues the main line; its siblings come after the ")" that
            // ends the walk.
            StepInto();
        } else if (c == ')' && started_) {
            ++pos_;
            // What remains in depth_ is the number of trees still open, by which HasMoreGames
            // tells a variation from a new game.
            --depth_;
            ended_ = true;
            return false;
        } else if (c == ';' && started_) {
            ++pos_;
            inNode_ = true;
            ++nodes_;
            return true;
        } else if (c == '[') {
            ReadValue();
            continue;
        }
        pos_ = Step(pos_);
    }
    ended_ = true;
    return false;
}

bool SgfParser::NextProperty(SgfProperty& property)
{
    property.id.clear();
    property.values.clear();
    property.cut = false;
    while (inNode_) {
        SkipBlanks();
        if (pos_ >= text_.size()) {
            inNode_ = false;
            break;
        }
        const char c = text_[pos_];
        if (c == ';' || c == '(' || c == ')') {
            inNode_ = false;
            break;
        }
        if (IsUpper(c)) {
            property.id += c;
            ++pos_;
        } else if (IsLower(c)) {
            // Long names shrink to their capitals: "GaMe[1]" gets the id "GM".
            ++pos_;
        } else if (c == '[') {
            while (pos_ < text_.size() && text_[pos_] == '[') {
                // Each value overwrites cut, yet nothing is lost: a cut value runs to the end of
                // the text, so it is the last.
                property.values.push_back(ReadValue(&property.cut));
                SkipBlanks();
            }
            return true;
        } else {
            // Stray bytes between properties are passed over; they also end a name.
            property.id.clear();
            pos_ = Step(pos_);
        }
    }
    return false;
}

// Expects NextNode to have returned false. On true, pos_ stays on the "(" of the next game.
bool SgfParser::HasMoreGames()
{
    while (pos_ < text_.size()) {
        const char c = text_[pos_];
        if (c == '(') {
            // Variations of trees the main line left open are still part of the first game.
            if (depth_ > 0) {
                // In "(;B[aa](;W[bb])(;W[cc]))" the main line ends with depth_ 1, and
                // nodesAtStep_[1] is 1, so the second variation is recorded as branching after 1
                // node with 1 move.
                const size_t depth = static_cast<size_t>(depth_);
                const int before = depth < nodesAtStep_.size() ? nodesAtStep_[depth] : nodes_;
                branches_.push_back(SgfBranch{before, SkipTree()});
                continue;
            }
            return true;
        }
        if (c == ')') {
            --depth_;
        } else if (c == '[') {
            ReadValue();
            continue;
        }
        pos_ = Step(pos_);
    }
    return false;
}

std::string SgfParser::DecodeText(std::string_view raw, bool simple, bool shiftJis)
{
    // Most values (points, numbers, names) have nothing to resolve.
    if (raw.find_first_of(simple ? "\\\r\n\t\v\f" : "\\\r\n") == std::string_view::npos &&
        (!simple || raw.empty() || (raw.front() != ' ' && raw.back() != ' '))) {
        return std::string(raw);
    }
    std::string text;
    text.reserve(raw.size());
    const std::string_view lineEnd = simple ? std::string_view(" ") : std::string_view("\r\n");
    size_t pos = 0;
    while (pos < raw.size()) {
        if (raw[pos] == '\\' && pos + 1 < raw.size()) {
            // An escaped line break vanishes altogether: "a\", CR LF, "b" becomes "ab".
            const size_t soft = LineBreakAt(raw, pos + 1);
            if (soft > 0) {
                pos += 1 + soft;
                continue;
            }
            ++pos;
        } else if (const size_t hard = LineBreakAt(raw, pos); hard > 0) {
            text += lineEnd;
            pos += hard;
            continue;
        } else if (simple && IsBlank(raw[pos])) {
            text += ' ';
            ++pos;
            continue;
        }
        // Also reached for the character after a backslash, which is copied as it stands, and for
        // a backslash that ends the value. A double-byte character is copied whole, so a trail
        // byte equal to "\" is not taken for an escape.
        const size_t next =
            shiftJis && IsLead(raw[pos]) && pos + 1 < raw.size() ? pos + 2 : pos + 1;
        text.append(raw.substr(pos, next - pos));
        pos = next;
    }
    if (simple) {
        TrimBlanks(text);
    }
    return text;
}
