import QtQuick 2.15
import "qrc:/qmlcomponents"

// The welcome-back notice after login: our own text beside its picture and one continue button
// (also Return and Escape).
MarokDialog {
    id: returnerDialog

    property QtObject controller: null

    caption: qsTrId("returner_reward_notification_caption")
    width: 560

    function proceed() {
        if (returnerDialog.controller)
            returnerDialog.controller.onContinueClicked()
    }

    Component.onCompleted: {
        returnerDialog.onReturnPressedFunction = returnerDialog.proceed
        returnerDialog.onCancelPressedFunction = returnerDialog.proceed
    }

    Row {
        width: parent.width
        spacing: 12

        Image {
            id: illustration
            objectName: "illustration"
            width: 128
            height: 128
            fillMode: Image.PreserveAspectFit
            source: "qrc:/images/premium/illustration-welcomeback.png"
        }
        // The text is the client's own translation; its markup is the point.
        Text {
            objectName: "dialogText"
            width: parent.width - illustration.width - parent.spacing
            anchors.verticalCenter: parent.verticalCenter
            wrapMode: Text.Wrap
            textFormat: Text.RichText
            color: MarokStyle.textDefault
            font.pixelSize: MarokStyle.fontSizeNormal
            text: returnerDialog.controller ? returnerDialog.controller.dialogText : ""
        }
    }

    Item {
        width: parent.width
        height: continueButton.height

        MarokDialogButton {
            id: continueButton
            objectName: "continueButton"
            anchors.right: parent.right
            text: qsTrId("continue")
            onClicked: returnerDialog.proceed()
        }
    }
}
