#include "gamewindow/outfits/outfitsqml.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside of any namespace.
static void initOutfitsQmlResource()
{
    Q_INIT_RESOURCE(outfitsqml);
}

namespace marok::gamewindow {

void registerOutfitsQml()
{
    initOutfitsQmlResource();
}

}  // namespace marok::gamewindow
