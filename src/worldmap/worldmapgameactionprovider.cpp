/*
 * Stores a flag that starts false and then holds whatever the last setCanReportBugs call passed.
 */
#include "worldmap/worldmapgameactionprovider.h"

namespace marok::worldmap {

TWorldMapGameActionProvider::TWorldMapGameActionProvider() = default;

TWorldMapGameActionProvider::~TWorldMapGameActionProvider() = default;

void TWorldMapGameActionProvider::setCanReportBugs(bool canReportBugs)
{
    m_canReportBugs = canReportBugs;
}

}  // namespace marok::worldmap
