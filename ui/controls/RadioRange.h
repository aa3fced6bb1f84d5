#pragma once

class Dialog;

// A run of radio buttons with consecutive ids, addressed 1..n.
class RadioRange {
public:
    Dialog* dialog = nullptr;
    int firstId = 0;
    int lastId = 0;

    RadioRange() = default;
    RadioRange(Dialog* owner, int first, int last) : dialog(owner), firstId(first), lastId(last) {}
    virtual ~RadioRange() = default;

    void SetChecked(int i);
    // 1..n, or 0 when none of the range is checked.
    int GetChecked() const;
};
