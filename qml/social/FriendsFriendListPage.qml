import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The friend list: filter by group, a row per friend; a right click opens the friend's menu, a
// double click searches the friend's account.
SocialPage {
    id: friendListPage
    objectName: "friendListPage"

    function groupText(group) {
        switch (group) {
        case Social.Contact: return qsTrId("friends_group_contact")
        case Social.Friend: return qsTrId("friends_group_friend")
        case Social.CloseFriend: return qsTrId("friends_group_close_friend")
        default: return qsTrId("friends_group_none")
        }
    }

    SocialFilterBar {
        id: filterBar
        objectName: "friendFilters"
        namePrefix: "showFilter"
        current: friendListPage.controller ? friendListPage.controller.showFilter : FriendListPage.ShowAll
        entries: [
            { value: FriendListPage.ShowAll, textId: "friends_filter_all" },
            { value: FriendListPage.ShowCloseFriends, textId: "friends_filter_close_friends" },
            { value: FriendListPage.ShowFriends, textId: "friends_filter_friends" },
            { value: FriendListPage.ShowContacts, textId: "friends_filter_contacts" }
        ]
        onChosen: {
            if (friendListPage.controller)
                friendListPage.controller.showFilter = value
        }
    }

    ListView {
        id: friendList
        objectName: "friendList"
        anchors.top: filterBar.bottom
        anchors.topMargin: MarokStyle.margin
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        model: friendListPage.controller ? friendListPage.controller.friendList : null
        delegate: Rectangle {
            objectName: "friendRow_" + model.maincharName
            width: friendList.width
            height: 40
            color: index % 2 === 0 ? MarokStyle.tableRowEven : MarokStyle.tableRowOdd

            Column {
                anchors.left: parent.left
                anchors.leftMargin: MarokStyle.margin
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    textFormat: Text.PlainText
                    font.pixelSize: MarokStyle.fontSizeNormal
                    color: MarokStyle.white2
                    font.bold: true
                    text: model.maincharName
                }
                Text {
                    textFormat: Text.PlainText
                    font.pixelSize: MarokStyle.fontSizeNormal
                    color: MarokStyle.grey1
                    text: qsTrId("friends_character_details").arg(model.vocation).arg(model.level).arg(model.world)
                }
            }
            Text {
                anchors.right: parent.right
                anchors.rightMargin: MarokStyle.margin
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                font.pixelSize: MarokStyle.fontSizeNormal
                color: MarokStyle.gold2
                text: friendListPage.groupText(model.friendGroup)
            }
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                onClicked: {
                    if (mouse.button === Qt.RightButton)
                        friendListPage.controller.showContextMenuForAccountID(model.accountID)
                }
                onDoubleClicked: friendListPage.controller.showAccountDetails(model.accountID)
            }
        }
    }

    Text {
        objectName: "emptyListText"
        anchors.centerIn: friendList
        visible: friendList.count === 0
        textFormat: Text.PlainText

        font.pixelSize: MarokStyle.fontSizeNormal
        color: MarokStyle.grey1
        text: qsTrId("friends_list_empty")
    }
}
