import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The achievements: points and grades, the two progress bars, the filter and the sorting, and
// the list. Names and descriptions are the server's or the static data's plain text.
Item {
    id: achievementsPage

    // TAchievementInfoController
    property QtObject achievements: null

    Column {
        id: summary
        width: parent.width
        spacing: 2

        Row {
            width: parent.width
            spacing: MarokStyle.margin
            Text {
                objectName: "achievementPoints"
                textFormat: Text.PlainText
                font.pixelSize: MarokStyle.fontSizeNormal
                color: MarokStyle.textCaption
                text: qsTrId("charinfo_achievement_points").arg(achievementsPage.achievements ? achievementsPage.achievements.achievementPointsSum : 0)
                MouseArea {
                    id: pointsArea
                    anchors.fill: parent
                    hoverEnabled: true
                    acceptedButtons: Qt.NoButton
                }
                ToolTip.visible: pointsArea.containsMouse
                ToolTip.text: qsTrId("charinfo_achievement_points_tooltip")
            }
            Repeater {
                model: achievementsPage.achievements
                       ? [achievementsPage.achievements.unlockedGrade1Achievements, achievementsPage.achievements.unlockedGrade2Achievements,
                          achievementsPage.achievements.unlockedGrade3Achievements, achievementsPage.achievements.unlockedGrade4Achievements]
                       : [0, 0, 0, 0]
                delegate: Text {
                    objectName: "gradeCount" + (index + 1)
                    textFormat: Text.PlainText
                    font.pixelSize: MarokStyle.fontSizeNormal
                    color: MarokStyle.textDefault
                    text: qsTrId("charinfo_achievement_points_grade" + (index + 1)).arg(modelData)
                }
            }
        }
        Repeater {
            model: achievementsPage.achievements
                   ? [{ textId: "charinfo_achievement_regular", name: "regularProgress",
                        value: achievementsPage.achievements.unlockedRegularAchievements,
                        total: achievementsPage.achievements.totalRegularAchievements },
                      { textId: "charinfo_achievement_secret", name: "secretProgress",
                        value: achievementsPage.achievements.unlockedSecretAchievements,
                        total: achievementsPage.achievements.totalSecretAchievements }]
                   : []
            delegate: Item {
                width: summary.width
                height: MarokStyle.tableRowHeight
                Text {
                    id: progressCaption
                    width: 120
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    font.pixelSize: MarokStyle.fontSizeNormal
                    color: MarokStyle.textDefault
                    text: qsTrId(modelData.textId)
                }
                Rectangle {
                    anchors.left: progressCaption.right
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    height: 14
                    color: MarokStyle.inputBackground
                    border.color: MarokStyle.dialogBorder
                    Rectangle {
                        x: 1
                        y: 1
                        height: parent.height - 2
                        width: modelData.total > 0 ? (parent.width - 2) * Math.min(1, modelData.value / modelData.total) : 0
                        color: MarokStyle.green2
                    }
                    Text {
                        objectName: modelData.name
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        font.pixelSize: MarokStyle.fontSizeSmall
                        color: MarokStyle.white2
                        text: qsTrId("charinfo_achievement_progressbar_text").arg(modelData.value).arg(modelData.total)
                    }
                }
            }
        }
        Row {
            spacing: MarokStyle.spacing
            Repeater {
                model: [{ value: AchievementController.All, textId: "charinfo_achievement_filter_all" },
                        { value: AchievementController.Locked, textId: "charinfo_achievement_filter_locked" },
                        { value: AchievementController.Discovered, textId: "charinfo_achievement_filter_discovered" }]
                delegate: MarokDialogButton {
                    objectName: "achievementFilter" + modelData.value
                    highlighted: achievementsPage.achievements !== null
                                 && achievementsPage.achievements.filterCriterion === modelData.value
                    text: qsTrId(modelData.textId)
                    onClicked: achievementsPage.achievements.filterCriterion = modelData.value
                }
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                font.pixelSize: MarokStyle.fontSizeNormal
                color: MarokStyle.textDefault
                text: qsTrId("charinfo_achievement_sorting")
            }
            ComboBox {
                id: sortingBox
                objectName: "achievementSorting"
                width: 120
                height: MarokStyle.buttonHeight + 8
                font.pixelSize: MarokStyle.fontSizeNormal
                // Tab reaches the sorting, a click leaves the keyboard where it is.
                focusPolicy: Qt.TabFocus
                textRole: "text"
                valueRole: "value"
                model: [{ value: AchievementController.Name, text: qsTrId("charinfo_achievement_sorting_alphabetically") },
                        { value: AchievementController.Grade, text: qsTrId("charinfo_achievement_sorting_grade") },
                        { value: AchievementController.UnlockDate, text: qsTrId("charinfo_achievement_sorting_unlockdate") }]
                currentIndex: achievementsPage.achievements ? indexOfValue(achievementsPage.achievements.sortingCriterion) : 0
                onActivated: achievementsPage.achievements.sortingCriterion = currentValue
            }
        }
    }
    ListView {
        id: achievementList
        objectName: "achievementList"
        anchors.top: summary.bottom
        anchors.topMargin: MarokStyle.spacing
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        model: achievementsPage.achievements ? achievementsPage.achievements.achievementList : []
        delegate: Rectangle {
            width: achievementList.width
            height: MarokStyle.tableRowHeight
            color: index % 2 === 0 ? MarokStyle.tableRowEven : MarokStyle.tableRowOdd
            Text {
                objectName: "achievementName"
                x: 2
                width: parent.width - 200
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                textFormat: Text.PlainText
                font.pixelSize: MarokStyle.fontSizeNormal
                color: modelData.unlockDateString !== "" ? MarokStyle.textDefault : MarokStyle.grey2
                text: modelData.secret ? qsTrId("charinfo_achievement_name_secret").arg(modelData.name) : modelData.name
                MouseArea {
                    id: nameArea
                    anchors.fill: parent
                    hoverEnabled: true
                    acceptedButtons: Qt.NoButton
                }
                ToolTip.visible: nameArea.containsMouse
                ToolTip.text: modelData.description
            }
            Row {
                x: parent.width - 190
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                Repeater {
                    model: modelData.grade
                    delegate: Rectangle {
                        width: 8
                        height: 8
                        rotation: 45
                        color: MarokStyle.gold2
                    }
                }
            }
            Text {
                anchors.right: parent.right
                anchors.rightMargin: 2
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                font.pixelSize: MarokStyle.fontSizeNormal
                color: MarokStyle.grey1
                text: modelData.unlockDateString
            }
        }
    }
}
