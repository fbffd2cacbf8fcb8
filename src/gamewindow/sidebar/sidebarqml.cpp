#include "gamewindow/sidebar/sidebarqml.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside of any namespace.
static void initSidebarQmlResource()
{
    Q_INIT_RESOURCE(sidebarqml);
}

namespace marok::gamewindow {

void registerSidebarQml()
{
    initSidebarQmlResource();
}

}  // namespace marok::gamewindow
