#include "gamewindow/npctrade/npctradeqml.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside of any namespace.
static void initNpcTradeQmlResource()
{
    Q_INIT_RESOURCE(npctradeqml);
}

namespace marok::gamewindow {

void registerNpcTradeQml()
{
    initNpcTradeQmlResource();
}

}  // namespace marok::gamewindow
