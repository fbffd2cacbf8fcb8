#include "client/qmlresources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside of any namespace.
static void initClientQmlResource()
{
    Q_INIT_RESOURCE(clientqml);
    Q_INIT_RESOURCE(clienttranslation);
}

namespace marok::client {

void initClientQmlResources()
{
    initClientQmlResource();
}

}  // namespace marok::client
