import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The tournament character a ticket is for: its start region, vocation and starting location.
// The accept button saves, redeems or buys, as the controller's case says.
MarokDialog {
    id: ticketDialog
    objectName: "tournamentTicketConfigurationDialog"

    property QtObject controller: null

    caption: qsTrId("tournament_ticket_configuration_caption")
    width: 420

    function accept() {
        if (!ticketDialog.controller)
            return
        ticketDialog.controller.acceptConfigClicked(regionBox.currentText, vocationBox.currentIndex, locationBox.currentText)
    }

    function close() {
        if (ticketDialog.controller)
            ticketDialog.controller.closeButtonClicked()
    }

    Component.onCompleted: {
        ticketDialog.onReturnPressedFunction = ticketDialog.accept
        ticketDialog.onCancelPressedFunction = ticketDialog.close
    }

    // Each choice takes Tab, draws its focus and takes the arrows; a click opens it without
    // taking the keyboard.
    GridLayout {
        width: parent.width
        columns: 2
        columnSpacing: MarokStyle.spacing * 2
        rowSpacing: MarokStyle.spacing

        Text {
            textFormat: Text.PlainText
            color: MarokStyle.white3
            text: qsTrId("tournament_ticket_configuration_character_name")
        }
        Text {
            objectName: "characterName"
            Layout.fillWidth: true
            elide: Text.ElideRight
            textFormat: Text.PlainText
            color: MarokStyle.white1
            text: ticketDialog.controller ? ticketDialog.controller.characterName : ""
        }
        Text {
            textFormat: Text.PlainText
            color: MarokStyle.white3
            text: qsTrId("tournament_ticket_configuration_server_type")
        }
        Text {
            objectName: "serverType"
            textFormat: Text.PlainText
            color: MarokStyle.white1
            text: ticketDialog.controller && ticketDialog.controller.serverTournamentType === 2
                  ? qsTrId("tournament_type_restricted_store") : qsTrId("tournament_type_regular")
        }
        Text {
            textFormat: Text.PlainText
            color: MarokStyle.white3
            text: qsTrId("tournament_ticket_configuration_region_select")
        }
        ComboBox {
            id: regionBox
            objectName: "regionBox"
            Layout.fillWidth: true
            focusPolicy: Qt.TabFocus
            model: ticketDialog.controller ? ticketDialog.controller.regions : []
            currentIndex: ticketDialog.controller ? ticketDialog.controller.initialRegionId : 0
        }
        Text {
            textFormat: Text.PlainText
            color: MarokStyle.white3
            text: qsTrId("tournament_ticket_configuration_vocation_select")
        }
        ComboBox {
            id: vocationBox
            objectName: "vocationBox"
            Layout.fillWidth: true
            focusPolicy: Qt.TabFocus
            model: ticketDialog.controller ? ticketDialog.controller.vocations : []
            currentIndex: ticketDialog.controller ? ticketDialog.controller.initialVocationId : 0
        }
        Text {
            textFormat: Text.PlainText
            color: MarokStyle.white3
            text: qsTrId("tournament_ticket_configuration_start_location_select")
        }
        ComboBox {
            id: locationBox
            objectName: "startingLocationBox"
            Layout.fillWidth: true
            focusPolicy: Qt.TabFocus
            model: ticketDialog.controller ? ticketDialog.controller.startingLocations : []
            currentIndex: ticketDialog.controller ? ticketDialog.controller.initialStartingLocationId : 0
        }
    }

    Text {
        objectName: "lateRegistrationWarning"
        width: parent.width
        visible: ticketDialog.controller !== null && ticketDialog.controller.isLateRegistrationTicket
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        color: MarokStyle.orange1
        text: qsTrId("tournament_ticket_configuration_late_registration_warning")
        MouseArea {
            id: warningMouse
            anchors.fill: parent
            hoverEnabled: true
        }
        ToolTip.visible: warningMouse.containsMouse
        ToolTip.delay: MarokStyle.tooltipDelay
        ToolTip.text: qsTrId("tournament_ticket_configuration_late_registration_tooltip")
    }

    RowLayout {
        width: parent.width
        Item {
            Layout.fillWidth: true
        }
        MarokDialogButton {
            objectName: "acceptButton"
            text: !ticketDialog.controller ? ""
                : ticketDialog.controller.configurationType === TournamentTicketConfigurationDialogController.Reconfigure ? qsTrId("save")
                : ticketDialog.controller.configurationType === TournamentTicketConfigurationDialogController.RedeemVoucher ? qsTrId("redeem")
                : qsTrId("buy")
            onClicked: ticketDialog.accept()
        }
        MarokDialogButton {
            objectName: "closeButton"
            text: qsTrId("close")
            onClicked: ticketDialog.close()
        }
    }
}
