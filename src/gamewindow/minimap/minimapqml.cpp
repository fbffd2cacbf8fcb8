#include "gamewindow/minimap/minimapqml.h"

#include "gamewindow/minimap/minimapquickitem.h"
#include "qmlcomponents/registerqmltypes.h"

// Q_INIT_RESOURCE must be used outside of any namespace.
static void initMinimapQmlResource()
{
    Q_INIT_RESOURCE(minimapqml);
}

namespace marok::minimap {

void registerMinimapQml()
{
    initMinimapQmlResource();
    qmlcomponents::registerCreatableQmlType<TMinimapQuickItem>("Minimap");
}

}  // namespace marok::minimap
