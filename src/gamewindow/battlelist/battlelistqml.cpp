#include "gamewindow/battlelist/battlelistqml.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside of any namespace.
static void initBattleListQmlResource()
{
    Q_INIT_RESOURCE(battlelistqml);
}

namespace marok::gamewindow {

void registerBattleListQml()
{
    initBattleListQmlResource();
}

}  // namespace marok::gamewindow
