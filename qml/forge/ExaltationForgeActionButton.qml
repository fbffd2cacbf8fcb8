import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// An action of a forge page. A read-only forge (opened away from the forge itself) disables it
// and says why on hover; otherwise it is enabled while `ready`, and the hover text says what it
// does or what is missing.
Item {
    id: actionButton

    property alias text: button.text
    property alias checkable: button.checkable
    property alias checked: button.checked
    property bool readOnlyMode: true
    property bool ready: true
    property string hoverText: ""
    readonly property bool actionEnabled: button.enabled

    signal clicked()

    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight

    MarokDialogButton {
        id: button
        objectName: "button"
        anchors.fill: parent
        enabled: !actionButton.readOnlyMode && actionButton.ready
        highlighted: checked
        onClicked: actionButton.clicked()
    }
    // Disabled buttons take no hover; this area explains them anyway.
    MouseArea {
        id: hoverArea
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
    }
    ToolTip.visible: hoverArea.containsMouse && ToolTip.text !== ""
    ToolTip.delay: MarokStyle.tooltipDelay
    ToolTip.text: actionButton.readOnlyMode ? qsTrId("exaltation_forge_readonly_mode_hover_button") : actionButton.hoverText
}
