import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// A bug report: the category, chosen in a list, and the player's description. "send" needs a
// description; Escape or "cancel" drops the report.
MarokDialog {
    id: bugReportDialog

    property QtObject controller: null
    property int selectedRow: controller ? controller.preselectedClassificationIndex : 3
    readonly property int commentMaximumLength: 1000

    caption: qsTrId("bugreport_caption")
    width: 420

    function send() {
        if (bugReportDialog.controller && commentArea.text.length > 0)
            bugReportDialog.controller.requestSendBugReport(bugReportDialog.selectedRow, commentArea.text)
    }

    function cancel() {
        if (bugReportDialog.controller)
            bugReportDialog.controller.requestClose()
    }

    Component.onCompleted: bugReportDialog.onCancelPressedFunction = bugReportDialog.cancel

    Text {
        objectName: "descriptionText"
        width: parent.width
        wrapMode: Text.Wrap
        color: MarokStyle.textDefault
        font.pixelSize: MarokStyle.fontSizeNormal
        text: qsTrId("bugreport_description")
    }

    Rectangle {
        width: parent.width
        height: 4 * MarokStyle.tableRowHeight + 2
        color: MarokStyle.inputBackground
        border.color: MarokStyle.dialogBorder
        border.width: 1

        ListView {
            id: classificationList
            objectName: "classificationList"
            anchors.fill: parent
            anchors.margins: 1
            clip: true
            model: bugReportDialog.controller ? bugReportDialog.controller.classifications : []
            Component.onCompleted: positionViewAtIndex(bugReportDialog.selectedRow, ListView.Contain)

            delegate: Rectangle {
                objectName: "classificationRow" + index
                width: classificationList.width
                height: MarokStyle.tableRowHeight
                color: index === bugReportDialog.selectedRow ? MarokStyle.tableRowSelected
                                                             : index % 2 === 0 ? MarokStyle.tableRowEven
                                                                               : MarokStyle.tableRowOdd

                Text {
                    anchors.fill: parent
                    anchors.leftMargin: 4
                    verticalAlignment: Text.AlignVCenter
                    textFormat: Text.PlainText
                    color: MarokStyle.white2
                    font.pixelSize: MarokStyle.fontSizeNormal
                    text: modelData
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: bugReportDialog.selectedRow = index
                }
            }
        }
    }

    Rectangle {
        width: parent.width
        height: 80
        color: MarokStyle.inputBackground
        border.color: commentArea.activeFocus ? MarokStyle.focusFrame : MarokStyle.dialogBorder
        border.width: 1

        TextArea {
            id: commentArea
            objectName: "commentArea"
            anchors.fill: parent
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            selectByMouse: true
            color: MarokStyle.white2
            font.pixelSize: MarokStyle.fontSizeNormal
            background: null
            onTextChanged: if (length > bugReportDialog.commentMaximumLength) remove(bugReportDialog.commentMaximumLength, length)
        }
    }

    Item {
        width: parent.width
        height: buttonRow.height

        Row {
            id: buttonRow
            anchors.right: parent.right
            spacing: 8

            MarokDialogButton {
                objectName: "sendButton"
                opacity: enabled ? 1 : 0.5
                enabled: commentArea.text.length > 0
                text: qsTrId("send")
                onClicked: bugReportDialog.send()
            }
            MarokDialogButton {
                objectName: "cancelButton"
                text: qsTrId("cancel")
                onClicked: bugReportDialog.cancel()
            }
        }
    }
}
