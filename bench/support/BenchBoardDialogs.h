#pragma once

#include "BenchStones.h"
#include "app/shell/AppConfig.h"
#include "app/shell/DialogContext.h"
#include "app/shell/PlaySettings.h"
#include "formats/collection/CollectionDocument.h"
#include "formats/collection/SymbolSet.h"
#include "ui/board/BoardDisplaySettings.h"
#include "ui/controls/AppEnvironment.h"

// What the database window hands a board dialog: settings at their start-up values, an empty
// collection, the program's stone pictures, sound and background pictures off. Header only,
// like BenchStones.h.
namespace bench {

struct BoardDialogWorld {
    AppConfig config;
    PlaySettings play;
    BoardDisplaySettings board;
    CollectionDocument document;
    SymbolSet symbols;
    AppEnvironment environment;

    BoardDialogWorld()
    {
        config.SetStartupValues();
        play.stoneSound = 0;
        environment.stones = &Stones();
        environment.pictureOn = 0;
    }

    // The shared parts of a dialog's context, with `record` as its record.
    void Fill(DialogContext& context, GameRecord* record)
    {
        context.appConfig = &config;
        context.playSettings = &play;
        context.boardSettings = &board;
        context.document = &document;
        context.symbols = &symbols;
        context.record = record;
    }
};

}  // namespace bench
