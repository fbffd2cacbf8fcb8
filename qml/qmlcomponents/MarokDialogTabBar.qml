import QtQuick 2.15
import QtQuick.Controls 2.15

// The tab bar of a dialog with pages: one tab per entry of `tabs`, each an object with `tabId`,
// `text` and an optional `icon` image, in the order shown. The tab whose id is `currentTabId`
// is drawn as the current one. A click asks for a tab through `tabRequested`; the dialog's
// controller decides, and the bar follows `currentTabId`. Tabs that do not fit side by side share
// the bar's width and shorten their texts.
Item {
    id: tabBar

    property var tabs: []
    property int currentTabId: -1

    signal tabRequested(int tabId)

    // The widest a tab may be when all of them are to fit.
    readonly property real fairTabWidth: tabs.length > 0 ? (width - tabRow.spacing * (tabs.length - 1)) / tabs.length : width

    implicitWidth: tabRow.implicitWidth
    implicitHeight: MarokStyle.buttonHeight + 12

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: MarokStyle.borderWidth
        color: MarokStyle.dialogBorder
    }

    Row {
        id: tabRow
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        height: parent.height
        spacing: 2

        Repeater {
            model: tabBar.tabs

            Rectangle {
                id: tab

                readonly property bool current: modelData.tabId === tabBar.currentTabId

                objectName: "tab" + modelData.tabId
                anchors.bottom: parent.bottom
                readonly property real naturalWidth: Math.max(56, tabIcon.width + tabContent.spacing + tabText.implicitWidth + 16)

                width: tabBar.width > 0 ? Math.floor(Math.min(naturalWidth, tabBar.fairTabWidth)) : naturalWidth
                height: current ? tabRow.height : tabRow.height - 3
                radius: 2
                color: current ? MarokStyle.dialogBackground
                               : tabMouse.containsMouse ? MarokStyle.buttonBackgroundHovered : MarokStyle.buttonBackground
                border.color: MarokStyle.dialogBorder
                border.width: MarokStyle.borderWidth

                Row {
                    id: tabContent
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, tab.width - 8)
                    spacing: 4

                    Image {
                        id: tabIcon
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16
                        height: 16
                        visible: source != ""
                        source: modelData.icon !== undefined ? modelData.icon : ""
                    }

                    Text {
                        id: tabText
                        objectName: "tabText"
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, tab.width - 8 - (tabIcon.visible ? tabIcon.width + tabContent.spacing : 0))
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        color: tab.current ? MarokStyle.gold1 : MarokStyle.textDefault
                        font.pixelSize: MarokStyle.fontSizeNormal
                        font.bold: tab.current
                        text: modelData.text
                    }
                }

                MouseArea {
                    id: tabMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: tabBar.tabRequested(modelData.tabId)
                }

                ToolTip.visible: tabMouse.containsMouse && modelData.tooltip !== undefined
                ToolTip.delay: MarokStyle.tooltipDelay
                ToolTip.text: modelData.tooltip !== undefined ? modelData.tooltip : ""
            }
        }
    }
}
