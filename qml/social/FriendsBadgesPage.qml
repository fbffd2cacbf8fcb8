import QtQuick 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The account's badges, filtered by state; the check box of an unlocked badge asks the server
// to show it to others or to hide it.
SocialPage {
    id: badgesPage
    objectName: "badgesPage"

    SocialFilterBar {
        id: filterBar
        objectName: "badgeFilters"
        namePrefix: "badgeFilter"
        current: badgesPage.controller ? badgesPage.controller.badgeFilter : BadgesPage.ShowAll
        entries: [
            { value: BadgesPage.ShowAll, textId: "friends_badges_all" },
            { value: BadgesPage.ShowLocked, textId: "friends_badges_locked" },
            { value: BadgesPage.ShowUnlocked, textId: "friends_badges_unlocked" },
            { value: BadgesPage.ShowPublic, textId: "friends_badges_public" },
            { value: BadgesPage.ShowHidden, textId: "friends_badges_hidden" }
        ]
        onChosen: {
            if (badgesPage.controller)
                badgesPage.controller.badgeFilter = value
        }
    }

    MarokEmptyListText {
        anchors.centerIn: badgeList
        visible: badgeList.count === 0
    }

    ListView {
        id: badgeList
        objectName: "badgeList"
        anchors.top: filterBar.bottom
        anchors.topMargin: MarokStyle.margin
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        model: badgesPage.controller ? badgesPage.controller.badges : null
        delegate: Rectangle {
            objectName: "badgeRow_" + model.badgeID
            readonly property int tabRow: index
            width: badgeList.width
            height: 40
            color: index % 2 === 0 ? MarokStyle.tableRowEven : MarokStyle.tableRowOdd

            Image {
                id: badgeIcon
                anchors.left: parent.left
                anchors.leftMargin: MarokStyle.margin
                anchors.verticalCenter: parent.verticalCenter
                width: 16
                height: 16
                opacity: model.isBadgeUnlocked ? 1 : 0.4
                source: model.badgeIcon
            }
            Column {
                anchors.left: badgeIcon.right
                anchors.leftMargin: MarokStyle.margin
                anchors.right: visibleBox.left
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    textFormat: Text.PlainText
                    font.pixelSize: MarokStyle.fontSizeNormal
                    color: model.isBadgeUnlocked ? MarokStyle.white2 : MarokStyle.grey1
                    font.bold: true
                    text: model.badgeName
                }
                Text {
                    width: parent.width
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    font.pixelSize: MarokStyle.fontSizeNormal
                    color: MarokStyle.grey1
                    text: model.badgeDescription
                }
            }
            MarokCheckBox {
                id: visibleBox
                objectName: "visibleBox_" + model.badgeID
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                enabled: model.isBadgeUnlocked
                opacity: enabled ? 1 : 0.5
                checked: model.isBadgeVisible
                text: qsTrId("friends_badge_visible")
                // The box shows the server's state; a click only asks for the change.
                onClicked: {
                    const wanted = !model.isBadgeVisible
                    checked = Qt.binding(function() { return model.isBadgeVisible })
                    badgesPage.controller.updateBadgeVisibility(model.badgeID, wanted)
                }
            }
        }
    }
}
