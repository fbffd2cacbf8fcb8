import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"
import "qrc:/qmlcomponents/MarokControls/TabFocus.js" as TabFocus

// Who may locate the player: everyone, or only the chosen groups and the names of both
// whitelists. "apply" keeps the dialog open; "ok" applies and closes.
MarokDialog {
    id: exivaOptionsDialog

    property QtObject controller: null
    readonly property int whitelistMaximumLength: 4000
    property Item characterWhitelistArea: null
    property Item guildWhitelistArea: null

    caption: qsTrId("exivaoptions_caption")
    width: 460

    function apply() {
        if (exivaOptionsDialog.controller)
            exivaOptionsDialog.controller.applyButtonClicked(characterWhitelistArea.text, guildWhitelistArea.text)
    }

    function accept() {
        if (exivaOptionsDialog.controller)
            exivaOptionsDialog.controller.okButtonClicked(characterWhitelistArea.text, guildWhitelistArea.text)
    }

    function closeExivaOptions() {
        if (exivaOptionsDialog.controller)
            exivaOptionsDialog.controller.closeButtonClicked()
    }

    Component.onCompleted: {
        exivaOptionsDialog.onReturnPressedFunction = exivaOptionsDialog.accept
        exivaOptionsDialog.onCancelPressedFunction = exivaOptionsDialog.closeExivaOptions
    }

    MarokCheckBox {
        objectName: "allowEveryoneButton"
        text: qsTrId("exivaoptions_allow_everyone")
        checked: exivaOptionsDialog.controller ? exivaOptionsDialog.controller.allowEveryone : false
        onClicked: {
            exivaOptionsDialog.controller.allowEveryone = true
            checked = Qt.binding(function() { return exivaOptionsDialog.controller ? exivaOptionsDialog.controller.allowEveryone : false })
        }
    }

    MarokCheckBox {
        objectName: "allowSelectedGroupsButton"
        text: qsTrId("exivaoptions_allow_selected_groups")
        checked: exivaOptionsDialog.controller ? !exivaOptionsDialog.controller.allowEveryone : true
        onClicked: {
            exivaOptionsDialog.controller.allowEveryone = false
            checked = Qt.binding(function() { return exivaOptionsDialog.controller ? !exivaOptionsDialog.controller.allowEveryone : true })
        }
    }

    Column {
        id: groupColumn
        leftPadding: 20
        spacing: 2
        enabled: exivaOptionsDialog.controller ? !exivaOptionsDialog.controller.allowEveryone : false
        opacity: enabled ? 1 : 0.5

        Repeater {
            model: [
                { "property": "allowGuild", "textId": "exivaoptions_allow_guild" },
                { "property": "allowParty", "textId": "exivaoptions_allow_party" },
                { "property": "allowVIPs", "textId": "exivaoptions_allow_VIPs" },
                { "property": "allowCharacterWhitelist", "textId": "exivaoptions_allow_characterr_whitelist" },
                { "property": "allowGuildWhitelist", "textId": "exivaoptions_allow_guild_whitelist" }
            ]

            MarokCheckBox {
                objectName: modelData.property + "CheckBox"
                text: qsTrId(modelData.textId)
                checked: exivaOptionsDialog.controller ? exivaOptionsDialog.controller[modelData.property] : false
                onClicked: {
                    var setting = modelData.property
                    exivaOptionsDialog.controller[setting] = checked
                    checked = Qt.binding(function() { return exivaOptionsDialog.controller ? exivaOptionsDialog.controller[setting] : false })
                }
            }
        }
    }

    Row {
        width: parent.width
        spacing: 8

        Repeater {
            model: [
                { "name": "characterWhitelist", "captionId": "exivaoptions_character_whitelist_caption" },
                { "name": "guildWhitelist", "captionId": "exivaoptions_guild_whitelist_caption" }
            ]

            Column {
                width: (parent.width - 8) / 2
                spacing: 2

                Text {
                    width: parent.width
                    elide: Text.ElideRight
                    color: MarokStyle.textDefault
                    font.pixelSize: MarokStyle.fontSizeNormal
                    text: qsTrId(modelData.captionId)
                }

                Text {
                    width: parent.width
                    elide: Text.ElideRight
                    color: MarokStyle.grey1
                    font.pixelSize: MarokStyle.fontSizeSmall
                    text: qsTrId("edit_text_one_per_line")
                }

                Rectangle {
                    width: parent.width
                    height: 100
                    color: MarokStyle.inputBackground
                    border.color: MarokStyle.dialogBorder
                    border.width: 1

                    ScrollView {
                        anchors.fill: parent
                        anchors.margins: 1
                        clip: true

                        TextArea {
                            id: whitelistArea
                            objectName: modelData.name + "Area"
                            textFormat: TextEdit.PlainText
                            selectByMouse: true
                            color: MarokStyle.white2
                            font.pixelSize: MarokStyle.fontSizeNormal
                            text: exivaOptionsDialog.controller ? exivaOptionsDialog.controller[modelData.name] : ""
                            Keys.onReturnPressed: insert(cursorPosition, "\n")
                            Keys.onEnterPressed: insert(cursorPosition, "\n")
                            // Names hold no tab, so Tab goes on to the next stop of the dialog.
                            Keys.onTabPressed: event.accepted = TabFocus.move(whitelistArea, true)
                            Keys.onBacktabPressed: event.accepted = TabFocus.move(whitelistArea, false)
                            onTextChanged: if (length > exivaOptionsDialog.whitelistMaximumLength) remove(exivaOptionsDialog.whitelistMaximumLength, length)
                            Component.onCompleted: {
                                if (modelData.name === "characterWhitelist")
                                    exivaOptionsDialog.characterWhitelistArea = whitelistArea
                                else
                                    exivaOptionsDialog.guildWhitelistArea = whitelistArea
                            }
                        }
                    }
                }
            }
        }
    }

    Text {
        objectName: "guildWarInfoText"
        width: parent.width
        wrapMode: Text.Wrap
        color: MarokStyle.grey1
        font.pixelSize: MarokStyle.fontSizeSmall
        text: qsTrId("exivaoptions_allow_guild_war_info")
    }

    Item {
        width: parent.width
        height: exivaButtonRow.height

        Row {
            id: exivaButtonRow
            anchors.right: parent.right
            spacing: 8

            MarokDialogButton {
                objectName: "okButton"
                text: qsTrId("ok")
                onClicked: exivaOptionsDialog.accept()
            }
            MarokDialogButton {
                objectName: "applyButton"
                text: qsTrId("apply")
                onClicked: exivaOptionsDialog.apply()
            }
            MarokDialogButton {
                objectName: "closeButton"
                text: qsTrId("close")
                onClicked: exivaOptionsDialog.closeExivaOptions()
            }
        }
    }
}
