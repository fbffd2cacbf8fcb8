import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The news of one category, ten a page, newest first: each entry a block that opens on a click
// and shows the entry's text; links go to the controller, which opens web pages only.
MarokDialog {
    id: newsDialog
    objectName: "newsDialog"

    property QtObject controller: null
    readonly property var categories: controller ? controller.categoryList : []
    readonly property var entries: controller ? controller.entryList : []
    readonly property int entriesPerPage: controller ? controller.maxEntriesPerPage : 10
    readonly property int firstEntry: controller ? controller.queriedEntriesBegin : 0
    readonly property int endEntry: controller ? controller.queriedEntriesEnd : 0
    readonly property int entryCount: controller ? controller.maxEntryCount : 0

    caption: qsTrId("news_dialog_caption")
    width: 640

    function tabsOf(categoryList) {
        var tabs = []
        for (var i = 0; i < categoryList.length; ++i)
            tabs.push({ "tabId": categoryList[i].category + 1, "text": categoryList[i].name })
        return tabs
    }

    function closeNews() {
        if (controller)
            controller.requestClose()
    }

    Component.onCompleted: newsDialog.onCancelPressedFunction = newsDialog.closeNews

    MarokDialogTabBar {
        objectName: "newsTabBar"
        width: parent.width
        tabs: newsDialog.tabsOf(newsDialog.categories)
        currentTabId: newsDialog.controller ? newsDialog.controller.dialogTab : -1
        onTabRequested: newsDialog.controller.requestTabSwitch(tabId)
    }

    Rectangle {
        width: parent.width
        height: 380
        color: MarokStyle.inputBackground
        border.color: MarokStyle.dialogBorder
        border.width: 1

        MarokEmptyListText {
            visible: entryView.count === 0 && !newsQueryError.visible
        }

        Text {
            id: newsQueryError
            objectName: "newsQueryError"
            anchors.centerIn: parent
            width: parent.width - 24
            visible: newsDialog.controller !== null && newsDialog.controller.queryError !== ""
                     && newsDialog.entries.length === 0
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            color: MarokStyle.textDefault
            font.pixelSize: MarokStyle.fontSizeNormal
            text: newsDialog.controller ? newsDialog.controller.queryError : ""
        }

        ListView {
            id: entryView
            objectName: "newsEntryList"
            anchors.fill: parent
            anchors.margins: 4
            clip: true
            spacing: 4
            model: newsDialog.entries
            ScrollBar.vertical: ScrollBar {}

            delegate: Column {
                id: entryBlock

                property bool expanded: false

                objectName: "newsEntry" + modelData.id
                width: entryView.width
                spacing: 0

                function open() {
                    expanded = true
                    newsDialog.controller.openedNewsEntry(modelData.id)
                }

                // The announced entry opens by itself; the id is no binding, it is read once.
                Component.onCompleted: {
                    if (newsDialog.controller && modelData.id === newsDialog.controller.autoOpenNewsEntryID)
                        open()
                }

                Rectangle {
                    objectName: "newsEntryHeader" + modelData.id
                    width: parent.width
                    height: headlineText.implicitHeight + 10
                    color: headerMouse.containsMouse ? MarokStyle.buttonBackgroundHovered : MarokStyle.tableRowOdd
                    border.color: MarokStyle.dialogBorder
                    border.width: 1

                    Text {
                        anchors.left: parent.left
                        anchors.leftMargin: 6
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        color: MarokStyle.gold2
                        text: entryBlock.expanded ? "\u25be" : "\u25b8"
                    }

                    Text {
                        id: headlineText
                        objectName: "newsEntryHeadline"
                        anchors.left: parent.left
                        anchors.right: dateText.left
                        anchors.leftMargin: 22
                        anchors.verticalCenter: parent.verticalCenter
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        font.pixelSize: MarokStyle.fontSizeNormal
                        font.bold: !modelData.isRead
                        color: modelData.isRead ? MarokStyle.textDefault : MarokStyle.white1
                        text: modelData.headline
                    }

                    Text {
                        id: dateText
                        anchors.right: parent.right
                        anchors.rightMargin: 6
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        font.pixelSize: MarokStyle.fontSizeSmall
                        color: MarokStyle.grey1
                        text: Qt.formatDate(modelData.displayFrom, "yyyy-MM-dd")
                    }

                    MouseArea {
                        id: headerMouse
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: {
                            if (entryBlock.expanded)
                                entryBlock.expanded = false
                            else
                                entryBlock.open()
                        }
                    }
                }

                Rectangle {
                    width: parent.width
                    height: entryBlock.expanded ? bodyText.implicitHeight + 12 : 0
                    visible: entryBlock.expanded
                    color: MarokStyle.panelBackground

                    Text {
                        id: bodyText
                        objectName: "newsEntryText"
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.margins: 6
                        wrapMode: Text.Wrap
                        textFormat: Text.RichText
                        color: MarokStyle.textDefault
                        font.pixelSize: MarokStyle.fontSizeNormal
                        // Rich text takes its link colour from a style sheet; the news' own comes after.
                        text: entryBlock.expanded && newsDialog.controller
                              ? "<style>a { color: " + MarokStyle.blue1 + "; }</style>" + modelData.stylesheet
                                + newsDialog.controller.displayText(modelData.text) : ""
                        onLinkActivated: newsDialog.controller.linkClicked(link)
                        onLinkHovered: newsDialog.controller.linkHoverChanged(link.length > 0)
                    }
                }
            }
        }
    }

    Item {
        width: parent.width
        height: closeButton.height

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8

            MarokDialogButton {
                objectName: "previousPageButton"
                enabled: newsDialog.firstEntry > 0
                text: qsTrId("previous_page")
                onClicked: newsDialog.controller.showNewsWithLowerIndex()
            }
            Text {
                objectName: "newsPagePosition"
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                color: MarokStyle.textDefault
                font.pixelSize: MarokStyle.fontSizeNormal
                text: (Math.floor(newsDialog.firstEntry / newsDialog.entriesPerPage) + 1) + " / "
                      + Math.max(1, Math.ceil(newsDialog.entryCount / newsDialog.entriesPerPage))
            }
            MarokDialogButton {
                objectName: "nextPageButton"
                enabled: newsDialog.endEntry < newsDialog.entryCount
                text: qsTrId("next_page")
                onClicked: newsDialog.controller.showNewsWithHigherIndex()
            }
        }

        MarokDialogButton {
            id: closeButton
            objectName: "closeButton"
            anchors.right: parent.right
            text: qsTrId("close")
            onClicked: newsDialog.closeNews()
        }
    }
}
