#pragma once

#include <string>

#include "foundation/containers/IntArray.h"
#include "foundation/files/kinds/Kd6File.h"
#include "model/record/GameRecord.h"
#include "model/rules/Position.h"

// A joseki file opened for reading: records 11 to 14 describe the study, record 40 + n holds
// position n.
class Kd6Reader {
public:
    static constexpr int kFirstPosition = 40;

    // Opens the container; false when it cannot be opened (every later read then yields the
    // empty text and the file has no positions).
    bool Open(const std::string& path);
    void Close();
    bool IsOpen() const { return open_; }

    // Loads records 11 to 14 into the record's header, game information, problem block and
    // classification. Returns the numbers of those whose text did not read to its end (each
    // part holds what read before the damage).
    IntArray ReadHeader(GameRecord& record);
    // n <= 0 resets the position; otherwise it becomes position n as the file holds it. False
    // (the position reset, the reason in LastError) when record 40 + n cannot be read: the
    // file is not open, or the record is missing or cut.
    bool ReadPosition(Position& position, int n);
    // Whether the text of the position last read did not read to its end: a field of it, or of
    // a record nested in it, is damaged, and the position holds what read before the damage.
    bool LastPositionDamaged() const { return lastDamaged_; }
    // Why the last open or read failed; empty when the file could not be opened at all.
    const std::string& LastError() const { return file_.GetLastError(); }
    // What kept the last Open from opening the container.
    Kd6File::OpenFault OpenFault() const { return file_.GetOpenFault(); }
    // The container's record count - 40; below zero for a damaged container, 0 when closed.
    int PositionCount() const;

private:
    Kd6File file_;
    bool open_ = false;
    bool lastDamaged_ = false;
};
