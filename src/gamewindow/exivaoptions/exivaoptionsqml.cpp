#include "gamewindow/exivaoptions/exivaoptionsqml.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside of any namespace.
static void initExivaOptionsQmlResource()
{
    Q_INIT_RESOURCE(exivaoptionsqml);
}

namespace marok::gamewindow {

void registerExivaOptionsQml()
{
    initExivaOptionsQmlResource();
}

}  // namespace marok::gamewindow
