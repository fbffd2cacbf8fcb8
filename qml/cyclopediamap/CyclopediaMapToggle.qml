import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// A marker kind the map shows or hides: a small box and its name; Tab reaches it and Space
// turns it on or off.
CheckBox {
    id: toggle
    property string textId: ""
    padding: 0
    implicitHeight: 20
    indicator: Rectangle {
        x: 0
        y: (toggle.height - height) / 2
        width: 14
        height: 14
        color: MarokStyle.buttonBackground
        border.color: toggle.visualFocus ? MarokStyle.focusFrame : MarokStyle.dialogBorder
        border.width: toggle.visualFocus ? 2 * MarokStyle.borderWidth : MarokStyle.borderWidth
        Rectangle {
            anchors.centerIn: parent
            width: 8
            height: 8
            visible: toggle.checked
            color: toggle.enabled ? MarokStyle.gold2 : MarokStyle.textDisabled
        }
    }
    contentItem: Text {
        leftPadding: 18
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        color: toggle.enabled ? MarokStyle.white2 : MarokStyle.textDisabled
        font.pixelSize: MarokStyle.fontSizeSmall
        text: qsTrId(toggle.textId)
    }
}
