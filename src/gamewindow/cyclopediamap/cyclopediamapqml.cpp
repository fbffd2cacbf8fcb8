#include "gamewindow/cyclopediamap/cyclopediamapqml.h"

#include "cyclopedia/areadata.h"
#include "gamewindow/cyclopediamap/areacaptioncontroller.h"
#include "gamewindow/cyclopediamap/minimaprendererquickitem.h"
#include "qmlcomponents/registerqmltypes.h"

namespace marok::gamewindow {

void registerCyclopediaMapQmlTypes()
{
    qRegisterMetaType<cyclopedia::TAreaData>();
    qmlcomponents::registerCreatableQmlType<qmlcomponents::TMinimapRendererQuickItem>("MinimapRenderer");
    qmlcomponents::registerUncreatableQmlType<qmlcomponents::TAreaCaptionController>(
        "AreaCaptionController", "Area captions are made by the map");
}

}  // namespace marok::gamewindow
