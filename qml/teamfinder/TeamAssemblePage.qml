import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The page on which the player lists a team: the settings and the activity on the left, the
// listed team's members on the right. The number fields are written to the settings only when
// the team is started or updated.
SocialPage {
    id: assemblePage
    objectName: "assemblePage"

    readonly property QtObject settings: controller ? controller.teamSettings : null
    readonly property QtObject members: controller ? controller.teamMembers : null
    readonly property bool listed: controller ? controller.assemblyStarted : false
    readonly property bool premium: controller ? controller.hasPremium : false
    readonly property int settingsTeamSize: settings && settings.teamSize !== "" ? Number(settings.teamSize) : 0
    // Members from outside the team finder (the leader's party): the size less the free slots and
    // the accepted members.
    readonly property int externalMembers: settingsTeamSize === 0 || !members ? 0
        : settingsTeamSize - (settings.freeSlots !== "" ? Number(settings.freeSlots) : 0) - members.countAccepted

    function forwordTeamSettingsToController() {
        if (!settings)
            return
        settings.minLevel = minLevelField.text
        settings.maxLevel = maxLevelField.text
        settings.druidNeeded = vocationBoxes.druidChecked
        settings.knightNeeded = vocationBoxes.knightChecked
        settings.paladinNeeded = vocationBoxes.paladinChecked
        settings.sorcererNeeded = vocationBoxes.sorcererChecked
        settings.teamSize = teamSizeField.text
        settings.freeSlots = freeSlotsField.text
        startTimePickers.takeShownTime()
        if (includePartyBox.enabled)
            settings.includeParty = includePartyBox.checked
    }

    component PageText: Text {
        textFormat: Text.PlainText
        color: MarokStyle.textDefault
        font.pixelSize: MarokStyle.fontSizeNormal
    }

    RowLayout {
        anchors.fill: parent
        spacing: MarokStyle.margin

        TeamFinderFrame {
            objectName: "settingsFrame"
            Layout.preferredWidth: 430
            Layout.fillHeight: true
            fillContent: true
            caption: qsTrId("teamfinder_team_settings")

            PageText { text: qsTrId("teamfinder_level_range") }
            RowLayout {
                spacing: MarokStyle.spacing
                MarokTextField {
                    id: minLevelField
                    objectName: "minLevelField"
                    Layout.preferredWidth: 70
                    validator: RegularExpressionValidator { regularExpression: /[0-9]{0,4}/ }
                    text: assemblePage.settings ? assemblePage.settings.minLevel : ""
                }
                PageText { text: "-" }
                MarokTextField {
                    id: maxLevelField
                    objectName: "maxLevelField"
                    Layout.preferredWidth: 70
                    validator: RegularExpressionValidator { regularExpression: /[0-9]{0,4}/ }
                    text: assemblePage.settings ? assemblePage.settings.maxLevel : ""
                }
                Button {
                    objectName: "sharedExperienceButton"
                    // Tab reaches it between the level fields and the vocations; a click leaves the
                    // focus where it was.
                    focusPolicy: Qt.TabFocus
                    implicitWidth: 26
                    implicitHeight: 26
                    icon.source: "image://creaturestateflags-party/5"
                    icon.color: "transparent"
                    ToolTip.visible: hovered
                    ToolTip.delay: MarokStyle.tooltipDelay
                    ToolTip.text: qsTrId("teamfidner_set_shared_xp_level_range")
                    onClicked: {
                        var leaderLevel = assemblePage.controller ? assemblePage.controller.getLeaderlevel() : 2
                        minLevelField.text = Math.floor(leaderLevel * 2 / 3)
                        maxLevelField.text = Math.floor(leaderLevel * 6 / 5)
                    }
                }
            }

            PageText { text: qsTrId("teamfinder_vocations") }
            TeamFinderVocations {
                id: vocationBoxes
                namePrefix: "need_"
                druid: assemblePage.settings ? assemblePage.settings.druidNeeded : false
                knight: assemblePage.settings ? assemblePage.settings.knightNeeded : false
                paladin: assemblePage.settings ? assemblePage.settings.paladinNeeded : false
                sorcerer: assemblePage.settings ? assemblePage.settings.sorcererNeeded : false
            }

            RowLayout {
                spacing: MarokStyle.spacing
                PageText { text: qsTrId("teamfinder_team_size") }
                MarokTextField {
                    id: teamSizeField
                    objectName: "teamSizeField"
                    Layout.preferredWidth: 56
                    validator: RegularExpressionValidator { regularExpression: /[0-9]{0,3}/ }
                    text: assemblePage.settings ? assemblePage.settings.teamSize : ""
                }
                PageText { text: qsTrId("teamfinder_free_slots") }
                MarokTextField {
                    id: freeSlotsField
                    objectName: "freeSlotsField"
                    Layout.preferredWidth: 56
                    validator: RegularExpressionValidator { regularExpression: /[0-9]{0,3}/ }
                    text: assemblePage.settings ? assemblePage.settings.freeSlots : ""
                }
            }

            TeamFinderStartTime {
                id: startTimePickers
                manager: assemblePage.settings ? assemblePage.settings.startTimeManager : null
            }

            TeamFinderActivityTypes {
                visible: !assemblePage.listed
                list: assemblePage.controller ? assemblePage.controller.activityList : null
            }
            MarokTextField {
                objectName: "activitySearchField"
                visible: !assemblePage.listed
                Layout.fillWidth: true
                placeholderText: qsTrId("search")
                onTextChanged: {
                    if (assemblePage.controller)
                        assemblePage.controller.activityList.nameFilter = text
                }
            }
            MarokSelectionList {
                id: activityTable
                objectName: "activityTable"
                visible: !assemblePage.listed
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumHeight: 60
                model: assemblePage.controller ? assemblePage.controller.activityList : null
                // A new filter leaves nothing chosen.
                onCountChanged: {
                    currentIndex = -1
                    selectedIndex = -1
                }
                delegate: Rectangle {
                    objectName: "activityRow_" + index
                    width: activityTable.width
                    height: MarokStyle.tableRowHeight
                    color: index === activityTable.selectedIndex ? MarokStyle.tableRowSelected
                         : index % 2 === 0 ? MarokStyle.tableRowEven : MarokStyle.tableRowOdd
                    Row {
                        x: MarokStyle.spacing
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: MarokStyle.spacing
                        Text {
                            textFormat: Text.PlainText
                            color: MarokStyle.white1
                            font.pixelSize: MarokStyle.fontSizeNormal
                            font.bold: true
                            text: model.typeName
                        }
                        Text {
                            objectName: "activityName"
                            textFormat: Text.PlainText
                            color: MarokStyle.textDefault
                            font.pixelSize: MarokStyle.fontSizeNormal
                            text: model.name
                        }
                    }
                    Text {
                        anchors.right: parent.right
                        anchors.rightMargin: MarokStyle.spacing
                        anchors.verticalCenter: parent.verticalCenter
                        visible: model.alias !== ""
                        textFormat: Text.PlainText
                        color: MarokStyle.grey1
                        font.pixelSize: MarokStyle.fontSizeSmall
                        text: model.alias
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: activityTable.pick(index)
                    }
                }
            }
            PageText {
                objectName: "listedActivityText"
                visible: assemblePage.listed
                Layout.fillWidth: true
                elide: Text.ElideRight
                text: qsTrId("teamfinder_activity") + ": " + (assemblePage.controller ? assemblePage.controller.activityName : "")
            }
            Item {
                visible: assemblePage.listed
                Layout.fillHeight: true
            }
            MarokCheckBox {
                id: includePartyBox
                objectName: "includePartyBox"
                visible: !assemblePage.listed
                enabled: assemblePage.controller ? assemblePage.controller.isInParty : false
                checked: enabled && assemblePage.settings ? assemblePage.settings.includeParty : false
                text: qsTrId("teamfinder_include_party")
            }
            RowLayout {
                spacing: MarokStyle.spacing
                MarokDialogButton {
                    objectName: "startTeamButton"
                    visible: assemblePage.premium && !assemblePage.listed
                    enabled: activityTable.selectedIndex >= 0
                    text: qsTrId("teamfinder_start_team")
                    onClicked: {
                        assemblePage.forwordTeamSettingsToController()
                        assemblePage.controller.onStartAssembleTeamClicked(activityTable.selectedIndex)
                    }
                }
                MarokDialogButton {
                    objectName: "updateTeamButton"
                    visible: assemblePage.premium && assemblePage.listed
                    text: qsTrId("teamfinder_upate_team_settings")
                    onClicked: {
                        assemblePage.forwordTeamSettingsToController()
                        assemblePage.controller.onUpdateTeamSettingsClicked()
                    }
                }
                MarokDialogButton {
                    objectName: "unlistTeamButton"
                    visible: assemblePage.listed
                    text: qsTrId("teamfinder_unlist_team")
                    onClicked: assemblePage.controller.onUnlistTeamClicked()
                }
            }
            RowLayout {
                visible: !assemblePage.premium
                spacing: MarokStyle.spacing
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
                        if (assemblePage.controller)
                            assemblePage.controller.getPremiumClicked()
                    }
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: MarokStyle.margin

            TeamFinderFrame {
                objectName: "infoFrame"
                visible: assemblePage.listed
                Layout.fillWidth: true
                caption: qsTrId("info")
                PageText {
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    color: MarokStyle.grey1
                    text: qsTrId("teamfinder_assembleteam_info")
                }
            }

            TeamFinderFrame {
                objectName: "teamFrame"
                Layout.fillWidth: true
                Layout.fillHeight: true
                fillContent: true
                caption: qsTrId("teamfinder_team")

                RowLayout {
                    spacing: MarokStyle.margin * 3
                    ColumnLayout {
                        spacing: 0
                        PageText { text: qsTrId("teamfinder_composition") }
                        Repeater {
                            model: [
                                { key: "druid", count: assemblePage.members ? assemblePage.members.countDruid : 0 },
                                { key: "knight", count: assemblePage.members ? assemblePage.members.countKnight : 0 },
                                { key: "paladin", count: assemblePage.members ? assemblePage.members.countPaladin : 0 },
                                { key: "sorcerer", count: assemblePage.members ? assemblePage.members.countSorcerer : 0 }
                            ]
                            PageText {
                                objectName: "composition_" + modelData.key
                                color: MarokStyle.grey1
                                text: modelData.count + "x " + qsTrId(modelData.key)
                            }
                        }
                        PageText {
                            objectName: "composition_any"
                            visible: assemblePage.externalMembers > 0
                            color: MarokStyle.grey1
                            text: assemblePage.externalMembers + "x " + qsTrId("any")
                        }
                    }
                    ColumnLayout {
                        Layout.alignment: Qt.AlignTop
                        spacing: 2
                        PageText { text: qsTrId("teamfinder_status") }
                        Row {
                            spacing: MarokStyle.spacing
                            MarokTeamFinderStatus { status: MarokEnums.TeamFinderStatusAccepted }
                            PageText {
                                objectName: "acceptedCountText"
                                text: (assemblePage.members ? assemblePage.members.countAccepted : 0)
                                      + (assemblePage.externalMembers > 0 ? "+" + assemblePage.externalMembers : "")
                                      + (assemblePage.settingsTeamSize > 0 ? "/" + assemblePage.settingsTeamSize : "")
                            }
                        }
                        Repeater {
                            model: [
                                { status: MarokEnums.TeamFinderStatusInvited, count: assemblePage.members ? assemblePage.members.countInvited : 0 },
                                { status: MarokEnums.TeamFinderStatusRequest, count: assemblePage.members ? assemblePage.members.countPending : 0 },
                                { status: MarokEnums.TeamFinderStatusRejected, count: assemblePage.members ? assemblePage.members.countRejected : 0 }
                            ]
                            Row {
                                spacing: MarokStyle.spacing
                                MarokTeamFinderStatus { status: modelData.status }
                                PageText {
                                    objectName: "statusCount_" + modelData.status
                                    text: modelData.count
                                }
                            }
                        }
                    }
                }

                TeamMemberTable {
                    id: memberTable
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    page: assemblePage
                }
            }
        }
    }
}
