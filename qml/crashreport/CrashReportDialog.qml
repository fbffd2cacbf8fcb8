import QtQuick 2.15
import "qrc:/qmlcomponents"

// The crash report of an earlier run: what it holds, the log lines of its last moments and a
// comment. "Send full report" sends it with the log lines; "Cancel" and Escape send nothing.
// Everything shown comes from the report as plain text.
MarokDialog {
    id: crashReportDialog

    property QtObject controller: null

    function sendFullReport() {
        if (crashReportDialog.controller)
            crashReportDialog.controller.sendReport(commentInput.text, true)
    }
    function decline() {
        if (crashReportDialog.controller)
            crashReportDialog.controller.declineReport()
    }

    caption: qsTrId("crashreport_dialog_caption")
    width: 540
    contentSpacing: 6

    Component.onCompleted: crashReportDialog.onCancelPressedFunction = crashReportDialog.decline

    Text {
        width: parent.width
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        color: MarokStyle.textDefault
        font.pixelSize: MarokStyle.fontSizeNormal
        text: qsTrId("crashreport_dialog_description")
    }

    Text {
        width: parent.width
        textFormat: Text.PlainText
        color: MarokStyle.textCaption
        font.bold: true
        font.pixelSize: MarokStyle.fontSizeNormal
        text: qsTrId("crashreport_dialog_basic_report_caption")
    }
    Text {
        width: parent.width
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        color: MarokStyle.white4
        font.pixelSize: MarokStyle.fontSizeSmall
        text: qsTrId("crashreport_dialog_basic_report_description")
    }
    Rectangle {
        width: parent.width
        height: 84
        color: MarokStyle.inputBackground
        border.color: MarokStyle.grey2
        clip: true
        Flickable {
            anchors.fill: parent
            anchors.margins: 4
            contentHeight: submittedText.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            Text {
                id: submittedText
                objectName: "submittedInformationText"
                width: parent.width
                wrapMode: Text.WrapAnywhere
                textFormat: Text.PlainText
                color: MarokStyle.textDefault
                font.pixelSize: MarokStyle.fontSizeSmall
                text: crashReportDialog.controller ? crashReportDialog.controller.submittedInformation : ""
            }
        }
    }

    Text {
        width: parent.width
        textFormat: Text.PlainText
        color: MarokStyle.textCaption
        font.pixelSize: MarokStyle.fontSizeNormal
        text: qsTrId("crashreport_dialog_user_comment")
    }
    Rectangle {
        width: parent.width
        height: 54
        color: MarokStyle.inputBackground
        border.color: commentInput.activeFocus ? MarokStyle.focusFrame : MarokStyle.grey2
        clip: true
        TextEdit {
            id: commentInput
            objectName: "commentInput"
            anchors.fill: parent
            anchors.margins: 4
            wrapMode: TextEdit.Wrap
            textFormat: TextEdit.PlainText
            color: MarokStyle.white2
            font.pixelSize: MarokStyle.fontSizeNormal
            focus: true
            // Escape still declines while the comment has the keyboard.
            Keys.onEscapePressed: crashReportDialog.decline()
        }
        Text {
            anchors.fill: commentInput
            visible: commentInput.text.length === 0
            textFormat: Text.PlainText
            color: MarokStyle.grey1
            font.pixelSize: MarokStyle.fontSizeNormal
            text: qsTrId("enter_comment")
        }
    }

    Text {
        width: parent.width
        textFormat: Text.PlainText
        color: MarokStyle.textCaption
        font.bold: true
        font.pixelSize: MarokStyle.fontSizeNormal
        text: qsTrId("crashreport_dialog_full_report_caption")
    }
    Text {
        width: parent.width
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        color: MarokStyle.white4
        font.pixelSize: MarokStyle.fontSizeSmall
        text: qsTrId("crashreport_dialog_full_report_description")
    }
    Rectangle {
        width: parent.width
        height: 84
        color: MarokStyle.inputBackground
        border.color: MarokStyle.grey2
        clip: true
        Flickable {
            anchors.fill: parent
            anchors.margins: 4
            contentHeight: logText.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            Text {
                id: logText
                objectName: "logMessagesText"
                width: parent.width
                wrapMode: Text.WrapAnywhere
                textFormat: Text.PlainText
                color: MarokStyle.textDefault
                font.pixelSize: MarokStyle.fontSizeSmall
                text: crashReportDialog.controller ? crashReportDialog.controller.logMessages : ""
            }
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
                objectName: "sendFullReportButton"
                text: qsTrId("crashreport_dialog_send_full_report")
                onClicked: crashReportDialog.sendFullReport()
            }
            MarokDialogButton {
                objectName: "cancelButton"
                text: qsTrId("cancel")
                onClicked: crashReportDialog.decline()
            }
        }
    }
}
