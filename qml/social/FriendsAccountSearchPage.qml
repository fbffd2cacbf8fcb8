import QtQuick 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The account search: a name field, then the found account's characters and badges with the
// invite and blacklist buttons; a character opens in the character view above the result.
SocialPage {
    id: searchPage
    objectName: "accountSearchPage"

    readonly property bool hasResult: controller !== null && !controller.showEmptyTab && !controller.showLoadingComponent

    function search() {
        if (searchPage.controller && searchField.text.trim() !== "")
            searchPage.controller.onClickedSearchForCharacter(searchField.text.trim())
    }

    Row {
        id: searchRow
        spacing: MarokStyle.spacing
        visible: searchPage.controller !== null && !searchPage.controller.showCharacterInfo

        MarokTextField {
            id: searchField
            objectName: "searchField"
            width: 300
            placeholderText: qsTrId("friends_search_placeholder")
            onAccepted: searchPage.search()
        }
        MarokDialogButton {
            objectName: "searchButton"
            text: qsTrId("friends_search")
            onClicked: searchPage.search()
        }
    }

    Text {
        objectName: "stateText"
        anchors.centerIn: parent
        visible: searchPage.controller !== null && !searchPage.controller.showCharacterInfo && !searchPage.hasResult
        textFormat: Text.PlainText

        font.pixelSize: MarokStyle.fontSizeNormal
        color: MarokStyle.grey1
        text: !searchPage.controller ? ""
              : searchPage.controller.showLoadingComponent ? qsTrId("friends_search_loading")
              : searchPage.controller.showNoResultsFound ? qsTrId("friends_search_no_results")
              : qsTrId("friends_search_hint")
    }

    Item {
        objectName: "resultView"
        anchors.top: searchRow.bottom
        anchors.topMargin: MarokStyle.margin
        anchors.bottom: parent.bottom
        width: parent.width
        visible: searchPage.hasResult && !searchPage.controller.showCharacterInfo

        Column {
            id: accountColumn
            width: 220
            spacing: MarokStyle.spacing
            Text {
                objectName: "onlineText"
                textFormat: Text.PlainText
                font.pixelSize: MarokStyle.fontSizeNormal
                color: searchPage.controller && searchPage.controller.isOnline ? MarokStyle.green1 : MarokStyle.grey1
                text: searchPage.controller && searchPage.controller.isOnline ? qsTrId("friends_online") : qsTrId("friends_offline")
            }
            Text {
                textFormat: Text.PlainText
                font.pixelSize: MarokStyle.fontSizeNormal
                color: MarokStyle.textDefault
                text: searchPage.controller && searchPage.controller.isPremium ? qsTrId("friends_premium") : qsTrId("friends_free")
            }
            Text {
                objectName: "loyaltyText"
                textFormat: Text.PlainText
                font.pixelSize: MarokStyle.fontSizeNormal
                color: MarokStyle.gold2
                text: searchPage.controller ? searchPage.controller.loyaltyTitle : ""
            }
            Text {
                objectName: "lastLoginText"
                textFormat: Text.PlainText
                font.pixelSize: MarokStyle.fontSizeNormal
                color: MarokStyle.textDefault
                text: searchPage.controller ? qsTrId("friends_last_login").arg(searchPage.controller.lastGameLogin) : ""
            }
            MarokDialogButton {
                objectName: "inviteButton"
                enabled: searchPage.controller !== null && !searchPage.controller.disableButtonsAfterClick
                         && !searchPage.controller.isFriendOrInvited
                text: qsTrId("friends_invite")
                onClicked: searchPage.controller.onClickedInviteAsFriend()
            }
            MarokDialogButton {
                objectName: "blacklistButton"
                enabled: searchPage.controller !== null && !searchPage.controller.disableButtonsAfterClick
                         && !searchPage.controller.isOnBlacklist
                text: qsTrId("friends_add_to_blacklist")
                onClicked: searchPage.controller.onClickedSetOnBlacklist()
            }
            Flow {
                objectName: "badgeIcons"
                width: parent.width
                spacing: 2
                Repeater {
                    model: searchPage.controller && searchPage.controller.accountBadgeList
                           ? searchPage.controller.accountBadgeList.accountBadgesModel : null
                    delegate: Image {
                        width: 16
                        height: 16
                        source: model.badgeIcon
                    }
                }
            }
        }

        // The arrows walk the characters and Space or Return opens the framed one, as a click does.
        MarokSelectionList {
            id: characterList
            objectName: "characterList"
            anchors.left: accountColumn.right
            anchors.leftMargin: MarokStyle.margin
            anchors.right: parent.right
            height: parent.height
            model: searchPage.controller && searchPage.controller.accountCharacterList
                   ? searchPage.controller.accountCharacterList.accountCharactersModel : null
            onPicked: searchPage.controller.openCyclopediaCharacterInfo(currentItem.characterID)
            delegate: Rectangle {
                objectName: "characterRow_" + model.characterName
                readonly property int characterID: model.characterID
                width: characterList.width
                height: 36
                color: index % 2 === 0 ? MarokStyle.tableRowEven : MarokStyle.tableRowOdd
                Column {
                    anchors.left: parent.left
                    anchors.leftMargin: MarokStyle.margin
                    anchors.verticalCenter: parent.verticalCenter
                    Text {
                        textFormat: Text.PlainText
                        font.pixelSize: MarokStyle.fontSizeNormal
                        color: model.isMainCharacter ? MarokStyle.gold1 : MarokStyle.white2
                        font.bold: true
                        text: model.characterName
                    }
                    Text {
                        textFormat: Text.PlainText
                        font.pixelSize: MarokStyle.fontSizeNormal
                        color: MarokStyle.grey1
                        text: qsTrId("friends_character_details").arg(model.vocation).arg(model.level).arg(model.world)
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: characterList.pick(index)
                }
            }
        }
    }

    Loader {
        objectName: "characterView"
        anchors.fill: parent
        active: searchPage.controller !== null && searchPage.controller.showCharacterInfo
        source: "qrc:/qml/CharacterInfoDialog.qml"
        onLoaded: item.controller = searchPage.controller.characterInfoDialogController
    }
}
