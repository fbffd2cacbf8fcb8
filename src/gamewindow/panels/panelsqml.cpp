#include "gamewindow/panels/panelsqml.h"

#include "gamewindow/panels/buttonbarcontroller.h"
#include "qmlcomponents/registerqmltypes.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside of any namespace.
static void initPanelsQmlResource()
{
    Q_INIT_RESOURCE(panelsqml);
}

namespace marok::gamewindow {

void registerPanelsQml()
{
    initPanelsQmlResource();
    qmlcomponents::registerUncreatableQmlType<TButtonBarController>("ButtonBar");
}

}  // namespace marok::gamewindow
