/*
 * Hands shared stones, settings, background and position to one main board view and up to three
 * small ones, skipping any that are null. Stones, settings and position are kept by the views as
 * plain pointers, so they must outlive that use. RedrawAll does nothing while bound is zero, and
 * RefreshAll sets it.
 */
#include "ui/board/views/BoardViewSet.h"

#include "ui/board/views/BoardView.h"
#include "ui/board/views/SmallBoardView.h"

template <typename F>
void BoardViewSet::ForEachSmall(F f)
{
    for (SmallBoardView* small : {pass, special3, special4}) {
        if (small != nullptr) {
            f(*small);
        }
    }
}

void BoardViewSet::Clear()
{
    *this = BoardViewSet();
}

// Null is passed on too; BoardView::Redraw then renders without a stone pair.
void BoardViewSet::SetStoneBitmaps(StoneBitmaps* stones)
{
    if (view != nullptr) {
        view->scene.stones = stones;
    }
    ForEachSmall([&](SmallBoardView& v) { v.scene.stones = stones; });
}

void BoardViewSet::RefreshAll()
{
    if (view != nullptr) {
        view->Refresh();
    }
    ForEachSmall([](SmallBoardView& v) { v.Refresh(); });
    bound = 1;
}

void BoardViewSet::SetBackground(OffscreenBitmap* picture)
{
    if (view != nullptr) {
        view->SetBackground(picture);
    }
    ForEachSmall([&](SmallBoardView& v) { v.SetBackground(picture); });
}

void BoardViewSet::SetSettings(BoardDisplaySettings* settings)
{
    // Null keeps the earlier settings, which BoardView::Redraw dereferences unchecked.
    if (settings == nullptr) {
        return;
    }
    if (view != nullptr) {
        view->scene.settings = settings;
    }
    ForEachSmall([&](SmallBoardView& v) { v.scene.settings = settings; });
}

void BoardViewSet::SetDataKind(int dataKind)
{
    if (view != nullptr) {
        view->scene.labels->FillForType(dataKind);
    }
    ForEachSmall([&](SmallBoardView& v) { v.scene.labels->FillForType(dataKind); });
}

void BoardViewSet::BindModel(Position* position)
{
    if (position == nullptr) {
        return;
    }
    if (view != nullptr) {
        view->scene.position = position;
    }
    // Runs parallel to smalls: entry i is the point index shown by small view i.
    const int indexes[3] = {Move::kPassIndex, Move::kSpecial3Index, Move::kSpecial4Index};
    SmallBoardView* smalls[3] = {pass, special3, special4};
    for (int i = 0; i < 3; ++i) {
        if (smalls[i] != nullptr) {
            smalls[i]->scene.position = position;
            // Points into this position's own table, so another position needs a new BindModel
            // call.
            smalls[i]->cell = &position->points.CellByIndex(indexes[i]);
        }
    }
}

void BoardViewSet::RedrawAll()
{
    if (!bound) {
        return;
    }
    if (view != nullptr) {
        view->Redraw();
        view->InvalidateAll();
    }
    ForEachSmall([](SmallBoardView& v) {
        v.Redraw();
        v.InvalidateAll();
    });
}
