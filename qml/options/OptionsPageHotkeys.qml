import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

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
            focusPolicy: Qt.NoFocus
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

        ListView {
            id: hotkeyList
            objectName: "hotkeyList"
            anchors.fill: parent
            anchors.margins: 2
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: optionsPage.page ? optionsPage.page.hotkeyModel : []
            ScrollBar.vertical: ScrollBar {}

            delegate: Rectangle {
                objectName: "hotkeyRow" + index
                width: hotkeyList.width - MarokStyle.scrollBarWidth
                height: MarokStyle.tableRowHeight + 2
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
                    text: modelData.secondHotkeyText
                    onClicked: optionsPage.page.requestEnterNewHotkeyForAction(index, 1)
                }
            }
        }
    }
}
