/*
 * Decides which editor commands are enabled for a given `RecordEditState`. One table pairs menu
 * and button ids with rules that read nothing but the state, so the answer is only as fresh as the
 * snapshot passed in. `IsEnabled` looks an id up in that table, and `NamedIds` hands out the same
 * ids for the refresh to walk through. The id list is built from the table, so a new row needs no
 * second entry elsewhere.
 */
#include "editor/recordedit/RecordEditState.h"

namespace {

using Rule = bool (*)(const RecordEditState&);

// `enabled` is a plain function pointer, so a row can hold a named function or a lambda that
// captures nothing.
struct CommandRule {
    int id;
    Rule enabled;
};

bool NoDiagram(const RecordEditState& s)
{
    return s.NoDiagram();
}

bool MainLine(const RecordEditState& s)
{
    return s.OnMainLine();
}

// False at move 0, where no move lies before the position.
bool MovesBeforeOnMainLine(const RecordEditState& s)
{
    return s.OnMainLine() && s.move > 0;
}

bool ClipRecord(const RecordEditState& s)
{
    return s.NoDiagram() && s.clipRecord;
}

bool JumpToVariation(const RecordEditState& s)
{
    return s.OnMainLine() && s.variationAhead;
}

bool JumpToDiagram(const RecordEditState& s)
{
    return s.NoDiagram() && s.diagramAhead;
}

bool BackToMainLine(const RecordEditState& s)
{
    return s.NoDiagram() && s.InVariation();
}

// Off a variation, one candidate is not enough; two or more enable the command.
bool NextVariation(const RecordEditState& s)
{
    return BackToMainLine(s) || s.candidateCount > 1;
}

// The editor's enabling table: one row per menu id or button id.
constexpr CommandRule kRules[] = {
    {32834, NoDiagram},
    {32819, [](const RecordEditState& s) { return s.annotationCount > 0; }},
    {32832, MainLine},
    {32811, NoDiagram},
    {32810, JumpToVariation},
    {1121, JumpToVariation},
    {32824, JumpToDiagram},
    {1123, JumpToDiagram},
    {32822, BackToMainLine},
    {1122, BackToMainLine},
    {32812, NoDiagram},
    {32853, ClipRecord},
    {32818, ClipRecord},
    {32815,
     [](const RecordEditState& s) {
         // Needs all four parts on the clipboard; a record alone enables only the `ClipRecord`
         // rows.
         return s.NoDiagram() && s.clipRecord && s.clipPosition && s.clipMoves && s.clipTurn;
     }},
    {32814, [](const RecordEditState& s) { return s.NoDiagram() && s.clipPosition; }},
    {32829, [](const RecordEditState& s) { return s.OnMainLine() && s.move < s.mainLineCount; }},
    {32858, [](const RecordEditState& s) { return s.OnMainLine() && s.move < s.mainLineCount; }},
    {32830, MovesBeforeOnMainLine},
    {32833, MovesBeforeOnMainLine},
    {1048, MovesBeforeOnMainLine},
    {32831, [](const RecordEditState& s) { return s.NoDiagram() && s.move > 0; }},
    {32873, MovesBeforeOnMainLine},
    {32823, [](const RecordEditState& s) { return s.OnMainLine() && s.modified; }},
    {32820, NoDiagram},
    {32872, [](const RecordEditState& s) { return s.orientationTurned; }},
    {1049, [](const RecordEditState& s) { return s.NoDiagram() && s.move == 0; }},
    {1061, NoDiagram},
    {1087, NoDiagram},
    {1085, NoDiagram},
    {1016, NoDiagram},
    {1090, [](const RecordEditState& s) { return s.NoDiagram() && s.hasEvaluation; }},
    {1089, [](const RecordEditState& s) { return s.diagramsHere > 0; }},
    {1093, [](const RecordEditState& s) { return s.diagramsHere > 0 && s.diagramIndex > 1; }},
    {1094,
     [](const RecordEditState& s) {
         // With three diagrams, this holds at diagrams 1 and 2 but not at 3, nor at 0 while the
         // record itself is shown.
         return s.diagramsHere > 0 && s.diagramIndex > 0 && s.diagramIndex < s.diagramsHere;
     }},
    {1092, [](const RecordEditState& s) { return s.diagramIndex > 0; }},
    {1186, [](const RecordEditState& s) { return s.previousBranch != s.key; }},
    {1187, [](const RecordEditState& s) { return s.nextBranch != s.key; }},
    {1152, NextVariation},
    {1146, [](const RecordEditState& s) { return s.NoDiagram() && s.candidateCount > 0; }},
};

constexpr int kRuleCount = sizeof(kRules) / sizeof(kRules[0]);

// Has one element more than the table. The constructor leaves it at 0, which ends the list, so no
// row may use 0 as its id.
struct NamedIdList {
    int ids[kRuleCount + 1] = {};

    constexpr NamedIdList()
    {
        for (int i = 0; i < kRuleCount; ++i) {
            ids[i] = kRules[i].id;
        }
    }
};

constexpr NamedIdList kNamedIds;

}  // namespace

bool RecordEditState::IsEnabled(int id) const
{
    // The first row with the id decides; a second row for the same id would have no effect.
    for (const CommandRule& rule : kRules) {
        if (rule.id == id) {
            return rule.enabled(*this);
        }
    }
    // An id without a row counts as enabled. `EnableCommands` does not visit such ids, so their
    // menu items and buttons keep the state they have.
    return true;
}

const int* RecordEditState::NamedIds()
{
    // Points into a constant with static lifetime, so the caller may keep the pointer and must not
    // free it.
    return kNamedIds.ids;
}
