import QtQuick 2.15
import "qrc:/qmlcomponents"

// A dialog of the server's design: its text, a list to choose from when it has one, and its
// buttons on the right. Return answers with the server's default button, Escape with its escape
// button; the arrow keys move through the list, and a double click on a row answers with it.
MarokDialog {
    id: serverDialog

    property QtObject controller: null
    property int selectedRow: choiceList.count > 0 ? 0 : -1

    caption: controller ? controller.dialogTitle : ""

    function answer(buttonIndex) {
        if (serverDialog.controller)
            serverDialog.controller.answerButtonClicked(buttonIndex, serverDialog.selectedRow)
    }

    Component.onCompleted: {
        serverDialog.onReturnPressedFunction = function() {
            if (serverDialog.controller)
                serverDialog.answer(serverDialog.controller.defaultEnterButtonIndex)
        }
        serverDialog.onCancelPressedFunction = function() {
            if (serverDialog.controller)
                serverDialog.answer(serverDialog.controller.defaultEscapeButtonIndex)
        }
        serverDialog.onKeyPressedFunction = function(key, modifiers) {
            if (key === Qt.Key_Down && serverDialog.selectedRow + 1 < choiceList.count)
                serverDialog.selectedRow += 1
            else if (key === Qt.Key_Up && serverDialog.selectedRow > 0)
                serverDialog.selectedRow -= 1
        }
    }

    Text {
        objectName: "dialogText"
        width: parent.width
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        color: MarokStyle.textDefault
        font.pixelSize: MarokStyle.fontSizeNormal
        text: serverDialog.controller ? serverDialog.controller.dialogText : ""
    }

    Rectangle {
        objectName: "choiceFrame"
        visible: choiceList.count > 0
        width: parent.width
        height: Math.min(choiceList.count, 8) * MarokStyle.tableRowHeight + 2 * border.width
        color: MarokStyle.inputBackground
        border.color: MarokStyle.dialogBorder
        border.width: MarokStyle.borderWidth

        ListView {
            id: choiceList
            objectName: "choiceList"
            anchors.fill: parent
            anchors.margins: parent.border.width
            clip: true
            model: serverDialog.controller ? serverDialog.controller.selectionList : []
            currentIndex: serverDialog.selectedRow

            delegate: Rectangle {
                objectName: "choice" + index
                width: choiceList.width
                height: MarokStyle.tableRowHeight
                color: index === serverDialog.selectedRow ? MarokStyle.tableRowSelected
                                                          : index % 2 ? MarokStyle.tableRowOdd : MarokStyle.tableRowEven

                Text {
                    anchors.fill: parent
                    anchors.leftMargin: MarokStyle.spacing
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    color: MarokStyle.textDefault
                    font.pixelSize: MarokStyle.fontSizeNormal
                    text: modelData
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: serverDialog.selectedRow = index
                    onDoubleClicked: {
                        serverDialog.selectedRow = index
                        if (serverDialog.controller)
                            serverDialog.answer(serverDialog.controller.defaultEnterButtonIndex)
                    }
                }
            }
        }
    }

    Item {
        width: parent.width
        height: buttonRow.height

        Row {
            id: buttonRow
            objectName: "buttonRow"
            anchors.right: parent.right
            spacing: 8

            Repeater {
                model: serverDialog.controller ? serverDialog.controller.answerButtons : []

                delegate: MarokDialogButton {
                    objectName: "button" + index
                    text: modelData
                    onClicked: serverDialog.answer(index)
                }
            }
        }
    }
}
