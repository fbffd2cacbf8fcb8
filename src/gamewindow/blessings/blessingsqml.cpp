#include "gamewindow/blessings/blessingsqml.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside of any namespace.
static void initBlessingsQmlResource()
{
    Q_INIT_RESOURCE(blessingsqml);
}

namespace marok::gamewindow {

void registerBlessingsQml()
{
    initBlessingsQmlResource();
}

}  // namespace marok::gamewindow
