import QtQuick 2.15
import com.brantel.qmlcomponents 1.0

// A prey creature's outfit from an object with the monster look properties (monsterOutfitId,
// monsterHeadColor, ..., monsterSecondAddOn), or the image `placeholder` (none by default) while
// there is no outfit.
Item {
    id: look

    property QtObject creature: null
    property string placeholder: ""
    property bool smoothTextureFiltering: false
    readonly property bool hasOutfit: creature !== null && creature.monsterOutfitId !== 0

    Image {
        anchors.fill: parent
        visible: !look.hasOutfit && look.placeholder !== ""
        source: visible ? look.placeholder : ""
        fillMode: Image.PreserveAspectFit
    }

    Loader {
        anchors.fill: parent
        active: look.hasOutfit
        sourceComponent: AppearanceInstanceRenderer {
            shrinkToFit: true
            center: true
            smoothTextureFiltering: look.smoothTextureFiltering
            appearanceInstances: [
                OutfitAppearanceInstance {
                    typeid: look.creature.monsterOutfitId
                    headColor: look.creature.monsterHeadColor
                    torsoColor: look.creature.monsterTorsoColor
                    legsColor: look.creature.monsterLegsColor
                    detailColor: look.creature.monsterDetailColor
                    firstAddOn: look.creature.monsterFirstAddOn
                    secondAddOn: look.creature.monsterSecondAddOn
                }
            ]
        }
    }
}
