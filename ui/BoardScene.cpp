/*
 * Resets a scene's print switches, colours and scale to their defaults.
 */
#include "ui/BoardScene.h"

void BoardScene::ResetStyle()
{
    printEvaluation = 0;
    printHeader = 0;
    pageColour.Set(255, 255, 255);
    panelColour.Set(200, 200, 200);
    scalePercent = 100;
    printing = 0;
}
