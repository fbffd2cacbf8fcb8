import QtQuick 2.15
import "qrc:/qmlcomponents"

// The reminder of due character-auction payments after login: one line per payment, a check box
// that silences the reminder for a day, and close (also Return and Escape).
MarokDialog {
    id: duePaymentDialog

    property QtObject controller: null

    caption: qsTrId("chartrade_duepayment_caption")
    width: 460

    function close() {
        if (duePaymentDialog.controller)
            duePaymentDialog.controller.onClosePressed(doNotRemindCheckBox.checked)
    }

    Component.onCompleted: {
        duePaymentDialog.onReturnPressedFunction = duePaymentDialog.close
        duePaymentDialog.onCancelPressedFunction = duePaymentDialog.close
    }

    Text {
        objectName: "infoText"
        width: parent.width
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        color: MarokStyle.textDefault
        font.pixelSize: MarokStyle.fontSizeNormal
        text: qsTrId("chartrade_duepayment_info")
    }

    Rectangle {
        width: parent.width
        height: Math.min(paymentList.contentHeight, 6 * MarokStyle.tableRowHeight) + 2
        color: MarokStyle.panelBackground
        border.color: MarokStyle.dialogBorder
        border.width: 1

        ListView {
            id: paymentList
            objectName: "paymentList"
            anchors.fill: parent
            anchors.margins: 1
            clip: true
            model: duePaymentDialog.controller ? duePaymentDialog.controller.duePayments : null

            delegate: Rectangle {
                width: paymentList.width
                height: MarokStyle.tableRowHeight
                color: index % 2 === 0 ? MarokStyle.tableRowEven : MarokStyle.tableRowOdd

                Text {
                    objectName: "paymentText" + index
                    anchors.fill: parent
                    leftPadding: 6
                    rightPadding: 6
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    color: MarokStyle.textDefault
                    font.pixelSize: MarokStyle.fontSizeNormal
                    text: qsTrId("chartrade_duepayment_entry").arg(model.characterName).arg(model.dueAmountString)
                          .arg(model.dueDateString)
                }
            }
        }
    }

    Item {
        width: parent.width
        height: closeButton.height

        MarokCheckBox {
            id: doNotRemindCheckBox
            objectName: "doNotRemindCheckBox"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("chartrade_duepayment_donotremindagain")
        }

        MarokDialogButton {
            id: closeButton
            objectName: "closeButton"
            anchors.right: parent.right
            text: qsTrId("close")
            onClicked: duePaymentDialog.close()
        }
    }
}
