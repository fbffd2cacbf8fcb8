#include "client/qmlresources.h"

#include "gamewindow/window/gamewindowpart.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside of any namespace.
static void initClientQmlResource()
{
    Q_INIT_RESOURCE(clientqml);
    Q_INIT_RESOURCE(clienttranslation);
}

namespace marok::client {

void initClientQmlResources()
{
    initClientQmlResource();
    gamewindow::initGameWindowQmlResources();
}

}  // namespace marok::client
