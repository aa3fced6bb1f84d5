#pragma once

#include <string>
#include <unordered_map>

#include "formats/exchange/joseki/JosekiStack.h"
#include "formats/exchange/joseki/Kd6Reader.h"
#include "foundation/containers/IntArray.h"
#include "foundation/text/StringArray.h"
#include "model/record/GameRecord.h"

// Turns one joseki file (a graph of numbered positions linked by their candidate moves) into
// one record with a tree of variation nodes, walking depth first from position 1. Position 1
// becomes the start annotation, every other position reached a variation node.
//
// What cannot become part of the tree is reported in `errorLines`, one "number:message" line
// each, never by stopping: a position reached a second time (":同一局面反復"), a link that would
// need a board symmetry (":回転リンク"), a link to no position or past the last one, a position
// whose data cannot be read (cut or damaged: the move leading to it is kept as a leaf), a
// position or a header record whose text is damaged inside (what read before the damage is
// kept), a file that cannot be opened, holds no positions or whose position 1 cannot be read.
class JosekiImporter {
public:
    // Why nothing of a file could be read: it cannot be opened or is no joseki container
    // (NotOpened); it is one, but damaged so that nothing of it is whole: its header, or its
    // position 1 (Unreadable); it is whole but holds no position (NoPositions).
    enum class Refusal { None, NotOpened, Unreadable, NoPositions };

    std::string path;
    GameRecord* target = nullptr;
    StringArray errorLines;
    // Whether the last file read had records that could not be read, or read only in part.
    bool damaged = false;
    // Of the last file read: the positions that could not be read (their moves kept as
    // leaves), those whose text is damaged inside (kept as far as they read), and the header
    // records (11 to 14) whose text is damaged inside.
    IntArray unreadPositions;
    IntArray cutPositions;
    IntArray cutHeaderRecords;
    // Why the last file gave nothing; None when Run returned true.
    Refusal refusal = Refusal::None;

    // Converts the file at the path into the target record. False when nothing of the study
    // could be read, for the reason in `refusal` (the record then carries only the file's
    // name, title and kind).
    bool Run();
    // Converts the entry on top of the stack.
    void ConvertNode();
    // What was damaged in the last file read and what became of it, a line for each kind
    // ("局面 3 の記録の途中が壊れています。読めたところまで取り込みました"); empty for a file
    // read whole.
    std::string DamageText() const;
    // The positions the visited table holds: one per position converted. Nothing is held for
    // the positions a header only claims, so a file cannot make the walk reserve memory by a
    // count its data does not bear out.
    int PositionsHeld() const { return static_cast<int>(visited_.size()); }

private:
    // Appends the node of a position (the start annotation for position 1); returns its key.
    int AddNode(const JosekiStackEntry& entry, const Position& position);
    void PushCandidates(const Position& position, int number, int key);
    // A node for a candidate whose link leads nowhere: its move, evaluation and text are kept.
    void AddLeaf(const JosekiStackEntry& entry);
    void Error(int number, const std::string& message);
    // The message followed by the reader's reason in brackets, when it gave one.
    std::string WithReason(const std::string& message) const;

    // Gives the reason for a file the reader could not open.
    void RefuseUnopened();

    Kd6Reader reader_;
    // The positions of the file, 1..count.
    int count_ = 0;
    // Per position converted, the key of its node; a position not in it is not yet converted.
    std::unordered_map<int, int> visited_;
    JosekiStack stack_;
};
