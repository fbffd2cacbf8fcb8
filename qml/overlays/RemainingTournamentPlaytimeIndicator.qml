import QtQuick 2.15
import "qrc:/qmlcomponents"
import "qrc:/qml"

// The remaining tournament playtime with an hourglass that turns red when little is left, and
// a mark while the time runs only with the battle sign.
Rectangle {
    id: indicator

    property QtObject controller: null

    readonly property int playtimeType: controller ? controller.tournamentPlaytimeType : 0
    readonly property int dailySeconds: controller ? controller.remainingDailySeconds : 0
    readonly property int entireSeconds: controller ? controller.remainingEntireSeconds : 0
    readonly property bool reducedOnBattleSign: controller ? controller.playtimeReductionOnActiveBattleSign : false

    TournamentHelper {
        id: helper
    }

    visible: controller !== null && controller.visible
    width: row.implicitWidth + 8
    height: 20
    radius: 3
    color: "#b0000000"

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4

        Image {
            objectName: "hourglass"
            width: 16
            height: 16
            // Images load only while shown.
            source: !indicator.visible ? ""
                    : helper.relevantSeconds(indicator.playtimeType, indicator.dailySeconds, indicator.entireSeconds)
                      < helper.warningThresholdSeconds ? "qrc:/images/hourglass-short.png"
                                                       : "qrc:/images/hourglass-normal.png"
        }
        Text {
            objectName: "remainingText"
            anchors.verticalCenter: parent.verticalCenter
            text: helper.remainingText(indicator.playtimeType, indicator.dailySeconds, indicator.entireSeconds)
            textFormat: Text.PlainText
            color: MarokStyle.white2
            font.pixelSize: MarokStyle.fontSizeSmall
        }
        Rectangle {
            objectName: "battleSignMark"
            anchors.verticalCenter: parent.verticalCenter
            visible: indicator.reducedOnBattleSign
            width: 8
            height: 8
            radius: 4
            color: MarokStyle.orange1
        }
    }

    MouseArea {
        id: playtimeHover
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
    }
    PlainToolTip {
        visible: playtimeHover.containsMouse
        text: playtimeHover.containsMouse ? helper.tooltip(indicator.playtimeType, indicator.dailySeconds,
                                                           indicator.entireSeconds, indicator.reducedOnBattleSign)
                                          : ""
    }
}
