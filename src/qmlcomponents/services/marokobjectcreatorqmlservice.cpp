/*
 * Builds the value objects that QML asks for from plain numbers. Coordinates are first made as
 * worldmap values and then wrapped by a make function; the outfit objects are allocated here and
 * handed to JavaScript as the last step.
 */
#include "qmlcomponents/services/marokobjectcreatorqmlservice.h"

#include "appearances/outfitcolorqmltype.h"
#include "qmlcomponents/valuetypes/javascriptownership.h"
#include "qmlcomponents/valuetypes/outfitpresetqmltype.h"
#include "qmlcomponents/valuetypes/worldmapcoordinateqmltype.h"

namespace marok::qmlcomponents {

TMarokObjectCreatorQmlService::TMarokObjectCreatorQmlService(QObject* pParent)
    : QObject(pParent)
{
}

TMarokObjectCreatorQmlService::~TMarokObjectCreatorQmlService() = default;

TWorldMapSubfieldCoordinateQmlType* TMarokObjectCreatorQmlService::worldMapSubfieldCoordinate(int x, int y, int z) const
{
    return makeWorldMapSubfieldCoordinateQmlObject(worldmap::TWorldMapSubfieldCoordinate(x, y, z));
}

TWorldMapCoordinateQmlType* TMarokObjectCreatorQmlService::worldMapCoordinate(int x, int y, int z) const
{
    return makeWorldMapCoordinateQmlObject(worldmap::TWorldMapCoordinate(x, y, z));
}

TOutfitColorQmlType* TMarokObjectCreatorQmlService::createOutfitColor(int HeadIndex, int TorsoIndex, int LegsIndex,
                                                                      int DetailIndex) const
{
    // Needs to stay without a parent: the QML engine does not collect an object that has one.
    auto* pColor = new TOutfitColorQmlType();
    // No index is refused; each passes through the limit before setColors sees it.
    pColor->setColors(
        TOutfitColorQmlType::limitedColorIndex(HeadIndex), TOutfitColorQmlType::limitedColorIndex(TorsoIndex),
        TOutfitColorQmlType::limitedColorIndex(LegsIndex), TOutfitColorQmlType::limitedColorIndex(DetailIndex));
    // From here the garbage collector decides when the object goes, so C++ must not keep the
    // pointer.
    return giveToJavaScript(pColor);
}

TOutfitPresetQmlType* TMarokObjectCreatorQmlService::outfitPreset() const
{
    return giveToJavaScript(new TOutfitPresetQmlType());
}

}  // namespace marok::qmlcomponents
