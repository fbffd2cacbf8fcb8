#include "qmlcomponents/registerqmltypes.h"

#include "appearances/outfitcolorqmltype.h"
#include "qmlcomponents/marokenumsqmltype.h"
#include "qmlcomponents/scenegraph/renderdriver.h"
#include "qmlcomponents/targetselectionquickitem.h"
#include "qmlcomponents/tutorialmarkerquickitem.h"
#include "qmlcomponents/valuetypes/objectappearanceinstanceinfoqmltype.h"
#include "qmlcomponents/valuetypes/outfitappearanceinstanceqmltype.h"
#include "qmlcomponents/valuetypes/outfitpresetqmltype.h"
#include "qmlcomponents/valuetypes/worldmapcameraqmltype.h"
#include "qmlcomponents/valuetypes/worldmapcameraviewportqmltype.h"
#include "qmlcomponents/valuetypes/worldmapcoordinateqmltype.h"
#include "qmlcomponents/valuetypes/worldmapcuboidqmltype.h"

// Q_INIT_RESOURCE must be used outside of any namespace.
static void initQmlComponentsResource()
{
    Q_INIT_RESOURCE(qmlcomponents);
}

namespace marok::qmlcomponents {

void initQmlComponentsResources()
{
    initQmlComponentsResource();
}

void registerQmlTypes()
{
    qmlRegisterModule(QML_MODULE_URI, QML_MODULE_MAJOR_VERSION, QML_MODULE_MINOR_VERSION);
    registerCreatableQmlType<TRenderDriver>("RenderDriver");
    registerCreatableQmlType<TTargetSelectionQuickItem>("MarokTargetSelection");
    registerCreatableQmlType<TTutorialMarkerQuickItem>("MarokTutorialMarker");
    registerUncreatableQmlType<TAppearanceInstanceInfoQmlType>("AppearanceInstance",
                                                               "can not instantiate AppearanceInstance in qml");
    registerCreatableQmlType<TObjectAppearanceInstanceInfoQmlType>("ObjectAppearanceInstance");
    registerCreatableQmlType<TOutfitAppearanceInstanceQmlType>("OutfitAppearanceInstance");
    registerCreatableQmlType<TWorldMapCoordinateQmlType>("WorldMapCoordinate");
    registerCreatableQmlType<TWorldMapSubfieldCoordinateQmlType>("WorldMapSubfieldCoordinate");
    registerUncreatableQmlType<TWorldMapCameraQmlType>("WorldMapCamera", "can not instantiate WorldMapCamera in qml");
    registerUncreatableQmlType<TMarokEnumsQmlType>("MarokEnums", "can not instantiate MarokEnums in qml");
    registerCreatableQmlType<TWorldMapCameraViewportQmlType>("WorldMapCameraViewport");
    registerCreatableQmlType<TOutfitColorQmlType>("OutfitColor");
    registerCreatableQmlType<TOutfitPresetQmlType>("OutfitPreset");
    // Only handed out by the camera viewport's volume, never named in QML.
    qRegisterMetaType<TWorldMapCuboidQmlType*>();
}

}  // namespace marok::qmlcomponents
