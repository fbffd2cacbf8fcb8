import QtQuick 2.15

// A modal message over the whole window: caption, text and a row of buttons. Each button is a
// map {identifier, label, keyFlags, keySequence}; key flag 1 is Return/Enter, 2 is Escape.
FocusScope {
    id: dialog

    property string caption: ""
    property string text: ""
    property var buttons: []

    signal buttonClicked(int identifier)

    function buttonForKeyFlag(flag) {
        for (var i = 0; i < buttons.length; ++i)
            if (buttons[i].keyFlags & flag)
                return buttons[i].identifier
        return -1
    }
    function pressForKeyFlag(flag, event) {
        var identifier = buttonForKeyFlag(flag)
        if (identifier >= 0) {
            event.accepted = true
            dialog.buttonClicked(identifier)
        }
    }

    anchors.fill: parent
    focus: true
    z: 1000

    Keys.onReturnPressed: pressForKeyFlag(1, event)
    Keys.onEnterPressed: pressForKeyFlag(1, event)
    Keys.onEscapePressed: pressForKeyFlag(2, event)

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
        id: frame
        anchors.centerIn: parent
        width: 420
        height: content.implicitHeight + 32
        radius: 4
        color: "#202830"
        border.color: "#8a6d3b"
        border.width: 2

        Column {
            id: content
            anchors.centerIn: parent
            width: parent.width - 32
            spacing: 12

            Text {
                objectName: "captionText"
                width: parent.width
                textFormat: Text.PlainText
                color: "#f0e0b0"
                font.bold: true
                font.pixelSize: 16
                text: dialog.caption
            }
            Text {
                objectName: "messageText"
                width: parent.width
                color: "#e0e0e0"
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                text: dialog.text
            }
            Row {
                anchors.right: parent.right
                spacing: 8

                Repeater {
                    model: dialog.buttons
                    delegate: Rectangle {
                        width: Math.max(80, label.implicitWidth + 24)
                        height: 28
                        radius: 3
                        color: buttonArea.pressed ? "#505860" : "#384048"
                        border.color: "#8a6d3b"

                        Text {
                            id: label
                            anchors.centerIn: parent
                            color: "#f0f0f0"
                            text: modelData.label
                        }
                        MouseArea {
                            id: buttonArea
                            anchors.fill: parent
                            onClicked: dialog.buttonClicked(modelData.identifier)
                        }
                    }
                }
            }
        }
    }
}
