import QtQuick 2.15
import QtQuick.Controls 2.15

// The tab bar of a dialog with pages: one tab per entry of `tabs`, each an object with `tabId`,
// `text` and an optional `icon` image, in the order shown. The tab whose id is `currentTabId`
// is drawn as the current one. A click asks for a tab through `tabRequested`; the dialog's
// controller decides, and the bar follows `currentTabId`. Tabs that do not fit side by side share
// the bar's width: short tabs keep their own width and the long ones share what is left, so that
// a text is shortened only where the bar has no room left for it; a shortened text shows whole in
// the tab's tooltip.
Item {
    id: tabBar

    property var tabs: []
    property int currentTabId: -1

    signal tabRequested(int tabId)

    // Each tab's width as if it were the current one (bold), so that the widths stay put when the
    // current tab changes.
    readonly property var naturalTabWidths: {
        var widths = []
        for (var i = 0; i < tabs.length; ++i) {
            var icon = tabs[i].icon !== undefined && tabs[i].icon !== "" ? 16 + 4 : 0
            widths.push(Math.max(56, Math.ceil(icon + boldMetrics.advanceWidth(tabs[i].text) + 16)))
        }
        return widths
    }
    // The widths that fit the bar: the narrowest tabs take their natural width while it is no more
    // than an equal share of what is left, and the rest share the remainder equally.
    readonly property var tabWidths: {
        var widths = naturalTabWidths.slice()
        if (width <= 0 || widths.length === 0)
            return widths
        var order = widths.map(function (w, i) { return i }).sort(function (a, b) { return widths[a] - widths[b] })
        var left = width - tabRow.spacing * (widths.length - 1)
        for (var k = 0; k < order.length; ++k) {
            var share = left / (order.length - k)
            if (widths[order[k]] > share) {
                for (var m = k; m < order.length; ++m)
                    widths[order[m]] = Math.floor(share)
                break
            }
            left -= widths[order[k]]
        }
        return widths
    }

    FontMetrics {
        id: boldMetrics
        font.pixelSize: MarokStyle.fontSizeNormal
        font.bold: true
    }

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
                width: tabBar.tabWidths[index] !== undefined ? tabBar.tabWidths[index] : 56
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

                ToolTip.visible: tabMouse.containsMouse && (modelData.tooltip !== undefined || tabText.truncated)
                ToolTip.delay: MarokStyle.tooltipDelay
                ToolTip.text: modelData.tooltip !== undefined ? modelData.tooltip : modelData.text
            }
        }
    }
}
