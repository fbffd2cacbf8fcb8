import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// One of the house-type choices of the houses page.
RadioButton {
    id: radio
    property string textId: ""
    focusPolicy: Qt.NoFocus
    padding: 0
    implicitHeight: 28
    indicator: Rectangle {
        x: 0
        y: (radio.height - height) / 2
        width: 14
        height: 14
        radius: 7
        color: MarokStyle.buttonBackground
        border.color: MarokStyle.dialogBorder
        Rectangle {
            anchors.centerIn: parent
            width: 6
            height: 6
            radius: 3
            visible: radio.checked
            color: MarokStyle.gold2
        }
    }
    contentItem: Text {
        leftPadding: 18
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        color: MarokStyle.white2
        font.pixelSize: MarokStyle.fontSizeNormal
        text: qsTrId(radio.textId)
    }
}
