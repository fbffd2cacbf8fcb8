#include "gamewindow/window/gamewindowpart.h"

#include "gamewindow/analysers/analysergraphplot.h"
#include "gamewindow/statusbar/statusbarqml.h"
#include "gamewindow/widgets/opacityflash.h"

// Q_INIT_RESOURCE must be used outside of any namespace.
static void initGameWindowQmlResource()
{
    Q_INIT_RESOURCE(gamewindowqml);
    Q_INIT_RESOURCE(sidebarqml);
    Q_INIT_RESOURCE(trackersqml);
    Q_INIT_RESOURCE(widgetsqml);
    Q_INIT_RESOURCE(panelsqml);
    Q_INIT_RESOURCE(statusbarqml);
    Q_INIT_RESOURCE(overlaysqml);
    Q_INIT_RESOURCE(actionbarsqml);
    Q_INIT_RESOURCE(containerqml);
    Q_INIT_RESOURCE(chatqml);
}

namespace marok::gamewindow {

void initGameWindowQmlResources()
{
    initGameWindowQmlResource();
    // The game window names the status bar's enumerations.
    registerStatusBarQmlTypes();
    // The analysers' graphs draw their line in C++.
    registerAnalyserGraphQmlTypes();
    // The loot tracker's flash keeps one animation for all its flashes.
    registerOpacityFlashQmlType();
}

}  // namespace marok::gamewindow
