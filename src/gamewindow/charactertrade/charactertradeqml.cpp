#include "gamewindow/charactertrade/charactertradeqml.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside of any namespace.
static void initCharacterTradeQmlResource()
{
    Q_INIT_RESOURCE(charactertradeqml);
}

namespace marok::gamewindow {

void registerCharacterTradeQml()
{
    initCharacterTradeQmlResource();
}

}  // namespace marok::gamewindow
