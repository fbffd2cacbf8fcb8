import QtQuick 2.15

// The crash report of an earlier run: what it holds, the log lines of its last moments and a
// comment. "Send full report" sends the log lines too; "Cancel" and Escape send the minimal
// report, so the dialog never closes without sending. `controller` is the
// TCrashReportDialogController that created it.
FocusScope {
    id: dialog

    property var controller: null

    function send(fullReport) {
        if (controller)
            controller.sendReport(commentInput.text, fullReport)
    }

    anchors.fill: parent
    focus: true
    z: 1000

    Keys.onEscapePressed: {
        event.accepted = true
        dialog.send(false)
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
    }

    Rectangle {
        anchors.fill: parent
        color: "#80000000"
    }

    Rectangle {
        anchors.centerIn: parent
        width: 520
        height: content.implicitHeight + 32
        radius: 4
        color: "#202830"
        border.color: "#8a6d3b"
        border.width: 2

        Column {
            id: content
            anchors.centerIn: parent
            width: parent.width - 32
            spacing: 10

            Text {
                objectName: "captionText"
                width: parent.width
                textFormat: Text.PlainText
                color: "#f0e0b0"
                font.bold: true
                font.pixelSize: 16
                text: qsTrId("crashreport_dialog_caption")
            }
            Text {
                width: parent.width
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                color: "#e0e0e0"
                text: qsTrId("crashreport_dialog_description")
            }

            Text {
                width: parent.width
                textFormat: Text.PlainText
                color: "#f0e0b0"
                text: qsTrId("crashreport_dialog_basic_report_caption")
            }
            Text {
                width: parent.width
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                color: "#c0c0c0"
                text: qsTrId("crashreport_dialog_basic_report_description")
            }
            Rectangle {
                width: parent.width
                height: 90
                color: "#10181e"
                clip: true
                Flickable {
                    anchors.fill: parent
                    anchors.margins: 4
                    contentHeight: submittedText.implicitHeight
                    Text {
                        id: submittedText
                        objectName: "submittedInformationText"
                        width: parent.width
                        wrapMode: Text.WrapAnywhere
                        textFormat: Text.PlainText
                        color: "#e0e0e0"
                        text: dialog.controller ? dialog.controller.submittedInformation : ""
                    }
                }
            }

            Text {
                width: parent.width
                textFormat: Text.PlainText
                color: "#f0e0b0"
                text: qsTrId("crashreport_dialog_user_comment")
            }
            Rectangle {
                width: parent.width
                height: 60
                color: "#10181e"
                border.color: commentInput.activeFocus ? "#8a6d3b" : "#404850"
                clip: true
                TextEdit {
                    id: commentInput
                    objectName: "commentInput"
                    anchors.fill: parent
                    anchors.margins: 4
                    wrapMode: TextEdit.Wrap
                    textFormat: TextEdit.PlainText
                    color: "#f0f0f0"
                    focus: true
                }
                Text {
                    anchors.fill: commentInput
                    visible: commentInput.text.length === 0
                    textFormat: Text.PlainText
                    color: "#808890"
                    text: qsTrId("enter_comment")
                }
            }

            Text {
                width: parent.width
                textFormat: Text.PlainText
                color: "#f0e0b0"
                text: qsTrId("crashreport_dialog_full_report_caption")
            }
            Text {
                width: parent.width
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                color: "#c0c0c0"
                text: qsTrId("crashreport_dialog_full_report_description")
            }
            Rectangle {
                width: parent.width
                height: 90
                color: "#10181e"
                clip: true
                Flickable {
                    anchors.fill: parent
                    anchors.margins: 4
                    contentHeight: logText.implicitHeight
                    Text {
                        id: logText
                        objectName: "logMessagesText"
                        width: parent.width
                        wrapMode: Text.WrapAnywhere
                        textFormat: Text.PlainText
                        color: "#e0e0e0"
                        text: dialog.controller ? dialog.controller.logMessages : ""
                    }
                }
            }

            Row {
                anchors.right: parent.right
                spacing: 8

                Repeater {
                    model: [
                        { objectName: "sendFullReportButton", label: qsTrId("crashreport_dialog_send_full_report"), full: true },
                        { objectName: "cancelButton", label: qsTrId("cancel"), full: false }
                    ]
                    delegate: Rectangle {
                        objectName: modelData.objectName
                        width: Math.max(80, buttonLabel.implicitWidth + 24)
                        height: 28
                        radius: 3
                        color: buttonArea.pressed ? "#505860" : "#384048"
                        border.color: "#8a6d3b"

                        Text {
                            id: buttonLabel
                            anchors.centerIn: parent
                            color: "#f0f0f0"
                            text: modelData.label
                        }
                        MouseArea {
                            id: buttonArea
                            anchors.fill: parent
                            onClicked: dialog.send(modelData.full)
                        }
                    }
                }
            }
        }
    }
}
