#include "gamewindow/trackers/trackersqml.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside of any namespace.
static void initTrackersQmlResource()
{
    Q_INIT_RESOURCE(trackersqml);
}

namespace marok::gamewindow {

void registerTrackersQml()
{
    initTrackersQmlResource();
}

}  // namespace marok::gamewindow
