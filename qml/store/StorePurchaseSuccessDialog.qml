import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The server's text after a purchase, read-only, and one animated confirm button.
MarokDialog {
    id: successDialog

    property QtObject controller: null

    caption: qsTrId("store_purchase_success")
    width: 400

    function confirm() {
        if (successDialog.controller)
            successDialog.controller.requestClose()
    }

    Component.onCompleted: {
        successDialog.onReturnPressedFunction = successDialog.confirm
        successDialog.onCancelPressedFunction = successDialog.confirm
        SoundHelper.playSound(SoundHelper.STORE_ANIMATION_RATTLING)
    }

    Rectangle {
        width: parent.width
        height: Math.max(60, messageArea.implicitHeight + 8)
        color: MarokStyle.inputBackground
        border.color: MarokStyle.dialogBorder

        TextArea {
            id: messageArea
            objectName: "messageText"
            anchors.fill: parent
            readOnly: true
            wrapMode: TextEdit.Wrap
            textFormat: TextEdit.PlainText
            color: MarokStyle.textDefault
            font.pixelSize: MarokStyle.fontSizeNormal
            text: successDialog.controller ? successDialog.controller.message : ""
            background: null
        }
    }

    Item {
        width: parent.width
        height: confirmButton.height

        // Our own placeholder strips: an idle loop, and a press played once before closing.
        Item {
            id: confirmButton
            objectName: "confirmButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 108
            height: 40

            property bool pressedOnce: false
            property int frame: 0

            Timer {
                running: successDialog.visible
                interval: 120
                repeat: true
                onTriggered: {
                    if (!confirmButton.pressedOnce) {
                        confirmButton.frame = (confirmButton.frame + 1) % 6
                    } else if (confirmButton.frame < 12) {
                        confirmButton.frame += 1
                    } else {
                        stop()
                        successDialog.confirm()
                    }
                }
            }
            Image {
                anchors.fill: parent
                // The press plays its eight frames, then holds the last until the dialog closes.
                source: confirmButton.pressedOnce
                        ? "image://purchasecomplete-pressed-animation/" + Math.min(confirmButton.frame, 7)
                        : "image://purchasecomplete-idle-animation/" + confirmButton.frame
            }
            Text {
                anchors.centerIn: parent
                textFormat: Text.PlainText
                color: MarokStyle.white1
                font.bold: true
                font.pixelSize: MarokStyle.fontSizeNormal
                text: qsTrId("ok")
            }
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    if (confirmButton.pressedOnce)
                        return
                    SoundHelper.playSound(SoundHelper.STORE_ANIMATION_BUY)
                    confirmButton.frame = 0
                    confirmButton.pressedOnce = true
                }
            }
        }
    }
}
