#include "gamewindow/unjustifiedpoints/unjustifiedpointsqml.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside of any namespace.
static void initUnjustifiedPointsQmlResource()
{
    Q_INIT_RESOURCE(unjustifiedpointsqml);
}

namespace marok::gamewindow {

void registerUnjustifiedPointsQml()
{
    initUnjustifiedPointsQmlResource();
}

}  // namespace marok::gamewindow
