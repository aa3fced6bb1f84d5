/*
 * Moves four on/off settings between the record and a property list under fixed keys.
 */
#include "app/PlaySettings.h"

#include "foundation/PropertyList.h"

void PlaySettings::Exchange(PropertyList& list, bool read)
{
    // IoBool takes the direction as a number: 0 reads from the list, 1 writes to it.
    const int d = read ? 0 : 1;
    list.IoBool(d, "bsWaveOnOff", stoneSound);
    list.IoBool(d, "bsOkuriRenz", continuousStep);
    list.IoBool(d, "bsSuIsiOnof", numberInputShowStones);
    list.IoBool(d, "bsSuBanOnof", numberInputShowBoard);
}
