/*
 * Sorts a collection's records into what the games can use. The two tests are independent, so one
 * record can count both as a game record and as a problem. Index 0 is stored as position 1.
 */
#include "games/problemgame/GameCandidates.h"

#include "formats/collection/CollectionDocument.h"
#include "model/info/DataKind.h"

GameCandidates GameCandidates::Of(const CollectionDocument* document)
{
    GameCandidates found;
    if (document == nullptr) {
        return found;
    }
    const std::vector<GameRecord>& records = document->records.records;
    found.problemPositions.Items().reserve(records.size());
    for (size_t i = 0; i < records.size(); ++i) {
        found.gameRecords += records[i].DataKind() == DataKind::kGameRecord ? 1 : 0;
        if (records[i].HasContent()) {
            found.problemPositions.Add(static_cast<int>(i) + 1);
        }
    }
    return found;
}
