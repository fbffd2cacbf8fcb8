import QtQuick 2.15
import "qrc:/qmlcomponents"

// The important balancing news of the login: our own rich-text introduction and closing words
// around a table of the monsters whose loot and experience changed. Return or the close button
// ends it.
MarokDialog {
    id: newsDialog

    property QtObject controller: null
    readonly property var news: controller && controller.dialogData ? controller.dialogData : ({})
    // Anything but a list of rows shows an empty table.
    readonly property var monsters: Array.isArray(news.monsters) ? news.monsters : []
    readonly property int nameColumnWidth: 150
    readonly property int dropColumnWidth: 190

    caption: "Important Balancing News"
    width: 560

    function close() {
        if (newsDialog.controller)
            newsDialog.controller.onOKClicked()
    }

    // Only web pages leave the client.
    function openLink(link) {
        if (/^https?:\/\//i.test(link))
            Qt.openUrlExternally(link)
    }

    Component.onCompleted: newsDialog.onReturnPressedFunction = newsDialog.close

    Text {
        objectName: "prefixText"
        visible: text.length > 0
        width: parent.width
        wrapMode: Text.Wrap
        textFormat: Text.RichText
        color: MarokStyle.textDefault
        linkColor: MarokStyle.gold2
        font.pixelSize: MarokStyle.fontSizeNormal
        text: typeof newsDialog.news.prefixText === "string" ? newsDialog.news.prefixText : ""
        onLinkActivated: newsDialog.openLink(link)
    }

    Rectangle {
        width: parent.width
        height: headerRow.height + Math.min(monsterList.contentHeight, 8 * MarokStyle.tableRowHeight) + 2
        color: MarokStyle.panelBackground
        border.color: MarokStyle.dialogBorder
        border.width: 1

        Row {
            id: headerRow
            x: 1
            y: 1
            height: 40

            Repeater {
                model: [{"title": "Monster", "width": newsDialog.nameColumnWidth},
                        {"title": "Drop Chance Compared to Pre-Rebalancing", "width": newsDialog.dropColumnWidth},
                        {"title": "Current XP (Pre-Rebalancing XP)",
                         "width": newsDialog.width - 2 * newsDialog.framePadding - newsDialog.nameColumnWidth
                                  - newsDialog.dropColumnWidth - 2}]
                Text {
                    width: modelData.width
                    height: headerRow.height
                    leftPadding: 6
                    rightPadding: 6
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    color: MarokStyle.textCaption
                    font.bold: true
                    font.pixelSize: MarokStyle.fontSizeSmall + 1
                    text: modelData.title
                }
            }
        }

        ListView {
            id: monsterList
            objectName: "monsterList"
            anchors.top: headerRow.bottom
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 1
            clip: true
            model: newsDialog.monsters

            delegate: Rectangle {
                width: monsterList.width
                height: MarokStyle.tableRowHeight
                color: index % 2 === 0 ? MarokStyle.tableRowEven : MarokStyle.tableRowOdd

                Row {
                    anchors.fill: parent
                    Text {
                        objectName: "raceName" + index
                        width: newsDialog.nameColumnWidth
                        anchors.verticalCenter: parent.verticalCenter
                        leftPadding: 6
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        color: MarokStyle.textDefault
                        font.pixelSize: MarokStyle.fontSizeNormal
                        text: modelData.raceName !== undefined ? String(modelData.raceName) : ""
                    }
                    Text {
                        width: newsDialog.dropColumnWidth
                        anchors.verticalCenter: parent.verticalCenter
                        leftPadding: 6
                        textFormat: Text.PlainText
                        color: MarokStyle.textDefault
                        font.pixelSize: MarokStyle.fontSizeNormal
                        text: modelData.dropChanceChange !== undefined ? String(modelData.dropChanceChange) : ""
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        leftPadding: 6
                        textFormat: Text.PlainText
                        color: MarokStyle.textDefault
                        font.pixelSize: MarokStyle.fontSizeNormal
                        text: (modelData.xpChange !== undefined ? String(modelData.xpChange) : "")
                              + (modelData.xpChangeBefore !== undefined ? " (" + modelData.xpChangeBefore + ")" : "")
                    }
                }
            }
        }
    }

    Text {
        objectName: "postfixText"
        visible: text.length > 0
        width: parent.width
        wrapMode: Text.Wrap
        textFormat: Text.RichText
        color: MarokStyle.textDefault
        linkColor: MarokStyle.gold2
        font.pixelSize: MarokStyle.fontSizeNormal
        text: typeof newsDialog.news.postfixText === "string" ? newsDialog.news.postfixText : ""
        onLinkActivated: newsDialog.openLink(link)
    }

    Item {
        width: parent.width
        height: closeButton.height

        MarokCheckBox {
            objectName: "dontShowAgainCheckBox"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: "Don't show again"
            checked: newsDialog.controller ? !newsDialog.controller.showAgain : false
            onToggled: if (newsDialog.controller) newsDialog.controller.showAgain = !checked
        }

        MarokDialogButton {
            id: closeButton
            objectName: "closeButton"
            anchors.right: parent.right
            text: qsTrId("close")
            onClicked: newsDialog.close()
        }
    }
}
