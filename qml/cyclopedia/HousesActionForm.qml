import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"
import "qrc:/qmlcomponents/MarokControls/TabFocus.js" as TabFocus

// The form of one house action: what it concerns, the player's entries, and the confirm button
// that hands them to the controller, which asks once more before anything is sent. While it shows
// it holds the keyboard: Tab goes round its own controls, Return confirms a complete form, Escape
// cancels.
Rectangle {
    id: form

    property QtObject controller: null
    property var house: ({})
    property int action: -1
    signal cancelled()

    readonly property bool needsBid: action === 1
    readonly property bool needsDate: action === 2 || action === 3
    readonly property bool needsTransfer: action === 3
    readonly property bool isGuildHall: house.isGuildHall === true
    // The day chosen: 1 to 30 days after the last server save.
    readonly property date lastServerSave: controller ? controller.lastServerSave : new Date()
    readonly property date chosenDate: dayAfter(lastServerSave, daysAhead.value)
    // The day as the field shows it, which is what goes to the controller: a script date would be
    // read in another zone than the one it is shown in, a day off near midnight.
    readonly property string chosenDay: Qt.formatDate(chosenDate, "yyyy-MM-dd")
    // The spin box writes its day anew only when its count changes: a save day arriving after it
    // was made (with the controller) would leave it showing a day after another save.
    onLastServerSaveChanged: {
        const days = daysAhead.value
        daysAhead.value = days === daysAhead.to ? days - 1 : days + 1
        daysAhead.value = days
    }
    function dayAfter(save, days) {
        var day = new Date(save.getTime())
        day.setDate(day.getDate() + days)
        return day
    }
    // A bid limit of no gold bids nothing: the form waits for one of at least 1.
    readonly property bool complete: (!needsBid || Number(bidField.text) > 0)
                                     && (!needsTransfer || (ownerField.text.trim().length > 0 && priceField.text.length > 0
                                                            && (!isGuildHall || guildHallRead.checked)))

    // Tab moves among the form's own controls while it shows.
    readonly property bool holdsTabFocus: visible

    function confirm() {
        if (!form.complete)
            return
        var c = form.controller
        switch (form.action) {
        case 1: c.onActionBidClicked(Number(bidField.text)); break
        case 2: c.onActionMoveOutClicked(form.chosenDay); break
        case 3: c.onActionTransferClicked(form.chosenDay, ownerField.text, Number(priceField.text)); break
        case 4: c.onActionCancelMoveOutClicked(); break
        case 5: c.onActionCancelTransferClicked(); break
        case 6: c.onActionAcceptTransferClicked(); break
        case 7: c.onActionRejectTransferClicked(); break
        }
    }

    // Once its controls for the action show: the keyboard goes to the first of them.
    onVisibleChanged: if (visible) Qt.callLater(form.takeKeyboard)
    onActionChanged: if (visible) Qt.callLater(form.takeKeyboard)
    function takeKeyboard() {
        if (form.visible)
            TabFocus.enter(form, true)
    }
    Keys.onReturnPressed: form.confirm()
    Keys.onEnterPressed: form.confirm()
    Keys.onEscapePressed: form.cancelled()

    width: 380
    height: formColumn.implicitHeight + 2 * MarokStyle.margin
    color: MarokStyle.panelBackground
    border.color: MarokStyle.focusFrame
    border.width: 2

    MouseArea { anchors.fill: parent }

    Column {
        id: formColumn
        anchors.fill: parent
        anchors.margins: MarokStyle.margin
        spacing: 6

        Text {
            objectName: "formCaption"
            textFormat: Text.PlainText
            color: MarokStyle.gold2
            font.pixelSize: MarokStyle.fontSizeLarge
            text: qsTrId(["", "houses_action_auction_dialog_caption", "houses_action_move_out_dialog_caption",
                          "houses_action_transfer_dialog_caption", "houses_action_cancel_move_out_dialog_caption",
                          "houses_action_cancel_transfer_dialog_caption", "houses_action_accept_transfer_dialog_caption",
                          "houses_action_reject_transfer_dialog_caption"][Math.max(0, form.action)] || "")
        }
        CyclopediaMapCaption { textId: "houses_action_dialog_section_property_information_caption" }
        HousesLabelValue { labelId: "houses_label_name"; value: form.house.name !== undefined ? form.house.name : "" }
        HousesLabelValue {
            labelId: "houses_details_label_rent"
            value: form.house.rent !== undefined ? Number(form.house.rent).toLocaleString(Qt.locale("en_US"), "f", 0) : ""
        }

        // Bid.
        CyclopediaMapCaption { visible: form.needsBid; textId: "houses_action_dialog_section_auction_information_caption" }
        Text {
            visible: form.needsBid
            width: parent.width
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            color: MarokStyle.white2
            font.pixelSize: MarokStyle.fontSizeSmall
            text: qsTrId(form.house.hasBids === true ? "houses_action_dialog_winning_bid_information"
                                                     : "houses_action_dialog_no_bids_information")
        }
        Row {
            visible: form.needsBid
            spacing: 4
            CyclopediaMapCaption { textId: "houses_label_set_bid_limit" }
            MarokTextField {
                id: bidField
                objectName: "bidLimitField"
                width: 140
                placeholderText: qsTrId("houses_palceholder_bid_limit")
                validator: RegularExpressionValidator { regularExpression: /[0-9]{0,11}/ }
            }
        }

        // Move-out and transfer dates.
        Row {
            visible: form.needsDate
            spacing: 4
            CyclopediaMapCaption { textId: form.needsTransfer ? "houses_label_transfer_date" : "houses_label_move_date" }
            SpinBox {
                id: daysAhead
                objectName: "daysAhead"
                from: 1
                to: 30
                value: 1
                editable: false
                // Tab reaches it and the arrows step the day; a click on its steps leaves the keyboard.
                focusPolicy: Qt.TabFocus
                // The spin box reads its text back before each step: the day shown is its count.
                valueFromText: function(text, locale) {
                    for (var days = from; days <= to; ++days) {
                        if (textFromValue(days, locale) === text)
                            return days
                    }
                    return value
                }
                textFromValue: function(value) {
                    return Qt.formatDate(form.dayAfter(form.lastServerSave, value), "yyyy-MM-dd")
                }
            }
        }
        Text {
            visible: form.needsDate
            width: parent.width
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            color: MarokStyle.grey1
            font.pixelSize: MarokStyle.fontSizeSmall
            text: qsTrId(form.needsTransfer ? "houses_action_dialog_transfer_on_server_save_hover_text"
                                            : "houses_action_dialog_move_on_server_save_hover_text")
        }

        // Transfer.
        MarokTextField {
            id: ownerField
            objectName: "newOwnerField"
            visible: form.needsTransfer
            width: 200
            maximumLength: 29
            placeholderText: qsTrId("houses_palceholder_new_owner")
        }
        Row {
            visible: form.needsTransfer
            spacing: 4
            CyclopediaMapCaption { textId: "houses_label_transfer_price" }
            MarokTextField {
                id: priceField
                objectName: "transferPriceField"
                width: 140
                placeholderText: qsTrId("houses_palceholder_price")
                validator: RegularExpressionValidator { regularExpression: /[0-9]{0,11}/ }
            }
        }
        MarokCheckBox {
            id: guildHallRead
            objectName: "guildHallRead"
            visible: form.needsTransfer && form.isGuildHall
            width: parent.width
            text: qsTrId("houses_action_dialog_guhildhall_info_read_information")
        }

        // The actions without entries.
        Text {
            visible: form.action >= 4
            width: parent.width
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            color: MarokStyle.white2
            font.pixelSize: MarokStyle.fontSizeSmall
            text: form.action === 4 ? qsTrId("houses_action_dialog_cancel_move_out_information")
                : form.action === 6 ? qsTrId("houses_action_dialog_accept_transfer_information")
                : form.action === 7 ? qsTrId("houses_action_dialog_reject_transfer_information") : ""
        }

        Row {
            anchors.right: parent.right
            spacing: 6
            MarokDialogButton {
                objectName: "formConfirm"
                text: qsTrId("houses_action_confirm_caption")
                enabled: form.complete
                ToolTip.visible: hovered && !form.complete
                ToolTip.text: qsTrId("houses_action_dialog_form_not_completed_tooltip")
                onClicked: form.confirm()
            }
            MarokDialogButton {
                objectName: "formCancel"
                text: qsTrId("cancel")
                onClicked: form.cancelled()
            }
        }
    }
}
