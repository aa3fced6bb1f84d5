#include "support/StoneTestSupport.h"

#include "support/TestSupport.h"
#include "ui/StoneBitmaps.h"

namespace testsupport {

std::string ResourceFolder(const std::string& name)
{
    return TestDataPath("../../resources/" + name + "/");
}

StoneBitmaps& SharedStones()
{
    static StoneBitmaps* stones = [] {
        auto* s = new StoneBitmaps;
        s->CreateWorkBitmaps(nullptr);
        s->Load(nullptr, ResourceFolder("bmp"));
        return s;
    }();
    return *stones;
}

AppEnvironment PlainEnvironment()
{
    AppEnvironment environment;
    environment.stones = &SharedStones();
    environment.pictureOn = 0;
    return environment;
}

}  // namespace testsupport
