import QtQuick 2.15
import "qrc:/qmlcomponents/MarokControls/TabFocus.js" as TabFocus

// The frame of every dialog: a caption over the content, centred in its parent. It takes the
// keyboard whenever it shows. Return and keypad Enter without modifiers go to
// onReturnPressedFunction, Escape without modifiers to onCancelPressedFunction, every other key
// to onKeyPressedFunction(key, modifiers). The hooks are functions the dialog sets.
FocusScope {
    id: dialog

    property string caption: ""
    property var onReturnPressedFunction: null
    property var onCancelPressedFunction: null
    property var onKeyPressedFunction: null
    default property alias content: contentColumn.data
    property int contentSpacing: 10
    readonly property int framePadding: MarokStyle.margin + 4
    // Tab moves among the dialog's own fields.
    readonly property bool holdsTabFocus: true

    width: 440
    height: captionBar.height + contentColumn.implicitHeight + 2 * framePadding
    anchors.centerIn: parent
    focus: true

    function takeKeyboard() {
        if (visible)
            forceActiveFocus()
    }

    Component.onCompleted: takeKeyboard()
    onVisibleChanged: takeKeyboard()

    // Tab on the dialog itself, before any of its controls has the focus, goes to the first of them.
    Keys.onTabPressed: event.accepted = TabFocus.enter(dialog, true)
    Keys.onBacktabPressed: event.accepted = TabFocus.enter(dialog, false)
    Keys.onPressed: {
        // The keypad's Enter carries the keypad modifier; it is the Return of the keypad.
        var modifiers = event.modifiers & ~Qt.KeypadModifier
        if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter) && modifiers === Qt.NoModifier) {
            event.accepted = true
            if (dialog.onReturnPressedFunction)
                dialog.onReturnPressedFunction()
        } else if (event.key === Qt.Key_Escape && modifiers === Qt.NoModifier) {
            event.accepted = true
            if (dialog.onCancelPressedFunction)
                dialog.onCancelPressedFunction()
        } else if (dialog.onKeyPressedFunction) {
            event.accepted = true
            dialog.onKeyPressedFunction(event.key, event.modifiers)
        }
    }

    // Clicks on the frame stay with the dialog.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
    }

    Rectangle {
        anchors.fill: parent
        radius: 3
        color: MarokStyle.dialogBackground
        border.color: MarokStyle.dialogBorder
        border.width: 2
    }

    Rectangle {
        id: captionBar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 2
        height: Math.max(MarokStyle.dialogCaptionHeight, captionText.implicitHeight + 8)
        color: MarokStyle.dialogCaptionBackground

        Text {
            id: captionText
            objectName: "captionText"
            anchors.centerIn: parent
            width: parent.width - 16
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            textFormat: Text.PlainText
            color: MarokStyle.textCaption
            font.bold: true
            font.pixelSize: MarokStyle.fontSizeCaption
            text: dialog.caption
        }
    }

    Column {
        id: contentColumn
        anchors.top: captionBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: dialog.framePadding
        spacing: dialog.contentSpacing
    }
}
