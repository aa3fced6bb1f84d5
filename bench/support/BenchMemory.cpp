/*
 * Writes large collection files from the real games, and reads the memory figures and clocks used
 * to measure work on them. Both writers gather source games, repeat them in turn until the wanted
 * number of records is reached, save through CollectionDocument and take the size from the file on
 * disk. They differ in the source: WriteRealCollection reads each file with SgfReader and keeps
 * comments, while WriteImportedCollection runs the SGF import and drops them. ResetPeak and
 * StatusKb work as a pair: reset before the measured step, then ask for the peak after it.
 */
#include "bench/support/BenchMemory.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <malloc.h>

#include "bench/support/BenchGames.h"
#include "formats/collection/CollectionDocument.h"
#include "formats/exchange/RecordImport.h"
#include "formats/exchange/sgf/SgfReader.h"
#include "foundation/text/StringArray.h"
#include "model/search/Collection.h"

namespace bench {

long WriteRealCollection(const std::string& path, int records)
{
    std::vector<GameRecord> games;
    for (const std::string& sgf : SgfPaths()) {
        GameRecord record;
        if (SgfReader(sgf, record).Read()) {
            games.push_back(record);
        }
    }
    CollectionDocument document;
    document.path = path;
    document.records.records.reserve(static_cast<size_t>(records));
    // The games are taken in rotation: with 3 games and 7 records the indices run 0, 1, 2, 0, 1,
    // 2, 0. The test for an empty list also guards the remainder against division by zero.
    for (int i = 0; i < records && !games.empty(); ++i) {
        GameRecord& record = document.records.records.emplace_back(games[i % games.size()]);
        // Copies of one game would share a record code, so each gets its own, from 1 up to the
        // header's last code.
        record.header.autoCode = i + 1;
    }
    document.header.lastRecordCode = records;
    if (!document.Save()) {
        return 0;
    }
    return static_cast<long>(ReadBytes(path).size());
}

WrittenCollection WriteImportedCollection(const std::string& path, int records)
{
    StringArray paths;
    for (const std::string& sgf : SgfPaths()) {
        paths.Add(sgf);
    }
    Collection imported;
    SgfImport(imported).Run(paths);
    // These pointers stay good because nothing is added to the imported records after this loop
    // starts.
    std::vector<const GameRecord*> games;
    for (GameRecord& record : imported.records) {
        record.annotations.Clear();
        if (!record.mainLine.IsEmpty()) {
            games.push_back(&record);
        }
    }
    CollectionDocument document;
    document.path = path;
    document.records.records.reserve(static_cast<size_t>(records));
    for (int i = 0; i < records && !games.empty(); ++i) {
        GameRecord& record = document.records.records.emplace_back(*games[i % games.size()]);
        record.header.autoCode = i + 1;
    }
    document.header.lastRecordCode = records;
    WrittenCollection written;
    if (!document.Save()) {
        return written;
    }
    written.bytes = static_cast<long>(ReadBytes(path).size());
    written.records = records;
    written.games = static_cast<int>(games.size());
    char line[512];
    std::snprintf(line, sizeof line,
                  "%d records: the %d games (records with moves) of %d files of %s, imported by "
                  "the SGF import, without comments, repeated; %.1f MB, %.0f bytes a record",
                  records, written.games, paths.GetCount(), DataSetName().c_str(),
                  written.bytes / 1e6, written.bytes / static_cast<double>(records));
    written.description = line;
    return written;
}

long StatusKb(const char* key)
{
    FILE* status = std::fopen("/proc/self/status", "r");
    char line[256];
    long value = 0;
    while (status != nullptr && std::fgets(line, sizeof line, status) != nullptr) {
        if (std::strncmp(line, key, std::strlen(key)) == 0) {
            // The key must include its colon, so that the number follows it directly: atol skips
            // the blanks and stops at the unit, turning "VmRSS:   1234 kB" into 1234.
            value = std::atol(line + std::strlen(key));
        }
    }
    if (status != nullptr) {
        std::fclose(status);
    }
    return value;
}

long ResetPeak()
{
    // Trimming comes first, so that the new peak starts from a size without the freed heap pages.
    malloc_trim(0);
    if (FILE* refs = std::fopen("/proc/self/clear_refs", "w")) {
        // Writing 5 makes the kernel set VmHWM back to the present resident size. If the file
        // cannot be opened, the old peak stays.
        std::fputs("5", refs);
        std::fclose(refs);
    }
    return StatusKb("VmRSS:");
}

double ClockSeconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace bench
