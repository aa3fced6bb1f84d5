#pragma once

#include <functional>
#include <string>

class Kd6File;
class ResultList;
struct ResultRecord;

// One ranking file (".kg5"): a fixed-width record container whose records 1-20 stay empty,
// 21-70 hold the top list in rank order (the first empty record ends it) and 71 on hold the
// record game's every finished result.
//
// A change is made on a copy of the whole file in the same folder, which then replaces the
// file in one step once it is on the disk: a failure leaves the old file as it was. A file
// made read-only, or one on a disk that takes no writes, is never changed; it is still read.
class ResultFile {
public:
    static constexpr int kReservedRecords = 20;
    static constexpr int kListRecords = 50;

    std::string path;
    int capacity = kListRecords;
    // After a SaveList or AppendResult that failed: why, in WriteFailure's words.
    std::string failureReason;

    // The capacity handed in is replaced by 50, the room of the file's list.
    ResultFile(std::string path, int capacity);

    // A missing file is created with 70 empty records; false when it is missing and cannot be.
    bool EnsureExists();
    // Empties the list, then reads it from the file (created when missing). False, with the
    // list empty, when a file is there that cannot be read as a ranking file.
    bool LoadList(ResultList& list);
    // Writes the entries as records 21 on; the other records stay. False when not written.
    bool SaveList(const ResultList& list);
    // Adds the result as a record after the last one. False when not written.
    bool AppendResult(const ResultRecord& record);
    // Why a change would be refused now, judged from the file, its folder and its disk
    // (WriteFailure's words); empty when nothing stands in the way.
    std::string Refusal() const;

private:
    bool Change(const std::function<bool(Kd6File&)>& change);
};
