/*
 * Makes the map's resources, the area data type and two QML types known in one call; QML can
 * create the renderer itself but only refer to the caption controller.
 */
#include "gamewindow/cyclopediamap/cyclopediamapqml.h"

#include "cyclopedia/areadata.h"
#include "gamewindow/cyclopediamap/areacaptioncontroller.h"
#include "gamewindow/cyclopediamap/minimaprendererquickitem.h"
#include "qmlcomponents/registerqmltypes.h"

// Q_INIT_RESOURCE must be used outside of any namespace.
static void initCyclopediaMapQmlResource()
{
    Q_INIT_RESOURCE(cyclopediamapqml);
}

namespace marok::gamewindow {

void registerCyclopediaMapQml()
{
    initCyclopediaMapQmlResource();
    // Lets area data be carried in a QVariant and through queued signal connections.
    qRegisterMetaType<cyclopedia::TAreaData>();
    qmlcomponents::registerCreatableQmlType<qmlcomponents::TMinimapRendererQuickItem>("MinimapRenderer");
    qmlcomponents::registerUncreatableQmlType<qmlcomponents::TAreaCaptionController>(
        "AreaCaptionController", "Area captions are made by the map");
}

}  // namespace marok::gamewindow
