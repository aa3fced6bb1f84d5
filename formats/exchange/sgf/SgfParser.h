#pragma once

#include <string>
#include <string_view>
#include <vector>

// One property of an SGF node: its identifier (the upper-case letters of the name; lower-case
// letters, which old files put in long names such as "AddBlack", are left out) and its raw
// values, escapes still in place. `cut`: the text ended inside its last value (no "]" closes it),
// so that value may be only part of what was written.
struct SgfProperty {
    std::string id;
    std::vector<std::string_view> values;
    bool cut = false;

    bool Is(std::string_view name) const { return id == name; }
    std::string_view First() const { return values.empty() ? std::string_view() : values[0]; }
};

// A variation that branches off the main line: how many main-line nodes come before it (the
// node it branches from being the last of them) and how many of its nodes, its own variations
// included, hold a move.
struct SgfBranch {
    int nodesBefore = 0;
    int moves = 0;
};

// Walks the main line of the first game of an SGF text: the nodes from the first "(" on,
// stepping into the first variation at every branch and stopping at the first ")" that closes
// one. Properties between the first "(" and the first ";" are the root node. A Shift-JIS text is
// read a character at a time, so a trail byte "\" or "]" of a double-byte character never counts;
// in a UTF-8 text no byte of a multi-byte character can be taken for one, and bytes are read one by
// one. A value ends at the first "]" that is not escaped by "\"; a missing "]" ends it at the end
// of the text.
class SgfParser {
public:
    explicit SgfParser(std::string_view text, bool shiftJis = true)
        : text_(text), shiftJis_(shiftJis)
    {
    }

    // Moves to the next node of the main line; false when there is none.
    bool NextNode();
    // Reads the next property of the current node; false at the node's end.
    bool NextProperty(SgfProperty& property);
    // Whether another game tree follows the first one (read after the main line ended). The
    // variations of the first game that the main line left are passed over on the way and
    // listed in `Branches`, in file order.
    bool HasMoreGames();
    const std::vector<SgfBranch>& Branches() const { return branches_; }
    // Whether the text ended before the first game was closed (inside a node, a value or a
    // variation of it); read once HasMoreGames has returned false.
    bool EndedInsideGame() const { return started_ && depth_ > 0 && pos_ >= text_.size(); }

    // A value's text with the escapes resolved: "\" followed by a line break is dropped, "\"
    // followed by any other character gives that character. Line breaks become CR LF; with
    // the simple flag they become blanks and the text is trimmed.
    static std::string DecodeText(std::string_view raw, bool simple, bool shiftJis = true);

private:
    // The position after the character at pos (two bytes for a Shift-JIS lead byte).
    size_t Step(size_t pos) const;
    void SkipBlanks();
    size_t AfterBlanks(size_t pos) const;
    bool StartsProperty(size_t pos) const;
    bool StartsGameTree(size_t pos) const;
    // Reads "[...]" at pos_; returns the raw value. `cut` tells whether the text ended before
    // its "]".
    std::string_view ReadValue(bool* cut = nullptr);
    // Skips to the matching ")" of the "(" at pos_ (values and nested trees included); returns
    // the number of its nodes that hold a move (a B or W property).
    int SkipTree();
    // Steps one tree deeper along the main line, noting where.
    void StepInto();

    std::string_view text_;
    bool shiftJis_ = true;
    size_t pos_ = 0;
    bool started_ = false;
    bool ended_ = false;
    bool inNode_ = false;
    int depth_ = 0;
    // For each depth d, the number of nodes read when the main line stepped from depth d into
    // d + 1: the variations met at depth d branch off after that many nodes.
    std::vector<int> nodesAtStep_;
    int nodes_ = 0;
    std::vector<SgfBranch> branches_;
};
