import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The prey slots and hunting tasks at a glance: one row per slot; a click opens the prey dialog
// on the row's tab.
MarokSidebarWidget {
    id: preyWidget
    objectName: "preywidget"
    caption: qsTrId("prey_caption")
    initialContentHeight: 220
    // Its title and one prey row.
    minContentHeight: 46
    readonly property string iconSource: "/images/skin/classic/icon-prey-widget.png"
    readonly property QtObject c: widgetController
    // Only the rows that are there to show.
    readonly property var preyRows: c ? c.preyList.filter(function(row) { return row !== null }) : []
    readonly property var taskRows: c ? c.preyHuntingTaskList.filter(function(row) { return row !== null }) : []

    function extensionIcon(row) {
        if (row.automaticPreyExtendType === PreyRenderInfo.BONUS_REROLL)
            return c.bonusRerollpossible ? "/images/prey-auto-reroll-enabled.png" : "/images/prey-auto-reroll-enabled-failing.png"
        if (row.automaticPreyExtendType === PreyRenderInfo.LOCK_PREY)
            return c.lockPreyPossible ? "/images/prey-lock-prey-enabled.png" : "/images/prey-lock-prey-enabled-failing.png"
        return "/images/prey-auto-extend-disabled.png"
    }

    function preyTooltip(row) {
        if (!row.isActive)
            return qsTrId("prey_widget_tooltip_inactive")
        return [qsTrId("prey_hover_prey_view_active").arg(row.timeLeft), row.bonusGradeText, row.bonusTypeText,
                row.automaticExtendTypeText, row.preyDescription, qsTrId("prey_widget_tooltip_click_widget")].join("\n")
    }

    captionTools: [
        MarokSidebarWidgetButton {
            objectName: "preyLensHelpButton"
            symbol: "?"
            ToolTip.visible: hovered
            ToolTip.delay: MarokStyle.tooltipDelay
            ToolTip.text: qsTrId("preywidget_lenshelp_caption") + "\n" + qsTrId("preywidget_lenshelp")
        }
    ]

    Flickable {
        id: preyFlick
        anchors.fill: parent
        clip: true
        contentHeight: rows.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        readonly property bool scrolls: contentHeight > height
        ScrollBar.vertical: ScrollBar { policy: preyFlick.scrolls ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff }

        Column {
            id: rows
            // The rows' buttons stay left of the scroll bar.
            width: preyFlick.width - (preyFlick.scrolls ? MarokStyle.scrollBarWidth : 0)
            spacing: 2

            Text {
                textFormat: Text.PlainText
                color: MarokStyle.textCaption
                font.pixelSize: MarokStyle.fontSizeSmall
                text: "Prey Creatures"
            }
            Repeater {
                model: preyWidget.preyRows
                delegate: Rectangle {
                    objectName: "preyRow" + index
                    width: rows.width
                    height: 28
                    color: index % 2 ? MarokStyle.tableRowOdd : MarokStyle.tableRowEven
                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 2
                        anchors.rightMargin: 2
                        spacing: 4
                        PreyCreatureLook {
                            width: 24
                            height: 24
                            creature: modelData
                            placeholder: "/images/prey-noprey-small.png"
                        }
                        Image {
                            source: modelData.bonusIconSmall !== "" ? modelData.bonusIconSmall : "/images/prey-bonus-none-small.png"
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 1
                            Text {
                                objectName: "preyRowName"
                                Layout.fillWidth: true
                                elide: Text.ElideRight
                                textFormat: Text.PlainText
                                color: MarokStyle.white2
                                font.pixelSize: MarokStyle.fontSizeSmall
                                text: modelData.isActive ? modelData.monsterName : qsTrId("prey_inactive")
                            }
                            Rectangle {
                                Layout.fillWidth: true
                                height: 3
                                color: MarokStyle.inputBackground
                                Rectangle {
                                    height: parent.height
                                    width: Math.max(0, Math.min(1, modelData.timeLeftProgress)) * parent.width
                                    color: MarokStyle.green2
                                }
                            }
                        }
                        Image {
                            objectName: "extensionIcon"
                            source: preyWidget.extensionIcon(modelData)
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        hoverEnabled: true
                        ToolTip.visible: containsMouse
                        ToolTip.delay: MarokStyle.tooltipDelay
                        ToolTip.text: preyWidget.preyTooltip(modelData)
                        onClicked: preyWidget.c.requestOpenPreyDialog()
                    }
                }
            }
            Text {
                textFormat: Text.PlainText
                color: MarokStyle.textCaption
                font.pixelSize: MarokStyle.fontSizeSmall
                text: "Hunting Tasks"
            }
            Repeater {
                model: preyWidget.taskRows
                delegate: Rectangle {
                    objectName: "huntingTaskRow" + index
                    width: rows.width
                    height: 28
                    color: index % 2 ? MarokStyle.tableRowOdd : MarokStyle.tableRowEven
                    HuntingTaskHelper {
                        id: helper
                        task: modelData
                    }
                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 2
                        anchors.rightMargin: 2
                        spacing: 4
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 1
                            Text {
                                objectName: "huntingTaskRowName"
                                Layout.fillWidth: true
                                elide: Text.ElideRight
                                textFormat: Text.PlainText
                                color: MarokStyle.white2
                                font.pixelSize: MarokStyle.fontSizeSmall
                                text: helper.hunting ? modelData.raceName : helper.caption
                            }
                            Rectangle {
                                Layout.fillWidth: true
                                height: 3
                                color: MarokStyle.inputBackground
                                Rectangle {
                                    height: parent.height
                                    width: helper.progress * parent.width
                                    color: MarokStyle.orange1
                                }
                            }
                        }
                        Image {
                            visible: helper.hunting
                            source: "/images/preyhuntingtask-tokens.png"
                        }
                        Text {
                            visible: helper.hunting
                            textFormat: Text.PlainText
                            color: MarokStyle.gold2
                            font.pixelSize: MarokStyle.fontSizeSmall
                            text: modelData.rewardTokens
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        hoverEnabled: true
                        ToolTip.visible: containsMouse
                        ToolTip.delay: MarokStyle.tooltipDelay
                        ToolTip.text: helper.state === helper.exhausted
                                      ? qsTrId("preyhuntingtask_exhausted_caption") + "\n" + qsTrId("preyhuntingtask_widget_tooltip_exhausted")
                                      : helper.hunting ? qsTrId("preyhuntingtask_widget_tooltip_click_widget")
                                                       : qsTrId("preyhuntingtask_widget_tooltip_inactive")
                        onClicked: preyWidget.c.requestOpenPreyHuntingTasksDialog()
                    }
                }
            }
        }
    }
}
