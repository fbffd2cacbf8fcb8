import QtQuick 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// Received and sent invites and the blacklist, one list at a time; a right click on a row opens
// that list's menu.
SocialPage {
    id: invitesPage
    objectName: "invitesPage"

    readonly property int shownList: controller ? controller.shownListType : InvitesPage.ReceivedInvites
    readonly property QtObject shownModel: !controller ? null
                                           : shownList === InvitesPage.SentInvites ? controller.sentInvites
                                           : shownList === InvitesPage.Blacklist ? controller.blacklist
                                           : controller.receivedInvites

    function openMenu(accountId) {
        if (!invitesPage.controller)
            return
        if (invitesPage.shownList === InvitesPage.SentInvites)
            invitesPage.controller.showContextMenuForSentInvite(accountId)
        else if (invitesPage.shownList === InvitesPage.Blacklist)
            invitesPage.controller.showContextMenuForBlacklistedAccount(accountId)
        else
            invitesPage.controller.showContextMenuForReceivedInvite(accountId)
    }

    SocialFilterBar {
        id: listBar
        objectName: "listTypes"
        namePrefix: "listType"
        current: invitesPage.shownList
        entries: [
            { value: InvitesPage.ReceivedInvites, textId: "friends_received_invites" },
            { value: InvitesPage.SentInvites, textId: "friends_sent_invites" },
            { value: InvitesPage.Blacklist, textId: "friends_blacklist" }
        ]
        onChosen: {
            if (invitesPage.controller)
                invitesPage.controller.shownListType = value
        }
    }

    ListView {
        id: inviteList
        objectName: "inviteList"
        anchors.top: listBar.bottom
        anchors.topMargin: MarokStyle.margin
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        model: invitesPage.shownModel
        delegate: Rectangle {
            objectName: "inviteRow_" + model.maincharName
            width: inviteList.width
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
                    visible: invitesPage.shownList !== InvitesPage.Blacklist
                    textFormat: Text.PlainText
                    font.pixelSize: MarokStyle.fontSizeNormal
                    color: MarokStyle.grey1
                    text: visible ? qsTrId("friends_invited_by").arg(model.inviterName) : ""
                }
            }
            Text {
                objectName: "dateText"
                anchors.right: parent.right
                anchors.rightMargin: MarokStyle.margin
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                font.pixelSize: MarokStyle.fontSizeNormal
                color: MarokStyle.textDefault
                text: invitesPage.shownList === InvitesPage.Blacklist ? model.blacklistDate : model.inviteDate
            }
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.RightButton
                onClicked: invitesPage.openMenu(model.accountID)
            }
        }
    }

    Text {
        anchors.centerIn: inviteList
        visible: inviteList.count === 0
        textFormat: Text.PlainText

        font.pixelSize: MarokStyle.fontSizeNormal
        color: MarokStyle.grey1
        text: qsTrId("friends_list_empty")
    }
}
