#pragma once

#include "platform/windows/Dialog.h"
#include "ui/board/paper/RecordPrinter.h"

class PrintPage;

// The small box without a title bar that stands while one diagram is printed: its first timer
// tick prints the page as one job and closes it; meanwhile the label shows the program's
// progress board.
class PrintProgressDialog : public Dialog {
public:
    static constexpr int kResourceId = 176;
    static constexpr int kLabelId = 1062;
    static constexpr int kTimerId = 1;
    static constexpr int kTimerInterval = 300;  // ms

    // Set by the caller: the page to print.
    PrintPage* page = nullptr;
    bool printed = false;
    // Where the page went, or why it went nowhere; the caller tells the person once this box
    // has gone.
    PageOutput output;

    explicit PrintProgressDialog(Window* parent = nullptr);

protected:
    bool OnInitDialog() override;
    void OnTimer(int id) override;
};
