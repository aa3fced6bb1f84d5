/*
 * Merges and compares cell formats part by part and pools them, so that a cell can refer to its
 * format by number. A merge only fills what is still unset, so the format merged first wins over
 * later ones. The pool compares a new format with the hinted entry alone, so equal formats can sit
 * under several indexes.
 */
#include "ui/grid/CellFormat.h"

void CellFormat::Reset(bool full)
{
    font.Clear();
    alignment.Clear();
    pattern.Clear();
    fill.Clear();
    top.Clear();
    bottom.Clear();
    left.Clear();
    right.Clear();
    if (full) {
        font.SetDefaults();
        // The codes stay 0 here, so a later MergeMissing can still fill them.
        alignment.Enable();
    }
}

namespace {

template <class Part>
void TakeIfMissing(Part& mine, const Part& other)
{
    if (!mine.enabled && other.enabled) {
        mine = other;
    }
}

}  // namespace

void CellFormat::MergeMissing(const CellFormat& other)
{
    alignment.MergeMissing(other.alignment);
    TakeIfMissing(font, other.font);
    TakeIfMissing(pattern, other.pattern);
    TakeIfMissing(fill, other.fill);
    TakeIfMissing(top, other.top);
    TakeIfMissing(bottom, other.bottom);
    TakeIfMissing(left, other.left);
    TakeIfMissing(right, other.right);
}

bool AlignmentEquals(const TextPlacement& a, const TextPlacement& b)
{
    return a.enabled == b.enabled && a.direction == b.direction && a.mode == b.mode &&
           a.vertical == b.vertical && a.horizontal == b.horizontal;
}

bool CellFormat::Equals(const CellFormat& other) const
{
    return font.Equals(other.font) && AlignmentEquals(alignment, other.alignment) &&
           pattern.Equals(other.pattern) && fill.Equals(other.fill) && top.Equals(other.top) &&
           bottom.Equals(other.bottom) && left.Equals(other.left) && right.Equals(other.right);
}

const CellFormat& CellFormatPool::Get(int index) const
{
    // Get returns a reference, so this format has to outlive the call; it is built once.
    static const CellFormat cleared = [] {
        CellFormat f;
        f.Reset(false);
        return f;
    }();
    return index <= 0 ? cleared : formats_[index];
}

int CellFormatPool::Add(const CellFormat& format, int hint)
{
    // A cleared format with hint -1 gives back -1 and stores nothing.
    if (Get(hint).Equals(format) && (hint <= 0 || hint <= formats_.GetCount())) {
        return hint;
    }
    formats_.Add(format);
    return formats_.GetCount();
}
