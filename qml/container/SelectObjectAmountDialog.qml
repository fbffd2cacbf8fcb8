import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// How many objects of a stack to move, stow or retrieve: the object with the chosen amount, a
// slider from 1 to all of them, and OK or Cancel. Digits type an amount (a comma between them
// groups thousands), the arrows and page keys step it, Return confirms and Escape cancels.
MarokDialog {
    id: amountDialog
    objectName: "selectObjectAmountDialog"

    property QtObject controller: null
    readonly property int maxAmount: controller ? controller.maxAmount : 0
    readonly property int currentAmount: controller ? controller.currentAmount : 0
    // Digits typed one after another form one amount until another key comes.
    property string typedDigits: ""

    width: 300
    caption: controller ? controller.caption : ""

    function setAmount(amount) {
        if (controller)
            controller.setCurrentAmount(Math.max(1, Math.min(maxAmount, amount)))
    }

    function accept() {
        if (controller)
            controller.okButtonClicked()
    }

    function cancel() {
        if (controller)
            controller.cancelButtonClicked()
    }

    function handleKey(key, modifiers) {
        if (key >= Qt.Key_0 && key <= Qt.Key_9) {
            typedDigits = (typedDigits + (key - Qt.Key_0)).slice(-9)
            setAmount(parseInt(typedDigits, 10))
            return
        }
        // The client's English groups thousands with a comma: "1,234" is one amount.
        if (key === Qt.Key_Comma && typedDigits.length > 0)
            return
        typedDigits = ""
        var pageStep = Math.max(1, Math.round(maxAmount / 10))
        if (key === Qt.Key_Right || key === Qt.Key_Up)
            setAmount(currentAmount + 1)
        else if (key === Qt.Key_Left || key === Qt.Key_Down)
            setAmount(currentAmount - 1)
        else if (key === Qt.Key_PageUp)
            setAmount(currentAmount + pageStep)
        else if (key === Qt.Key_PageDown)
            setAmount(currentAmount - pageStep)
        else if (key === Qt.Key_Home)
            setAmount(1)
        else if (key === Qt.Key_End)
            setAmount(maxAmount)
    }

    Component.onCompleted: {
        amountDialog.onReturnPressedFunction = amountDialog.accept
        amountDialog.onCancelPressedFunction = amountDialog.cancel
        amountDialog.onKeyPressedFunction = amountDialog.handleKey
    }

    Text {
        objectName: "messageText"
        width: parent.width
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        color: MarokStyle.textDefault
        font.pixelSize: MarokStyle.fontSizeNormal
        text: amountDialog.controller ? amountDialog.controller.message : ""
    }

    Row {
        width: parent.width
        spacing: 10

        Rectangle {
            id: objectFrame
            objectName: "objectFrame"
            width: 40
            height: 40
            color: MarokStyle.inputBackground
            border.color: MarokStyle.dialogBorder
            border.width: MarokStyle.borderWidth

            SingleObjecAppearanceInstanceRenderer {
                anchors.centerIn: parent
                width: 32
                height: 32
                visible: typeid !== 0
                typeid: amountDialog.controller && amountDialog.controller.slotData
                        ? amountDialog.controller.slotData.typeID : 0
                cumulativeCount: amountDialog.controller && amountDialog.controller.slotData
                                 ? amountDialog.controller.slotData.cumulativeCount : 1
            }

            Text {
                objectName: "amountText"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 2
                textFormat: Text.PlainText
                color: MarokStyle.white2
                font.pixelSize: MarokStyle.fontSizeSmall
                text: amountDialog.currentAmount
            }
        }

        Slider {
            id: amountSlider
            objectName: "amountSlider"
            width: parent.width - objectFrame.width - parent.spacing
            anchors.verticalCenter: objectFrame.verticalCenter
            focusPolicy: Qt.NoFocus
            from: 1
            to: Math.max(1, amountDialog.maxAmount)
            stepSize: 1
            snapMode: Slider.SnapAlways
            value: amountDialog.currentAmount
            onMoved: amountDialog.setAmount(Math.round(value))
        }
    }

    Item {
        width: parent.width
        height: buttonRow.height

        Row {
            id: buttonRow
            anchors.right: parent.right
            spacing: 8

            MarokDialogButton {
                objectName: "okButton"
                text: qsTrId("ok")
                onClicked: amountDialog.accept()
            }
            MarokDialogButton {
                objectName: "cancelButton"
                text: qsTrId("cancel")
                onClicked: amountDialog.cancel()
            }
        }
    }
}
