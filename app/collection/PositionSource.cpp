/*
 * Answers each question straight from the view model it was given; nothing is cached, so the
 * answers follow the model's moves.
 */
#include "app/collection/PositionSource.h"

#include "model/view/RecordViewModel.h"

const GameRecord& ViewModelPositionSource::ShownRecord() const
{
    return model_.Record();
}

const Position& ViewModelPositionSource::ShownPosition() const
{
    return model_.position;
}

int ViewModelPositionSource::ColourToMove() const
{
    return model_.turnOrder.NextColour();
}

int ViewModelPositionSource::ShownKey() const
{
    return model_.currentKey;
}
