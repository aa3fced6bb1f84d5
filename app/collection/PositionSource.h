#pragma once

struct GameRecord;
struct Position;
class RecordViewModel;

// A board that shows one position of a record: the record editor's model, or the record game's
// engine (which implements this where it lives).
class PositionSource {
public:
    virtual ~PositionSource() = default;
    virtual const GameRecord& ShownRecord() const = 0;
    virtual const Position& ShownPosition() const = 0;
    // The colour to move at the shown position (1 black, 2 white).
    virtual int ColourToMove() const = 0;
    // The shown position's key (0..1000 a main-line move number, above 1000 a variation node).
    virtual int ShownKey() const = 0;
};

// The record viewer/editor model as a position source.
class ViewModelPositionSource : public PositionSource {
public:
    explicit ViewModelPositionSource(const RecordViewModel& model) : model_(model) {}
    const GameRecord& ShownRecord() const override;
    const Position& ShownPosition() const override;
    int ColourToMove() const override;
    int ShownKey() const override;

private:
    const RecordViewModel& model_;
};
