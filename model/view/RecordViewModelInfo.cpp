// The record-information page that the board caption shows, and the print item of the record.

#include "foundation/text/Int.h"
#include "model/view/RecordViewModel.h"

namespace {

void AddLine(std::string& page, const char* label, const std::string& value)
{
    page += "<font color=#555599 bold=1>";
    page += label;
    page += "</font> ";
    page += value;
    page += "<br>";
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
    AddLine(page, "本譜手数:", Int{record.MainLineCount()}.ToString());
    AddLine(page, "変化手数:", Int{record.variations.GetCount()}.ToString());
    AddLine(page, "本譜評価:", Int{record.annotations.GetCount()}.ToString());
    AddLine(page, "参考図数:", Int{record.diagrams.GetCount()}.ToString());
    return page;
}

PrintData RecordViewModel::MakePrintItem() const
{
    const GameRecord& record = Record();
    PrintData item;
    item.setup.size = record.game.rules.boardSize;
    item.setup.setup = record.game.rules.setup;
    item.firstColour = record.game.rules.firstPlayer;
    item.setup.moves = Cursor() > 0 ? SnapshotText() : record.mainLine;
    item.info = record.Info();
    return item;
}
