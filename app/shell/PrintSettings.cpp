/*
 * Exchanges the print options with the settings list and keeps a zoom that was read in range.
 */
#include "app/shell/PrintSettings.h"

#include "foundation/text/PropertyList.h"

void PrintSettings::Exchange(PropertyList& list, bool read)
{
    const int d = read ? 0 : 1;
    list.IoBool(d, "印刷設定_盤面背景", background);
    list.IoBool(d, "印刷設定_座標表示", coordinates);
    list.IoBool(d, "印刷設定_手順番号", moveNumbers);
    list.IoBool(d, "印刷設定_BMP碁石", bitmapStones);
    list.IoInt(d, "印刷設定_譜分設定", split);
    list.IoInt(d, "印刷設定_番号種別", numbering);
    list.IoInt(d, "印刷設定_BmpCopy", method);
    list.IoInt(d, "印刷設定_拡大縮小", zoom);
    if (read) {
        // A stored 5 or 500 becomes 100, while 10 and 400 stay; writing stores the field
        // unchanged.
        zoom = ValidZoom();
    }
}

int PrintSettings::ValidZoom() const
{
    return zoom < kSmallestZoom || zoom > kLargestZoom ? kDefaultZoom : zoom;
}
