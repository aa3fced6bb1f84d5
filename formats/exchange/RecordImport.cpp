/*
 * Appends files of three formats to a collection, one record per file, and sorts the paths that
 * went wrong into lists by what happened. Each batch loops over the 1-based paths with a single
 * reader, points it at the record just appended, lets it read, and then passes the reader's
 * problems on as error lines. The joseki batch differs twice: it takes back the record of a
 * refused file, and a second pass turns the records that stayed into problems.
 */
#include "formats/exchange/RecordImport.h"

#include "formats/exchange/igd/IgdReader.h"
#include "formats/exchange/sgf/SgfReader.h"
#include "foundation/containers/LargePageHeap.h"
#include "foundation/text/StrUtil.h"
#include "model/rules/EvalCode.h"

namespace {

constexpr int kProblemKind = 62;
constexpr int kTwoKoOrBentFour = 80;

}  // namespace

void SgfImport::Run(const StringArray& paths)
{
    if (collection == nullptr) {
        return;
    }
    progress.Show(0, 1, "SGFファイル追加", 0, 1);
    ReserveRecords(paths.GetCount());
    SgfReader reader;
    LargePageHeap heap;
    for (int i = 1; i <= paths.GetCount(); ++i) {
        heap.Update();
        ShowFileNumber(i, paths.GetCount());
        reader.path = paths[i];
        reader.target = &AppendRecord();
        reader.Read();
        AddErrors(i, paths[i], reader.problems);
    }
    progress.SetText(std::string());
    progress.Show(0, -1, std::string(), 0, -1);
}

bool IgdImport::Run(const StringArray& paths)
{
    if (collection == nullptr) {
        return false;
    }
    progress.Show(0, 1, "IGDファイル追加", 0, 1);
    ReserveRecords(paths.GetCount());
    bool allRead = true;
    IgdReader reader;
    LargePageHeap heap;
    for (int i = 1; i <= paths.GetCount(); ++i) {
        heap.Update();
        ShowFileNumber(i, paths.GetCount());
        reader.path = paths[i];
        reader.target = &AppendRecord();
        // A refused file is not also listed as damaged, and a damaged one alone leaves the result
        // true. Error lines are added in either case.
        if (!reader.Read()) {
            allRead = false;
            refusedPaths.Add(paths[i]);
        } else if (reader.damaged) {
            damagedPaths.Add(paths[i]);
        }
        AddErrors(i, paths[i], reader.problems);
    }
    progress.SetText(std::string());
    progress.Show(0, -1, std::string(), 0, -1);
    return allRead;
}

void JosekiImport::Run(const StringArray& paths)
{
    // Checked here as well as in AddFiles, because the count below is taken before AddFiles runs.
    if (collection == nullptr) {
        return;
    }
    // Only records behind this count are converted, so older ones keep their codes and titles.
    // With 10 records and three files, the second refused, the new ones are 11 and 12, titled
    // 死活0011 and 死活0012.
    const int before = collection->GetCount();
    AddFiles(paths);
    for (int i = before + 1; i <= collection->GetCount(); ++i) {
        MakeProblem((*collection)[i], i);
    }
}

void JosekiImport::AddFiles(const StringArray& paths)
{
    if (collection == nullptr) {
        return;
    }
    progress.Show(0, 1, "定石ファイル追加", 0, 1);
    ReserveRecords(paths.GetCount());
    LargePageHeap heap;
    for (int i = 1; i <= paths.GetCount(); ++i) {
        heap.Update();
        progress.SetInt(i);
        importer_.path = paths[i];
        importer_.target = &AppendRecord();
        if (!importer_.Run()) {
            // A study of which nothing could be read gives no problem at all, not an empty one.
            DropLastRecord();
            RefusedList(importer_.refusal).Add(paths[i]);
        } else if (importer_.damaged) {
            damagedPaths.Add(paths[i]);
            damageTexts.Add(importer_.DamageText());
        }
        // The number is the file's place in the list, not the record's, since refused files leave
        // no record.
        AddErrors(i, paths[i], importer_.errorLines);
    }
    progress.SetText(std::string());
    progress.Show(0, -1, std::string(), 0, -1);
}

StringArray& JosekiImport::RefusedList(JosekiImporter::Refusal refusal)
{
    switch (refusal) {
        case JosekiImporter::Refusal::Unreadable:
            return unreadablePaths;
        case JosekiImporter::Refusal::NoPositions:
            return emptyPaths;
        // Any other reason, including one added to the enum later, lands in refusedPaths.
        default:
            return refusedPaths;
    }
}

void JosekiImport::MakeProblem(GameRecord& record, int position)
{
    record.header.dataKind = kProblemKind;
    record.header.mainLineEditable = false;
    // The count is tested first because annotations[1] needs an entry. The comment is moved, not
    // copied, so the text is not held twice; the node itself stays.
    if (record.annotations.GetCount() > 0 && record.annotations[1].key == 0) {
        record.problem.Edit().note = record.annotations[1].comment;
        record.annotations[1].comment.clear();
    }
    record.game.title = "死活" + StrUtil::FromIntWidth(position, 4, true);
    for (int i = 1; i <= record.variations.GetCount(); ++i) {
        VariationNode& node = record.variations[i];
        if (node.positionEvaluation <= 0) {
            continue;
        }
        // Must come before the conversion below, which overwrites the code tested here.
        if (node.positionEvaluation == kTwoKoOrBentFour) {
            node.comment += " (両コウまたは曲四目)";
        }
        node.positionEvaluation = EvalCode::WhiteLifeDeathCode(node.positionEvaluation);
    }
}
