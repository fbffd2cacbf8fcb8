import QtQuick 2.15

// The context menu: one row per entry of the controller, separators as lines, the key hint at
// the right and a box for checkable entries. A click toggles a checkable entry, then triggers it.
Rectangle {
    id: menu

    property QtObject controller: null
    property int contentWidth: minimumContentWidth
    readonly property int minimumContentWidth: 120
    readonly property int entryHeight: MarokStyle.tableRowHeight
    readonly property int separatorHeight: 7
    readonly property int padding: 3

    // Lays the rows out now and fits the width to the widest; the controller calls it before it
    // reads the menu's size.
    function updateLayout() {
        var widest = minimumContentWidth
        for (var index = 0; index < repeater.count; ++index) {
            var row = repeater.itemAt(index)
            if (row)
                widest = Math.max(widest, row.implicitWidth)
        }
        contentWidth = widest
        column.forceLayout()
    }

    width: contentWidth + 2 * padding
    height: column.height + 2 * padding
    color: MarokStyle.dialogBackground
    border.color: MarokStyle.dialogBorder
    border.width: MarokStyle.borderWidth

    // Clicks between the rows stay in the menu.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
    }

    Column {
        id: column
        x: menu.padding
        y: menu.padding
        width: menu.contentWidth

        Repeater {
            id: repeater
            model: menu.controller ? menu.controller.entries : []

            delegate: Item {
                id: row

                readonly property bool separator: modelData.isSeparator

                objectName: "entry" + index
                width: column.width
                height: separator ? menu.separatorHeight : menu.entryHeight
                implicitWidth: separator ? 0 : checkBox.width + label.implicitWidth
                                             + (hint.text.length > 0 ? hint.implicitWidth + 20 : 0) + 16

                Rectangle {
                    visible: row.separator
                    anchors.verticalCenter: parent.verticalCenter
                    x: 4
                    width: parent.width - 8
                    height: 1
                    color: MarokStyle.grey2
                }

                Rectangle {
                    anchors.fill: parent
                    visible: !row.separator && rowArea.containsMouse
                    color: MarokStyle.tableRowSelected
                }

                Rectangle {
                    id: checkBox
                    visible: modelData.checkable
                    anchors.verticalCenter: parent.verticalCenter
                    x: 4
                    // Not `visible`: the menu is laid out while it is hidden, when no child is visible.
                    width: modelData.checkable ? 10 : 0
                    height: 10
                    color: "transparent"
                    border.color: MarokStyle.white4

                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: 2
                        visible: modelData.checked
                        color: MarokStyle.gold2
                    }
                }

                Text {
                    id: label
                    objectName: "entryText"
                    visible: !row.separator
                    anchors.verticalCenter: parent.verticalCenter
                    x: checkBox.width + 8
                    textFormat: Text.PlainText
                    color: MarokStyle.textDefault
                    font.pixelSize: MarokStyle.fontSizeNormal
                    text: modelData.text
                }

                Text {
                    id: hint
                    objectName: "entryShortcut"
                    visible: !row.separator
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.right: parent.right
                    anchors.rightMargin: 6
                    textFormat: Text.PlainText
                    color: MarokStyle.grey1
                    font.pixelSize: MarokStyle.fontSizeSmall
                    text: modelData.shortcutString
                }

                MouseArea {
                    id: rowArea
                    anchors.fill: parent
                    enabled: !row.separator
                    hoverEnabled: true
                    onClicked: {
                        var entry = modelData
                        if (entry.checkable)
                            entry.toggled(!entry.checked)
                        entry.triggered()
                    }
                }
            }
        }
    }
}
