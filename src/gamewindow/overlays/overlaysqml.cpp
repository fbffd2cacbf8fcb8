#include "gamewindow/overlays/overlaysqml.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside of any namespace.
static void initOverlaysQmlResource()
{
    Q_INIT_RESOURCE(overlaysqml);
}

namespace marok::gamewindow {

void registerOverlaysQml()
{
    initOverlaysQmlResource();
}

}  // namespace marok::gamewindow
