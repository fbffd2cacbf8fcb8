#include "gamewindow/market/marketqml.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside of any namespace.
static void initMarketQmlResource()
{
    Q_INIT_RESOURCE(marketqml);
}

namespace marok::gamewindow {

void registerMarketQml()
{
    initMarketQmlResource();
}

}  // namespace marok::gamewindow
