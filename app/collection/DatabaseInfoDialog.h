#pragma once

#include <cstdint>

#include "platform/windows/Dialog.h"
#include "ui/controls/CheckBox.h"

struct CollectionHeader;

// "データベース情報の編集": the two permission flags of the open collection's header, editing
// allowed ('E') and moving, deleting and copying allowed ('M'). The opener sets `header`, runs
// the dialog and, when `changed` is 1, marks the collection modified.
class DatabaseInfoDialog : public Dialog {
public:
    static constexpr int kResourceId = 201;
    static constexpr int kEditAllowedId = 1187;
    static constexpr int kMoveAllowedId = 1188;

    CollectionHeader* header = nullptr;
    uint8_t changed = 0;

    explicit DatabaseInfoDialog(Window* parent = nullptr);

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int notifyCode) override;
    void OnOK() override;

private:
    CheckBox editAllowed_;
    CheckBox moveAllowed_;

    // Moving is offered only while editing is allowed; its check state stays as it is.
    void ApplyEnableRule();
};
