#include "gamewindow/imbuing/imbuingqml.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside of any namespace.
static void initImbuingQmlResource()
{
    Q_INIT_RESOURCE(imbuingqml);
}

namespace marok::gamewindow {

void registerImbuingQml()
{
    initImbuingQmlResource();
}

}  // namespace marok::gamewindow
