#include "gamewindow/container/containerqml.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside of any namespace.
static void initContainerQmlResource()
{
    Q_INIT_RESOURCE(containerqml);
}

namespace marok::gamewindow {

void registerContainerQml()
{
    initContainerQmlResource();
}

}  // namespace marok::gamewindow
