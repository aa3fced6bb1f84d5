#include "formats/exchange/common/LeftOutParts.h"

#include "foundation/text/StrUtil.h"

namespace {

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

// Whether the problem's statement says more than a file showing `firstColour` moving first
// tells: a goal (白死, コウ, 生), a note, or a side the file does not show.
bool StatementLeftOut(const ProblemInfo& problem, int firstColour)
{
    if (!StrUtil::IsBlank(problem.note)) {
        return true;
    }
    const int statement = problem.statement;
    if ((statement < 10 || statement > 14) && (statement < 20 || statement > 24)) {
        return false;  // no statement, or a code that names none
    }
    return statement % 10 != 0 || statement / 10 != firstColour;
}

}  // namespace

void LeftOutParts::AddShared(StringArray& lines, const GameRecord& record, int firstColour)
{
    // A diagram's own evaluation and marks go with it: they are not counted again.
    AddCount(lines, "参考図", record.diagrams.GetCount());
    AddCount(lines, "評価", EvaluationCount(record));
    AddCount(lines, "記号", MarkCount(record));
    const ProblemInfo& problem = *record.problem;
    std::string names;
    if (StatementLeftOut(problem, firstColour)) {
        names = "出題題意";
    }
    if (problem.level != 0) {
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
