import QtQuick 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// One action bar: its buttons in a row (or a column at the sides) that scrolls one button at a
// time, with buttons to scroll and to jump to either end. The first button shown is kept per
// character.
Item {
    id: barView

    property QtObject controller: null
    readonly property bool vertical: controller !== null && controller.vertical
    readonly property int slotSize: 38
    readonly property int scrollButtonSize: 14
    readonly property int buttonCount: controller ? controller.actionButtonModel.length : 0
    readonly property int visibleCount: Math.max(1, Math.floor((vertical ? buttonList.height : buttonList.width) / slotSize))
    readonly property bool canScroll: buttonCount > visibleCount

    implicitWidth: vertical ? slotSize + 2 : 600
    implicitHeight: vertical ? 400 : slotSize + 2
    width: vertical ? implicitWidth : (parent ? parent.width : implicitWidth)
    height: vertical ? (parent ? parent.height : implicitHeight) : implicitHeight

    function scrollTo(first) {
        var clamped = Math.max(0, Math.min(first, buttonCount - visibleCount))
        buttonList.positionViewAtIndex(clamped, ListView.Beginning)
        if (barView.controller && barView.controller.firstVisibleButtonId !== clamped)
            barView.controller.firstVisibleButtonId = clamped
    }

    Connections {
        target: barView.controller
        function onFirstVisibleButtonIdChanged() {
            buttonList.positionViewAtIndex(barView.controller.firstVisibleButtonId, ListView.Beginning)
        }
    }

    Rectangle {
        anchors.fill: parent
        color: MarokStyle.panelBackground
        border.color: MarokStyle.dialogBorder
        border.width: 1
    }

    Column {
        id: beginButtons
        visible: !barView.vertical
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        ActionBarScrollButton {
            objectName: "beginButton"
            width: barView.scrollButtonSize; height: barView.slotSize / 2
            glyph: "\u00ab"
            tooltipTextId: barView.canScroll ? "actionbar_button_begin_tooltip" : "actionbar_button_no_scroll"
            onClicked: barView.scrollTo(0)
        }
        ActionBarScrollButton {
            objectName: "leftButton"
            width: barView.scrollButtonSize; height: barView.slotSize / 2
            glyph: "\u2039"
            tooltipTextId: barView.canScroll ? "actionbar_button_left_tooltip" : "actionbar_button_no_scroll"
            onClicked: barView.scrollTo(buttonList.indexAt(buttonList.contentX + 1, 1) - 1)
        }
    }

    ListView {
        id: buttonList
        objectName: "buttonList"
        anchors.fill: parent
        anchors.leftMargin: barView.vertical ? 1 : barView.scrollButtonSize + 1
        anchors.rightMargin: barView.vertical ? 1 : barView.scrollButtonSize + 1
        anchors.topMargin: barView.vertical ? barView.scrollButtonSize + 1 : 1
        anchors.bottomMargin: barView.vertical ? barView.scrollButtonSize + 1 : 1
        orientation: barView.vertical ? ListView.Vertical : ListView.Horizontal
        clip: true
        interactive: false
        spacing: 2
        model: barView.controller ? barView.controller.actionButtonModel : []
        delegate: ActionBarButton {
            objectName: "actionButton" + (index + 1)
            controller: modelData
            actionBar: barView.controller
        }
        Component.onCompleted: if (barView.controller) positionViewAtIndex(barView.controller.firstVisibleButtonId, ListView.Beginning)

        WheelHandler {
            onWheel: {
                var first = buttonList.indexAt(buttonList.contentX + 1, buttonList.contentY + 1)
                barView.scrollTo(first + (event.angleDelta.y > 0 ? -1 : 1))
            }
        }
    }

    Column {
        visible: !barView.vertical
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        ActionBarScrollButton {
            objectName: "endButton"
            width: barView.scrollButtonSize; height: barView.slotSize / 2
            glyph: "\u00bb"
            tooltipTextId: barView.canScroll ? "actionbar_button_end_tooltip" : "actionbar_button_no_scroll"
            onClicked: barView.scrollTo(barView.buttonCount)
        }
        ActionBarScrollButton {
            objectName: "rightButton"
            width: barView.scrollButtonSize; height: barView.slotSize / 2
            glyph: "\u203a"
            tooltipTextId: barView.canScroll ? "actionbar_button_right_tooltip" : "actionbar_button_no_scroll"
            onClicked: barView.scrollTo(buttonList.indexAt(buttonList.contentX + 1, 1) + 1)
        }
    }

    Row {
        visible: barView.vertical
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        ActionBarScrollButton {
            width: barView.slotSize / 2; height: barView.scrollButtonSize
            glyph: "\u02c4"
            tooltipTextId: barView.canScroll ? "actionbar_button_left_tooltip" : "actionbar_button_no_scroll"
            onClicked: barView.scrollTo(buttonList.indexAt(1, buttonList.contentY + 1) - 1)
        }
        ActionBarScrollButton {
            width: barView.slotSize / 2; height: barView.scrollButtonSize
            glyph: "\u02c5"
            tooltipTextId: barView.canScroll ? "actionbar_button_right_tooltip" : "actionbar_button_no_scroll"
            onClicked: barView.scrollTo(buttonList.indexAt(1, buttonList.contentY + 1) + 1)
        }
    }
}
