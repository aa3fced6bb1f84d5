#pragma once

#include <cstdint>

#include "app/recordinfo/DialogFields.h"
#include "model/record/EvalList.h"
#include "model/record/VariationNode.h"
#include "platform/draw/GdiObjects.h"
#include "ui/controls/BaseDialog.h"
#include "ui/controls/EditBox.h"
#include "ui/controls/RadioGroup.h"
#include "ui/controls/RadioRange.h"

class CodeTable;

// "局面情報の編集": the annotation of one position - the evaluation of the move that led to
// it, the evaluation of the position (radio buttons made for the record's data kind) and the
// comment, which may come from or go into the stock phrases. Works on `node`; the caller copies
// it back when `changed` is set.
class PositionInfoDialog : public BaseDialog {
public:
    static constexpr int kResourceId = 181;
    static constexpr int kFirstMoveButton = 1126;
    static constexpr int kLastMoveButton = 1131;
    static constexpr int kComment = 1037;
    static constexpr int kPhrasePicker = 1169;
    static constexpr int kAddPhrase = 1170;
    static constexpr int kFirstPositionButton = 2001;

    int dataKind = 0;
    // 0 is the start position, which has no move to evaluate.
    int positionKey = 0;
    CodeTable* phrases = nullptr;
    VariationNode node;
    uint8_t changed = 0;
    GdiFont radioFont;
    RadioGroup positionButtons;
    EvalList labels;

    explicit PositionInfoDialog(Window* parent = nullptr);

    // Where the i-th of n position-evaluation buttons goes (client pixels; its height is
    // ButtonHeight(n)): the first at (115, 27), then down a column of eight and further columns
    // of seven, 155 pixels apart.
    static PixelRect ButtonPlace(int i, int n);
    static int ButtonHeight(int n);

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    bool OnCommand(int id, int notifyCode) override;

private:
    void MakePositionButtons();
    void WidenToFit(int n);
    void AddPhrase();

    EditBox comment_;
    RadioRange moveButtons_;
    DialogFields shown_;
};
