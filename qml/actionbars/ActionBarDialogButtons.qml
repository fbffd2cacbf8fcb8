import QtQuick 2.15
import "qrc:/qmlcomponents"

// The OK, Apply and Close buttons of the dialogs that assign an action to a button.
Item {
    id: buttons

    property bool okEnabled: true

    signal ok()
    signal apply()
    signal close()

    height: buttonRow.height

    Row {
        id: buttonRow
        anchors.right: parent.right
        spacing: 8

        MarokDialogButton {
            objectName: "okButton"
            text: qsTrId("ok")
            enabled: buttons.okEnabled
            onClicked: buttons.ok()
        }
        MarokDialogButton {
            objectName: "applyButton"
            text: qsTrId("apply")
            enabled: buttons.okEnabled
            onClicked: buttons.apply()
        }
        MarokDialogButton {
            objectName: "closeButton"
            text: qsTrId("close")
            onClicked: buttons.close()
        }
    }
}
