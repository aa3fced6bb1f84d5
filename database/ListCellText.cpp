/*
 * Turns one field of a game record into the text of a list cell. Of first asks NumberOf whether
 * the field holds a number and, if so, lets NumberField format it; komi is handled on the spot,
 * and other ids go to TextField, which passes those it does not know to HeaderField. An id unknown
 * there too ends as the empty text. Only the number fields have a separate sort form, while the
 * two public flags change how codes and dates are written.
 */
#include "database/ListCellText.h"

#include "foundation/text/Double.h"
#include "foundation/text/Int.h"
#include "model/info/DataKind.h"
#include "model/record/GameRecord.h"
#include "model/rules/StoneColor.h"
#include "platform/text/TextCodec.h"

namespace {

constexpr int kKomiDecimals = 1;

// The number a number field holds, or -1 for a field that is not a number.
int NumberOf(const GameRecord& record, int fieldId)
{
    switch (fieldId) {
        case 12:
            return record.game.rules.setup.Count();
        case 13:
            return record.mainLine.Count();
        case 14:
            return record.annotations.GetCount();
        case 15:
            return record.variations.GetCount();
        case 16:
            return record.diagrams.GetCount();
        case 21:
            return record.header.errorGroup;
        case 23:
            // Only the x side is used, so a 19 by 19 board gives 19.
            return record.game.rules.boardSize.x;
        case 24:
            return record.position;
        default:
            return -1;
    }
}

}  // namespace

std::string ListCellText::Of(const GameRecord& record, int fieldId, bool sortKey) const
{
    // The test is on the value, not the id: a number field with a negative value falls through to
    // the text fields, which have no case for it, and so ends up empty.
    if (NumberOf(record, fieldId) >= 0) {
        return NumberField(record, fieldId, sortKey);
    }
    if (fieldId == 25) {
        // The sort key is the same text as the one shown, with no padding to a fixed width.
        return Double{record.game.rules.komi}.ToStringOrEmpty(kKomiDecimals);
    }
    return TextField(record, fieldId);
}

std::string ListCellText::NumberField(const GameRecord& record, int fieldId, bool sortKey) const
{
    const int value = NumberOf(record, fieldId);
    // Zero passes the test in Of and is turned into an empty cell here, for the sort key as well.
    if (value <= 0) {
        return {};
    }
    // Keys are compared as text, where "120" would come before "45"; padded to six places, 45
    // comes first.
    return sortKey ? Int{value}.ToStringWidth(kSortKeyWidth) : Int{value}.ToStringOrEmpty();
}

std::string ListCellText::TextField(const GameRecord& record, int fieldId) const
{
    const GameInfo& game = record.game;
    switch (fieldId) {
        case 1:
            return DataKind::Name(record.header.dataKind);
        case 2:
            return game.title;
        case 3:
            return record.problem->KindText();
        case 4: {
            const std::string colour = StoneColor::Name(game.rules.firstPlayer);
            // The suffix is added only to a colour that has a name, so the cell never shows a lone
            // 番.
            return colour.empty() ? colour : colour + "番";
        }
        case 5:
            return game.event.DisplayText(showCodes);
        case 6:
            return DateText(game.dates.first.date);
        case 7:
            return DateText(game.dates.inputDate);
        case 8:
            return game.black.DisplayText(showCodes);
        case 9:
            return game.white.DisplayText(showCodes);
        case 10:
            return game.staff->commentator.DisplayText(showCodes);
        case 11:
            return game.staff->interviewer.DisplayText(showCodes);
        case 17:
            return game.result.ResultText();
        case 18:
            return game.note;
        case 28:
            return record.problem->LevelText();
        case 29:
            return record.classification->DisplayText();
        default:
            // A new text field needs a case here or in HeaderField; otherwise its cell stays empty
            // without any error.
            return HeaderField(record, fieldId);
    }
}

std::string ListCellText::HeaderField(const GameRecord& record, int fieldId) const
{
    const RecordHeader& header = record.header;
    switch (fieldId) {
        case 19:
            return header.codes->dataCode;
        case 20:
            return header.codes->errorCode;
        case 22:
            return header.codes->remarks;
        case 26:
            // The name may carry characters Shift-JIS lacks in the path escape.
            return TextCodec::DisplayPath(header.sourceFile);
        case 27:
            return header.codes->sourceCode;
        default:
            return {};
    }
}

// An unknown date shows nothing rather than a row of zeros.
std::string ListCellText::DateText(const Date& date) const
{
    if (date.IsEmpty()) {
        return {};
    }
    return eraDates ? date.ToJapaneseText() : date.Format();
}
