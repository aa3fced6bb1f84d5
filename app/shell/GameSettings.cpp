/*
 * Converts a game configuration to and from a one-line text of fields with one-letter keys.
 * Exchange holds the single list of keys and fields for both directions; ToText runs it on a copy,
 * FromText on the object itself. Blank text takes a separate path through SetDefaults.
 */
#include "app/shell/GameSettings.h"

#include <algorithm>
#include <cstdint>

#include "foundation/text/StrUtil.h"
#include "foundation/text/TaggedFields.h"

namespace {

// Carries a one-byte flag through the int that IoBool works on. Any nonzero value comes back as 1,
// which keeps flags at 0 or 1 and lets configurations be compared field by field.
void IoFlag(TaggedFields& fields, bool write, char key, uint8_t& flag)
{
    int value = flag;
    fields.IoBool(write, key, value);
    flag = value != 0 ? 1 : 0;
}

}  // namespace

void GameSettings::SetDefaults()
{
    useGameRecords = 0;
    reviewWrongAnswers = 0;
    randomOrder = 1;
    showRecordInfo = 0;
    showStones = 1;
    mainLineAnswer = 0;
    penaltySeconds = 120;
    allowedWrong = 0;
    movesAsked = 1;
    computerReplies = 1;
    scoreByCorrectCount = 0;
    scoreByCorrectMoves = 0;
    useTime = 0;
    showAccuracy = 0;
    showCorrectCount = 0;
    recordRanking = 1;
    recordAllResults = 0;
    writeProblemLog = 0;
    keepWrongAnswers = 0;
}

// The letters identify the fields in stored texts, so changing or exchanging two would misread
// existing settings. All 26 lower-case letters are taken, so a new field needs a different key.
void GameSettings::Exchange(TaggedFields& fields, bool write)
{
    fields.IoString(write, 'a', buttonText);
    fields.IoString(write, 'b', description);
    fields.IoString(write, 'c', title);
    fields.IoString(write, 'd', fileKey);
    IoFlag(fields, write, 'e', useGameRecords);
    IoFlag(fields, write, 'x', reviewWrongAnswers);
    fields.IoInt(write, 'f', problemCount);
    IoFlag(fields, write, 'g', randomOrder);
    IoFlag(fields, write, 'h', showRecordInfo);
    IoFlag(fields, write, 'i', showStones);
    IoFlag(fields, write, 'y', mainLineAnswer);
    // The field is read as a long and narrowed afterwards. Where long has 64 bits, 3000000000
    // becomes 2147483647 instead of wrapping to a negative penalty.
    long penalty = penaltySeconds;
    fields.IoLong(write, 'j', penalty);
    // A hand-edited value beyond the field's 32 bits is held at its limit.
    penaltySeconds = static_cast<int32_t>(std::clamp<long>(penalty, INT32_MIN, INT32_MAX));
    fields.IoInt(write, 'k', allowedWrong);
    fields.IoInt(write, 'l', movesAsked);
    IoFlag(fields, write, 'm', computerReplies);
    IoFlag(fields, write, 'o', scoreByCorrectCount);
    IoFlag(fields, write, 'u', scoreByCorrectMoves);
    IoFlag(fields, write, 'p', useTime);
    IoFlag(fields, write, 'q', showAccuracy);
    IoFlag(fields, write, 'r', showCorrectCount);
    fields.IoString(write, 's', completedComment);
    fields.IoString(write, 't', notCompletedComment);
    IoFlag(fields, write, 'w', recordRanking);
    IoFlag(fields, write, 'z', recordAllResults);
    IoFlag(fields, write, 'n', writeProblemLog);
    IoFlag(fields, write, 'v', keepWrongAnswers);
}

std::string GameSettings::ToText() const
{
    TaggedFields fields;
    // Exchange takes its fields by reference for both directions and so cannot run on a const
    // object; the copy stands in for it.
    GameSettings copy = *this;
    copy.Exchange(fields, true);
    return fields.TakeBuffer();
}

void GameSettings::FromText(std::string_view text)
{
    // Without this branch a blank text would go through Exchange as a text with no keys and clear
    // flags that a default game has set, such as `randomOrder`.
    if (StrUtil::IsBlank(text)) {
        SetDefaults();
        return;
    }
    TaggedFields fields(text);
    Exchange(fields, false);
}

bool GameSettings::IsSafeFileKey(std::string_view key)
{
    // The empty key passes, and the test for it must come before front(), which needs at least one
    // character. "a.b" passes too; "a/b" and ".a" do not.
    return key.find('/') == std::string_view::npos && (key.empty() || key.front() != '.');
}
