import QtQuick 2.15
import "qrc:/qmlcomponents"

// Asks before a container's whole content goes into the supply stash; the box keeps asking.
MarokDialog {
    id: confirmDialog
    objectName: "confirmMoveObjectToStashDialog"

    property QtObject controller: null

    caption: qsTrId("confirm_move_to_stash_caption")
    width: 360

    function answer(yes) {
        if (!confirmDialog.controller)
            return
        if (yes)
            confirmDialog.controller.onYesClicked(!doNotAskAgain.checked)
        else
            confirmDialog.controller.onNoClicked()
    }

    Component.onCompleted: {
        confirmDialog.onReturnPressedFunction = function() { confirmDialog.answer(true) }
        confirmDialog.onCancelPressedFunction = function() { confirmDialog.answer(false) }
    }

    Text {
        objectName: "confirmMoveToStashText"
        width: parent.width
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        color: MarokStyle.textDefault
        font.pixelSize: MarokStyle.fontSizeNormal
        text: qsTrId("confirm_move_to_stash_text")
    }

    // Ticked, a "yes" stops the question for later moves.
    MarokCheckBox {
        id: doNotAskAgain
        objectName: "confirmMoveToStashDoNotAskAgain"
        text: qsTrId("confirmation_do_not_show_again")
        checked: confirmDialog.controller ? !confirmDialog.controller.showThisDialogAgain : false
    }

    Row {
        anchors.right: parent.right
        spacing: MarokStyle.spacing
        MarokDialogButton {
            objectName: "confirmMoveToStashYes"
            text: qsTrId("yes")
            onClicked: confirmDialog.answer(true)
        }
        MarokDialogButton {
            objectName: "confirmMoveToStashNo"
            text: qsTrId("no")
            onClicked: confirmDialog.answer(false)
        }
    }
}
