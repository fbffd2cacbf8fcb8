#include "gamewindow/playertrade/playertradeqml.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside of any namespace.
static void initPlayerTradeQmlResource()
{
    Q_INIT_RESOURCE(playertradeqml);
}

namespace marok::gamewindow {

void registerPlayerTradeQml()
{
    initPlayerTradeQmlResource();
}

}  // namespace marok::gamewindow
