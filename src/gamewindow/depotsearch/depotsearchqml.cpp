#include "gamewindow/depotsearch/depotsearchqml.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside of any namespace.
static void initDepotSearchQmlResource()
{
    Q_INIT_RESOURCE(depotsearchqml);
}

namespace marok::gamewindow {

void registerDepotSearchQml()
{
    initDepotSearchQmlResource();
}

}  // namespace marok::gamewindow
