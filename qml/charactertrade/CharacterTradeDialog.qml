import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"
import "qrc:/qmlcomponents/MarokControls/TabFocus.js" as TabFocus

// The auction of the own character in three steps: the sell conditions, the configuration
// (bid, end, up to four objects and five highlights, chosen in pickers) and the server's check
// before the confirmation. Server texts are plain text; the confirmation's own lines carry
// colour tags around escaped values.
MarokDialog {
    id: tradeDialog
    objectName: "characterTradeDialog"

    property QtObject controller: null
    readonly property QtObject character: controller ? controller.characterData : null
    readonly property QtObject configuration: controller ? controller.auctionConfiguration : null

    // Steps and pickers.
    readonly property int stepConditions: 0
    readonly property int stepConfiguration: 1
    readonly property int stepConfirmation: 2
    readonly property int pickerNone: 0
    readonly property int pickerAuctionEnd: 2
    readonly property int pickerItems: 3
    readonly property int pickerHighlights: 4
    property int step: stepConditions
    property int picker: pickerNone
    readonly property bool overviewEditable: step === stepConfiguration && picker === pickerNone
    readonly property bool bidAcceptable: bidField.acceptableInput
    // The picked end while the end-time picker is open.
    property int pickedEnd: 0
    property int pickedItemId: -1
    property int pickedItemTier: 0
    property int pickedHighlightId: -1
    // The control that opened the picker, which has the keys again when it closes.
    property Item pickerOpener: null

    caption: qsTrId("charactertrade_dialog_caption").arg(step + 1)
    width: 780

    onStepChanged: {
        picker = pickerNone
        // The configuration's first field takes the keys, once it is enabled for the step.
        if (step === stepConfiguration)
            Qt.callLater(function() { bidField.forceActiveFocus(Qt.TabFocusReason) })
    }

    function dateTimeText(seconds) {
        return Qt.formatDateTime(new Date(seconds * 1000), "yyyy-MM-dd, HH:mm:ss")
    }
    function commitBid() {
        if (!tradeDialog.configuration || !bidField.acceptableInput)
            return
        // Read as the validator that took it, whose locale groups thousands with a comma.
        tradeDialog.configuration.minimumBid = Number.fromLocaleString(Qt.locale(bidField.validator.locale), bidField.text)
        // The field shows the bid that goes out, also when the configuration changes it later.
        bidField.text = Qt.binding(function() { return tradeDialog.configuration ? tradeDialog.configuration.minimumBid : "" })
    }
    function openPicker(which, opener) {
        if (!tradeDialog.overviewEditable)
            return
        tradeDialog.pickerOpener = opener
        tradeDialog.pickedItemId = -1
        tradeDialog.pickedItemTier = 0
        tradeDialog.pickedHighlightId = -1
        tradeDialog.pickedEnd = tradeDialog.configuration ? tradeDialog.configuration.auctionEndTimestamp : 0
        tradeDialog.showPickedEnd()
        searchField.text = ""
        if (tradeDialog.controller) {
            tradeDialog.controller.itemsModel.filterString = ""
            tradeDialog.controller.highlightsModel.filterString = ""
        }
        tradeDialog.picker = which
        // The picker's first control takes the keys.
        if (which === tradeDialog.pickerAuctionEnd)
            endCalendar.takeKeys()
        else
            searchField.forceActiveFocus(Qt.TabFocusReason)
    }
    function closePicker() {
        tradeDialog.picker = tradeDialog.pickerNone
        var opener = tradeDialog.pickerOpener
        tradeDialog.pickerOpener = null
        if (opener && opener.visible && opener.enabled)
            opener.forceActiveFocus(Qt.TabFocusReason)
        else
            bidField.forceActiveFocus(Qt.TabFocusReason)
    }
    // Return takes what an open picker shows chosen; it does nothing else.
    function acceptPickerWithReturn() {
        if (tradeDialog.picker === tradeDialog.pickerItems && tradeDialog.pickedItemId > 0
                || tradeDialog.picker === tradeDialog.pickerHighlights && tradeDialog.pickedHighlightId > -1
                || tradeDialog.picker === tradeDialog.pickerAuctionEnd)
            tradeDialog.acceptPicker()
    }
    function acceptPicker() {
        if (tradeDialog.picker === tradeDialog.pickerItems && tradeDialog.pickedItemId > 0)
            tradeDialog.controller.addItem(tradeDialog.pickedItemId, tradeDialog.pickedItemTier)
        else if (tradeDialog.picker === tradeDialog.pickerHighlights && tradeDialog.pickedHighlightId > -1)
            tradeDialog.controller.addHighlight(tradeDialog.pickedHighlightId)
        else if (tradeDialog.picker === tradeDialog.pickerAuctionEnd)
            tradeDialog.configuration.auctionEndTimestamp = tradeDialog.pickedEnd
        tradeDialog.closePicker()
    }
    function clampedEnd(seconds) {
        if (!tradeDialog.configuration)
            return seconds
        return Math.max(tradeDialog.configuration.minimumAuctionEndTimestamp,
                        Math.min(tradeDialog.configuration.maximumAuctionEndTimestamp, seconds))
    }
    // The local day at the hour and quarter chosen; the clamp follows one turn later.
    function pickEnd(year, month, day, hour, quarter) {
        tradeDialog.pickedEnd = Math.floor(new Date(year, month, day, hour, quarter * 15, 0, 0).getTime() / 1000)
        clampTimer.restart()
    }
    function pickTime(hour, quarter) {
        var day = new Date(tradeDialog.pickedEnd * 1000)
        pickEnd(day.getFullYear(), day.getMonth(), day.getDate(), hour, quarter)
    }
    // Sets the picker's controls to the picked moment.
    function showPickedEnd() {
        var picked = new Date(tradeDialog.pickedEnd * 1000)
        hourBox.currentIndex = picked.getHours()
        minuteBox.currentIndex = Math.floor(picked.getMinutes() / 15)
        endCalendar.showMonthOf(tradeDialog.pickedEnd)
    }

    Connections {
        target: tradeDialog.controller
        function onCheckedConfigurationOutdated() { tradeDialog.step = tradeDialog.stepConfiguration }
    }

    Component.onCompleted: {
        tradeDialog.onReturnPressedFunction = tradeDialog.acceptPickerWithReturn
        tradeDialog.onCancelPressedFunction = function() {
            if (tradeDialog.controller)
                tradeDialog.controller.requestClose()
        }
    }

    // The character overview: configuration and confirmation.
    Rectangle {
        objectName: "characterOverview"
        visible: tradeDialog.step !== tradeDialog.stepConditions
        width: parent.width
        height: 164
        color: MarokStyle.panelBackground
        border.color: MarokStyle.dialogBorder

        Text {
            objectName: "overviewCaption"
            x: MarokStyle.margin
            y: 4
            textFormat: Text.PlainText
            font.pixelSize: MarokStyle.fontSizeNormal
            font.bold: true
            color: MarokStyle.textCaption
            text: tradeDialog.character
                  ? qsTrId("charactertrade_character_overview_caption").arg(tradeDialog.character.characterName)
                        .arg(tradeDialog.character.characterLevel).arg(tradeDialog.character.characterVocation)
                        .arg(tradeDialog.character.characterWorldType)
                  : ""
        }
        AppearanceInstanceRenderer {
            id: outfitRenderer
            x: MarokStyle.margin
            y: 28
            width: 96
            height: 96
            shrinkToFit: true
            center: true
            readonly property QtObject outfit: tradeDialog.character ? tradeDialog.character.outfitConfiguration : null
            appearanceInstances: [
                OutfitAppearanceInstance {
                    typeid: outfitRenderer.outfit ? outfitRenderer.outfit.id : 0
                    headColor: outfitRenderer.outfit ? outfitRenderer.outfit.headColor : "black"
                    torsoColor: outfitRenderer.outfit ? outfitRenderer.outfit.torsoColor : "black"
                    legsColor: outfitRenderer.outfit ? outfitRenderer.outfit.legsColor : "black"
                    detailColor: outfitRenderer.outfit ? outfitRenderer.outfit.detailColor : "black"
                    firstAddOn: outfitRenderer.outfit ? outfitRenderer.outfit.firstAddOn : false
                    secondAddOn: outfitRenderer.outfit ? outfitRenderer.outfit.secondAddOn : false
                }
            ]
        }
        Column {
            x: 120
            y: 28
            width: 230
            spacing: 4
            Text {
                textFormat: Text.PlainText
                font.pixelSize: MarokStyle.fontSizeNormal
                color: MarokStyle.textDefault
                text: qsTrId("charactertrade_auction_start_bid_text")
            }
            MarokTextField {
                id: bidField
                objectName: "minimumBidField"
                width: 160
                enabled: tradeDialog.overviewEditable
                color: acceptableInput ? MarokStyle.white2 : MarokStyle.red1
                validator: IntValidator {
                    bottom: tradeDialog.configuration ? tradeDialog.configuration.minimumMinimumBid : 0
                    locale: "en_GB"
                }
                text: tradeDialog.configuration ? tradeDialog.configuration.minimumBid : ""
                ToolTip.visible: hovered
                ToolTip.text: qsTrId("charactertrade_tooltip_minimum_bid")
                              .arg(tradeDialog.configuration ? tradeDialog.configuration.minimumMinimumBid : 0)
                onEditingFinished: tradeDialog.commitBid()
            }
            Text {
                textFormat: Text.PlainText
                font.pixelSize: MarokStyle.fontSizeNormal
                color: MarokStyle.textDefault
                text: qsTrId("charactertrade_auction_end_time_text")
            }
            Row {
                spacing: MarokStyle.spacing
                Text {
                    objectName: "auctionEndText"
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    font.pixelSize: MarokStyle.fontSizeNormal
                    color: MarokStyle.white2
                    text: tradeDialog.configuration ? tradeDialog.dateTimeText(tradeDialog.configuration.auctionEndTimestamp) : ""
                }
                MarokDialogButton {
                    id: editEndButton
                    objectName: "editAuctionEndButton"
                    implicitWidth: 50
                    text: qsTrId("charactertrade_edit")
                    enabled: tradeDialog.overviewEditable
                    onClicked: tradeDialog.openPicker(tradeDialog.pickerAuctionEnd, editEndButton)
                }
            }
            Text {
                objectName: "auctionEndServerText"
                textFormat: Text.PlainText
                font.pixelSize: MarokStyle.fontSizeSmall
                color: MarokStyle.grey1
                text: tradeDialog.configuration
                      ? TextHelper.formatDateTimeWithTimeZoneBerlin(tradeDialog.configuration.auctionEndTimestamp, true) : ""
            }
        }
        // The objects: the chosen ones, then an add button per free place.
        Grid {
            objectName: "overviewItems"
            x: 360
            y: 28
            columns: 2
            spacing: 4
            Repeater {
                model: tradeDialog.controller ? tradeDialog.controller.characterOverviewItemsModel : null
                delegate: Rectangle {
                    width: 72
                    height: 44
                    color: MarokStyle.inputBackground
                    border.color: MarokStyle.dialogBorder
                    SingleObjecAppearanceInstanceRenderer {
                        x: 4
                        anchors.verticalCenter: parent.verticalCenter
                        width: 32
                        height: 32
                        typeid: model.id
                    }
                    MarokDialogButton {
                        objectName: "removeItem" + model.id
                        anchors.right: parent.right
                        anchors.top: parent.top
                        implicitWidth: 22
                        implicitHeight: 20
                        text: "x"
                        enabled: tradeDialog.overviewEditable
                        ToolTip.visible: hovered
                        ToolTip.text: qsTrId("charactertrade_remove_item_tooltip")
                        onClicked: tradeDialog.controller.removeItem(model.id, model.upgradetier)
                    }
                    MouseArea {
                        id: itemHover
                        anchors.fill: parent
                        anchors.rightMargin: 24
                        hoverEnabled: true
                        acceptedButtons: Qt.NoButton
                    }
                    ToolTip.visible: itemHover.containsMouse
                    ToolTip.text: model.name + "\n" + model.description
                }
            }
            Repeater {
                model: Math.max(0, 4 - (tradeDialog.configuration ? tradeDialog.configuration.selectedItemCount : 0))
                delegate: MarokDialogButton {
                    id: addItemButton
                    objectName: "addItemButton" + index
                    implicitWidth: 72
                    implicitHeight: 44
                    text: "+"
                    enabled: tradeDialog.overviewEditable
                    ToolTip.visible: hovered
                    ToolTip.text: qsTrId("charactertrade_add_item_tooltip")
                    onClicked: tradeDialog.openPicker(tradeDialog.pickerItems, addItemButton)
                }
            }
        }
        // The highlights: the chosen ones, then an add row per free place.
        Column {
            objectName: "overviewHighlights"
            x: 520
            y: 28
            width: parent.width - x - MarokStyle.margin
            spacing: 2
            Repeater {
                model: tradeDialog.controller ? tradeDialog.controller.characterOverviewHighlightsModel : null
                delegate: Row {
                    spacing: 4
                    Text {
                        objectName: "chosenHighlight"
                        width: 200
                        anchors.verticalCenter: parent.verticalCenter
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        font.pixelSize: MarokStyle.fontSizeSmall
                        color: MarokStyle.textDefault
                        text: model.highlight
                    }
                    MarokDialogButton {
                        objectName: "removeHighlight" + model.highlightid
                        implicitWidth: 22
                        implicitHeight: 20
                        text: "x"
                        enabled: tradeDialog.overviewEditable
                        ToolTip.visible: hovered
                        ToolTip.text: qsTrId("charactertrade_remove_highlight_tooltip")
                        onClicked: tradeDialog.controller.removeHighlight(model.highlightid)
                    }
                }
            }
            Repeater {
                model: Math.max(0, 5 - (tradeDialog.configuration ? tradeDialog.configuration.selectedHighlightCount : 0))
                delegate: Row {
                    spacing: 4
                    Text {
                        width: 200
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        font.pixelSize: MarokStyle.fontSizeSmall
                        color: MarokStyle.grey1
                        text: qsTrId("charactertrade_add_highlight")
                              .arg((tradeDialog.configuration ? tradeDialog.configuration.selectedHighlightCount : 0) + index + 1)
                    }
                    MarokDialogButton {
                        id: addHighlightButton
                        objectName: "addHighlightButton" + index
                        implicitWidth: 22
                        implicitHeight: 20
                        text: "+"
                        enabled: tradeDialog.overviewEditable
                        ToolTip.visible: hovered
                        ToolTip.text: qsTrId("charactertrade_add_highlight_tooltip")
                        onClicked: tradeDialog.openPicker(tradeDialog.pickerHighlights, addHighlightButton)
                    }
                }
            }
        }
    }

    // The lower area: the step's list, the hint or the open picker.
    Rectangle {
        width: parent.width
        height: 230
        color: MarokStyle.inputBackground
        border.color: MarokStyle.dialogBorder

        Text {
            id: hintText
            objectName: "hintText"
            x: MarokStyle.margin
            y: 4
            width: parent.width - 2 * MarokStyle.margin
            wrapMode: Text.Wrap
            visible: tradeDialog.picker === tradeDialog.pickerNone
            textFormat: Text.PlainText
            font.pixelSize: MarokStyle.fontSizeNormal
            color: MarokStyle.grey1
            text: tradeDialog.step === tradeDialog.stepConditions ? qsTrId("charactertrade_conditions_hint_text")
                  : tradeDialog.step === tradeDialog.stepConfiguration ? qsTrId("charactertrade_hint_text")
                  : qsTrId("charactertrade_confirmation_hint_text")
        }
        ListView {
            id: notificationList
            objectName: tradeDialog.step === tradeDialog.stepConditions ? "conditionsList" : "confirmationsList"
            visible: tradeDialog.step !== tradeDialog.stepConfiguration
            anchors.top: hintText.bottom
            anchors.topMargin: 4
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: MarokStyle.margin
            clip: true
            model: !tradeDialog.controller ? null
                   : tradeDialog.step === tradeDialog.stepConditions ? tradeDialog.controller.conditionsModel
                   : tradeDialog.controller.confirmationsModel
            delegate: Row {
                width: notificationList.width
                spacing: 6
                // The row's status: yes 0, no 1, warning 2.
                Image {
                    objectName: "statusIcon"
                    width: 16
                    height: 16
                    source: model.status === 0 ? "/images/icon-yes.png"
                            : model.status === 1 ? "/images/icon-no.png"
                            : "/images/icon-exclamation.png"
                }
                Text {
                    objectName: "notificationText"
                    width: parent.width - 22
                    wrapMode: Text.Wrap
                    // The confirmation's own lines carry colour tags; server texts stay plain.
                    textFormat: tradeDialog.step === tradeDialog.stepConfirmation && model.status !== 1
                                ? Text.StyledText : Text.PlainText
                    font.pixelSize: MarokStyle.fontSizeNormal
                    color: MarokStyle.textDefault
                    text: model.notification
                }
            }
        }

        // The pickers' search field.
        Row {
            id: searchRow
            x: MarokStyle.margin
            y: 4
            spacing: MarokStyle.spacing
            visible: tradeDialog.picker === tradeDialog.pickerItems || tradeDialog.picker === tradeDialog.pickerHighlights
            MarokTextField {
                id: searchField
                objectName: "pickerSearchField"
                width: 240
                placeholderText: qsTrId("type_to_search_placeholder")
                onTextChanged: searchTimer.restart()
            }
            MarokDialogButton {
                objectName: "pickerSearchClearButton"
                implicitWidth: 30
                text: "x"
                onClicked: searchField.text = ""
            }
            Timer {
                id: searchTimer
                interval: 250
                onTriggered: {
                    if (!tradeDialog.controller)
                        return
                    if (tradeDialog.picker === tradeDialog.pickerItems)
                        tradeDialog.controller.itemsModel.filterString = searchField.text
                    else
                        tradeDialog.controller.highlightsModel.filterString = searchField.text
                }
            }
        }
        GridView {
            id: itemPicker
            objectName: "itemPicker"
            visible: tradeDialog.picker === tradeDialog.pickerItems
            anchors.top: searchRow.bottom
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: MarokStyle.margin
            clip: true
            cellWidth: 44
            cellHeight: 44
            model: tradeDialog.controller ? tradeDialog.controller.itemsModel : null
            // Tab stops at the objects, whose current one is framed; the arrows pick it.
            activeFocusOnTab: true
            Keys.onTabPressed: event.accepted = TabFocus.move(itemPicker, true)
            Keys.onBacktabPressed: event.accepted = TabFocus.move(itemPicker, false)
            Keys.onLeftPressed: pickAfter(moveCurrentIndexLeft)
            Keys.onRightPressed: pickAfter(moveCurrentIndexRight)
            Keys.onUpPressed: pickAfter(moveCurrentIndexUp)
            Keys.onDownPressed: pickAfter(moveCurrentIndexDown)
            Keys.onSpacePressed: pickAfter(function() {})
            // The focus shows on the current object, the first one when there was none.
            onActiveFocusChanged: if (activeFocus && currentIndex < 0 && count > 0) currentIndex = 0
            function pickAfter(step) {
                step()
                if (currentItem) {
                    tradeDialog.pickedItemId = currentItem.itemId
                    tradeDialog.pickedItemTier = currentItem.itemTier
                }
            }
            delegate: Rectangle {
                objectName: "pickItem" + model.id
                readonly property int itemId: model.id
                readonly property int itemTier: model.upgradetier
                readonly property bool picked: tradeDialog.pickedItemId === model.id && tradeDialog.pickedItemTier === model.upgradetier
                width: 40
                height: 40
                color: MarokStyle.panelBackground
                border.width: GridView.isCurrentItem && itemPicker.activeFocus ? 3 : 1
                border.color: GridView.isCurrentItem && itemPicker.activeFocus ? MarokStyle.white1
                            : picked ? MarokStyle.focusFrame : MarokStyle.dialogBorder
                SingleObjecAppearanceInstanceRenderer {
                    anchors.centerIn: parent
                    width: 32
                    height: 32
                    typeid: model.id
                    cumulativeCount: model.amount
                }
                MouseArea {
                    id: pickArea
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: {
                        tradeDialog.pickedItemId = model.id
                        tradeDialog.pickedItemTier = model.upgradetier
                    }
                    onDoubleClicked: tradeDialog.acceptPicker()
                }
                ToolTip.visible: pickArea.containsMouse
                ToolTip.text: model.name + "\n" + model.description
            }
        }
        ListView {
            id: highlightPicker
            objectName: "highlightPicker"
            visible: tradeDialog.picker === tradeDialog.pickerHighlights
            anchors.top: searchRow.bottom
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: MarokStyle.margin
            clip: true
            model: tradeDialog.controller ? tradeDialog.controller.highlightsModel : null
            // Tab stops at the highlights, whose current one is framed; the arrows pick it.
            activeFocusOnTab: true
            Keys.onTabPressed: event.accepted = TabFocus.move(highlightPicker, true)
            Keys.onBacktabPressed: event.accepted = TabFocus.move(highlightPicker, false)
            Keys.onUpPressed: pickAfter(decrementCurrentIndex)
            Keys.onDownPressed: pickAfter(incrementCurrentIndex)
            Keys.onSpacePressed: pickAfter(function() {})
            onActiveFocusChanged: if (activeFocus && currentIndex < 0 && count > 0) currentIndex = 0
            function pickAfter(step) {
                step()
                if (currentItem)
                    tradeDialog.pickedHighlightId = currentItem.highlightId
            }
            section.property: "category"
            section.delegate: Text {
                textFormat: Text.PlainText
                font.pixelSize: MarokStyle.fontSizeNormal
                font.bold: true
                color: MarokStyle.textCaption
                text: section
            }
            delegate: Rectangle {
                objectName: "pickHighlight" + model.highlightid
                readonly property int highlightId: model.highlightid
                width: highlightPicker.width
                height: MarokStyle.tableRowHeight
                border.width: ListView.isCurrentItem && highlightPicker.activeFocus ? 2 : 0
                border.color: MarokStyle.focusFrame
                color: tradeDialog.pickedHighlightId === model.highlightid ? MarokStyle.tableRowSelected
                       : index % 2 === 0 ? MarokStyle.tableRowEven : MarokStyle.tableRowOdd
                Image {
                    x: 4
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 16
                    source: model.categoryicon
                }
                Text {
                    x: 26
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    font.pixelSize: MarokStyle.fontSizeNormal
                    color: MarokStyle.textDefault
                    text: model.highlight
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: tradeDialog.pickedHighlightId = model.highlightid
                    onDoubleClicked: tradeDialog.acceptPicker()
                }
            }
        }
        // The end-time picker: the allowed range, a month calendar of the allowed days and the
        // time in quarters of an hour.
        Column {
            objectName: "auctionEndPicker"
            visible: tradeDialog.picker === tradeDialog.pickerAuctionEnd
            x: MarokStyle.margin
            y: 4
            spacing: MarokStyle.spacing
            Text {
                textFormat: Text.PlainText
                font.pixelSize: MarokStyle.fontSizeNormal
                color: MarokStyle.textDefault
                text: tradeDialog.configuration
                      ? qsTrId("charactertrade_change_auction_end_time")
                            .arg(tradeDialog.dateTimeText(tradeDialog.configuration.minimumAuctionEndTimestamp))
                            .arg(tradeDialog.dateTimeText(tradeDialog.configuration.maximumAuctionEndTimestamp))
                      : ""
            }
            Row {
                spacing: 3 * MarokStyle.spacing
                CharacterTradeEndTimeCalendar {
                    id: endCalendar
                    objectName: "auctionEndCalendar"
                    minimumSeconds: tradeDialog.configuration ? tradeDialog.configuration.minimumAuctionEndTimestamp : 0
                    maximumSeconds: tradeDialog.configuration ? tradeDialog.configuration.maximumAuctionEndTimestamp : 0
                    selectedSeconds: tradeDialog.pickedEnd
                    onDayPicked: tradeDialog.pickEnd(year, month, day, hourBox.currentIndex, minuteBox.currentIndex)
                }
                Column {
                    spacing: MarokStyle.spacing
                    Text {
                        textFormat: Text.PlainText
                        font.pixelSize: MarokStyle.fontSizeNormal
                        color: MarokStyle.textDefault
                        text: qsTrId("charactertrade_end_time")
                    }
                    Row {
                        spacing: MarokStyle.spacing
                        ComboBox {
                            id: hourBox
                            objectName: "hourBox"
                            width: 70
                            font.pixelSize: MarokStyle.fontSizeNormal
                            focusPolicy: Qt.TabFocus
                            model: 24
                            displayText: ("0" + currentIndex).slice(-2)
                            delegate: ItemDelegate { text: ("0" + index).slice(-2); width: hourBox.width }
                            onActivated: tradeDialog.pickTime(index, minuteBox.currentIndex)
                        }
                        ComboBox {
                            id: minuteBox
                            objectName: "minuteBox"
                            width: 70
                            font.pixelSize: MarokStyle.fontSizeNormal
                            focusPolicy: Qt.TabFocus
                            model: ["00", "15", "30", "45"]
                            onActivated: tradeDialog.pickTime(hourBox.currentIndex, index)
                        }
                    }
                    Text {
                        objectName: "pickedEndText"
                        textFormat: Text.PlainText
                        font.pixelSize: MarokStyle.fontSizeNormal
                        font.bold: true
                        color: MarokStyle.gold2
                        text: tradeDialog.dateTimeText(tradeDialog.pickedEnd)
                    }
                    Text {
                        objectName: "pickedEndServerText"
                        textFormat: Text.PlainText
                        font.pixelSize: MarokStyle.fontSizeSmall
                        color: MarokStyle.grey1
                        text: TextHelper.formatDateTimeWithTimeZoneBerlin(tradeDialog.pickedEnd, true)
                    }
                }
            }
            // The chosen moment is held inside the server's range one event-loop turn after a
            // change, so that a control's own change is over before it is set back.
            Timer {
                id: clampTimer
                interval: 0
                onTriggered: {
                    tradeDialog.pickedEnd = tradeDialog.clampedEnd(tradeDialog.pickedEnd)
                    tradeDialog.showPickedEnd()
                }
            }
        }
    }

    // The transferable coins beside the step buttons, or ok and cancel of an open picker.
    Item {
        width: parent.width
        height: stepButtons.height

        MarokCurrentBalanceView {
            objectName: "transferableCoinBalance"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            kind: "transferableCoins"
        }
        Row {
            id: stepButtons
            anchors.right: parent.right
            spacing: MarokStyle.spacing
            visible: tradeDialog.picker === tradeDialog.pickerNone
            MarokDialogButton {
                objectName: "previousButton"
                text: qsTrId("previous")
                enabled: tradeDialog.step !== tradeDialog.stepConditions
                onClicked: {
                    if (tradeDialog.step === tradeDialog.stepConfiguration) {
                        tradeDialog.commitBid()
                        tradeDialog.step = tradeDialog.stepConditions
                        tradeDialog.controller.requestConditions()
                    } else {
                        tradeDialog.step = tradeDialog.stepConfiguration
                    }
                }
            }
            MarokDialogButton {
                objectName: "nextButton"
                readonly property bool confirming: tradeDialog.step === tradeDialog.stepConfirmation
                text: confirming ? qsTrId("charactertrade_confirm_button_text") : qsTrId("next")
                highlighted: confirming && enabled
                enabled: !tradeDialog.controller ? false
                         : tradeDialog.step === tradeDialog.stepConditions ? !tradeDialog.controller.hasUnfulfilledConditions
                         : tradeDialog.step === tradeDialog.stepConfiguration ? tradeDialog.bidAcceptable
                         : !tradeDialog.controller.hasConfirmationError && tradeDialog.bidAcceptable
                onClicked: {
                    if (tradeDialog.step === tradeDialog.stepConditions) {
                        tradeDialog.step = tradeDialog.stepConfiguration
                    } else if (tradeDialog.step === tradeDialog.stepConfiguration) {
                        tradeDialog.commitBid()
                        tradeDialog.controller.requestCheckConfiguration()
                        tradeDialog.step = tradeDialog.stepConfirmation
                    } else {
                        tradeDialog.controller.requestConfirmConfiguration()
                    }
                }
            }
            MarokDialogButton {
                objectName: "cancelButton"
                text: qsTrId("cancel")
                onClicked: tradeDialog.controller.requestClose()
            }
        }
        Row {
            anchors.right: parent.right
            spacing: MarokStyle.spacing
            visible: tradeDialog.picker !== tradeDialog.pickerNone
            MarokDialogButton {
                objectName: "pickerOkButton"
                text: qsTrId("ok")
                onClicked: tradeDialog.acceptPicker()
            }
            MarokDialogButton {
                objectName: "pickerCancelButton"
                text: qsTrId("cancel")
                onClicked: tradeDialog.closePicker()
            }
        }
    }
}
