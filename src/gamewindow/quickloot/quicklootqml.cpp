#include "gamewindow/quickloot/quicklootqml.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside of any namespace.
static void initQuickLootQmlResource()
{
    Q_INIT_RESOURCE(quicklootqml);
}

namespace marok::gamewindow {

void registerQuickLootQml()
{
    initQuickLootQmlResource();
}

}  // namespace marok::gamewindow
