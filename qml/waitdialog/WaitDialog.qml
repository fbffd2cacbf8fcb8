import QtQuick 2.15
import "qrc:/qmlcomponents"

// A countdown: the message, a red bar that fills as the time passes, the time left and "abort".
// Esc aborts like the button.
MarokDialog {
    id: waitDialog

    property QtObject controller: null

    width: 250
    caption: controller ? controller.dialogCaption : ""

    Component.onCompleted: {
        waitDialog.onCancelPressedFunction = function() {
            if (waitDialog.controller)
                waitDialog.controller.abortWait()
        }
    }

    Text {
        objectName: "dialogText"
        width: parent.width
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        color: MarokStyle.textDefault
        font.pixelSize: MarokStyle.fontSizeNormal
        text: waitDialog.controller ? waitDialog.controller.dialogText : ""
    }

    Rectangle {
        objectName: "progressBar"
        width: parent.width
        height: 14
        color: MarokStyle.buttonBackgroundPressed
        border.color: MarokStyle.dialogBorder
        border.width: MarokStyle.borderWidth

        Rectangle {
            objectName: "progressFill"
            x: parent.border.width
            y: parent.border.width
            height: parent.height - 2 * parent.border.width
            width: (parent.width - 2 * parent.border.width)
                   * Math.max(0, Math.min(1, waitDialog.controller ? waitDialog.controller.fillPercentage : 0))
            color: MarokStyle.red2
        }
    }

    Text {
        objectName: "remainingText"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        color: MarokStyle.textDefault
        font.pixelSize: MarokStyle.fontSizeNormal
        text: waitDialog.controller ? waitDialog.controller.waitTextWithRemainingDuration : ""
    }

    Item {
        width: parent.width
        height: abortButton.height

        MarokDialogButton {
            id: abortButton
            objectName: "abortButton"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("abort")
            onClicked: if (waitDialog.controller) waitDialog.controller.abortWait()
        }
    }
}
