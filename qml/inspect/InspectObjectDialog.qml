import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// Every object of one inspection with its picture and details; Copy takes all details to the
// clipboard. Return and Escape close.
MarokDialog {
    id: inspectObjectDialog
    objectName: "inspectObjectDialog"

    property QtObject controller: null
    readonly property var entries: controller ? controller.inspectObjectList : []

    caption: qsTrId("inspect_object_caption")
    width: 480

    function close() {
        if (inspectObjectDialog.controller)
            inspectObjectDialog.controller.okButtonClicked()
    }

    Component.onCompleted: {
        inspectObjectDialog.onReturnPressedFunction = inspectObjectDialog.close
        inspectObjectDialog.onCancelPressedFunction = inspectObjectDialog.close
    }

    ScrollView {
        objectName: "entriesView"
        width: parent.width
        height: Math.min(entryColumn.implicitHeight, 360)
        clip: true

        Column {
            id: entryColumn
            width: inspectObjectDialog.width - 2 * inspectObjectDialog.framePadding - MarokStyle.scrollBarWidth
            spacing: 10

            Repeater {
                model: inspectObjectDialog.entries
                Row {
                    objectName: "inspectEntry" + index
                    width: entryColumn.width
                    spacing: 10

                    InspectObjectPicture {
                        entry: modelData
                        smoothFiltering: inspectObjectDialog.controller
                                         ? inspectObjectDialog.controller.clientSettingSmoothFiltering : false
                    }

                    InspectDetails {
                        width: parent.width - 50
                        entry: modelData
                    }
                }
            }
        }
    }

    Item {
        width: parent.width
        height: okButton.height

        MarokDialogButton {
            objectName: "copyButton"
            anchors.left: parent.left
            text: qsTrId("inspect_copy_information")
            onClicked: if (inspectObjectDialog.controller) inspectObjectDialog.controller.copyToClipboarClicked()
        }

        MarokDialogButton {
            id: okButton
            objectName: "okButton"
            anchors.right: parent.right
            text: qsTrId("ok")
            onClicked: inspectObjectDialog.close()
        }
    }
}
