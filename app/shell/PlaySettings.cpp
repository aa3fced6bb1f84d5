/*
 * Maps the play options to their settings keys and to a board model's options.
 */
#include "app/shell/PlaySettings.h"

#include "foundation/text/PropertyList.h"
#include "model/view/RecordViewModel.h"

void PlaySettings::Exchange(PropertyList& list, bool read)
{
    // The direction as the Io calls take it: 0 reads, 1 writes.
    const int d = read ? 0 : 1;
    list.IoBool(d, "bsWaveOnOff", stoneSound);
    list.IoBool(d, "bsOkuriRenz", continuousStep);
    list.IoBool(d, "bsSuIsiOnof", numberInputShowStones);
    list.IoBool(d, "bsSuBanOnof", numberInputShowBoard);
}

ViewModelOptions PlaySettings::ViewOptions() const
{
    ViewModelOptions options;
    options.stoneSound = stoneSound;
    options.singleStep = continuousStep;
    // fastStep is handed over whether or not single steps are on.
    options.step = fastStep;
    return options;
}
