import QtQuick 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The login mask: e-mail address and password, the two e-mail options, the caps-lock warning
// and the login button. Return in either field logs in as the button does; with a field left
// empty nothing is sent and the mask says what is missing.
GameWindowPanel {
    id: loginMask

    property QtObject controller: null
    property bool fieldsMissing: false

    caption: qsTrId("journey_onwards_caption")
    implicitWidth: 380
    implicitHeight: column.implicitHeight + 28 + 2 * padding

    function takeKeyboard() {
        emailField.forceActiveFocus()
    }

    function login() {
        fieldsMissing = emailField.text.trim().length === 0 || passwordField.text.length === 0
        if (fieldsMissing) {
            if (emailField.text.trim().length === 0)
                emailField.forceActiveFocus()
            else
                passwordField.forceActiveFocus()
            return
        }
        if (controller)
            controller.loginPressed(emailField.text, passwordField.text)
    }

    // Keyboard-usable check box in the start screen's colours.
    component LoginCheckBox: Item {
        id: checkBox

        property string text: ""
        property bool checked: false
        signal toggled(bool checked)

        implicitWidth: box.width + 8 + label.implicitWidth
        implicitHeight: 20
        activeFocusOnTab: true
        Keys.onSpacePressed: checkBox.toggled(!checkBox.checked)

        Rectangle {
            id: box
            width: 16
            height: 16
            anchors.verticalCenter: parent.verticalCenter
            radius: 2
            color: MarokStyle.inputBackground
            border.color: checkBox.activeFocus ? MarokStyle.focusFrame : "#8a6d3b"

            Text {
                anchors.centerIn: parent
                text: "\u2713"
                visible: checkBox.checked
                color: MarokStyle.gold2
                font.bold: true
                font.pixelSize: 13
            }
        }

        Text {
            id: label
            anchors.left: box.right
            anchors.leftMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: checkBox.text
            color: MarokStyle.white3
            font.pixelSize: MarokStyle.fontSizeNormal
        }

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: checkBox.toggled(!checkBox.checked)
        }
    }

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 6

        Text {
            text: qsTrId("email_address")
            color: MarokStyle.white4
            font.pixelSize: MarokStyle.fontSizeNormal
        }
        MarokTextField {
            id: emailField
            objectName: "emailField"
            Layout.fillWidth: true
            text: loginMask.controller ? loginMask.controller.initialLoginEmail : ""
            echoMode: loginMask.controller && !loginMask.controller.showEmailAsPlainText ? TextInput.Password
                                                                                        : TextInput.Normal
            focus: true
            onAccepted: loginMask.login()
        }

        Text {
            text: qsTrId("password")
            color: MarokStyle.white4
            font.pixelSize: MarokStyle.fontSizeNormal
        }
        MarokTextField {
            id: passwordField
            objectName: "passwordField"
            Layout.fillWidth: true
            echoMode: TextInput.Password
            onAccepted: loginMask.login()
        }

        Text {
            objectName: "loginFieldsMissing"
            Layout.fillWidth: true
            visible: loginMask.fieldsMissing
            text: qsTrId("login_fields_missing")
            color: MarokStyle.orange1
            font.pixelSize: MarokStyle.fontSizeSmall + 1
            wrapMode: Text.WordWrap
        }

        Text {
            id: capsLockWarning
            objectName: "capsLockWarning"
            Layout.fillWidth: true
            visible: loginMask.controller !== null && loginMask.controller.isCapsLockActive
            text: qsTrId("caps_lock_on")
            color: MarokStyle.orange1
            font.pixelSize: MarokStyle.fontSizeSmall + 1
            wrapMode: Text.WordWrap
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 2
            spacing: 16

            LoginCheckBox {
                objectName: "rememberEmailCheckBox"
                text: qsTrId("remember_email")
                checked: loginMask.controller !== null && loginMask.controller.rememberEmail
                onToggled: if (loginMask.controller) loginMask.controller.rememberEmail = checked
            }
            LoginCheckBox {
                objectName: "showEmailCheckBox"
                text: qsTrId("show_email")
                checked: loginMask.controller !== null && loginMask.controller.showEmailAsPlainText
                onToggled: if (loginMask.controller) loginMask.controller.showEmailAsPlainText = checked
            }
        }

        GameWindowLinkButton {
            objectName: "loginButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 6
            prominent: true
            text: qsTrId("login")
            onClicked: loginMask.login()
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 8

            GameWindowLinkButton {
                objectName: "recoverAccountButton"
                text: qsTrId("recover_account")
                onClicked: if (loginMask.controller) loginMask.controller.forgotEMailAddressOrPasswordPressed()
            }
            GameWindowLinkButton {
                objectName: "createAccountButton"
                text: qsTrId("create_account")
                onClicked: if (loginMask.controller) loginMask.controller.createNewAccountPressed()
            }
        }
    }
}
