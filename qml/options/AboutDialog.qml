import QtQuick 2.15
import "qrc:/qmlcomponents"

// What this client is: its type, version, system and rights, with the libraries' licences and
// the website one click away. Return or Escape closes it.
MarokDialog {
    id: aboutDialog

    property QtObject controller: null

    caption: qsTrId("aboutdialog_caption")
    width: 360

    function close() {
        if (aboutDialog.controller)
            aboutDialog.controller.requestClose()
    }

    Component.onCompleted: {
        aboutDialog.onReturnPressedFunction = aboutDialog.close
        aboutDialog.onCancelPressedFunction = aboutDialog.close
    }

    Text {
        objectName: "clientTypeText"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        color: MarokStyle.textCaption
        font.bold: true
        font.pixelSize: MarokStyle.fontSizeCaption
        text: aboutDialog.controller ? aboutDialog.controller.clientType : ""
    }

    Text {
        objectName: "versionText"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        color: MarokStyle.textDefault
        font.pixelSize: MarokStyle.fontSizeNormal
        text: aboutDialog.controller ? qsTrId("aboutdialog_version").arg(aboutDialog.controller.marokVersion) : ""
    }

    Text {
        objectName: "operatingSystemText"
        visible: aboutDialog.controller !== null && aboutDialog.controller.operatingSystemName.length > 0
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        color: MarokStyle.textDefault
        font.pixelSize: MarokStyle.fontSizeNormal
        text: aboutDialog.controller ? qsTrId("aboutdialog_operating_system").arg(aboutDialog.controller.operatingSystemName) : ""
    }

    Text {
        objectName: "rightsText"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        color: MarokStyle.grey1
        font.pixelSize: MarokStyle.fontSizeSmall + 1
        text: aboutDialog.controller ? qsTrId("aboutdialog_rights").arg(aboutDialog.controller.copyrightPeriod) : ""
    }

    Item {
        width: parent.width
        height: closeButton.height

        Row {
            anchors.left: parent.left
            spacing: 8

            MarokDialogButton {
                objectName: "licensesButton"
                text: qsTrId("aboutdialog_show_licenses")
                onClicked: if (aboutDialog.controller) aboutDialog.controller.requestShowLicensesDialog()
            }
            MarokDialogButton {
                objectName: "websiteButton"
                text: qsTrId("aboutdialog_website")
                onClicked: if (aboutDialog.controller) aboutDialog.controller.requestOpenWebsite()
            }
        }

        MarokDialogButton {
            id: closeButton
            objectName: "closeButton"
            anchors.right: parent.right
            text: qsTrId("close")
            onClicked: aboutDialog.close()
        }
    }
}
