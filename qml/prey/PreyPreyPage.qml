import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The prey tab: one panel per prey slot side by side, and the hover text of the panel under the
// mouse below them.
Item {
    id: page

    property QtObject controller: null
    property bool allowHover: false

    implicitWidth: slotRow.implicitWidth
    implicitHeight: slotRow.implicitHeight + hoverArea.height + 8

    // Hover texts only once the panels stand, so that creating them under the mouse says nothing.
    Timer {
        objectName: "delayAllowHoverMouse"
        interval: 0
        running: true
        onTriggered: page.allowHover = true
    }

    Row {
        id: slotRow
        objectName: "preySlots"
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8

        Repeater {
            model: page.controller ? page.controller.preyList : []
            SinglePreyView {
                height: 470
                preyViewModel: modelData
                clientSettingSmoothFiltering: page.controller.clientSettingSmoothFiltering
                listRerollPrice: page.controller.listRerollPrice
                listRerollTooExpensive: page.controller.listRerollTooExpensive
                bonusRerollPrice: page.controller.bonusRerollPrice
                bonusRerollTooExpensive: page.controller.bonusRerollTooExpensive
                choosePreyPrice: page.controller.choosePreyPrice
                choosePreyTooExpensive: page.controller.choosePreyTooExpensive
                onHoverTextChanged: if (page.allowHover) hoverArea.text = hoverText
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
