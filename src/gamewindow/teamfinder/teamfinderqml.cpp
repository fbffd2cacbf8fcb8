#include "gamewindow/teamfinder/teamfinderqml.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside of any namespace.
static void initTeamFinderQmlResource()
{
    Q_INIT_RESOURCE(teamfinderqml);
}

namespace marok::gamewindow {

void registerTeamFinderQml()
{
    initTeamFinderQmlResource();
}

}  // namespace marok::gamewindow
