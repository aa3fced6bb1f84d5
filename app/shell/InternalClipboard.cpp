/*
 * Empties the clipboard through its flags; the copied data stays in memory.
 */
#include "app/shell/InternalClipboard.h"

void InternalClipboard::Clear()
{
    hasRecord = 0;
    hasPosition = 0;
    hasMoves = 0;
    hasTurn = 0;
}
