#pragma once

#include "app/shell/ColumnTable.h"
#include "platform/windows/Dialog.h"

// "リスト表示設定": which of the database list's 29 columns are shown, whether code-table codes
// are shown and whether dates are shown in Japanese eras. All editing happens on a copy; only
// OK hands it back to the opener's table. The opener refreshes its list however it closes.
class ListDisplaySettingsDialog : public Dialog {
public:
    static constexpr int kResourceId = 179;
    static constexpr int kShowCodesId = 1167;
    static constexpr int kEraDatesId = 1168;
    static constexpr int kDefaultsId = 1009;

    // A column check box and the field id it stands for.
    struct ColumnBox {
        int id;
        int fieldId;
    };
    static constexpr int kColumnBoxCount = ColumnTable::kFieldCount;
    static const ColumnBox kColumnBoxes[kColumnBoxCount];

    ColumnTable* columns = nullptr;
    ColumnTable columnsCopy;

    explicit ListDisplaySettingsDialog(Window* parent = nullptr);

    void ShowColumns();

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int notifyCode) override;
    void OnOK() override;
};
