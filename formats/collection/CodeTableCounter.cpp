/*
 * Counts values into a code table through two hash maps that lead from a name or a code to its
 * row. The constructor indexes the existing rows; after that a known value raises its row's count,
 * and a new one is appended and indexed. Row numbers stay valid because rows are only added at the
 * end.
 */
#include "formats/collection/CodeTableCounter.h"

#include "formats/collection/CodeTable.h"

CodeTableCounter::CodeTableCounter(CodeTable& table) : table_(table)
{
    byName_.reserve(static_cast<size_t>(table.GetCount()));
    for (int row = 1; row <= table.GetCount(); ++row) {
        Index(row);
    }
}

void CodeTableCounter::Index(int row)
{
    const CodeRow& r = table_.RowAt(row);
    // try_emplace keeps an existing entry, so the first of several equal names wins, as in a
    // search from the top.
    byName_.try_emplace(r.name, row);
    if (!r.code.empty()) {
        byCode_.try_emplace(r.code, row);
    }
}

int CodeTableCounter::FindByName(const std::string& name) const
{
    const auto found = byName_.find(name);
    return found == byName_.end() ? 0 : found->second;
}

void CodeTableCounter::CountUse(const std::string& name)
{
    if (name.empty()) {
        return;
    }
    const int found = FindByName(name);
    if (found > 0) {
        ++table_.RowAt(found).count;
        return;
    }
    table_.AppendRow().SetNameCounted(name);
    // Index reads the row's texts, so it must run after they are set.
    Index(table_.GetCount());
}

void CodeTableCounter::AddPair(const std::string& code, const std::string& name)
{
    if (code.empty() && name.empty()) {
        return;
    }
    int found = 0;
    if (!code.empty()) {
        const auto byCode = byCode_.find(code);
        found = byCode == byCode_.end() ? 0 : byCode->second;
    }
    if (found == 0) {
        found = FindByName(name);
    }
    if (found > 0) {
        ++table_.RowAt(found).count;
        return;
    }
    table_.AppendRow().SetCodeName(code, name);
    Index(table_.GetCount());
}
