import QtQuick 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The hunting-tasks tab: one view per hunting-task slot side by side, and the hover text below.
Item {
    id: page

    property QtObject controller: null

    implicitWidth: slotRow.implicitWidth
    implicitHeight: slotRow.implicitHeight + hoverArea.height + 8

    Row {
        id: slotRow
        objectName: "huntingTaskSlots"
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8

        Repeater {
            model: page.controller ? page.controller.slots : []
            SingleHuntingTaskView {
                height: 470
                task: modelData
                goldRerollPrice: page.controller.goldRerollPrice
                raceSelectionPrice: page.controller.raceSelectionPrice
                cancelHuntingTaskPrice: page.controller.cancelHuntingTaskPrice
                rerollRewardPrice: page.controller.rerollRewardPrice
                onHoverTextChanged: hoverArea.text = hoverText
            }
        }
    }

    PreyHoverTextBox {
        id: hoverArea
        anchors.top: slotRow.bottom
        anchors.topMargin: 8
        anchors.left: parent.left
        anchors.right: parent.right
    }
}
