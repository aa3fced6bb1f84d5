/*
 * Supplies the program's fixed start-up values and moves the user's saved choices to or from a
 * property list. The two methods set different fields, so neither overwrites the other's values.
 */
#include "app/shell/AppConfig.h"

#include "foundation/text/PropertyList.h"
#include "foundation/text/StrUtil.h"

void AppConfig::SetStartupValues()
{
    autoStart = kOpenDatabase;
    title = StrUtil::IsBlank(kProductTitle) ? kUnsetTitle : kProductTitle;
    databaseMenu = 156;
    editorMenu = 167;
    replayMenu = 157;
    recordGameMenu = 165;
    dataFolder = "Data/";
    defaultCollection = "default.ki5";
    helpFile = "help.txt";
    editingEnabled = 1;
    generalGameEnabled = 1;
    encipherOnSave = 0;
    infoLineHeight = 27;
    systemView = 0;
}

void AppConfig::ExchangeListSettings(PropertyList& list, bool read)
{
    // The Io calls take 0 to read and 1 to write. One sequence serves both directions, which keeps
    // the keys of reading and writing the same.
    const int d = read ? 0 : 1;
    list.IoInt(d, "KLDosaApeIn", addInputKind);
    list.IoInt(d, "KLDosaDblCl", doubleClickAction);
    list.IoBool(d, "KLDosaKBanV", quickView);
    list.IoString(d, "KLSeteFNamK", addTargetPath);
    list.IoBool(d, "KGameSeteAutoNext", gameAutoNext);
    list.IoBool(d, "KGameSeteWaveOnof", gameSound);
    list.IoInt(d, "KSoEdSeteViewTesu", overallInfoStartMove);
}
