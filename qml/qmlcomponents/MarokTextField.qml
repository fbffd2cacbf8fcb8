import QtQuick 2.15
import QtQuick.Controls 2.15

// The client's one-line text field. It never writes the clipboard itself: Ctrl+C and Ctrl+X ask
// the text copy controller, which refuses password fields, and a right click opens the
// text-input menu of the context menu controller.
TextField {
    id: field

    // What the text copy controller and the text-input menu ask a field.
    readonly property bool hasSelection: selectionStart !== selectionEnd

    color: MarokStyle.white2
    selectionColor: MarokStyle.tableRowSelected
    selectedTextColor: MarokStyle.white1
    placeholderTextColor: MarokStyle.grey2
    selectByMouse: true
    font.pixelSize: MarokStyle.fontSizeNormal + 1
    leftPadding: 8
    rightPadding: 8
    implicitHeight: 30

    background: Rectangle {
        radius: 3
        color: MarokStyle.inputBackground
        border.width: 1
        border.color: field.activeFocus ? MarokStyle.focusFrame : MarokStyle.dialogBorder
    }

    function textCopyController() {
        return typeof marokTextCopyController !== "undefined" ? marokTextCopyController : null
    }

    Keys.onPressed: {
        var controller = field.textCopyController()
        if (event.matches(StandardKey.Copy)) {
            event.accepted = true
            if (controller)
                controller.copyFromTextInputQmlItemIfPossible(field)
        } else if (event.matches(StandardKey.Cut)) {
            event.accepted = true
            if (controller)
                controller.cutFromTextInputQmlItemIfPossible(field)
        }
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        cursorShape: Qt.IBeamCursor
        onClicked: {
            field.forceActiveFocus()
            if (typeof marokContextMenuController !== "undefined" && marokContextMenuController)
                marokContextMenuController.showContextMenuForTextInputQmlItem(field)
        }
    }
}
