/*
 * Builds the whole table in memory, the header line first and then a line per record in collection
 * order, and writes it with a single call. The target name is settled just before writing, and the
 * outcome is left in writtenPath or failureReason.
 */
#include "formats/exchange/TextExport.h"

#include "formats/exchange/FileBatch.h"
#include "foundation/files/kinds/TextFileUtil.h"
#include "foundation/files/writing/WriteFailure.h"
#include "foundation/text/StrUtil.h"

namespace {

// The order must match the fields array in RecordLine, as nothing else ties a heading to its
// column.
const char* const kHeaders[] = {"DataCode", "棋戦名",   "対局年月日", "黒番棋士名", "白番棋士名",
                                "置石数",   "対局結果", "手数",       "手順"};

}  // namespace

bool TextExport::Run()
{
    // Cleared before the null check, so a run without a collection returns false with both texts
    // empty.
    writtenPath.clear();
    failureReason.clear();
    if (collection == nullptr) {
        return false;
    }
    progress.Show(0, 1, "TextOut", 0, 1);
    StringArray lines;
    lines.Add(HeaderLine());
    for (int i = 1; i <= collection->GetCount(); ++i) {
        progress.SetInt(i);
        lines.Add(RecordLine((*collection)[i]));
    }
    const std::string target = replaceExisting ? path : FileBatch::FreePath(path);
    int error = 0;
    const bool ok = TextFileUtil::WriteLines(target, lines, &error);
    if (ok) {
        writtenPath = target;
    } else {
        // Asked for the target, which can differ from path when a free name was taken.
        failureReason = WriteFailure::Reason(target, error);
    }
    progress.Show(0, 0, ok ? "完了" : "失敗", 0, -2);
    return ok;
}

std::string TextExport::HeaderLine()
{
    std::string line;
    for (const char* header : kHeaders) {
        line += header;
        line += '\t';
    }
    return line;
}

std::string TextExport::RecordLine(const GameRecord& record)
{
    const GameInfo& game = record.game;
    // The sixth field counts black setup stones only; white ones are not included.
    const std::string fields[] = {
        record.header.codes->dataCode,  game.event.name,
        game.dates.first.date.Format(), game.black.DisplayText(false),
        game.white.DisplayText(false),  StrUtil::FromInt(game.rules.setup.black.Count()),
        game.result.ResultText(),       StrUtil::FromInt(record.mainLine.Count()),
        record.mainLine.Text(),
    };
    std::string line;
    for (const std::string& field : fields) {
        line += Field(field);
        line += '\t';
    }
    return line;
}

std::string TextExport::Field(const std::string& text)
{
    std::string field = text;
    // Control bytes are single-byte characters and never a trail byte.
    for (char& c : field) {
        // Each byte is replaced singly, so the length stays the same and a CR LF pair gives two
        // blanks.
        if (c == '\t' || c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    return field;
}
