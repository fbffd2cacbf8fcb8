import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The page on which the player looks for a team: the filter above, the listed teams below. Every
// filter field writes the list's filter as it changes; the chosen team's edit button opens the
// apply or withdraw menu.
SocialPage {
    id: joinPage
    objectName: "joinPage"

    readonly property QtObject teams: controller ? controller.teamsList : null
    readonly property bool premium: controller ? controller.hasPremium : false
    readonly property var jitterChoices: [
        { text: "0min", minutes: 0 }, { text: "15min", minutes: 15 }, { text: "30min", minutes: 30 },
        { text: "1h", minutes: 60 }, { text: "2h", minutes: 120 }, { text: "3h", minutes: 180 },
        { text: "6h", minutes: 360 }, { text: "12h", minutes: 720 }
    ]

    function jitterIndex(minutes) {
        for (var i = 0; i < jitterChoices.length; ++i) {
            if (jitterChoices[i].minutes === minutes)
                return i
        }
        return 0
    }
    function writeFilter(name, value) {
        if (joinPage.teams && joinPage.teams[name] !== value)
            joinPage.teams[name] = value
    }

    component PageText: Text {
        textFormat: Text.PlainText
        color: MarokStyle.textDefault
        font.pixelSize: MarokStyle.fontSizeNormal
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: MarokStyle.margin

        TeamFinderFrame {
            objectName: "filterFrame"
            Layout.fillWidth: true
            caption: qsTrId("teamfinder_filter_teams")

            RowLayout {
                spacing: MarokStyle.margin * 3
                ColumnLayout {
                    Layout.alignment: Qt.AlignTop
                    spacing: MarokStyle.spacing
                    RowLayout {
                        PageText { text: qsTrId("level") }
                        TeamFinderNumberFilterField {
                            objectName: "levelFilterField"
                            Layout.preferredWidth: 70
                            validator: RegularExpressionValidator { regularExpression: /[0-9]{0,4}/ }
                            list: joinPage.teams
                            filterName: "filterLevel"
                        }
                    }
                    TeamFinderVocations {
                        namePrefix: "want_"
                        druid: joinPage.teams ? joinPage.teams.druidWanted : false
                        knight: joinPage.teams ? joinPage.teams.knightWanted : false
                        paladin: joinPage.teams ? joinPage.teams.paladinWanted : false
                        sorcerer: joinPage.teams ? joinPage.teams.sorcererWanted : false
                        onToggled: joinPage.writeFilter(vocation + "Wanted", checked)
                    }
                    TeamFinderActivityTypes {
                        list: joinPage.teams
                    }
                }
                ColumnLayout {
                    Layout.alignment: Qt.AlignTop
                    spacing: MarokStyle.spacing
                    RowLayout {
                        PageText { text: qsTrId("teamfinder_team_size") }
                        TeamFinderNumberFilterField {
                            objectName: "minTeamSizeField"
                            Layout.preferredWidth: 56
                            validator: RegularExpressionValidator { regularExpression: /[0-9]{0,3}/ }
                            list: joinPage.teams
                            filterName: "minTeamSize"
                        }
                        PageText { text: "-" }
                        TeamFinderNumberFilterField {
                            objectName: "maxTeamSizeField"
                            Layout.preferredWidth: 56
                            validator: RegularExpressionValidator { regularExpression: /[0-9]{0,3}/ }
                            list: joinPage.teams
                            filterName: "maxTeamSize"
                        }
                    }
                    TeamFinderStartTime {
                        manager: joinPage.teams ? joinPage.teams.startTimeManager : null
                    }
                    RowLayout {
                        PageText { text: qsTrId("teamfinder_start_time_offest_prefix") }
                        ComboBox {
                            id: jitterChoice
                            objectName: "jitterChoice"
                            focusPolicy: Qt.NoFocus
                            Layout.preferredWidth: 110
                            Layout.preferredHeight: MarokStyle.buttonHeight + 8
                            model: joinPage.jitterChoices
                            textRole: "text"
                            currentIndex: joinPage.jitterIndex(joinPage.teams ? joinPage.teams.jitterTime : 0)
                            onActivated: joinPage.writeFilter("jitterTime", joinPage.jitterChoices[index].minutes)
                        }
                        PageText { text: qsTrId("teamfinder_start_time_offest_sufix") }
                    }
                }
            }
        }

        MarokTextField {
            objectName: "teamSearchField"
            Layout.fillWidth: true
            placeholderText: qsTrId("search")
            onTextChanged: joinPage.writeFilter("nameFilter", text)
        }

        TeamFinderTable {
            id: teamTable
            objectName: "teamTable"
            Layout.fillWidth: true
            Layout.fillHeight: true
            columns: [
                { title: qsTrId("teamfinder_activity"), width: 250 },
                { title: qsTrId("level"), width: 70 },
                { title: qsTrId("teamfinder_size"), width: 50 },
                { title: qsTrId("teamfinder_vocations"), width: 130 },
                { title: qsTrId("teamfinder_start_time"), width: 90 },
                { title: qsTrId("teamfinder_leader"), width: 110 },
                { title: qsTrId("status"), width: 0 }
            ]
            // No team listed at all, or every listed team filtered out.
            emptyText: !joinPage.teams ? ""
                       : joinPage.teams.numberOfTeams === 0
                         ? qsTrId(joinPage.premium ? "teamfinder_no_teams" : "teamfinder_no_teams_no_premium")
                         : qsTrId("teamfinder_all_filtered_caption")
            model: joinPage.teams
            delegate: Rectangle {
                id: teamRow
                objectName: "teamRow_" + model.leaderName
                width: ListView.view.width
                height: MarokStyle.tableRowHeight + 4
                color: ListView.isCurrentItem ? MarokStyle.tableRowSelected
                     : index % 2 === 0 ? MarokStyle.tableRowEven : MarokStyle.tableRowOdd
                MouseArea {
                    anchors.fill: parent
                    onClicked: teamTable.currentIndex = index
                }
                Row {
                    x: MarokStyle.spacing
                    width: teamTable.columnWidth(0) - MarokStyle.spacing
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: MarokStyle.spacing
                    clip: true
                    Text {
                        textFormat: Text.PlainText
                        color: MarokStyle.white1
                        font.pixelSize: MarokStyle.fontSizeNormal
                        font.bold: true
                        text: model.typeName !== undefined ? model.typeName : ""
                    }
                    Text {
                        objectName: "teamActivityName"
                        textFormat: Text.PlainText
                        color: MarokStyle.textDefault
                        font.pixelSize: MarokStyle.fontSizeNormal
                        text: model.name !== undefined ? model.name : ""
                    }
                    Text {
                        visible: model.alias !== undefined && model.alias !== ""
                        textFormat: Text.PlainText
                        color: MarokStyle.grey1
                        font.pixelSize: MarokStyle.fontSizeSmall
                        anchors.verticalCenter: parent.verticalCenter
                        text: model.alias !== undefined ? model.alias : ""
                    }
                }
                TeamFinderRowCell { objectName: "levelRangeText"; table: teamTable; column: 1; text: model.levelRange !== undefined ? model.levelRange : "" }
                TeamFinderRowCell { objectName: "teamSizeText"; table: teamTable; column: 2; text: model.teamSizeString !== undefined ? model.teamSizeString : "" }
                TeamFinderRowCell { objectName: "vocationText"; table: teamTable; column: 3; text: model.vocationString !== undefined ? model.vocationString : "" }
                TeamFinderRowCell {
                    objectName: "startTimeText"
                    table: teamTable
                    column: 4
                    text: model.startTimeString !== undefined ? model.startTimeString : ""
                    MouseArea {
                        id: startHover
                        anchors.fill: parent
                        hoverEnabled: true
                        acceptedButtons: Qt.NoButton
                    }
                    ToolTip.visible: startHover.containsMouse && model.startTimeDetailString !== undefined && model.startTimeDetailString !== ""
                    ToolTip.text: model.startTimeDetailString !== undefined ? model.startTimeDetailString : ""
                }
                Row {
                    x: teamTable.columnX(5) + MarokStyle.spacing
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    Image {
                        visible: model.isLeader === true
                        width: 14
                        height: 14
                        source: "/images/icon-leader.png"
                    }
                    Text {
                        objectName: "leaderNameText"
                        width: teamTable.columnWidth(5) - 20
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: MarokStyle.textDefault
                        font.pixelSize: MarokStyle.fontSizeNormal
                        text: model.leaderName !== undefined ? model.leaderName : ""
                    }
                }
                TeamFinderStatusCell {
                    table: teamTable
                    column: 6
                    status: model.status !== undefined ? model.status : MarokEnums.TeamFinderStatusNotInTeam
                    editable: teamRow.ListView.isCurrentItem && model.isLeader !== true
                              && model.status !== MarokEnums.TeamFinderStatusRejected
                    onEditClicked: joinPage.controller.onJoinLeaveTeamClicked(model.teamId, model.status)
                }
            }
        }

        RowLayout {
            visible: !joinPage.premium
            spacing: MarokStyle.spacing
            Image {
                source: "/images/premium/icon-nopremium.png"
            }
            PageText {
                objectName: "premiumRequiredText"
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                color: MarokStyle.orange1
                text: qsTrId("teamfinder_premium_required")
            }
            MarokDialogButton {
                objectName: "getPremiumButton"
                text: qsTrId("teamfinder_get_premium")
                onClicked: {
                    if (joinPage.controller)
                        joinPage.controller.getPremiumClicked()
                }
            }
        }
    }
}
