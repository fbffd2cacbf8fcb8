import QtQuick 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// What an action button holds, drawn at 32 pixels: the spell's or passive ability's icon, the
// object, or the chat text. The button shows it, and the picture that follows the mouse while a
// button is dragged shows it again.
Item {
    id: picture

    property QtObject controller: null
    // The room at the top that a label over the picture (the hotkey) keeps for itself.
    property int textTopInset: 0
    readonly property int buttonType: controller ? controller.type : ActionButton.EMPTY

    width: 32
    height: 32

    Image {
        objectName: "spellIcon"
        anchors.fill: parent
        visible: picture.buttonType === ActionButton.SPELL || picture.buttonType === ActionButton.PASSIVEABILITY
        source: !picture.controller ? ""
                : (picture.buttonType === ActionButton.SPELL ? picture.controller.spellIconUrl
                   : (picture.buttonType === ActionButton.PASSIVEABILITY ? picture.controller.passiveAbilityIconUrl : ""))
    }

    Loader {
        objectName: "objectPreview"
        anchors.fill: parent
        active: picture.buttonType === ActionButton.OBJECT && picture.controller.objectID !== 0
        sourceComponent: SingleObjecAppearanceInstanceRenderer {
            width: 32
            height: 32
            typeid: picture.controller.objectID
            cumulativeCount: Math.max(1, Math.min(picture.controller.objectCount, 100))
            liquidType: picture.controller.liquidType
            hookDirection: picture.controller.hookDirection
        }
    }

    Text {
        objectName: "actionText"
        anchors.fill: parent
        anchors.topMargin: picture.textTopInset
        visible: picture.buttonType === ActionButton.TEXT
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        // Between words where it can; a word longer than the button is broken where it must.
        wrapMode: Text.Wrap
        elide: Text.ElideRight
        maximumLineCount: 3
        // The controller escapes the player's text; styled text reads it as it was typed.
        textFormat: Text.StyledText
        color: MarokStyle.white3
        font.pixelSize: MarokStyle.fontSizeSmall
        text: picture.controller ? picture.controller.text : ""
    }
}
