#pragma once

#include <cstdint>

#include "model/search/SelectionView.h"
#include "ui/controls/BaseDialog.h"

class CollectionDocument;

// "選択範囲の一括修正": writes the same input date, title or event code into every selected
// record, each only while its check box is on. The opener sets `document` and `selection`,
// and marks the collection modified when `changed` is 1.
class BulkEditDialog : public BaseDialog {
public:
    static constexpr int kResourceId = 222;
    static constexpr int kYearLabelId = 1160;
    static constexpr int kDateCheckId = 1250;
    static constexpr int kYearId = 1007;
    static constexpr int kMonthId = 1020;
    static constexpr int kDayId = 1021;
    static constexpr int kTodayId = 1252;
    static constexpr int kFirstId = 1251;
    static constexpr int kTitleCheckId = 1253;
    static constexpr int kTitleId = 1263;
    static constexpr int kEventCheckId = 1254;
    static constexpr int kEventId = 1264;

    CollectionDocument* document = nullptr;
    SelectionView selection;
    uint8_t changed = 0;

    explicit BulkEditDialog(Window* parent = nullptr);

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int notifyCode) override;
    void OnOK() override;

private:
    void ApplyEnableRule();
    void ShowDate(int year, int month, int day);
    void WriteRecord(GameRecord& record);
};
