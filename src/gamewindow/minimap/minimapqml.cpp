#include "gamewindow/minimap/minimapqml.h"

#include "gamewindow/minimap/minimapquickitem.h"
#include "qmlcomponents/registerqmltypes.h"

namespace marok::minimap {

void registerMinimapQmlTypes()
{
    qmlcomponents::registerCreatableQmlType<TMinimapQuickItem>("Minimap");
}

}  // namespace marok::minimap
