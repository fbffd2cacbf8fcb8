import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"
import "qrc:/qml"

// What every status bar shows, laid out along its edge: across for the top and bottom, down for
// the sides. The style sets the sizes; the parallel style puts hit points and mana side by side.
Rectangle {
    id: content

    property QtObject controller: null
    property bool vertical: false

    readonly property int barStyle: controller ? controller.dialogStyle : StatusBarController.Default
    readonly property int rowHeight: barStyle === StatusBarController.Compact ? 11
                                     : barStyle === StatusBarController.Large ? 20 : 14
    readonly property int fontSize: barStyle === StatusBarController.Compact ? 8
                                    : barStyle === StatusBarController.Large ? MarokStyle.fontSizeNormal
                                                                             : MarokStyle.fontSizeSmall
    readonly property bool parallel: barStyle === StatusBarController.Parallel
    readonly property bool singleRow: !vertical && (barStyle === StatusBarController.Compact || parallel)
    readonly property int valueWidth: vertical ? width - 2 * MarokStyle.spacing
                                               : barStyle === StatusBarController.Large ? 160
                                               : singleRow ? 90 : 120
    readonly property int cellWidth: barStyle === StatusBarController.Large ? 96 : singleRow ? 64 : 80

    color: MarokStyle.panelBackground
    border.color: MarokStyle.dialogBorder
    border.width: MarokStyle.borderWidth
    implicitWidth: vertical ? 180 : layout.implicitWidth + 2 * MarokStyle.spacing
    implicitHeight: vertical ? layout.implicitHeight + 2 * MarokStyle.spacing
                             : layout.implicitHeight + 2 * MarokStyle.spacing

    MouseArea {
        objectName: "contextMenuArea"
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: if (content.controller) content.controller.requestContextMenu()
    }

    GridLayout {
        id: layout
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: MarokStyle.spacing
        flow: content.vertical ? GridLayout.TopToBottom : GridLayout.LeftToRight
        rows: content.vertical ? -1 : 1
        columns: content.vertical ? 1 : -1
        rowSpacing: MarokStyle.spacing
        columnSpacing: MarokStyle.spacing * 2

        GridLayout {
            objectName: "valueBars"
            rows: content.parallel || content.singleRow ? 1 : -1
            columns: content.parallel || content.singleRow ? -1 : 1
            rowSpacing: 2
            columnSpacing: MarokStyle.spacing

            StatusBarValueBar {
                objectName: "hitpointsBar"
                Layout.preferredWidth: content.parallel && content.vertical ? (content.valueWidth - MarokStyle.spacing) / 2
                                                                           : content.valueWidth
                Layout.preferredHeight: content.rowHeight
                fontSize: content.fontSize
                barColor: MarokStyle.red2
                fraction: content.controller ? content.controller.hitpointsPercent : 0
                valueText: content.controller ? content.controller.currentHitpoints + " / " + content.controller.maxHitpoints : ""
                tooltip: qsTrId("hit_points")
            }
            StatusBarValueBar {
                objectName: "manaBar"
                Layout.preferredWidth: content.parallel && content.vertical ? (content.valueWidth - MarokStyle.spacing) / 2
                                                                           : content.valueWidth
                Layout.preferredHeight: content.rowHeight
                fontSize: content.fontSize
                barColor: "#2050c0"
                fraction: content.controller ? content.controller.manaPercent : 0
                valueText: content.controller ? content.controller.currentMana + " / " + content.controller.maxMana : ""
                tooltip: qsTrId("mana")
            }
            StatusBarValueBar {
                objectName: "manaShieldBar"
                visible: content.controller !== null && content.controller.showManaShield
                Layout.preferredWidth: content.valueWidth
                Layout.preferredHeight: content.rowHeight
                fontSize: content.fontSize
                barColor: "#20a0c0"
                fraction: content.controller ? content.controller.manaShieldPercent : 0
                valueText: content.controller ? content.controller.manaShield + " / " + content.controller.maxManaShield : ""
                tooltip: qsTrId("statusbar_mana_shield_tooltip")
            }
        }

        StatesBar {
            objectName: "statesBar"
            Layout.preferredWidth: content.vertical ? content.valueWidth : (content.singleRow ? 60 : 108)
            Layout.preferredHeight: 13
            Layout.alignment: Qt.AlignVCenter
            states: content.controller ? content.controller.playerStates : []
        }

        StatusBarSkillCell {
            objectName: "experienceCell"
            entry: content.controller ? content.controller.xpSkill : null
            fontSize: content.fontSize
            Layout.preferredWidth: content.vertical ? content.valueWidth : 2 * content.cellWidth - 20
            Layout.preferredHeight: content.rowHeight
            Layout.alignment: Qt.AlignVCenter
        }

        Grid {
            objectName: "skillGrid"
            // Pairs: side by side on a side bar, one above the other across the top or bottom.
            flow: content.vertical ? Grid.LeftToRight : Grid.TopToBottom
            columns: content.vertical ? 2 : -1
            rows: content.vertical ? -1 : (content.singleRow ? 1 : 2)
            rowSpacing: 2
            columnSpacing: MarokStyle.spacing
            visible: content.controller !== null && content.controller.skillList.length > 0
            Layout.alignment: Qt.AlignVCenter

            Repeater {
                model: content.controller ? content.controller.skillList : []

                StatusBarSkillCell {
                    objectName: "skillCell"
                    entry: modelData
                    fontSize: content.fontSize
                    width: content.vertical ? (content.valueWidth - MarokStyle.spacing) / 2 : content.cellWidth
                    height: content.rowHeight
                }
            }
        }

        StatusBarSkillCell {
            objectName: "remainingSkillCell"
            entry: content.controller ? content.controller.remainingSkill : null
            fontSize: content.fontSize
            Layout.preferredWidth: content.vertical ? content.valueWidth : content.cellWidth
            Layout.preferredHeight: content.rowHeight
            Layout.alignment: Qt.AlignVCenter
        }

        Rectangle {
            id: xpBoostButton
            objectName: "xpBoostButton"
            visible: content.controller !== null && content.controller.xpBoostButtonVisible
            Layout.preferredWidth: content.vertical ? content.valueWidth : 24
            Layout.preferredHeight: Math.max(content.rowHeight, 14)
            Layout.alignment: Qt.AlignVCenter
            radius: 2
            color: xpBoostArea.pressed ? MarokStyle.buttonBackgroundPressed
                                       : xpBoostArea.containsMouse ? MarokStyle.buttonBackgroundHovered
                                                                   : MarokStyle.buttonBackground
            border.color: MarokStyle.gold2

            Text {
                anchors.centerIn: parent
                text: "XP+"
                textFormat: Text.PlainText
                color: MarokStyle.gold1
                font.pixelSize: 8
                font.bold: true
            }
            MouseArea {
                id: xpBoostArea
                anchors.fill: parent
                hoverEnabled: true
                onClicked: if (content.controller) content.controller.onClickedOpenStoreXPBoost()
            }
            PlainToolTip {
                visible: xpBoostArea.containsMouse
                text: qsTrId("statusbar_xpboost_tooltip")
            }
        }
    }
}
