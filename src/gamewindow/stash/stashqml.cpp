#include "gamewindow/stash/stashqml.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside of any namespace.
static void initStashQmlResource()
{
    Q_INIT_RESOURCE(stashqml);
}

namespace marok::gamewindow {

void registerStashQml()
{
    initStashQmlResource();
}

}  // namespace marok::gamewindow
