import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// Reporting a rule violation in three steps: choose the rule, add details, verify. "send" shows
// on the last step and only once a rule is chosen; Escape or "cancel" drops the report.
MarokDialog {
    id: reportDialog

    property QtObject controller: null
    property int step: 1
    property int selectedRow: -1
    readonly property int commentMaximumLength: 500
    readonly property int translationMaximumLength: 500
    readonly property string reportType: controller ? controller.dialogType : ""
    readonly property bool isStatement: reportType === "statement"
    readonly property bool isText: reportType === "text"
    readonly property bool hasTranslation: reportType !== "bot" && reportType !== "text"
    readonly property bool reasonChosen: controller ? controller.reportReasonSelected : false

    caption: qsTrId("report_violation_caption").arg(qsTrId("report_violation_type_" + (reportType === "" ? "name" : reportType)))
    width: 460

    function cancel() {
        if (reportDialog.controller)
            reportDialog.controller.cancelReport()
    }

    function send() {
        if (reportDialog.controller && reportDialog.reasonChosen)
            reportDialog.controller.submitReport(commentArea.text, translationArea.text)
    }

    function next() {
        if (reportDialog.step < 3 && reportDialog.reasonChosen)
            reportDialog.step += 1
    }

    function previous() {
        if (reportDialog.step > 1)
            reportDialog.step -= 1
    }

    Component.onCompleted: {
        reportDialog.onCancelPressedFunction = reportDialog.cancel
        reportDialog.onReturnPressedFunction = function() {
            if (reportDialog.step < 3)
                reportDialog.next()
            else
                reportDialog.send()
        }
    }

    Text {
        objectName: "stepText"
        color: MarokStyle.grey1
        font.pixelSize: MarokStyle.fontSizeSmall
        text: qsTrId("step_x_of_3").arg(reportDialog.step)
    }

    Text {
        objectName: "stepCaptionText"
        width: parent.width
        wrapMode: Text.Wrap
        color: MarokStyle.textCaption
        font.bold: true
        font.pixelSize: MarokStyle.fontSizeNormal
        text: reportDialog.step === 1 ? qsTrId("select_violated_rule")
            : reportDialog.step === 3 ? qsTrId("verify_report")
            : reportDialog.isStatement ? qsTrId("add_details_statement")
            : reportDialog.isText ? qsTrId("add_details_text") : qsTrId("add_details_character")
    }

    // Step 1: the rules of this kind of report.
    Column {
        visible: reportDialog.step === 1
        width: parent.width
        spacing: 6

        Rectangle {
            width: parent.width
            height: 150
            color: MarokStyle.inputBackground
            border.color: MarokStyle.dialogBorder
            border.width: 1

            ListView {
                id: reasonList
                objectName: "reasonList"
                anchors.fill: parent
                anchors.margins: 1
                clip: true
                model: reportDialog.controller ? reportDialog.controller.ruleViolationReasons : []
                ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

                delegate: Rectangle {
                    objectName: "reasonRow" + index
                    width: reasonList.width
                    height: MarokStyle.tableRowHeight
                    color: index === reportDialog.selectedRow ? MarokStyle.tableRowSelected
                                                  : index % 2 === 0 ? MarokStyle.tableRowEven : MarokStyle.tableRowOdd

                    Text {
                        anchors.fill: parent
                        anchors.leftMargin: 4
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        color: MarokStyle.white2
                        font.pixelSize: MarokStyle.fontSizeNormal
                        text: modelData
                    }

                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            reportDialog.selectedRow = index
                            reportDialog.controller.selectReportReason(index)
                        }
                    }
                }
            }
        }

        Text {
            objectName: "reasonDescriptionText"
            width: parent.width
            height: 48
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            color: MarokStyle.white3
            font.pixelSize: MarokStyle.fontSizeNormal
            text: reportDialog.reasonChosen ? reportDialog.controller.selectedReportReasonDescription
                                            : qsTrId("select_reason")
        }
    }

    // Step 2: what is reported, a translation of a statement and the player's comment.
    Column {
        visible: reportDialog.step === 2
        width: parent.width
        spacing: 6

        Text {
            visible: reportDialog.isStatement || reportDialog.isText
            color: MarokStyle.textDefault
            font.pixelSize: MarokStyle.fontSizeNormal
            text: reportDialog.isStatement ? qsTrId("statement_caption") : qsTrId("text_caption")
        }
        Text {
            objectName: "reportedStatementText"
            visible: reportDialog.isStatement || reportDialog.isText
            width: parent.width
            maximumLineCount: 4
            elide: Text.ElideRight
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            color: MarokStyle.white2
            font.pixelSize: MarokStyle.fontSizeNormal
            text: reportDialog.controller ? reportDialog.controller.reportedStatement : ""
        }
        Text {
            visible: reportDialog.isStatement
            color: MarokStyle.textDefault
            font.pixelSize: MarokStyle.fontSizeNormal
            text: qsTrId("give_translation_caption")
        }
        Rectangle {
            visible: reportDialog.isStatement
            width: parent.width
            height: 40
            color: MarokStyle.inputBackground
            border.color: translationArea.activeFocus ? MarokStyle.focusFrame : MarokStyle.dialogBorder
            border.width: 1

            TextArea {
                id: translationArea
                objectName: "translationArea"
                anchors.fill: parent
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.Wrap
                selectByMouse: true
                color: MarokStyle.white2
                font.pixelSize: MarokStyle.fontSizeNormal
                background: null
                onTextChanged: if (length > reportDialog.translationMaximumLength) remove(reportDialog.translationMaximumLength, length)
            }
        }
        Text {
            color: MarokStyle.textDefault
            font.pixelSize: MarokStyle.fontSizeNormal
            text: qsTrId("more_details_caption")
        }
        Rectangle {
            width: parent.width
            height: 60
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
                placeholderText: qsTrId("enter_comment")
                placeholderTextColor: MarokStyle.grey2
                color: MarokStyle.white2
                font.pixelSize: MarokStyle.fontSizeNormal
                background: null
                onTextChanged: if (length > reportDialog.commentMaximumLength) remove(reportDialog.commentMaximumLength, length)
            }
        }
        Text {
            objectName: "charactersLeftText"
            color: MarokStyle.grey1
            font.pixelSize: MarokStyle.fontSizeSmall
            text: qsTrId("characters_left").arg(reportDialog.commentMaximumLength - commentArea.length)
        }
    }

    // Step 3: the summary of what will be sent.
    Grid {
        objectName: "summaryGrid"
        visible: reportDialog.step === 3
        width: parent.width
        columns: 2
        columnSpacing: 8
        rowSpacing: 4

        Text { color: MarokStyle.textDefault; font.pixelSize: MarokStyle.fontSizeNormal; text: qsTrId("name_caption") }
        Text {
            objectName: "summaryNameText"
            width: 320
            elide: Text.ElideRight
            textFormat: Text.PlainText
            color: MarokStyle.white2
            font.pixelSize: MarokStyle.fontSizeNormal
            text: reportDialog.controller ? reportDialog.controller.reportedCharacterName : ""
        }
        Text { color: MarokStyle.textDefault; font.pixelSize: MarokStyle.fontSizeNormal; text: qsTrId("reason_caption") }
        Text {
            objectName: "summaryReasonText"
            width: 320
            elide: Text.ElideRight
            textFormat: Text.PlainText
            color: MarokStyle.white2
            font.pixelSize: MarokStyle.fontSizeNormal
            text: reportDialog.controller ? reportDialog.controller.selectedReportReasonName : ""
        }
        Text {
            visible: reportDialog.isStatement || reportDialog.isText
            color: MarokStyle.textDefault
            font.pixelSize: MarokStyle.fontSizeNormal
            text: reportDialog.isStatement ? qsTrId("statement_caption") : qsTrId("text_caption")
        }
        Text {
            visible: reportDialog.isStatement || reportDialog.isText
            width: 320
            elide: Text.ElideRight
            textFormat: Text.PlainText
            color: MarokStyle.white2
            font.pixelSize: MarokStyle.fontSizeNormal
            text: reportDialog.controller ? reportDialog.controller.reportedStatement : ""
        }
        Text {
            visible: reportDialog.isStatement
            color: MarokStyle.textDefault
            font.pixelSize: MarokStyle.fontSizeNormal
            text: qsTrId("translation_caption")
        }
        Text {
            visible: reportDialog.isStatement
            width: 320
            elide: Text.ElideRight
            textFormat: Text.PlainText
            color: MarokStyle.white2
            font.pixelSize: MarokStyle.fontSizeNormal
            text: translationArea.text
        }
        Text { color: MarokStyle.textDefault; font.pixelSize: MarokStyle.fontSizeNormal; text: qsTrId("comment_caption") }
        Text {
            objectName: "summaryCommentText"
            width: 320
            maximumLineCount: 3
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            textFormat: Text.PlainText
            color: MarokStyle.white2
            font.pixelSize: MarokStyle.fontSizeNormal
            text: commentArea.text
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
                objectName: "previousButton"
                opacity: enabled ? 1 : 0.5
                text: qsTrId("previous")
                enabled: reportDialog.step > 1
                onClicked: reportDialog.previous()
            }
            MarokDialogButton {
                objectName: "nextButton"
                opacity: enabled ? 1 : 0.5
                visible: reportDialog.step < 3
                text: qsTrId("next")
                enabled: reportDialog.reasonChosen
                onClicked: reportDialog.next()
            }
            MarokDialogButton {
                objectName: "sendButton"
                opacity: enabled ? 1 : 0.5
                visible: reportDialog.step === 3
                text: qsTrId("send")
                enabled: reportDialog.reasonChosen
                onClicked: reportDialog.send()
            }
            MarokDialogButton {
                objectName: "cancelButton"
                text: qsTrId("cancel")
                onClicked: reportDialog.cancel()
            }
        }
    }
}
