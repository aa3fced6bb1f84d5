#pragma once

#include "app/lifedeath/LifeDeathMenuItemList.h"
#include "app/shell/DialogContext.h"
#include "ui/board/views/ProblemGrid.h"
#include "ui/canvas/OutlineList.h"
#include "ui/controls/BaseDialog.h"

// "死活メニュー": the records of the open collection grouped by the place of their
// life-and-death classification, an outline of the groups with their counts on the left and
// the problems of the chosen group as small boards on the right. It changes nothing.
class LifeDeathMenuDialog : public BaseDialog {
public:
    static constexpr int kResourceId = 216;
    static constexpr int kOutlineId = 1239;
    static constexpr int kProblemGridId = 1240;

    ProblemGrid problemGrid;
    OutlineList outline;
    DialogContext context;
    LifeDeathMenuItemList menuItems;

    explicit LifeDeathMenuDialog(Window* parent = nullptr);

    void OnOutlineClick(int itemNumber);
    // The problems of the group selected in the outline, in collection order.
    void RebuildProblems();
    void DrawProblems();

protected:
    bool OnInitDialog() override;
    intptr_t OnMessage(unsigned message, uintptr_t wParam, intptr_t lParam) override;

private:
    void FillOutline();
};
