#include "gamewindow/window/windowqml.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside of any namespace.
static void initWindowQmlResource()
{
    Q_INIT_RESOURCE(windowqml);
}

namespace marok::gamewindow {

void registerWindowQml()
{
    initWindowQmlResource();
}

}  // namespace marok::gamewindow
