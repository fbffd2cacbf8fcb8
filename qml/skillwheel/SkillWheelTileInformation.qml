import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// One tile: its points on a bar, what its small perk grants, its medium perk with the spell
// improvements of an augmentation, and, in the selection, the buttons that change its points.
Column {
    id: tileView

    property var information: null
    property bool showButtons: false
    property bool isLocalPlayer: false
    property bool isPremium: false
    property bool canBeDecreased: false
    property bool canBeIncreased: false
    property int spentSkillPoints: 0
    property int totalSkillPoints: 0

    signal clearClicked()
    signal removeOneClicked()
    signal addOneClicked()
    signal fillClicked()

    readonly property int current: information !== null ? information.currentSkillPoints : 0
    readonly property int maximum: information !== null ? information.maximumSkillPoints : 0
    readonly property bool decreaseEnabled: canBeDecreased && isLocalPlayer && information !== null
                                            && information.canBeDecreased
    readonly property bool increaseEnabled: canBeIncreased && isLocalPlayer && information !== null
                                            && information.canBeIncreased && spentSkillPoints < totalSkillPoints
    readonly property string decreaseReason: decreaseEnabled ? ""
        : qsTrId("skill_wheel_dialog_why_no_reduction") + " "
          + (!canBeDecreased ? qsTrId("skill_wheel_dialog_no_change_because_no_premium")
             : current > 0 ? qsTrId("skill_wheel_dialog_no_reduction_because_dependent")
             : qsTrId("skill_wheel_dialog_no_reduction_because_zero"))
    readonly property string increaseReason: increaseEnabled ? ""
        : qsTrId("skill_wheel_dialog_why_no_increase") + " "
          + (current >= maximum ? qsTrId("skill_wheel_dialog_no_increase_because_max")
             : qsTrId("skill_wheel_dialog_no_increase_because_no_skill_points"))

    // Texts with markup show the longest of their length variants.
    function longestVariant(text) {
        return text.split("\u009c")[0]
    }

    spacing: 4

    Item {
        width: tileView.width
        height: 16
        Rectangle {
            anchors.fill: parent
            color: MarokStyle.inputBackground
            border.color: MarokStyle.dialogBorder
            Rectangle {
                x: 1
                y: 1
                height: parent.height - 2
                width: tileView.maximum > 0 ? (parent.width - 2) * Math.min(1, tileView.current / tileView.maximum) : 0
                color: MarokStyle.green2
            }
        }
        Text {
            objectName: "tilePoints"
            anchors.centerIn: parent
            textFormat: Text.PlainText
            color: MarokStyle.white2
            font.pixelSize: MarokStyle.fontSizeSmall
            text: qsTrId("count_slash_total").arg(tileView.current).arg(tileView.maximum)
        }
    }

    Row {
        spacing: 4
        Text {
            textFormat: Text.PlainText
            color: MarokStyle.textCaption
            font.pixelSize: MarokStyle.fontSizeNormal
            text: qsTrId("skill_wheel_dialog_small_perk")
        }
        SkillWheelHelpMark {
            helpText: tileView.information !== null ? tileView.information.smallPerkHover : ""
        }
    }
    Text {
        objectName: "smallPerkInfo"
        width: tileView.width
        wrapMode: Text.Wrap
        textFormat: Text.StyledText
        color: MarokStyle.textDefault
        font.pixelSize: MarokStyle.fontSizeNormal
        text: tileView.information !== null ? tileView.information.smallPerkSumInfo : ""
    }

    Row {
        spacing: 4
        Text {
            textFormat: Text.PlainText
            color: MarokStyle.textCaption
            font.pixelSize: MarokStyle.fontSizeNormal
            text: qsTrId("skill_wheel_dialog_medium_perk")
        }
        Text {
            textFormat: Text.PlainText
            color: MarokStyle.gold2
            font.pixelSize: MarokStyle.fontSizeNormal
            visible: tileView.information !== null && tileView.information.mediumPerkCount > 0
            text: "\u00d7" + (tileView.information !== null ? tileView.information.mediumPerkCount : 0)
        }
        SkillWheelHelpMark {
            helpText: tileView.information !== null ? tileView.information.mediumPerkHover : ""
        }
    }
    Text {
        objectName: "mediumPerkInfo"
        width: tileView.width
        wrapMode: Text.Wrap
        textFormat: Text.StyledText
        color: tileView.information !== null && tileView.information.mediumPerkUnlocked ? MarokStyle.green1
                                                                                       : MarokStyle.textDisabled
        font.pixelSize: MarokStyle.fontSizeNormal
        text: tileView.information !== null ? tileView.longestVariant(tileView.information.mediumPerkInfo) : ""
    }
    Text {
        objectName: "mediumPerkAdditional"
        width: tileView.width
        visible: text !== ""
        wrapMode: Text.Wrap
        textFormat: Text.StyledText
        color: MarokStyle.textDefault
        font.pixelSize: MarokStyle.fontSizeSmall
        text: tileView.information !== null ? tileView.information.mediumPerkAdditional : ""
    }

    Repeater {
        model: 2
        Row {
            readonly property string info: tileView.information === null ? ""
                                           : index === 0 ? tileView.information.aug1Info : tileView.information.aug2Info
            readonly property string hover: tileView.information === null ? ""
                                            : index === 0 ? tileView.information.aug1InfoHover
                                                          : tileView.information.aug2InfoHover
            readonly property bool active: tileView.information !== null
                                           && tileView.information.mediumPerkCount > index
            objectName: "augmentation" + (index + 1)
            visible: info !== ""
            spacing: 4
            Image {
                source: "/images/skillwheel/icon-augmentation" + (index + 1) + (parent.active ? "-active.png"
                                                                                              : "-inactive.png")
            }
            Text {
                width: tileView.width - 20
                wrapMode: Text.Wrap
                textFormat: Text.StyledText
                color: parent.active ? MarokStyle.textDefault : MarokStyle.textDisabled
                font.pixelSize: MarokStyle.fontSizeSmall
                text: parent.info
                MouseArea {
                    id: augmentationHover
                    anchors.fill: parent
                    hoverEnabled: true
                }
                ToolTip.visible: augmentationHover.containsMouse
                ToolTip.delay: MarokStyle.tooltipDelay
                ToolTip.text: parent.hover
            }
        }
    }

    Row {
        objectName: "tileButtons"
        visible: tileView.showButtons
        spacing: 4
        Repeater {
            model: [
                { name: "clearButton", label: "skill_wheel_dialog_button_decreas_max", increase: false, repeat: false },
                { name: "removeOneButton", label: "skill_wheel_dialog_button_decreas", increase: false, repeat: true },
                { name: "addOneButton", label: "skill_wheel_dialog_button_increase", increase: true, repeat: false },
                { name: "fillButton", label: "skill_wheel_dialog_button_increase_max", increase: true, repeat: false }
            ]
            MarokDialogButton {
                objectName: modelData.name
                implicitWidth: (tileView.width - 12) / 4
                text: qsTrId(modelData.label)
                enabled: modelData.increase ? tileView.increaseEnabled : tileView.decreaseEnabled
                autoRepeat: modelData.repeat
                // A disabled button still tells why.
                MouseArea {
                    id: reasonHover
                    anchors.fill: parent
                    hoverEnabled: true
                    acceptedButtons: Qt.NoButton
                }
                ToolTip.visible: reasonHover.containsMouse && !enabled
                ToolTip.delay: MarokStyle.tooltipDelay
                ToolTip.text: modelData.increase ? tileView.increaseReason : tileView.decreaseReason
                onClicked: {
                    switch (index) {
                    case 0: tileView.clearClicked(); break
                    case 1: tileView.removeOneClicked(); break
                    case 2: tileView.addOneClicked(); break
                    default: tileView.fillClicked(); break
                    }
                }
            }
        }
    }
    Text {
        visible: tileView.showButtons && tileView.isLocalPlayer && tileView.canBeIncreased
        width: tileView.width
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        color: MarokStyle.grey1
        font.pixelSize: MarokStyle.fontSizeSmall
        text: tileView.canBeDecreased ? qsTrId("skill_wheel_dialog_right_click_fillorreset_hint")
                                      : qsTrId("skill_wheel_dialog_right_click_fill_hint")
    }
}
