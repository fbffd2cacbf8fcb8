#include "gamewindow/contextmenu/contextmenuqml.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside of any namespace.
static void initContextMenuQmlResource()
{
    Q_INIT_RESOURCE(contextmenuqml);
}

namespace marok::gamewindow {

void registerContextMenuQml()
{
    initContextMenuQmlResource();
}

}  // namespace marok::gamewindow
