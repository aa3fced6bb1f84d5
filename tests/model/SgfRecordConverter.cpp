/*
 * Converts SGF text into a GameRecord, and lists the raw properties of its main line for
 * comparison. Reader walks the text once with a cursor that names the current position:
 * parentheses save and restore it, and each node first plays its moves and then attaches its
 * comments, marks or game data there. ReadSgfProperty is the scanner shared by Reader and
 * MainLineNodes; both stop at the end of the first game.
 */
#include "SgfRecordConverter.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "model/record/VariationNodeNumber.h"
#include "platform/text/TextCodec.h"

namespace sgftest {
namespace {

using Property = SgfProperty;

// Reads a name and all its values, and returns false when no name is found. At a semicolon or
// parenthesis it leaves pos on that character for the caller's loop. Lower-case letters in a name
// are dropped, so "Black[pd]" reads as B.
bool ReadSgfProperty(const std::string& sgf, std::size_t& pos, SgfProperty& property)
{
    auto skipBlanks = [&] {
        while (pos < sgf.size() && std::isspace(static_cast<unsigned char>(sgf[pos]))) {
            ++pos;
        }
    };
    skipBlanks();
    property = SgfProperty();
    while (pos < sgf.size() && std::isalpha(static_cast<unsigned char>(sgf[pos]))) {
        if (std::isupper(static_cast<unsigned char>(sgf[pos]))) {
            property.name += sgf[pos];
        }
        ++pos;
    }
    while (true) {
        skipBlanks();
        if (pos >= sgf.size() || sgf[pos] != '[') {
            break;
        }
        ++pos;
        std::string value;
        while (pos < sgf.size() && sgf[pos] != ']') {
            // An escaped character loses its backslash and cannot end the value.
            if (sgf[pos] == '\\' && pos + 1 < sgf.size()) {
                ++pos;
            }
            value += sgf[pos++];
        }
        ++pos;
        property.values.push_back(value);
    }
    return !property.name.empty();
}

// The position the next node applies to: 0 before the first move, then a main-line move number or
// the key of a variation node. The flag tells whether a move may still extend the main line.
struct Cursor {
    int key = 0;
    bool onMainLine = true;
};

// Fills the record while walking the text. It keeps references to both, so they must outlive it.
class Reader {
public:
    Reader(const std::string& sgf, GameRecord& record) : sgf_(sgf), record_(record)
    {
        record_.Clear();
        record_.header.dataKind = 9;
        std::size_t ca = sgf_.find("CA[");
        // Twelve characters are enough for the names tested below, which are compared as prefixes
        // because the closing bracket and what follows may be included. Without a CA property the
        // text counts as UTF-8.
        std::string charset = ca == std::string::npos ? "" : sgf_.substr(ca + 3, 12);
        for (char& c : charset) {
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        sjis_ = charset.rfind("SHIFT_JIS", 0) == 0 || charset.rfind("MS_KANJI", 0) == 0;
        utf8_ = !sjis_ && (charset.empty() || charset.rfind("UTF-8", 0) == 0);
    }

    void Read()
    {
        // In "(;B[aa](;W[bb])(;W[cc]))" the second parenthesis saves key 1. W[bb] becomes
        // main-line move 2, the cursor returns to key 1, and W[cc] becomes a variation from there.
        std::vector<Cursor> saved;
        int depth = 0;
        while (pos_ < sgf_.size()) {
            char c = sgf_[pos_++];
            if (c == '(') {
                saved.push_back(cursor_);
                ++depth;
            } else if (c == ')') {
                if (saved.empty()) {
                    return;
                }
                // Later branches from the same position are variations.
                cursor_ = Cursor{saved.back().key, false};
                saved.pop_back();
                if (--depth == 0) {
                    return;  // the first game only
                }
            } else if (c == ';') {
                ReadNode();
            }
        }
    }

private:
    // Record texts are Shift_JIS: such input passes unchanged and UTF-8 is converted. With any
    // other charset texts come out empty, while moves and stones are still read.
    std::string Text(const std::string& value) const
    {
        if (sjis_) {
            return value;
        }
        if (!utf8_) {
            return std::string();
        }
        std::string sjis;
        TextCodec::Utf8ToSjisReplacing(value, sjis, "?");
        return sjis;
    }

    bool ReadProperty(Property& property) { return ReadSgfProperty(sgf_, pos_, property); }

    // Letters count from a = 1, column first: "pd" is (16, 4). Values that name no point become
    // the pass, which callers placing stones or marks filter out with IsBoardPoint.
    static Move PointOf(const std::string& value)
    {
        if (value.size() < 2 || value == "tt") {
            return Move{Move::kPass, 0, 0};
        }
        int x = value[0] - 'a' + 1;
        int y = value[1] - 'a' + 1;
        if (x < 1 || x > 19 || y < 1 || y > 19) {
            return Move{Move::kPass, 0, 0};
        }
        return Move::At(x, y);
    }

    // Gives the node that holds comments and marks for the cursor's position: the variation node
    // itself, or for a main-line position its annotation, created on first use. Callers with
    // nothing to store should not call it, or an empty annotation is left behind.
    VariationNode& CurrentNode()
    {
        if (IsNodeKey(cursor_.key)) {
            return record_.variations[NodeIndexOfKey(cursor_.key)];
        }
        int index = record_.annotations.FindByKey(cursor_.key);
        if (index == 0) {
            VariationNode node;
            node.key = cursor_.key;
            node.move = Move{Move::kPass, 0, 0};
            record_.annotations.InsertOrdered(node);
            // The ordered insert may place the node anywhere in the list, so its index is looked
            // up again.
            index = record_.annotations.FindByKey(cursor_.key);
        }
        return record_.annotations[index];
    }

    void PlayMove(const Move& move)
    {
        // The flag matters even at the line's end: after a first branch without moves, the next
        // branch starts at the same key but must become a variation. Main-line and node keys share
        // one number range, so moves beyond kLastMainLineKey continue as a chain of variation
        // nodes.
        if (cursor_.onMainLine && cursor_.key == record_.MainLineCount() &&
            cursor_.key < kLastMainLineKey) {
            record_.mainLine.AppendMove(move);
            cursor_.key = record_.MainLineCount();
            return;
        }
        VariationNode node;
        node.key = cursor_.key;
        node.move = move;
        node.moveEvaluation = 3;
        record_.variations.Add(node);
        // The new node becomes the position, so the next move hangs on it.
        cursor_ = Cursor{VariationNodeNumber(record_.variations.GetCount()), false};
    }

    // Expects at least one value, which ReadNode has checked. GN and EV fill the same title, so
    // the later one stands.
    void ApplyRootProperty(const Property& property)
    {
        GameInfo& game = record_.game;
        if (property.name == "PB") {
            game.black.name = Text(property.values[0]);
        } else if (property.name == "PW") {
            game.white.name = Text(property.values[0]);
        } else if (property.name == "GN" || property.name == "EV") {
            game.title = Text(property.values[0]);
        } else if (property.name == "SZ") {
            game.rules.boardSize.SetSquare(std::atoi(property.values[0].c_str()));
        } else if (property.name == "PL") {
            game.rules.firstPlayer = property.values[0] == "W" ? 2 : 1;
        } else if (property.name == "AB" || property.name == "AW") {
            for (const std::string& value : property.values) {
                Move stone = PointOf(value);
                if (stone.IsBoardPoint()) {
                    game.rules.setup.Add(property.name == "AB" ? 1 : 2, stone.x, stone.y);
                }
            }
        }
    }

    void ApplyMark(const Property& property)
    {
        static const struct {
            const char* name;
            const char* symbol;
        } kSymbols[] = {{"TR", "△"}, {"CR", "○"}, {"SQ", "□"}, {"MA", "×"}};
        for (const std::string& value : property.values) {
            CellMark mark;
            std::string point = value;
            if (property.name == "LB") {
                // "pd:A" splits into the point pd and the label A. Without a colon the label stays
                // empty and no mark is set.
                std::size_t colon = value.find(':');
                mark.text = colon == std::string::npos ? "" : Text(value.substr(colon + 1));
                point = value.substr(0, colon);
            }
            for (const auto& symbol : kSymbols) {
                if (property.name == symbol.name) {
                    mark.text = symbol.symbol;
                }
            }
            Move where = PointOf(point);
            // Tested before CurrentNode is called, so that an unusable mark creates no annotation.
            if (where.IsBoardPoint() && !mark.text.empty()) {
                CurrentNode().marks.SetMark(where, mark);
            }
        }
    }

    void ReadNode()
    {
        // The whole node is collected first because its properties may come in any order: in
        // "C[good]B[pd]" the comment belongs to the position after the move.
        std::vector<Property> properties;
        Property property;
        while (ReadProperty(property)) {
            properties.push_back(property);
        }
        for (const Property& p : properties) {
            if ((p.name == "B" || p.name == "W") && !p.values.empty()) {
                PlayMove(PointOf(p.values[0]));
            }
        }
        for (const Property& p : properties) {
            if (p.values.empty()) {
                continue;
            }
            if (p.name == "C") {
                // Appended, since a node without a move shares the position of the node before it
                // and both may carry a comment.
                CurrentNode().comment += Text(p.values[0]);
            } else if (p.name == "TR" || p.name == "CR" || p.name == "SQ" || p.name == "MA" ||
                       p.name == "LB") {
                // Comments and marks are handled before this last case, so at the start position
                // they go to the annotation of key 0. Game data is taken only while no move has
                // been played.
                ApplyMark(p);
            } else if (cursor_.key == 0) {
                ApplyRootProperty(p);
            }
        }
    }

    const std::string& sgf_;
    GameRecord& record_;
    // May pass the text's end after an unclosed value, so it is compared with less-than.
    std::size_t pos_ = 0;
    Cursor cursor_;
    // Never both true; both false stands for a charset whose texts are not converted.
    bool sjis_ = false;
    bool utf8_ = true;
};

}  // namespace

void SgfToRecord(const std::string& sgf, GameRecord& record)
{
    Reader(sgf, record).Read();
}

bool ReadFileBytes(const std::string& path, std::string& bytes)
{
    // Binary mode keeps line ends and multibyte text byte for byte.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return false;
    }
    std::stringstream text;
    text << file.rdbuf();
    bytes = text.str();
    return true;
}

// False means only that the file could not be opened, and the record is then untouched. The
// content itself is not validated.
bool ReadSgfFile(const std::string& path, GameRecord& record)
{
    std::string sgf;
    if (!ReadFileBytes(path, sgf)) {
        return false;
    }
    SgfToRecord(sgf, record);
    return true;
}

// The main line is the first branch at every fork, so it ends where the first game tree
// closes.
std::vector<SgfNode> MainLineNodes(const std::string& sgf)
{
    std::vector<SgfNode> nodes;
    std::size_t pos = sgf.find('(');
    while (pos != std::string::npos && pos < sgf.size()) {
        const char c = sgf[pos++];
        if (c == ')') {
            break;
        }
        if (c != ';') {
            // Opening parentheses are passed over too, so the first branch of a fork continues the
            // same list.
            continue;
        }
        SgfNode node;
        SgfProperty property;
        while (ReadSgfProperty(sgf, pos, property)) {
            node.push_back(property);
        }
        // A node without properties is kept as an empty entry, so indexes match the nodes in the
        // text.
        nodes.push_back(node);
    }
    return nodes;
}

}  // namespace sgftest
