import QtQuick 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// A preset's outfit in a framed box: colours, add-ons, direction and walk; an object look shows
// the object. Nothing shows for outfit id 0.
Rectangle {
    id: preview

    property QtObject preset: null
    property int direction: 2
    property bool moving: false
    property bool floorShown: true
    property bool smoothFiltering: false

    color: floorShown ? "#3d4a2f" : MarokStyle.inputBackground
    border.color: MarokStyle.dialogBorder
    border.width: 1

    Loader {
        anchors.fill: parent
        anchors.margins: 4
        active: preview.preset !== null && preview.preset.outfitID !== 0 && !preview.preset.isObjectOutfit
        sourceComponent: AppearanceInstanceRenderer {
            shrinkToFit: true
            center: true
            smoothTextureFiltering: preview.smoothFiltering
            appearanceInstances: [
                OutfitAppearanceInstance {
                    typeid: preview.preset.outfitID
                    headColor: preview.preset.outfitColor.headColor
                    torsoColor: preview.preset.outfitColor.torsoColor
                    legsColor: preview.preset.outfitColor.legsColor
                    detailColor: preview.preset.outfitColor.detailColor
                    firstAddOn: preview.preset.outfitFirstAddOn
                    secondAddOn: preview.preset.outfitSecondAddOn
                    lookDirection: preview.direction
                    moving: preview.moving
                }
            ]
        }
    }

    Loader {
        anchors.centerIn: parent
        active: preview.preset !== null && preview.preset.outfitID !== 0 && preview.preset.isObjectOutfit
        sourceComponent: SingleObjecAppearanceInstanceRenderer {
            width: 64
            height: 64
            smoothTextureFiltering: preview.smoothFiltering
            typeid: preview.preset.outfitID
        }
    }
}
