/*
 * Keeps one set of race lookups for the whole process in a function-local static, built on first
 * use and replaced as a whole.
 */
#include "qmlcomponents/previews/racelookups.h"

namespace marok::qmlcomponents {

namespace racelookups {

TRaceLookups& installedRaceLookups()
{
    static TRaceLookups lookups;
    return lookups;
}

}  // namespace racelookups

void setRaceLookups(TRaceLookups lookups)
{
    racelookups::installedRaceLookups() = std::move(lookups);
}

const TRaceLookups& raceLookups()
{
    return racelookups::installedRaceLookups();
}

}  // namespace marok::qmlcomponents
