import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The account's characters after the web login. One row is selected at a time, the one whose
// radio mark is on; Return, a double-click or OK log it in, Escape or Cancel abort. The pin at a
// row's end keeps that character at the top. Typed letters select the first name
// that contains them. A click on a column header sorts by it, a second click turns the order.
// `controller` is the TCharacterSelectionController that created the view.
MarokDialog {
    id: dialog

    property QtObject controller: null
    property string searchText: ""
    readonly property var columnWidths: [64, 176, 56, 52, 110, 210]
    readonly property int radioWidth: 28
    readonly property int pinWidth: 24
    readonly property int rowHeight: 36
    // The Part's order of the columns: outfit, character, status, level, vocation, world.
    readonly property var columnTextIds: ["characterselection_column_outfit", "characterselection_column_character",
        "characterselection_column_status", "characterselection_column_level",
        "characterselection_column_vocation", "characterselection_column_world"]

    caption: qsTrId("characterselection_caption")
    width: 740

    function confirmIndex(index) {
        if (controller && index >= 0 && index < characterList.count)
            controller.onCharacterSelectionConfirmed([index])
    }

    function cancel() {
        if (controller)
            controller.onCancelClicked()
    }

    // The controller keeps the choice as a character, so that it stays with that character when
    // a pin or a sort moves the rows; the list follows it.
    function selectIndex(index) {
        if (controller && index >= 0 && index < characterList.count)
            controller.chooseIndex(index)
    }

    function followChoice() {
        characterList.currentIndex = controller ? controller.chosenIndex : -1
        if (characterList.currentIndex >= 0)
            characterList.positionViewAtIndex(characterList.currentIndex, ListView.Contain)
    }

    function search(letter) {
        if (!controller)
            return
        var found = controller.getCharacterIndexForSearchString(searchText + letter)
        if (found < 0 && searchText.length > 0) {
            searchText = ""
            found = controller.getCharacterIndexForSearchString(letter)
        }
        searchText += letter
        searchReset.restart()
        selectIndex(found)
    }

    function headerClicked(column) {
        if (!controller)
            return
        var order = Qt.AscendingOrder
        if (controller.sortColumn === column && controller.sortOrder === Qt.AscendingOrder)
            order = Qt.DescendingOrder
        controller.setSortOrder(column, order)
    }

    function playtimeText(seconds) {
        var minutes = Math.floor(Math.max(0, seconds) / 60)
        var rest = minutes % 60
        return Math.floor(minutes / 60) + ":" + (rest < 10 ? "0" : "") + rest
    }

    Component.onCompleted: {
        dialog.onReturnPressedFunction = function() { dialog.confirmIndex(characterList.currentIndex) }
        dialog.onCancelPressedFunction = function() { dialog.cancel() }
        dialog.onKeyPressedFunction = function(key, modifiers) {
            if (key === Qt.Key_Up)
                dialog.selectIndex(characterList.currentIndex - 1)
            else if (key === Qt.Key_Down)
                dialog.selectIndex(characterList.currentIndex + 1)
            else if ((modifiers & ~Qt.ShiftModifier) === Qt.NoModifier && key >= Qt.Key_Space && key <= Qt.Key_AsciiTilde)
                dialog.search(String.fromCharCode(key).toLowerCase())
        }
    }

    Timer {
        id: searchReset
        interval: 1000
        onTriggered: dialog.searchText = ""
    }

    component DialogButton: Button {
        id: button
        focusPolicy: Qt.NoFocus
        implicitWidth: Math.max(86, implicitContentWidth + leftPadding + rightPadding)
        implicitHeight: MarokStyle.buttonHeight + 8

        contentItem: Text {
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
            color: button.enabled ? MarokStyle.white2 : MarokStyle.textDisabled
            font.pixelSize: MarokStyle.fontSizeNormal
            text: button.text
        }
        background: Rectangle {
            radius: 2
            color: button.down ? MarokStyle.buttonBackgroundPressed
                               : button.hovered ? MarokStyle.buttonBackgroundHovered : MarokStyle.buttonBackground
            border.color: MarokStyle.dialogBorder
            border.width: MarokStyle.borderWidth
        }
    }

    component OptionCheckBox: CheckBox {
        id: checkBox
        focusPolicy: Qt.NoFocus

        contentItem: Text {
            leftPadding: checkBox.indicator.width + checkBox.spacing
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
            color: MarokStyle.textDefault
            font.pixelSize: MarokStyle.fontSizeNormal
            text: checkBox.text
        }
    }

    component CellText: Text {
        textFormat: Text.PlainText
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        color: MarokStyle.textDefault
        font.pixelSize: MarokStyle.fontSizeNormal
    }

    Text {
        objectName: "premiumStatusText"
        width: parent.width
        wrapMode: Text.Wrap
        // Only the client's own colour markup, whose attribute is unquoted; no server text
        // goes into it.
        textFormat: Text.RichText
        color: MarokStyle.gold1
        font.pixelSize: MarokStyle.fontSizeNormal
        text: dialog.controller ? dialog.controller.accountPremiumStatus : ""
    }

    Row {
        id: header
        objectName: "headerRow"
        height: 24

        Item {
            width: dialog.radioWidth
            height: parent.height
        }

        Repeater {
            model: dialog.columnTextIds

            delegate: Rectangle {
                objectName: "header" + index
                width: dialog.columnWidths[index]
                height: header.height
                color: headerArea.containsMouse ? MarokStyle.buttonBackgroundHovered : MarokStyle.buttonBackground
                border.color: MarokStyle.dialogBorder
                border.width: MarokStyle.borderWidth

                readonly property bool sorted: dialog.controller !== null && dialog.controller.sortColumn === index

                CellText {
                    anchors.fill: parent
                    anchors.leftMargin: 4
                    anchors.rightMargin: 4
                    color: MarokStyle.gold1
                    text: qsTrId(modelData) + (parent.sorted
                        ? (dialog.controller.sortOrder === Qt.AscendingOrder ? " \u25B2" : " \u25BC") : "")
                }

                MouseArea {
                    id: headerArea
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: dialog.headerClicked(index)
                }
            }
        }

        // Over the pins, which sort nothing.
        Rectangle {
            width: dialog.pinWidth
            height: parent.height
            color: MarokStyle.buttonBackground
            border.color: MarokStyle.dialogBorder
            border.width: MarokStyle.borderWidth
        }
    }

    ListView {
        id: characterList
        objectName: "characterList"
        width: header.width
        height: dialog.rowHeight * 7
        clip: true
        focus: false
        boundsBehavior: Flickable.StopAtBounds
        highlightMoveDuration: 0
        model: dialog.controller ? dialog.controller.characterList : []
        Component.onCompleted: dialog.followChoice()

        Connections {
            target: dialog.controller
            function onChosenIndexChanged() { dialog.followChoice() }
        }

        ScrollBar.vertical: ScrollBar {
            policy: characterList.contentHeight > characterList.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
        }

        // Over the list itself, not its content, which has no size while there are no rows.
        MarokEmptyListText {
            objectName: "emptyListText"
            parent: characterList
            anchors.centerIn: parent
            visible: characterList.count === 0
        }

        delegate: Rectangle {
            id: row
            objectName: "row" + index
            width: characterList.width
            height: dialog.rowHeight
            color: ListView.isCurrentItem ? MarokStyle.tableRowSelected
                                          : (index % 2 === 0 ? MarokStyle.tableRowEven : MarokStyle.tableRowOdd)

            readonly property QtObject character: modelData
            readonly property QtObject outfit: modelData.outfit

            MouseArea {
                anchors.fill: parent
                onClicked: dialog.selectIndex(index)
                onDoubleClicked: {
                    dialog.selectIndex(index)
                    dialog.confirmIndex(index)
                }
            }

            Row {
                anchors.fill: parent

                // Drawn only: a click on it chooses the row as one anywhere else on it does.
                Item {
                    width: dialog.radioWidth
                    height: parent.height

                    Rectangle {
                        anchors.centerIn: parent
                        width: 14
                        height: 14
                        radius: 7
                        color: MarokStyle.inputBackground
                        border.color: MarokStyle.gold2
                        border.width: 2

                        Rectangle {
                            objectName: "selectedMark"
                            anchors.centerIn: parent
                            width: 6
                            height: 6
                            radius: 3
                            color: MarokStyle.gold2
                            visible: row.ListView.isCurrentItem
                        }
                    }
                }

                Item {
                    width: dialog.columnWidths[0]
                    height: parent.height

                    Row {
                        objectName: "outfitSwatches"
                        anchors.centerIn: parent
                        spacing: 2
                        visible: dialog.controller.showOutfits && row.outfit.id !== 0

                        Repeater {
                            model: row.outfit ? [row.outfit.headColor, row.outfit.torsoColor, row.outfit.legsColor,
                                                 row.outfit.detailColor] : []
                            delegate: Rectangle {
                                width: 11
                                height: 18
                                color: modelData
                                border.color: MarokStyle.grey2
                                border.width: 1
                            }
                        }
                    }
                }

                Column {
                    width: dialog.columnWidths[1]
                    anchors.verticalCenter: parent.verticalCenter

                    CellText {
                        objectName: "nameText"
                        width: parent.width - 4
                        color: row.character.isHidden ? MarokStyle.grey1 : MarokStyle.white2
                        font.bold: row.character.isMainCharacter
                        text: row.character.characterName
                    }
                    CellText {
                        objectName: "marksText"
                        width: parent.width - 4
                        visible: text.length > 0
                        color: MarokStyle.grey1
                        font.pixelSize: MarokStyle.fontSizeSmall
                        text: [row.character.isMainCharacter ? qsTrId("characterselection_main_character") : "",
                               row.character.isHidden ? qsTrId("characterselection_hidden_character") : ""]
                              .filter(function(mark) { return mark.length > 0 }).join(", ")
                    }
                }

                Item {
                    width: dialog.columnWidths[2]
                    height: parent.height

                    // A filled mark: the daily reward waits; a hollow one: it is collected.
                    Rectangle {
                        objectName: "dailyRewardMark"
                        anchors.centerIn: parent
                        width: 12
                        height: 12
                        radius: 6
                        visible: row.character.dailyRewardState !== 2
                        color: row.character.dailyRewardState === 1 ? MarokStyle.green1 : "transparent"
                        border.color: row.character.dailyRewardState === 1 ? MarokStyle.green2 : MarokStyle.grey1
                        border.width: 2
                    }
                }

                CellText {
                    objectName: "levelText"
                    width: dialog.columnWidths[3]
                    height: parent.height
                    text: row.character.level
                }

                CellText {
                    objectName: "vocationText"
                    width: dialog.columnWidths[4]
                    height: parent.height
                    text: row.character.vocation
                }

                Column {
                    width: dialog.columnWidths[5]
                    anchors.verticalCenter: parent.verticalCenter

                    CellText {
                        objectName: "worldText"
                        width: parent.width - 4
                        text: row.character.world
                    }
                    CellText {
                        objectName: "worldRulesText"
                        width: parent.width - 4
                        color: MarokStyle.grey1
                        font.pixelSize: MarokStyle.fontSizeSmall
                        text: row.character.worldRules
                              + (row.character.tournamentParticipantState === 4
                                 ? "  " + qsTrId("characterselection_playtime")
                                   + " " + dialog.playtimeText(row.character.remainingDailySeconds)
                                   + " / " + dialog.playtimeText(row.character.remainingEntireSeconds) : "")
                    }
                }

                // A pin, head and needle, that nothing else in the row looks like: solid gold when
                // pinned, a faint outline when not.
                Item {
                    objectName: "pinButton"
                    width: dialog.pinWidth
                    height: parent.height

                    readonly property color ink: row.character.isPinned || pinMouse.containsMouse ? MarokStyle.gold2
                                                                                                  : MarokStyle.grey2

                    Rectangle {
                        id: pinHead
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: parent.height / 2 - 8
                        width: 10
                        height: 7
                        radius: 2
                        color: row.character.isPinned ? parent.ink : "transparent"
                        border.color: parent.ink
                        border.width: 2
                    }
                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.top: pinHead.bottom
                        width: 2
                        height: 8
                        color: parent.ink
                    }

                    MouseArea {
                        id: pinMouse
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: dialog.controller.onPinnedChanged(row.character.characterName,
                                                                     !row.character.isPinned)
                    }
                    ToolTip.visible: pinMouse.containsMouse
                    ToolTip.text: qsTrId(row.character.isPinned ? "characterlist_unpin_tooltip"
                                                                : "characterlist_pin_tooltip")
                }
            }
        }
    }

    Row {
        spacing: 16

        OptionCheckBox {
            objectName: "showHiddenCheckBox"
            text: qsTrId("characterselection_show_hidden")
            checked: dialog.controller ? dialog.controller.showHiddenCharacters : false
            onToggled: dialog.controller.setShowHiddenCharacters(checked)
        }
        OptionCheckBox {
            objectName: "showOutfitsCheckBox"
            text: qsTrId("characterselection_show_outfits")
            checked: dialog.controller ? dialog.controller.showOutfits : false
            onToggled: dialog.controller.setShowOutfits(checked)
        }
    }

    Rectangle {
        width: parent.width
        height: premiumColumn.implicitHeight + 12
        color: MarokStyle.panelBackground
        border.color: MarokStyle.dialogBorder
        border.width: MarokStyle.borderWidth

        Column {
            id: premiumColumn
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 6
            spacing: 4

            CellText {
                color: MarokStyle.gold1
                text: qsTrId("characterselection_premium_benefits")
            }
            Repeater {
                model: dialog.controller ? dialog.controller.premiumFeaturesModel : []
                delegate: CellText {
                    objectName: "premiumFeature" + index
                    width: premiumColumn.width
                    text: "\u2022 " + modelData.message
                }
            }
            Row {
                spacing: 8

                DialogButton {
                    objectName: "getPremiumButton"
                    visible: dialog.controller ? dialog.controller.showGetPremiumButton : false
                    text: qsTrId("characterselection_get_premium")
                    onClicked: dialog.controller.onGetPremiumClicked()
                }
                DialogButton {
                    objectName: "morePremiumFeaturesButton"
                    text: qsTrId("characterselection_more_premium_features")
                    onClicked: dialog.controller.onMorePremiumFeaturesClicked()
                }
            }
        }
    }

    Item {
        width: parent.width
        height: okButton.implicitHeight

        Row {
            anchors.right: parent.right
            spacing: 8

            DialogButton {
                id: okButton
                objectName: "okButton"
                enabled: characterList.currentIndex >= 0
                text: qsTrId("ok")
                onClicked: dialog.confirmIndex(characterList.currentIndex)
            }
            DialogButton {
                objectName: "cancelButton"
                text: qsTrId("cancel")
                onClicked: dialog.cancel()
            }
        }
    }
}
