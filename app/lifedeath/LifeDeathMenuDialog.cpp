/*
 * Sorts the open collection's records into place groups and shows the chosen group's problems as
 * small boards. OnInitDialog builds the groups, files the records and fills the outline before it
 * builds the boards, because the group counts need the records and RebuildProblems reads the
 * outline's selection. Later clicks arrive through OnMessage and repeat only the rebuild and the
 * drawing.
 */
#include "app/lifedeath/LifeDeathMenuDialog.h"

#include "formats/collection/CollectionDocument.h"

LifeDeathMenuDialog::LifeDeathMenuDialog(Window* parent) : BaseDialog(kResourceId, parent) {}

bool LifeDeathMenuDialog::OnInitDialog()
{
    BaseDialog::OnInitDialog();
    menuItems.BuildStandardGroups();
    // Without a document the groups still appear, each with a count of 0.
    if (context.document != nullptr) {
        const Collection& records = context.document->records;
        for (int p = 1; p <= records.GetCount(); ++p) {
            menuItems.AddRecord(*records[p].classification, p);
        }
    }
    outline.BindToItem(*this, kOutlineId);
    outline.EnsureOffscreen();
    FillOutline();
    outline.Draw();
    problemGrid.BindToItem(*this, kProblemGridId);
    problemGrid.EnsureOffscreen();
    problemGrid.scene.stones = environment->stones;
    RebuildProblems();
    DrawProblems();
    outline.KeepLabelsInWindow(*this, layout.SmallestClientSize());
    return true;
}

void LifeDeathMenuDialog::FillOutline()
{
    // Each group gets one item in list order, closed groups included, so the selected item number
    // can index menuItems directly.
    outline.items->Clear();
    for (int i = 1; i <= menuItems.GetCount(); ++i) {
        const LifeDeathMenuItem& group = menuItems[i];
        OutlineItem row;
        row.Set(group.level,
                group.name + " (" + std::to_string(menuItems.CountWithChildren(i)) + ")", true,
                group.expanded != 0);
        outline.items->Add(row);
    }
}

intptr_t LifeDeathMenuDialog::OnMessage(unsigned message, uintptr_t wParam, intptr_t lParam)
{
    if (message == kOutlineId && wParam == ControlEvent::kRowClicked) {
        OnOutlineClick(static_cast<int>(lParam));
    }
    return BaseDialog::OnMessage(message, wParam, lParam);
}

void LifeDeathMenuDialog::OnOutlineClick(int /*itemNumber*/)
{
    // The posted number counts the rows on screen, which closed groups shift; the outline's
    // selected item is the group itself.
    RebuildProblems();
    DrawProblems();
}

void LifeDeathMenuDialog::RebuildProblems()
{
    const LifeDeathMenuItem& group = menuItems[outline.selected];
    // Cleared before the document test, so that no boards of an earlier group remain when there is
    // nothing to show.
    problemGrid.ClearProblems();
    if (context.document == nullptr) {
        return;
    }
    const Collection& records = context.document->records;
    for (int i = 1; i <= group.records.GetCount(); ++i) {
        // The group stores collection positions, which lead back to the record and its starting
        // setup.
        problemGrid.AddProblem(records[group.records[i]].game.rules.setup);
    }
}

void LifeDeathMenuDialog::DrawProblems()
{
    problemGrid.Draw();
    problemGrid.InvalidateAll();
}
