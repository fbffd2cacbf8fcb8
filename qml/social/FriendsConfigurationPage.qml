import QtQuick 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// Who may see the character, the account and inspect the player: a row for everyone and one per
// friend group. A click sends the row's new settings; the boxes follow the server's answer.
SocialPage {
    id: configurationPage
    objectName: "configurationPage"

    function groupText(group) {
        switch (group) {
        case Social.Contact: return qsTrId("friends_group_contact")
        case Social.Friend: return qsTrId("friends_group_friend")
        case Social.CloseFriend: return qsTrId("friends_group_close_friend")
        default: return qsTrId("friends_group_everyone")
        }
    }

    Row {
        id: header
        spacing: MarokStyle.spacing
        Item { width: 160; height: 1 }
        Repeater {
            model: ["friends_setting_character_info", "friends_setting_account_info", "friends_setting_inspect"]
            delegate: Text {
                width: 160
                textFormat: Text.PlainText
                font.pixelSize: MarokStyle.fontSizeNormal
                color: MarokStyle.textCaption
                text: qsTrId(modelData)
            }
        }
    }

    ListView {
        id: settingsList
        objectName: "settingsList"
        anchors.top: header.bottom
        anchors.topMargin: MarokStyle.margin
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        model: configurationPage.controller ? configurationPage.controller.friendSettings : null
        delegate: Row {
            id: settingRow
            objectName: "settingRow_" + model.settingType
            readonly property int tabRow: index
            spacing: MarokStyle.spacing
            height: 28

            function send(characterInfo, accountInfo, inspect) {
                configurationPage.controller.setFriendGroupSetting(model.settingType, characterInfo, accountInfo, inspect)
            }

            Text {
                width: 160
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText

                font.pixelSize: MarokStyle.fontSizeNormal
                color: MarokStyle.white2
                text: configurationPage.groupText(model.settingType)
            }
            MarokCheckBox {
                objectName: "characterInfoBox_" + model.settingType
                width: 160
                opacity: enabled ? 1 : 0.5
                enabled: model.enableShowCharacterInfo
                checked: model.showCharacterInfo
                onClicked: {
                    checked = Qt.binding(function() { return model.showCharacterInfo })
                    settingRow.send(!model.showCharacterInfo, model.showAccountInfo, model.allowInspect)
                }
            }
            MarokCheckBox {
                objectName: "accountInfoBox_" + model.settingType
                width: 160
                opacity: enabled ? 1 : 0.5
                enabled: model.enableShowAccountInfo
                checked: model.showAccountInfo
                onClicked: {
                    checked = Qt.binding(function() { return model.showAccountInfo })
                    settingRow.send(model.showCharacterInfo, !model.showAccountInfo, model.allowInspect)
                }
            }
            MarokCheckBox {
                objectName: "inspectBox_" + model.settingType
                width: 160
                opacity: enabled ? 1 : 0.5
                enabled: model.enableAllowInspect
                checked: model.allowInspect
                onClicked: {
                    checked = Qt.binding(function() { return model.allowInspect })
                    settingRow.send(model.showCharacterInfo, model.showAccountInfo, !model.allowInspect)
                }
            }
        }
    }
}
