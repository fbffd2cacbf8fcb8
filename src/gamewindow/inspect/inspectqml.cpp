#include "gamewindow/inspect/inspectqml.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside of any namespace.
static void initInspectQmlResource()
{
    Q_INIT_RESOURCE(inspectqml);
}

namespace marok::gamewindow {

void registerInspectQml()
{
    initInspectQmlResource();
}

}  // namespace marok::gamewindow
