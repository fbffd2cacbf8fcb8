#include "gamewindow/forge/forgeqml.h"

#include "gamewindow/forge/exaltationforgedialogcontroller.h"
#include "qmlcomponents/registerqmltypes.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside of any namespace.
static void initForgeQmlResource()
{
    Q_INIT_RESOURCE(forgeqml);
}

namespace marok::gamewindow {

void registerForgeQml()
{
    initForgeQmlResource();
    qmlcomponents::registerUncreatableQmlType<TExaltationForgeDialogController>("ExaltationForge");
}

}  // namespace marok::gamewindow
