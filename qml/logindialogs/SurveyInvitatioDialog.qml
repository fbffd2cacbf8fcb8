import QtQuick 2.15
import "qrc:/qmlcomponents"

// The invitation to a player survey. "yes" (also Return) opens the survey, "no" (also Escape)
// declines, "ask later" postpones and shows only at the first offer.
MarokDialog {
    id: surveyDialog

    property QtObject controller: null

    caption: qsTrId("survey_invitation_caption")
    width: 400

    Component.onCompleted: {
        surveyDialog.onReturnPressedFunction = function() {
            if (surveyDialog.controller)
                surveyDialog.controller.onYesClicked()
        }
        surveyDialog.onCancelPressedFunction = function() {
            if (surveyDialog.controller)
                surveyDialog.controller.onNoClicked()
        }
    }

    Text {
        objectName: "invitationText"
        width: parent.width
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        color: MarokStyle.textDefault
        font.pixelSize: MarokStyle.fontSizeNormal
        text: surveyDialog.controller ? surveyDialog.controller.invitationText : ""
    }
    Text {
        objectName: "untilText"
        width: parent.width
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        color: MarokStyle.white4
        font.pixelSize: MarokStyle.fontSizeNormal
        text: qsTrId("access_survey_from_website_until").arg(surveyDialog.controller ? surveyDialog.controller.dateString : "")
    }
    Text {
        objectName: "promptText"
        width: parent.width
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        color: MarokStyle.textCaption
        font.pixelSize: MarokStyle.fontSizeNormal
        text: qsTrId("take_survey_now")
    }

    Item {
        width: parent.width
        height: yesButton.height

        Row {
            anchors.right: parent.right
            spacing: 8

            MarokDialogButton {
                id: yesButton
                objectName: "yesButton"
                text: qsTrId("yes")
                background: Rectangle {
                    radius: 2
                    color: yesButton.down ? MarokStyle.green2 : yesButton.hovered ? "#2eaa2e" : "#267a26"
                    border.color: MarokStyle.dialogBorder
                    border.width: MarokStyle.borderWidth
                }
                onClicked: if (surveyDialog.controller) surveyDialog.controller.onYesClicked()
            }
            MarokDialogButton {
                objectName: "noButton"
                text: qsTrId("no")
                onClicked: if (surveyDialog.controller) surveyDialog.controller.onNoClicked()
            }
            MarokDialogButton {
                objectName: "askLaterButton"
                visible: surveyDialog.controller ? surveyDialog.controller.showAskLater : false
                text: qsTrId("ask_later")
                onClicked: if (surveyDialog.controller) surveyDialog.controller.onAskLaterClicked()
            }
        }
    }
}
