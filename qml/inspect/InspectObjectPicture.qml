import QtQuick 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The picture of one inspection entry in a slot frame: the object with its count, or the
// inspected player's outfit; an empty slot stays an empty frame.
Rectangle {
    id: picture

    property QtObject entry: null
    property bool outfit: false
    property bool smoothFiltering: false
    property bool selected: false

    width: 40
    height: 40
    color: MarokStyle.inputBackground
    border.color: selected ? MarokStyle.focusFrame : MarokStyle.dialogBorder
    border.width: selected ? 2 : 1

    Loader {
        objectName: "objectPicture"
        anchors.centerIn: parent
        active: picture.entry !== null && picture.entry.appearanceID !== 0 && !picture.outfit
        sourceComponent: SingleObjecAppearanceInstanceRenderer {
            width: 32
            height: 32
            smoothTextureFiltering: picture.smoothFiltering
            typeid: picture.entry.appearanceID
            cumulativeCount: picture.entry.objectCount
            liquidType: picture.entry.liquidType
            hookDirection: picture.entry.hookDirection
        }
    }

    Loader {
        objectName: "outfitPicture"
        anchors.fill: parent
        anchors.margins: 2
        active: picture.entry !== null && picture.entry.appearanceID !== 0 && picture.outfit
        sourceComponent: AppearanceInstanceRenderer {
            shrinkToFit: true
            center: true
            smoothTextureFiltering: picture.smoothFiltering
            appearanceInstances: [
                OutfitAppearanceInstance {
                    typeid: picture.entry.appearanceID
                    headColor: picture.entry.headColor
                    torsoColor: picture.entry.torsoColor
                    legsColor: picture.entry.legsColor
                    detailColor: picture.entry.detailColor
                    firstAddOn: picture.entry.firstAddOn
                    secondAddOn: picture.entry.secondAddOn
                }
            ]
        }
    }

    Text {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 2
        visible: text !== ""
        text: picture.entry !== null ? picture.entry.textOnSprite : ""
        textFormat: Text.PlainText
        color: MarokStyle.white2
        font.pixelSize: MarokStyle.fontSizeSmall
        font.bold: true
    }
}
