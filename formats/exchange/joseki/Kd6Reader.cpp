/*
 * Reads the study's header parts and its numbered positions from one container, and tells a record
 * that cannot be read from one whose text is damaged inside. Open comes first; on a closed reader
 * the calls give empty results or false.
 */
#include "formats/exchange/joseki/Kd6Reader.h"

#include "foundation/text/TaggedFields.h"

bool Kd6Reader::Open(const std::string& path)
{
    Close();
    file_.SetPath(path);
    // An import only reads: a joseki file on a read-only disc or folder is read all the same.
    open_ = file_.Open(false);
    return open_;
}

void Kd6Reader::Close()
{
    if (open_) {
        file_.Close();
        open_ = false;
    }
}

IntArray Kd6Reader::ReadHeader(GameRecord& record)
{
    IntArray damaged;
    if (!open_) {
        return damaged;
    }
    TaggedTextWatch watch;
    auto read = [&](int number, auto& part) {
        // One watch serves all four records, so without clearing it damage in record 11 would also
        // be charged to 12, 13 and 14.
        watch.Clear();
        part.Load(file_.Read(number));
        if (watch.Damaged()) {
            damaged.Add(number);
        }
    };
    read(11, record.header);
    read(12, record.game);
    read(13, record.problem);
    read(14, record.classification);
    return damaged;
}

bool Kd6Reader::ReadPosition(Position& position, int n)
{
    position = Position();
    lastDamaged_ = false;
    if (n <= 0) {
        return true;
    }
    std::string text;
    if (!open_ || !file_.TryRead(kFirstPosition + n, text)) {
        return false;
    }
    TaggedTextWatch watch;
    position.Load(text, false);
    lastDamaged_ = watch.Damaged();
    position.links.number = n;
    return true;
}

int Kd6Reader::PositionCount() const
{
    // A container of 45 records holds 5 positions; one of 38 gives -2, which callers must expect.
    return open_ ? file_.GetCount() - kFirstPosition : 0;
}
