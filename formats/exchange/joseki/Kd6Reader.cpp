#include "formats/exchange/joseki/Kd6Reader.h"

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

void Kd6Reader::ReadHeader(GameRecord& record)
{
    if (!open_) {
        return;
    }
    record.header.Load(file_.Read(11));
    record.game.Load(file_.Read(12));
    record.problem.Load(file_.Read(13));
    record.classification.Load(file_.Read(14));
}

bool Kd6Reader::ReadPosition(Position& position, int n)
{
    position = Position();
    if (n <= 0) {
        return true;
    }
    std::string text;
    if (!open_ || !file_.TryRead(kFirstPosition + n, text)) {
        return false;
    }
    position.Load(text, false);
    position.links.number = n;
    return true;
}

int Kd6Reader::PositionCount() const
{
    return open_ ? file_.GetCount() - kFirstPosition : 0;
}
