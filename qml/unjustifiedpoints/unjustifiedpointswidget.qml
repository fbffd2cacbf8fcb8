import QtQuick 2.15
import "qrc:/qmlcomponents"

// How close the player is to a skull for unjustified kills: the current skull with the time it
// still lasts, the next skull, the open PvP situations, and one bar per period with the kills
// still allowed before the next skull.
MarokSidebarWidget {
    id: unjustified
    objectName: "unjustifiedPointsWidget"
    caption: qsTrId("unjustified_caption")
    initialContentHeight: 96
    // Nothing of it scrolls: all of it is the least it can be used at.
    minContentHeight: lines.implicitHeight + 2 * MarokStyle.spacing

    readonly property var controller: widgetController

    function plural(textId, count) {
        return qsTrId(count === 1 ? textId : textId + "_plural").arg(count)
    }

    Column {
        id: lines
        anchors.fill: parent
        anchors.margins: MarokStyle.spacing
        spacing: 3

        Item {
            width: parent.width
            height: 18

            Image {
                id: currentSkull
                objectName: "unjustifiedCurrentSkull"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: 12
                height: 12
                source: unjustified.controller ? unjustified.controller.currentSkullSource : ""
            }
            Text {
                objectName: "unjustifiedSkullText"
                anchors.left: currentSkull.right
                anchors.leftMargin: MarokStyle.spacing
                anchors.right: nextSkull.left
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                textFormat: Text.PlainText
                color: MarokStyle.white3
                font.pixelSize: MarokStyle.fontSizeSmall
                text: !unjustified.controller || unjustified.controller.currentSkullSource === ""
                      ? qsTrId("no_skull_tooltip")
                      : unjustified.plural("skull_time_left", unjustified.controller.skullDuration)
            }
            Image {
                id: nextSkull
                objectName: "unjustifiedNextSkull"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 12
                height: 12
                source: unjustified.controller ? unjustified.controller.nextSkullSource : ""
            }
        }

        Text {
            objectName: "unjustifiedOpenPvpText"
            width: parent.width
            elide: Text.ElideRight
            textFormat: Text.PlainText
            color: MarokStyle.white3
            font.pixelSize: MarokStyle.fontSizeSmall
            text: qsTrId("open_pvp_situations").arg(unjustified.controller ? unjustified.controller.openPvpSituationCount : 0)
        }

        UnjustifiedPointsBar {
            objectName: "unjustifiedDayBar"
            width: parent.width
            label: qsTrId("unjustified_period_day")
            progress: unjustified.controller ? unjustified.controller.progressDay : 0
            killsLeft: unjustified.controller ? unjustified.controller.fullKillsToNextSkullDay : 0
        }
        UnjustifiedPointsBar {
            objectName: "unjustifiedWeekBar"
            width: parent.width
            label: qsTrId("unjustified_period_week")
            progress: unjustified.controller ? unjustified.controller.progressWeek : 0
            killsLeft: unjustified.controller ? unjustified.controller.fullKillsToNextSkullWeek : 0
        }
        UnjustifiedPointsBar {
            objectName: "unjustifiedMonthBar"
            width: parent.width
            label: qsTrId("unjustified_period_month")
            progress: unjustified.controller ? unjustified.controller.progressMonth : 0
            killsLeft: unjustified.controller ? unjustified.controller.fullKillsToNextSkullMonth : 0
        }
    }
}
