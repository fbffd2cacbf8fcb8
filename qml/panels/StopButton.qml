import QtQuick 2.15
import "qrc:/qmlcomponents"

// Stops the attack and the walk.
PanelIconButton {
    objectName: "stopButton"
    implicitWidth: 44
    implicitHeight: 16
    text: qsTrId("inventory_stop_button")
    tooltip: qsTrId("inventory_stop_tooltip")
}
