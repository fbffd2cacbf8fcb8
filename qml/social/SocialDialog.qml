import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The social dialog: the tab bar, the current page, and the back and close buttons. The
// controller decides every page change; the view follows its `dialogTab`.
MarokDialog {
    id: socialDialog

    property QtObject controller: null
    readonly property int currentTab: controller ? controller.dialogTab : Social.NoTabInitialState

    caption: qsTrId("social_dialog_caption")
    // The team finder's pages need the room of a form beside a table.
    width: 900

    readonly property var tabs: [
        { tabId: Social.JoinTeam, text: qsTrId("social_jointeam_tab_caption"), icon: "/images/social/icon-findpartygroup.png" },
        { tabId: Social.AssembleTeam, text: qsTrId("social_assembleteam_tab_caption"), icon: "/images/social/icon-createpartygroup.png" },
        { tabId: Social.FriendList, text: qsTrId("social_friendlist_tab_caption"), icon: "/images/social/icon-friends-friendlist.png" },
        { tabId: Social.Invites, text: qsTrId("social_friendsinvites_tab_caption"), tooltip: qsTrId("social_friendsinvites_tab_tooltip"), icon: "/images/social/icon-friends-invites.png" },
        { tabId: Social.AccountSearch, text: qsTrId("social_accountsearch_tab_caption"), tooltip: qsTrId("social_accountsearch_tab_tooltip"), icon: "/images/social/icon-friends-accountsearch.png" },
        { tabId: Social.Badges, text: qsTrId("social_badges_tab_caption"), icon: "/images/social/icon-friends-badges.png" },
        { tabId: Social.FriendsConfiguration, text: qsTrId("social_friendsconfiguration_tab_caption"), icon: "/images/social/icon-friends-configuration.png" }
    ]

    function pageUrl(tab) {
        switch (tab) {
        case Social.FriendList: return "qrc:/qml/FriendsFriendListPage.qml"
        case Social.Invites: return "qrc:/qml/FriendsInvitesPage.qml"
        case Social.AccountSearch: return "qrc:/qml/FriendsAccountSearchPage.qml"
        case Social.Badges: return "qrc:/qml/FriendsBadgesPage.qml"
        case Social.FriendsConfiguration: return "qrc:/qml/FriendsConfigurationPage.qml"
        case Social.JoinTeam: return "qrc:/qml/TeamJoinPage.qml"
        case Social.AssembleTeam: return "qrc:/qml/TeamAssemblePage.qml"
        default: return ""
        }
    }

    function pageController(tab) {
        var c = socialDialog.controller
        if (!c)
            return null
        switch (tab) {
        case Social.FriendList: return c.friendListController
        case Social.Invites: return c.invitesController
        case Social.AccountSearch: return c.accountSearchController
        case Social.Badges: return c.badgesController
        case Social.FriendsConfiguration: return c.configurationController
        case Social.JoinTeam: return c.joinTeamController
        case Social.AssembleTeam: return c.assembleTeamController
        default: return null
        }
    }

    function close() {
        if (socialDialog.controller)
            socialDialog.controller.requestClose()
    }

    Component.onCompleted: socialDialog.onCancelPressedFunction = socialDialog.close

    MarokDialogTabBar {
        objectName: "socialTabBar"
        width: parent.width
        tabs: socialDialog.tabs
        currentTabId: socialDialog.currentTab
        onTabRequested: {
            if (socialDialog.controller)
                socialDialog.controller.requestTabSwitch(tabId)
        }
    }

    Item {
        width: parent.width
        height: 520

        Loader {
            objectName: "pageLoader"
            anchors.fill: parent
            source: socialDialog.pageUrl(socialDialog.currentTab)
            onLoaded: item.controller = socialDialog.pageController(socialDialog.currentTab)
        }
    }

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
