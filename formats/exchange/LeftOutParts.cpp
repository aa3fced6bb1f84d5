/*
 * Lists, as message lines, the parts of a record that an export cannot write: diagrams,
 * evaluations, marks and problem data. Counted parts get a line only when there are some, while
 * the problem's fields share one line. The counts are taken over main-line annotations and
 * variation nodes alike.
 */
#include "formats/exchange/LeftOutParts.h"

#include "foundation/text/StrUtil.h"

namespace {

// Sums what `count` returns for a node, so one walk serves both a yes-or-no test (1 or 0) and a
// number of marks.
template <typename Counter>
int CountNodes(const GameRecord& record, Counter count)
{
    int total = 0;
    for (const NodeList* list : {&record.annotations, &record.variations}) {
        for (int i = 1; i <= list->GetCount(); ++i) {
            total += count((*list)[i]);
        }
    }
    return total;
}

}  // namespace

void LeftOutParts::AddShared(StringArray& lines, const GameRecord& record)
{
    // A diagram's own evaluation and marks go with it: they are not counted again.
    AddCount(lines, "参考図", record.diagrams.GetCount());
    AddCount(lines, "評価", EvaluationCount(record));
    AddCount(lines, "記号", MarkCount(record));
    const ProblemInfo& problem = *record.problem;
    std::string names;
    if (problem.statement != 0 || !StrUtil::IsBlank(problem.note)) {
        names = "出題題意";
    }
    if (problem.level != 0) {
        // One operand must be a std::string, as two character pointers cannot be added.
        names += (names.empty() ? "" : "、") + std::string("出題レベル");
    }
    if (!names.empty()) {
        lines.Add(names + "は書き出せません");
    }
}

void LeftOutParts::AddCount(StringArray& lines, const char* what, int count)
{
    if (count > 0) {
        lines.Add(what + StrUtil::FromInt(count) + "件は書き出せません");
    }
}

int LeftOutParts::EvaluationCount(const GameRecord& record)
{
    return CountNodes(record,
                      [](const VariationNode& node) { return node.HasEvaluation() ? 1 : 0; });
}

int LeftOutParts::MarkCount(const GameRecord& record)
{
    return CountNodes(record, [](const VariationNode& node) { return node.marks.GetCount(); });
}
