#include "gamewindow/rewardwall/rewardwallqml.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside of any namespace.
static void initRewardWallQmlResource()
{
    Q_INIT_RESOURCE(rewardwallqml);
}

namespace marok::gamewindow {

void registerRewardWallQml()
{
    initRewardWallQmlResource();
}

}  // namespace marok::gamewindow
