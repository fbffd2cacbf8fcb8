import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import "qrc:/qmlcomponents"

// What a button of the style shows: its picture (`icon.source`), its label, or the picture with
// the label beside it, centred. A button that sets only a picture draws the picture alone.
Item {
    id: content

    property T.AbstractButton control: null
    // A label wider than the button is cut at its end, or drawn whole where the button grows with it.
    property bool cutsLabel: true
    readonly property bool showsIcon: control.icon.source.toString() !== "" && control.display !== T.AbstractButton.TextOnly
    readonly property bool showsText: control.text !== "" && control.display !== T.AbstractButton.IconOnly
    // A picture without a size of its own given by the button is drawn at its own size, no
    // larger than the button's line.
    readonly property int iconWidth: control.icon.width > 0 ? control.icon.width : Math.min(picture.implicitWidth, 24)
    readonly property int iconHeight: control.icon.height > 0 ? control.icon.height : Math.min(picture.implicitHeight, 24)

    implicitWidth: (showsIcon ? iconWidth : 0) + (showsIcon && showsText ? control.spacing : 0)
                   + (showsText ? label.implicitWidth : 0)
    implicitHeight: Math.max(showsIcon ? iconHeight : 0, showsText ? label.implicitHeight : 0)

    Row {
        anchors.centerIn: parent
        spacing: content.showsIcon && content.showsText ? content.control.spacing : 0

        Image {
            id: picture
            objectName: "buttonIcon"
            anchors.verticalCenter: parent.verticalCenter
            visible: content.showsIcon
            width: content.iconWidth
            height: content.iconHeight
            source: content.control.icon.source
            fillMode: Image.PreserveAspectFit
            smooth: true
            opacity: content.control.enabled ? 1 : 0.5
        }
        ButtonText {
            id: label
            objectName: "buttonLabel"
            anchors.verticalCenter: parent.verticalCenter
            visible: content.showsText
            control: content.control
            width: content.cutsLabel
                   ? Math.min(implicitWidth, content.width - (content.showsIcon ? content.iconWidth + parent.spacing : 0))
                   : implicitWidth
        }
    }
}
