import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The skill wheel: the points spent of the promotion points, what is selected and what the
// pointer rests on at the left, the wheel in the middle and the three perk summaries at the
// right; below, why the wheel cannot be changed, and the buttons.
MarokDialog {
    id: skillWheelDialog
    objectName: "skillWheelDialog"

    property QtObject controller: null
    // Which tile or corner is selected, and which one the pointer rests on; -1 for none.
    property int selectedTile: -1
    property int selectedQuarter: -1
    property int hoveredTile: -1
    property int hoveredQuarter: -1

    readonly property bool hasController: controller !== null
    readonly property bool editable: hasController && controller.isLocalPlayer && controller.canBeIncreased

    caption: hasController ? qsTrId("skill_wheel_dialog_caption")
                             + qsTrId("skill_wheel_dialog_caption_name_postfix").arg(controller.playerName)
                           : qsTrId("skill_wheel_dialog_caption")
    width: 1010
    contentSpacing: 8

    function close() {
        if (hasController)
            controller.requestClose()
    }

    function selectTile(tile) {
        selectedTile = tile
        selectedQuarter = -1
        controller.onLargePerkSelected(-1)
        controller.onGridTileSelected(tile)
    }

    function selectQuarter(quarter) {
        selectedQuarter = quarter
        selectedTile = -1
        controller.onGridTileSelected(-1)
        controller.onLargePerkSelected(quarter)
    }

    Component.onCompleted: {
        skillWheelDialog.onCancelPressedFunction = skillWheelDialog.close
    }

    Row {
        spacing: 10

        Column {
            id: leftColumn
            width: 270
            spacing: 8

            Row {
                spacing: 6
                Text {
                    textFormat: Text.PlainText
                    color: MarokStyle.textCaption
                    font.pixelSize: MarokStyle.fontSizeNormal
                    text: qsTrId("skill_wheel_skill_promotion_points_captions")
                    MouseArea {
                        id: pointsHover
                        anchors.fill: parent
                        hoverEnabled: true
                    }
                    ToolTip.visible: pointsHover.containsMouse
                    ToolTip.delay: MarokStyle.tooltipDelay
                    ToolTip.text: qsTrId("skill_wheel_skill_promotion_points_header_tooltip")
                }
                Text {
                    objectName: "promotionPoints"
                    textFormat: Text.PlainText
                    color: MarokStyle.white2
                    font.pixelSize: MarokStyle.fontSizeNormal
                    font.bold: true
                    text: skillWheelDialog.hasController
                          ? qsTrId("count_slash_total").arg(controller.spentSkillPoints).arg(controller.totalSkillPoints)
                          : ""
                }
            }

            Repeater {
                model: [
                    { name: "selectionFrame", caption: "skill_wheel_dialog_caption_selection", selection: true },
                    { name: "informationFrame", caption: "skill_wheel_dialog_caption_information", selection: false }
                ]
                Rectangle {
                    readonly property bool selection: modelData.selection
                    readonly property int tile: selection ? skillWheelDialog.selectedTile : skillWheelDialog.hoveredTile
                    readonly property int quarter: selection ? skillWheelDialog.selectedQuarter
                                                             : skillWheelDialog.hoveredQuarter
                    objectName: modelData.name
                    width: leftColumn.width
                    height: selection ? 300 : 232
                    color: MarokStyle.panelBackground
                    border.color: MarokStyle.dialogBorder
                    clip: true

                    Text {
                        id: frameCaption
                        x: 6
                        y: 4
                        textFormat: Text.PlainText
                        color: MarokStyle.textCaption
                        font.pixelSize: MarokStyle.fontSizeNormal
                        font.bold: true
                        text: qsTrId(modelData.caption)
                    }
                    SkillWheelTileInformation {
                        objectName: parent.objectName + "Tile"
                        x: 6
                        anchors.top: frameCaption.bottom
                        anchors.topMargin: 4
                        width: parent.width - 12
                        visible: parent.tile >= 0 && skillWheelDialog.hasController
                        information: !skillWheelDialog.hasController ? null
                                     : parent.selection ? controller.selectedTileInformation
                                     : controller.hoveredTileInformation
                        showButtons: parent.selection
                        isLocalPlayer: skillWheelDialog.hasController && controller.isLocalPlayer
                        isPremium: skillWheelDialog.hasController && controller.isPremium
                        canBeDecreased: skillWheelDialog.hasController && controller.canBeDecreased
                        canBeIncreased: skillWheelDialog.hasController && controller.canBeIncreased
                        spentSkillPoints: skillWheelDialog.hasController ? controller.spentSkillPoints : 0
                        totalSkillPoints: skillWheelDialog.hasController ? controller.totalSkillPoints : 0
                        onClearClicked: controller.clearSkill(skillWheelDialog.selectedTile)
                        onRemoveOneClicked: controller.removeOneFromSkill(skillWheelDialog.selectedTile)
                        onAddOneClicked: controller.addOneToSkill(skillWheelDialog.selectedTile)
                        onFillClicked: controller.fillSkill(skillWheelDialog.selectedTile)
                    }
                    SkillWheelLargePerkInformation {
                        objectName: parent.objectName + "LargePerk"
                        x: 6
                        anchors.top: frameCaption.bottom
                        anchors.topMargin: 4
                        width: parent.width - 12
                        visible: parent.tile < 0 && parent.quarter >= 0 && skillWheelDialog.hasController
                        information: !skillWheelDialog.hasController ? null
                                     : parent.selection ? controller.selectedLargePerkInformation
                                     : controller.hoveredLargePerkInformation
                    }
                }
            }
        }

        SkillWheel {
            id: wheel
            objectName: "skillWheel"
            width: 440
            height: 440
            vocation: skillWheelDialog.hasController ? controller.vocation : 0
            skillParameters: skillWheelDialog.hasController ? controller.skillParameters : []
            largePerkParameters: skillWheelDialog.hasController ? controller.largePerkParameters : []
            blending: skillWheelDialog.hasController && controller.rendererSupportsGraphicEffects
            selectedTile: skillWheelDialog.selectedTile
            hoveredTile: skillWheelDialog.hoveredTile
            selectedQuarter: skillWheelDialog.selectedQuarter
            hoveredQuarter: skillWheelDialog.hoveredQuarter
            onTileClicked: skillWheelDialog.selectTile(tile)
            onTileRightClicked: {
                skillWheelDialog.selectTile(tile)
                controller.onGridTileRightClicked(tile)
            }
            onTileHovered: {
                skillWheelDialog.hoveredTile = tile
                controller.onGridTileHovered(tile)
            }
            onQuarterClicked: skillWheelDialog.selectQuarter(quarter)
            onQuarterHovered: {
                skillWheelDialog.hoveredQuarter = quarter
                controller.onLargePerkHovered(quarter)
            }
        }

        Column {
            id: summaryColumn
            width: 260
            spacing: 6

            Repeater {
                model: [
                    { name: "smallPerkSummary", caption: "skill_wheel_dialog_small_perk", model: "small" },
                    { name: "mediumPerkSummary", caption: "skill_wheel_dialog_medium_perk", model: "medium" },
                    { name: "largePerkSummary", caption: "skill_wheel_dialog_large_perk", model: "large" }
                ]
                Rectangle {
                    objectName: modelData.name
                    width: summaryColumn.width
                    height: modelData.model === "medium" ? 200 : modelData.model === "small" ? 100 : 132
                    color: MarokStyle.panelBackground
                    border.color: MarokStyle.dialogBorder
                    clip: true

                    Text {
                        id: summaryCaption
                        x: 6
                        y: 4
                        textFormat: Text.PlainText
                        color: MarokStyle.textCaption
                        font.pixelSize: MarokStyle.fontSizeNormal
                        font.bold: true
                        text: qsTrId(modelData.caption)
                    }
                    ListView {
                        objectName: parent.objectName + "List"
                        anchors.top: summaryCaption.bottom
                        anchors.topMargin: 2
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 4
                        x: 6
                        width: parent.width - 12
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds
                        ScrollBar.vertical: ScrollBar {}
                        model: !skillWheelDialog.hasController ? null
                               : modelData.model === "small" ? controller.smallPerkSummeryModel
                               : modelData.model === "medium" ? controller.mediumPerkSummeryModel
                               : controller.largePerkSummeryModel
                        delegate: Item {
                            width: ListView.view.width - 10
                            height: 17
                            Text {
                                id: rowLabel
                                width: parent.width - rowEffect.width - rowHelp.width - 8
                                anchors.verticalCenter: parent.verticalCenter
                                elide: Text.ElideRight
                                textFormat: Text.PlainText
                                color: MarokStyle.textDefault
                                font.pixelSize: MarokStyle.fontSizeSmall
                                text: model.lable
                            }
                            Text {
                                id: rowEffect
                                anchors.right: rowHelp.left
                                anchors.rightMargin: 4
                                anchors.verticalCenter: parent.verticalCenter
                                width: Math.min(implicitWidth, 110)
                                elide: Text.ElideRight
                                horizontalAlignment: Text.AlignRight
                                textFormat: Text.PlainText
                                color: MarokStyle.green1
                                font.pixelSize: MarokStyle.fontSizeSmall
                                text: model.effekt
                            }
                            SkillWheelHelpMark {
                                id: rowHelp
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                helpText: model.additionalInfo
                            }
                        }
                    }
                }
            }
        }
    }

    Row {
        spacing: 8
        width: parent.width
        Text {
            objectName: "warningText"
            width: parent.width - premiumButton.width - buttons.width - 16
            anchors.verticalCenter: parent.verticalCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            color: MarokStyle.orange1
            font.pixelSize: MarokStyle.fontSizeNormal
            text: !skillWheelDialog.hasController ? ""
                  : !controller.isLocalPlayer ? qsTrId("skill_wheel_dialog_inspecting_info")
                  : !controller.isPremium ? qsTrId("skill_wheel_dialog_no_premim_info") : ""
        }
        MarokPremiumStateButton {
            id: premiumButton
            objectName: "premiumButton"
            anchors.verticalCenter: parent.verticalCenter
            isPremium: skillWheelDialog.hasController && controller.isPremium
            onClicked: controller.getPremiumClicked()
        }
        Row {
            id: buttons
            spacing: 6
            MarokDialogButton {
                id: okButton
                objectName: "okButton"
                text: qsTrId("ok")
                enabled: skillWheelDialog.hasController && controller.isGridDirty && controller.canBeSaved
                onClicked: controller.onOkClicked()
                MouseArea {
                    id: okHover
                    anchors.fill: parent
                    hoverEnabled: true
                    acceptedButtons: Qt.NoButton
                }
                ToolTip.visible: okHover.containsMouse && !enabled
                ToolTip.delay: MarokStyle.tooltipDelay
                ToolTip.text: qsTrId("skill_wheel_dialog_no_changes")
            }
            MarokDialogButton {
                objectName: "resetButton"
                text: qsTrId("reset")
                enabled: skillWheelDialog.hasController && controller.spentSkillPoints > 0
                onClicked: controller.onResetClicked()
                MouseArea {
                    id: resetHover
                    anchors.fill: parent
                    hoverEnabled: true
                    acceptedButtons: Qt.NoButton
                }
                ToolTip.visible: resetHover.containsMouse && skillWheelDialog.hasController && !controller.canBeDecreased
                ToolTip.delay: MarokStyle.tooltipDelay
                ToolTip.text: qsTrId("skill_wheel_dialog_why_no_reduction") + " "
                              + qsTrId("skill_wheel_dialog_no_change_because_no_premium")
            }
            MarokDialogButton {
                objectName: "closeButton"
                text: skillWheelDialog.editable ? qsTrId("cancel") : qsTrId("close")
                onClicked: skillWheelDialog.close()
            }
        }
    }
}
