import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The social dialog: the tab bar, the current page, and the back and close buttons. The
// controller decides every page change; the view follows its `dialogTab`.
MarokTabbedDialog {
    id: socialDialog

    currentTab: controller ? controller.dialogTab : Social.NoTabInitialState
    tabBarObjectName: "socialTabBar"
    pageHeight: 520

    caption: qsTrId("social_dialog_caption")
    // The team finder's pages need the room of a form beside a table.
    width: 900

    tabs: [
        { tabId: Social.JoinTeam, text: qsTrId("social_jointeam_tab_caption"), icon: "/images/social/icon-findpartygroup.png", page: "TeamJoinPage.qml", pageController: "joinTeamController" },
        { tabId: Social.AssembleTeam, text: qsTrId("social_assembleteam_tab_caption"), icon: "/images/social/icon-createpartygroup.png", page: "TeamAssemblePage.qml", pageController: "assembleTeamController" },
        { tabId: Social.FriendList, text: qsTrId("social_friendlist_tab_caption"), icon: "/images/social/icon-friends-friendlist.png", page: "FriendsFriendListPage.qml", pageController: "friendListController" },
        { tabId: Social.Invites, text: qsTrId("social_friendsinvites_tab_caption"), tooltip: qsTrId("social_friendsinvites_tab_tooltip"), icon: "/images/social/icon-friends-invites.png", page: "FriendsInvitesPage.qml", pageController: "invitesController" },
        { tabId: Social.AccountSearch, text: qsTrId("social_accountsearch_tab_caption"), tooltip: qsTrId("social_accountsearch_tab_tooltip"), icon: "/images/social/icon-friends-accountsearch.png", page: "FriendsAccountSearchPage.qml", pageController: "accountSearchController" },
        { tabId: Social.Badges, text: qsTrId("social_badges_tab_caption"), icon: "/images/social/icon-friends-badges.png", page: "FriendsBadgesPage.qml", pageController: "badgesController" },
        { tabId: Social.FriendsConfiguration, text: qsTrId("social_friendsconfiguration_tab_caption"), icon: "/images/social/icon-friends-configuration.png", page: "FriendsConfigurationPage.qml", pageController: "configurationController" }
    ]

    RowLayout {
        objectName: "bottomBar"
        width: parent.width
        spacing: MarokStyle.spacing

        MarokDialogButton {
            objectName: "refreshButton"
            visible: socialDialog.controller !== null && socialDialog.controller.refreshButtonVisible
            enabled: socialDialog.controller !== null && socialDialog.controller.hasPremium
            text: qsTrId("refresh")
            onClicked: socialDialog.controller.onRefreshButtonClicked()
            // A disabled button hears no hover of its own: the hover area tells why it is off.
            MouseArea {
                id: refreshHover
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.NoButton
            }
            ToolTip.visible: refreshHover.containsMouse && !enabled
            ToolTip.delay: MarokStyle.tooltipDelay
            ToolTip.text: qsTrId("teamfinder_no_teams_no_premium")
        }
        Item {
            Layout.fillWidth: true
        }
        MarokDialogButton {
            objectName: "backButton"
            visible: socialDialog.controller !== null && socialDialog.controller.backButtonVisible
            text: qsTrId("back")
            onClicked: socialDialog.controller.signalBackButtonClicked()
        }
        MarokDialogButton {
            objectName: "closeButton"
            text: qsTrId("close")
            onClicked: socialDialog.close()
        }
    }
}
