import QtQuick 2.15
import "qrc:/qmlcomponents"
import "qrc:/qmlcomponents/MarokControls/TabFocus.js" as TabFocus

// A minimap marker's text and symbol. Return or ok keeps them, Escape or cancel drops them.
MarokDialog {
    id: markerDialog

    property QtObject controller: null
    property string text: ""
    property int symbolID: 0
    readonly property int symbolCount: 20

    caption: qsTrId("editminimapmark_caption")
    width: 340

    function accept() {
        if (markerDialog.controller)
            markerDialog.controller.onOkClicked(textField.text, markerDialog.symbolID)
    }

    function cancel() {
        if (markerDialog.controller)
            markerDialog.controller.onCancelClicked()
    }

    Component.onCompleted: {
        markerDialog.onReturnPressedFunction = markerDialog.accept
        markerDialog.onCancelPressedFunction = markerDialog.cancel
    }
    onVisibleChanged: if (visible) textField.forceActiveFocus()

    Text {
        objectName: "descriptionText"
        width: parent.width
        wrapMode: Text.Wrap
        color: MarokStyle.textDefault
        font.pixelSize: MarokStyle.fontSizeNormal
        text: qsTrId("editminimapmark_description")
    }

    MarokTextField {
        id: textField
        objectName: "textField"
        width: parent.width
        focus: true
        text: markerDialog.text
        Keys.onReturnPressed: markerDialog.accept()
        Keys.onEnterPressed: markerDialog.accept()
        Keys.onEscapePressed: markerDialog.cancel()
    }

    Text {
        objectName: "selectTypeText"
        width: parent.width
        color: MarokStyle.textDefault
        font.pixelSize: MarokStyle.fontSizeNormal
        text: qsTrId("editminimapmark_select_type")
    }

    Grid {
        id: symbolGrid
        objectName: "symbolGrid"
        columns: 10
        spacing: 4
        // Tab stops at the symbols, whose arrows move the choice through the rows; the chosen
        // symbol's frame shows the focus.
        activeFocusOnTab: true
        Keys.onTabPressed: event.accepted = TabFocus.move(symbolGrid, true)
        Keys.onBacktabPressed: event.accepted = TabFocus.move(symbolGrid, false)
        Keys.onLeftPressed: markerDialog.symbolID = Math.max(0, markerDialog.symbolID - 1)
        Keys.onRightPressed: markerDialog.symbolID = Math.min(markerDialog.symbolCount - 1, markerDialog.symbolID + 1)
        Keys.onUpPressed: {
            if (markerDialog.symbolID >= columns)
                markerDialog.symbolID -= columns
        }
        Keys.onDownPressed: {
            if (markerDialog.symbolID + columns < markerDialog.symbolCount)
                markerDialog.symbolID += columns
        }

        Repeater {
            model: markerDialog.symbolCount

            Rectangle {
                objectName: "symbolButton" + index
                readonly property bool checked: markerDialog.symbolID === index
                width: 26
                height: 26
                color: checked ? MarokStyle.tableRowSelected : MarokStyle.inputBackground
                border.width: checked ? (symbolGrid.activeFocus ? 3 : 2) : 1
                border.color: checked ? (symbolGrid.activeFocus ? MarokStyle.white1 : MarokStyle.focusFrame)
                                      : MarokStyle.dialogBorder

                Image {
                    anchors.centerIn: parent
                    width: 11
                    height: 11
                    smooth: false
                    source: "image://minimap-markers/" + index
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: markerDialog.symbolID = index
                }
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
                objectName: "okButton"
                text: qsTrId("ok")
                onClicked: markerDialog.accept()
            }
            MarokDialogButton {
                objectName: "cancelButton"
                text: qsTrId("cancel")
                onClicked: markerDialog.cancel()
            }
        }
    }
}
