// The record-information page that the board caption shows, and the print item of the record.

#include "foundation/text/Int.h"
#include "foundation/text/MarkupText.h"
#include "model/view/RecordViewModel.h"

namespace {

void AddLabel(std::string& page, const char* label)
{
    page += "<font color=#555599 bold=1>";
    page += label;
    page += "</font> ";
}

// A text of the record (a name, a note, anything an imported file brought) is written so that
// the page shows its characters: a name holding "<img src=...>" or quotes is a name, never
// markup.
void AddLine(std::string& page, const char* label, const std::string& value)
{
    AddLabel(page, label);
    page += MarkupText::Label(value);
    page += "<br>";
}

void AddCount(std::string& page, const char* label, int count)
{
    AddLabel(page, label);
    page += Int{count}.ToString();
    page += "<br>";
}

// The evaluation and comment the board shows at a position key: those of its annotation.
PositionNote NoteOfKey(const GameRecord& record, int key)
{
    PositionNote note;
    const VariationNode* node = record.NodeForKey(key);
    if (node != nullptr) {
        note.evaluation = node->positionEvaluation;
        note.comment = node->comment;
    }
    return note;
}

}  // namespace

std::string RecordViewModel::BuildInfoMarkup() const
{
    const GameRecord& record = Record();
    const GameInfo& info = record.game;
    std::string page = "<head>";
    page += "<FontBase name=\"\" size=\"8,16\" color=\"40,100,80\" bold=\"0\">";
    page += "<Page name=Main  LineHeight=20 bgcolor=#ffffff bghalf=0.7 yohaku=5,5,5,5>";
    AddLine(page, "タイトル", info.title);
    AddLine(page, "棋戦名:", info.event.DisplayText(false));
    AddLine(page, "黒　番:", info.black.DisplayText(false));
    AddLine(page, "白　番:", info.white.DisplayText(false));
    AddLine(page, "解　説:", info.staff->commentator.DisplayText(false));
    AddLine(page, "聞　手:", info.staff->interviewer.DisplayText(false));
    AddLine(page, "結　果:", info.result.DisplayText());
    AddLine(page, "備　考:", info.note);
    AddCount(page, "本譜手数:", record.MainLineCount());
    AddCount(page, "変化手数:", record.variations.GetCount());
    AddCount(page, "本譜評価:", record.annotations.GetCount());
    AddCount(page, "参考図数:", record.diagrams.GetCount());
    return page;
}

PrintData RecordViewModel::MakePrintItem() const
{
    const GameRecord& record = Record();
    PrintData item;
    item.setup.size = record.game.rules.boardSize;
    item.setup.setup = record.game.rules.setup;
    item.firstColour = record.game.rules.firstPlayer;
    const bool wholeMainLine = Cursor() == 0;
    item.setup.moves = wholeMainLine ? record.mainLine : SnapshotText();
    item.info = record.Info();
    // The key after move n: on the main line its number; along the moves played, the key the
    // history kept with the move (a variation node's key past a branch).
    item.notes.push_back(NoteOfKey(record, 0));
    for (int n = 1; n <= item.setup.moves.Count(); ++n) {
        const int key = wholeMainLine ? n : history.At(n).cell.annotation.link.target;
        item.notes.push_back(NoteOfKey(record, key));
    }
    return item;
}
