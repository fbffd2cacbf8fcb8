#include "gamewindow/window/gamewindowpart.h"

// Q_INIT_RESOURCE must be used outside of any namespace.
static void initGameWindowQmlResource()
{
    Q_INIT_RESOURCE(gamewindowqml);
    Q_INIT_RESOURCE(sidebarqml);
    Q_INIT_RESOURCE(trackersqml);
    Q_INIT_RESOURCE(widgetsqml);
    Q_INIT_RESOURCE(panelsqml);
}

namespace marok::gamewindow {

void initGameWindowQmlResources()
{
    initGameWindowQmlResource();
}

}  // namespace marok::gamewindow
