/*
 * Makes the map window's embedded QML resources and its four C++ item types available to QML.
 */
#include "gamewindow/mapwindow/mapwindowqml.h"

#include "gamewindow/mapwindow/lightmapquickitem.h"
#include "gamewindow/mapwindow/numericaleffectoverlayquickitem.h"
#include "gamewindow/mapwindow/speechbubbleoverlayquickitem.h"
#include "gamewindow/mapwindow/worldmapquickitem.h"
#include "qmlcomponents/registerqmltypes.h"

// Q_INIT_RESOURCE must be used outside of any namespace.
static void initMapWindowQmlResource()
{
    // The name must match the base name of the .qrc file; the explicit call keeps the resources
    // when they are linked from a static library.
    Q_INIT_RESOURCE(mapwindowqml);
}

namespace marok::gamewindow {

void registerMapWindowQml()
{
    initMapWindowQmlResource();
    qmlcomponents::registerCreatableQmlType<worldmap::TWorldMapQuickItem>("WorldMap");
    qmlcomponents::registerCreatableQmlType<worldmap::TLightmapQuickItem>("LightMap");
    qmlcomponents::registerCreatableQmlType<worldmap::TNumericalEffectOverlayQuickItem>("NumericalEffectOverlay");
    // QML files must use this exact spelling, since the string is the type's name there.
    qmlcomponents::registerCreatableQmlType<worldmap::TSpeechBubbleOvelayQuickItem>("SpeechBubbleOvelay");
}

}  // namespace marok::gamewindow
