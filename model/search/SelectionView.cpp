/*
 * Keeps an ordered list of collection positions and turns view indexes into records. Sorting,
 * searching and filtering read records through RecordAt, which substitutes a default record where
 * an index leads nowhere, so their loops need no null checks. Sort reorders the view's own
 * entries, while the filters leave it alone and return new views that point to the same
 * collection. Searches answer with an index into the view, not with a position in the collection.
 */
#include "model/search/SelectionView.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>
#include <utility>

#include "foundation/text/StrUtil.h"
#include "foundation/text/StringSorter.h"
#include "model/search/Collection.h"

namespace {

const GameRecord& NoRecord()
{
    // Static because callers receive a reference that must outlive the call; one shared object
    // serves them all.
    static const GameRecord none;
    return none;
}

bool Contains(const std::string& text, const std::string& part)
{
    return StrUtil::Find(text, part) != 0;
}

// A number as a text that sorts byte by byte in numeric order (negative numbers first).
std::string NumberSortKey(int value)
{
    char digits[16];
    // Adding 2^31 maps the int range onto 0 to 4294967295, which always fits ten zero-padded
    // digits: -1 becomes 2147483647 and 0 becomes 2147483648. The value is widened first, since
    // the sum would overflow an int.
    std::snprintf(digits, sizeof digits, "%010lld", static_cast<long long>(value) + 2147483648LL);
    return digits;
}

std::string SortKeyOf(const GameRecord& record, int key)
{
    switch (key) {
        case SelectionView::kByNumber:
            return NumberSortKey(record.position);
        case SelectionView::kByNote:
            return record.game.note;
        case SelectionView::kByClassS:
            return record.classification->textS;
        case SelectionView::kByClassT:
            return record.classification->textT;
        case SelectionView::kByClassU:
            return record.classification->textU;
        default:
            // An unknown key gives every record the same empty text, so the stable sort leaves the
            // order as it was.
            return std::string();
    }
}

bool NamesContain(const GameRecord& record, const std::string& text)
{
    const GameInfo& game = record.game;
    const StaffInfo& staff = *game.staff;
    for (const PlayerInfo* person :
         {&game.black, &game.white, &staff.commentator, &staff.interviewer, &staff.recorder,
          &staff.timeReader, &staff.referee}) {
        if (Contains(person->name, text)) {
            return true;
        }
    }
    return false;
}

}  // namespace

void SelectionView::SelectAll()
{
    entries_.Clear();
    if (collection_ == nullptr) {
        return;
    }
    for (int i = 1; i <= collection_->GetCount(); ++i) {
        entries_.Add(i);
    }
}

const GameRecord& SelectionView::RecordAt(int i) const
{
    if (collection_ == nullptr) {
        return NoRecord();
    }
    return std::as_const(*collection_)[IsValidPosition(i) ? entries_[i] : 0];
}

GameRecord* SelectionView::RecordAtOrNull(int i) const
{
    // Two checks are needed: i must lie in the view, and the stored position must still lie in the
    // collection, which may have shrunk since the view was built.
    if (collection_ == nullptr || !IsValidPosition(i) ||
        !collection_->IsValidPosition(entries_[i])) {
        return nullptr;
    }
    return &(*collection_)[entries_[i]];
}

int SelectionView::RecordNumberAt(int i) const
{
    return IsValidPosition(i) ? RecordAt(i).position : 0;
}

void SelectionView::Sort(int key)
{
    const int n = Count();
    StringSorter sorter;
    sorter.Resize(n);
    for (int i = 1; i <= n; ++i) {
        sorter.Key(i) = SortKeyOf(RecordAt(i), key);
    }
    sorter.Sort();
    IntArray sorted;
    for (int j = 1; j <= n; ++j) {
        // Order(j) is the old index of the entry that goes to place j. Entries 7, 3, 5 with keys
        // c, a, b give the orders 2, 3, 1 and so 3, 5, 7. The result needs its own array because
        // entries_ is still being read.
        sorted.Add(entries_[sorter.Order(j)]);
    }
    entries_ = sorted;
}

int SelectionView::FindPersonName(const std::string& text, int start) const
{
    // The start index is itself searched, so a caller continues after a hit by passing that hit
    // plus one.
    for (int i = std::max(start, 1); i <= Count(); ++i) {
        if (NamesContain(RecordAt(i), text)) {
            return i;
        }
    }
    return 0;
}

int SelectionView::FindByRecordCode(int code) const
{
    for (int i = 1; i <= Count(); ++i) {
        if (RecordAt(i).header.autoCode == code) {
            return i;
        }
    }
    return 0;
}

int SelectionView::FindByNumber(int number) const
{
    for (int i = 1; i <= Count(); ++i) {
        if (RecordAt(i).position == number) {
            return i;
        }
    }
    return 0;
}

int SelectionView::FindHeaderText(const std::string& text) const
{
    for (int i = 1; i <= Count(); ++i) {
        const RecordHeader& header = RecordAt(i).header;
        const RecordCodes& codes = *header.codes;
        // Codes must be equal as a whole here, unlike the substring searches for names and
        // classifications.
        if (codes.sourceCode == text || codes.sourceCode2 == text || codes.dataCode == text ||
            codes.errorCode == text) {
            return i;
        }
    }
    return 0;
}

int SelectionView::FindByWinner(int code, int start) const
{
    for (int i = std::max(start, 1); i <= Count(); ++i) {
        if (RecordAt(i).game.result.winner == code) {
            return i;
        }
    }
    return 0;
}

template <typename Test>
SelectionView SelectionView::Filter(Test test) const
{
    SelectionView view;
    view.collection_ = collection_;
    for (int i = 1; i <= Count(); ++i) {
        // The test receives the view index i, not the stored position.
        if (test(i)) {
            view.entries_.Add(entries_[i]);
        }
    }
    return view;
}

SelectionView SelectionView::SubRange(int first, int last) const
{
    // Bounds are inclusive and may overshoot: 4 to 9 on five entries keeps the fourth and fifth,
    // and first above last gives an empty view.
    return Filter([first, last](int i) { return i >= first && i <= last; });
}

SelectionView SelectionView::FilterByType(int kind) const
{
    return Filter([this, kind](int i) { return RecordAt(i).header.dataKind == kind; });
}

SelectionView SelectionView::SubViewOf(const IntArray& codes) const
{
    // The first entry of every code, as FindByRecordCode would find it, in one pass.
    std::unordered_map<int, int> firstEntry;
    for (int i = 1; i <= Count(); ++i) {
        // emplace leaves an existing key untouched, so the earliest entry wins when records share
        // a code.
        firstEntry.emplace(RecordAt(i).header.autoCode, i);
    }
    SelectionView view;
    view.collection_ = collection_;
    // The result follows the order of codes, not of this view; unknown codes are skipped and a
    // repeated code repeats its entry.
    for (int c = 1; c <= codes.GetCount(); ++c) {
        auto found = firstEntry.find(codes[c]);
        if (found != firstEntry.end()) {
            view.entries_.Add(entries_[found->second]);
        }
    }
    return view;
}

SelectionView SelectionView::FilterByText(const std::string& text) const
{
    // Capturing text by reference is sound because Filter runs the test only before it returns.
    return Filter([this, &text](int i) {
        const Classification& c = *RecordAt(i).classification;
        return Contains(c.textS, text) || Contains(c.textT, text) || Contains(c.textU, text);
    });
}
