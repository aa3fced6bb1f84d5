/*
 * Counts live guards per document address, dropping an entry when its count reaches zero, so an
 * empty map means idle.
 */
#include "platform/system/BusyGuard.h"

#include <map>

namespace {

std::map<const void*, int>& Counts()
{
    static std::map<const void*, int> counts;
    return counts;
}

unsigned long& Started()
{
    static unsigned long started = 0;
    return started;
}

}  // namespace

BusyGuard::BusyGuard(const void* document) : document_(document)
{
    // Must come before the increment below, which fills the map.
    if (Counts().empty()) {
        ++Started();
    }
    ++Counts()[document];
}

BusyGuard::~BusyGuard()
{
    auto found = Counts().find(document_);
    if (found != Counts().end() && --found->second <= 0) {
        Counts().erase(found);
    }
}

bool BusyGuard::IsBusy(const void* document)
{
    // Looking up with `[]` would insert an entry and make the document busy.
    return Counts().count(document) > 0;
}

bool BusyGuard::IsAnyBusy()
{
    return !Counts().empty();
}

unsigned long BusyGuard::OperationsStarted()
{
    return Started();
}
