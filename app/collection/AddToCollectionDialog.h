#pragma once

#include <string>

#include "ui/controls/BaseDialog.h"
#include "ui/controls/StaticLabel.h"

struct AppConfig;
class PositionSource;
class RecordViewModel;

// "現在の局面図を他の打碁集に追加します": makes a record of the position a board shows and
// appends it to another collection file, chosen once and remembered in the configuration.
// Exactly one of `model` and `game` is set.
//
// The open collection is recognised by the file itself (through links and "..", with letter
// case significant), never written here; a target that vanished or cannot be read before OK
// gets a message and nothing is written, and a failed write leaves the old file.
class AddToCollectionDialog : public BaseDialog {
public:
    static constexpr int kResourceId = 190;
    static constexpr int kTarget = 1150;
    static constexpr int kChooseFile = 1151;

    AppConfig* appConfig = nullptr;
    RecordViewModel* model = nullptr;
    PositionSource* game = nullptr;
    // The collection open in the database window.
    std::string openPath;
    StaticLabel target;

    explicit AddToCollectionDialog(Window* parent = nullptr);

    // Whether the target can take the record: an existing file that is not the open one.
    bool TargetUsable(const std::string& path) const;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    bool OnCommand(int id, int notifyCode) override;

private:
    void ApplyEnableRule();
    void ChooseFile();
    void Refuse(const std::string& text);
};
