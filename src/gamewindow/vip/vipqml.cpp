#include "gamewindow/vip/vipqml.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside of any namespace.
static void initVipQmlResource()
{
    Q_INIT_RESOURCE(vipqml);
}

namespace marok::gamewindow {

void registerVipQml()
{
    initVipQmlResource();
}

}  // namespace marok::gamewindow
