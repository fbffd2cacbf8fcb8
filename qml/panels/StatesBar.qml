import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The player's state icons in a row, each with its tooltip.
Rectangle {
    id: bar

    property var states: []

    implicitWidth: 108
    implicitHeight: 13
    color: MarokStyle.inputBackground
    border.color: MarokStyle.grey2
    border.width: MarokStyle.borderWidth

    Row {
        anchors.fill: parent
        anchors.margins: 2
        spacing: 2

        Repeater {
            model: bar.states

            Image {
                objectName: "stateIcon"
                property string tooltip: modelData.tooltip
                width: 9
                height: 9
                source: modelData.imageSource

                MouseArea {
                    id: stateHover
                    anchors.fill: parent
                    hoverEnabled: true
                }
                PlainToolTip {
                    visible: stateHover.containsMouse && tooltip.length > 0
                    text: tooltip
                }
            }
        }
    }
}
