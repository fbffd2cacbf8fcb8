import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"
import "qrc:/qmlcomponents/MarokControls/TabFocus.js" as TabFocus

// The three hotkey pages: the preset, chat mode and filter over the list of actions, each with
// two keys. A click on a key records a new one; a click on a custom action edits it.
Column {
    id: optionsPage

    property QtObject controller: null
    readonly property QtObject page: controller ? controller.hotkeyOptions : null
    readonly property bool customMode: page ? page.hotkeyMode === 2 : false

    spacing: 6

    Row {
        spacing: 4

        Text {
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            color: MarokStyle.textDefault
            font.pixelSize: MarokStyle.fontSizeNormal
            text: qsTrId("optionsmenu_hotkeys_preset")
        }

        ComboBox {
            objectName: "hotkeySetComboBox"
            width: 180
            focusPolicy: Qt.TabFocus
            model: optionsPage.page ? optionsPage.page.hotkeySetNamesModel : []
            currentIndex: optionsPage.page ? optionsPage.page.hotkeySetNamesIndex : -1
            onActivated: optionsPage.page.hotkeySetNamesIndex = index
        }

        Repeater {
            model: [
                { "name": "addPreset", "textId": "optionsmenu_hotkeys_add_preset", "call": "requestAddPreset" },
                { "name": "renamePreset", "textId": "optionsmenu_hotkeys_rename_preset", "call": "requestRenameCurrentPreset" },
                { "name": "copyPreset", "textId": "optionsmenu_hotkeys_copy_preset", "call": "requestCloneCurrentPreset" },
                { "name": "removePreset", "textId": "optionsmenu_hotkeys_remove_preset", "call": "requestRemoveCurrentPreset" }
            ]

            MarokDialogButton {
                objectName: modelData.name + "Button"
                implicitWidth: 70
                text: qsTrId(modelData.textId)
                onClicked: optionsPage.page[modelData.call]()
            }
        }
    }

    Row {
        spacing: 12

        OptionsCheckBoxColumn {
            page: optionsPage.page
            entries: [ { "property": "chatModeOn", "textId": "optionsmenu_hotkeys_chat_mode_on" } ]
        }

        OptionsCheckBoxColumn {
            page: optionsPage.page
            entries: [ { "property": "autoSwitchHotkeyPreset", "textId": "optionsmenu_hotkeys_auto_switch_preset" } ]
        }
    }

    Row {
        spacing: 4

        Text {
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            color: MarokStyle.textDefault
            font.pixelSize: MarokStyle.fontSizeNormal
            text: qsTrId("optionsmenu_hotkeys_filter")
        }

        MarokTextField {
            objectName: "nameFilterField"
            width: 220
            text: optionsPage.page ? optionsPage.page.nameFilter : ""
            onTextEdited: optionsPage.page.nameFilter = text
        }

        MarokDialogButton {
            objectName: "addCustomHotkeyButton"
            visible: optionsPage.customMode
            text: qsTrId("optionsmenu_hotkeys_add_custom")
            onClicked: optionsPage.page.requestAddNewCustomHotkey()
        }
    }

    Rectangle {
        width: parent.width
        height: 320
        color: MarokStyle.inputBackground
        border.color: MarokStyle.dialogBorder
        border.width: MarokStyle.borderWidth

        // One Tab stop for every action's keys: Up and Down choose the action, Left and Right
        // which of its two keys, and Return or Space records a new one for it.
        ListView {
            id: hotkeyList
            objectName: "hotkeyList"
            property int keyColumn: 0

            function recordKey() {
                if (currentIndex >= 0)
                    optionsPage.page.requestEnterNewHotkeyForAction(currentIndex, keyColumn)
            }

            anchors.fill: parent
            anchors.margins: 2
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: optionsPage.page ? optionsPage.page.hotkeyModel : []
            ScrollBar.vertical: ScrollBar {}
            activeFocusOnTab: true
            keyNavigationEnabled: true
            Keys.onTabPressed: event.accepted = TabFocus.move(hotkeyList, true)
            Keys.onBacktabPressed: event.accepted = TabFocus.move(hotkeyList, false)
            Keys.onLeftPressed: keyColumn = 0
            Keys.onRightPressed: keyColumn = 1
            Keys.onReturnPressed: recordKey()
            Keys.onEnterPressed: recordKey()
            Keys.onSpacePressed: recordKey()

            MarokListFocusFrame { list: hotkeyList }

            // The row takes the list's focus as its current item; the list, framed, shows it.
            delegate: Item {
                width: hotkeyList.width - MarokStyle.scrollBarWidth
                height: MarokStyle.tableRowHeight + 2

                Rectangle {
                    objectName: "hotkeyRow" + index
                    anchors.fill: parent
                    color: index % 2 ? MarokStyle.tableRowOdd : MarokStyle.tableRowEven

                    Text {
                        objectName: "hotkeyDescription"
                        anchors.left: parent.left
                        anchors.leftMargin: 4
                        anchors.right: firstKeyButton.left
                        anchors.verticalCenter: parent.verticalCenter
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        color: modelData.hasDescriptionColor ? modelData.descriptionColor : MarokStyle.textDefault
                        font.pixelSize: MarokStyle.fontSizeNormal
                        text: modelData.isStaticAction ? modelData.descriptionText
                            : (modelData.isChatText ? modelData.chatText : modelData.descriptionText)

                        MouseArea {
                            anchors.fill: parent
                            enabled: optionsPage.customMode
                            onClicked: optionsPage.page.requestEditActionForHotkey(index)
                        }
                    }

                    MarokDialogButton {
                        id: firstKeyButton
                        objectName: "firstKeyButton"
                        anchors.right: secondKeyButton.left
                        anchors.rightMargin: 4
                        anchors.verticalCenter: parent.verticalCenter
                        implicitWidth: 120
                        implicitHeight: MarokStyle.tableRowHeight
                        focusPolicy: Qt.NoFocus
                        highlighted: hotkeyList.activeFocus && hotkeyList.currentIndex === index
                                     && hotkeyList.keyColumn === 0
                        text: modelData.firstHotkeyText
                        onClicked: optionsPage.page.requestEnterNewHotkeyForAction(index, 0)
                    }

                    MarokDialogButton {
                        id: secondKeyButton
                        objectName: "secondKeyButton"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        implicitWidth: 120
                        implicitHeight: MarokStyle.tableRowHeight
                        focusPolicy: Qt.NoFocus
                        highlighted: hotkeyList.activeFocus && hotkeyList.currentIndex === index
                                     && hotkeyList.keyColumn === 1
                        text: modelData.secondHotkeyText
                        onClicked: optionsPage.page.requestEnterNewHotkeyForAction(index, 1)
                    }
                }
            }
        }
    }
}
