import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// A text the server handed out, beside the object it belongs to: read-only or to be rewritten
// within its limit. Return takes the text (Shift+Return starts a new line), Escape cancels.
MarokDialog {
    id: editTextDialog

    property QtObject controller: null
    readonly property QtObject model: controller ? controller.modelData : null

    caption: model ? model.dialogCaption : ""
    width: 460

    function accept() {
        if (editTextDialog.controller)
            editTextDialog.controller.submitNewText(textArea.text)
    }

    function cancel() {
        if (editTextDialog.controller)
            editTextDialog.controller.abortEditing()
    }

    Component.onCompleted: {
        editTextDialog.onReturnPressedFunction = editTextDialog.accept
        editTextDialog.onCancelPressedFunction = editTextDialog.cancel
        textArea.cursorPosition = textArea.length
        textArea.forceActiveFocus()
    }

    Row {
        width: parent.width
        spacing: 10

        Rectangle {
            id: pictureFrame
            objectName: "pictureFrame"
            width: 40
            height: 40
            color: MarokStyle.inputBackground
            border.color: MarokStyle.dialogBorder
            border.width: 1

            Loader {
                objectName: "objectSprite"
                anchors.centerIn: parent
                active: editTextDialog.model !== null && editTextDialog.model.hasDisplaySprite
                sourceComponent: SingleObjecAppearanceInstanceRenderer {
                    width: 32
                    height: 32
                    typeid: editTextDialog.model.objectID
                    cumulativeCount: editTextDialog.model.objectCount
                    liquidType: editTextDialog.model.liquidType
                    hookDirection: editTextDialog.model.hookDirection
                }
            }

            // Texts without an object: a sheet with lines.
            Column {
                objectName: "listLogo"
                visible: editTextDialog.model === null || !editTextDialog.model.hasDisplaySprite
                anchors.centerIn: parent
                spacing: 4
                Repeater {
                    model: 4
                    Rectangle {
                        width: index === 3 ? 14 : 24
                        height: 2
                        color: MarokStyle.gold2
                    }
                }
            }
        }

        Text {
            objectName: "descriptionText"
            width: parent.width - pictureFrame.width - parent.spacing
            anchors.verticalCenter: pictureFrame.verticalCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            color: MarokStyle.textDefault
            font.pixelSize: MarokStyle.fontSizeNormal
            text: editTextDialog.model ? editTextDialog.model.editDescription : ""
        }
    }

    Text {
        objectName: "phishingWarning"
        visible: editTextDialog.model !== null && editTextDialog.model.showPhishingWarning
        width: parent.width
        wrapMode: Text.Wrap
        color: MarokStyle.red1
        font.pixelSize: MarokStyle.fontSizeNormal
        text: qsTrId("edit_phishing_warning")
    }

    Text {
        objectName: "recentlyTradedWarning"
        visible: editTextDialog.model !== null && editTextDialog.model.showRecentlyTradedWarning
        width: parent.width
        wrapMode: Text.Wrap
        color: MarokStyle.red1
        font.pixelSize: MarokStyle.fontSizeNormal
        text: qsTrId("edit_recently_traded_warning")
    }

    Rectangle {
        width: parent.width
        height: 220
        color: MarokStyle.inputBackground
        border.color: textArea.activeFocus ? MarokStyle.focusFrame : MarokStyle.dialogBorder
        border.width: 1

        ScrollView {
            anchors.fill: parent
            anchors.margins: 1
            clip: true

            TextArea {
                id: textArea
                objectName: "textArea"
                readonly property int maximumLength: editTextDialog.model ? editTextDialog.model.maximumEditTextLength : 0
                text: editTextDialog.model ? editTextDialog.model.editText : ""
                readOnly: editTextDialog.model === null || !editTextDialog.model.textIsEditable
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.Wrap
                selectByMouse: true
                color: MarokStyle.white2
                selectionColor: MarokStyle.tableRowSelected
                selectedTextColor: MarokStyle.white1
                font.pixelSize: MarokStyle.fontSizeNormal + 1
                background: null

                // A text area has no length limit of its own: what goes beyond it is taken back.
                onTextChanged: {
                    if (!readOnly && length > maximumLength) {
                        var cursor = Math.min(cursorPosition, maximumLength)
                        remove(maximumLength, length)
                        cursorPosition = cursor
                    }
                }
                Keys.onPressed: {
                    var modifiers = event.modifiers & ~Qt.KeypadModifier
                    if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                        if (modifiers === Qt.NoModifier) {
                            event.accepted = true
                            editTextDialog.accept()
                        } else if (modifiers === Qt.ShiftModifier && !readOnly) {
                            event.accepted = true
                            insert(cursorPosition, "\n")
                        }
                    } else if (event.key === Qt.Key_Escape && modifiers === Qt.NoModifier) {
                        event.accepted = true
                        editTextDialog.cancel()
                    }
                }
            }
        }
    }

    Item {
        width: parent.width
        height: okButton.height

        MarokDialogButton {
            objectName: "reportButton"
            anchors.left: parent.left
            visible: editTextDialog.model !== null && editTextDialog.model.showReportButton
            text: qsTrId("context_report_text")
            onClicked: if (editTextDialog.controller) editTextDialog.controller.reportText()
        }

        Row {
            anchors.right: parent.right
            spacing: 8

            MarokDialogButton {
                id: okButton
                objectName: "okButton"
                text: qsTrId("ok")
                onClicked: editTextDialog.accept()
            }
            MarokDialogButton {
                objectName: "cancelButton"
                text: qsTrId("cancel")
                onClicked: editTextDialog.cancel()
            }
        }
    }
}
