#include "gamewindow/itemlists/itemlistsqml.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside of any namespace.
static void initItemListsQmlResource()
{
    Q_INIT_RESOURCE(itemlistsqml);
}

namespace marok::gamewindow {

void registerItemListsQml()
{
    initItemListsQmlResource();
}

}  // namespace marok::gamewindow
