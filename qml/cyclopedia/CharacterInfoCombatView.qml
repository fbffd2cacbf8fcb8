import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The combat page's values beside the skill rows: attack, defence, mitigation, blessings, the
// equipment's damage changes and the active concoctions.
Column {
    id: combatView

    // TCombatStatsQmlData
    property QtObject stats: null
    property var concoctions: []
    // The tab's controller, for the blessings button.
    property QtObject controller: null

    spacing: 2
    visible: stats !== null

    CharacterInfoValueRow {
        objectName: "attackValue"
        caption: qsTrId("charinfo_attack_value")
        tooltip: qsTrId("charinfo_attack_value_tooltip")
        value: combatView.stats ? combatView.stats.attackValueString + " (" + combatView.stats.attackTypeName + ")" : ""
    }
    CharacterInfoValueRow {
        objectName: "specialAttack"
        caption: qsTrId("charinfo_special_attack")
        tooltip: combatView.stats && combatView.stats.hasSpecialAttackConversion
                 ? qsTrId("charinfo_special_attack_tooltip") : qsTrId("charinfo_special_attack_none_tooltip")
        value: !combatView.stats ? ""
               : combatView.stats.hasSpecialAttackConversion
                 ? combatView.stats.specialAttackConversionString + " " + combatView.stats.specialAttackTypeName
                 : qsTrId("charinfo_none")
    }
    CharacterInfoValueRow {
        objectName: "defenseValue"
        caption: qsTrId("charinfo_defense_value")
        tooltip: qsTrId("charinfo_defense_value_tooltip")
        value: combatView.stats ? combatView.stats.defenseValueString : ""
    }
    CharacterInfoValueRow {
        objectName: "armorValue"
        caption: qsTrId("charinfo_armor_value")
        tooltip: qsTrId("charinfo_armor_value_tooltip")
        value: combatView.stats ? combatView.stats.armorValueString : ""
    }
    CharacterInfoValueRow {
        objectName: "mitigation"
        caption: qsTrId("charinfo_mitigation_percent")
        tooltip: qsTrId("charinfo_mitigation_percent_tooltip")
        value: combatView.stats ? combatView.stats.mitigationPercentString : ""
    }
    Item {
        width: parent.width
        height: MarokStyle.buttonHeight
        Text {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            font.pixelSize: MarokStyle.fontSizeNormal
            color: MarokStyle.textDefault
            text: qsTrId("charinfo_blessings")
        }
        MarokDialogButton {
            objectName: "blessingsButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            height: MarokStyle.buttonHeight
            readonly property string buttonColor: combatView.stats ? combatView.stats.blessingButtonColor : "grey"
            ToolTip.visible: hovered
            ToolTip.text: qsTrId("charinfo_blessings_tooltip")
            contentItem: Row {
                spacing: 4
                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 14
                    height: 14
                    source: "/images/blessings/button-blessings-" + parent.parent.buttonColor
                            + (parent.parent.pressed ? "-pressed.png" : "-idle.png")
                }
                Text {
                    objectName: "blessingsText"
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    font.pixelSize: MarokStyle.fontSizeNormal
                    color: MarokStyle.textDefault
                    text: combatView.stats ? qsTrId("charinfo_blessings_number").arg(combatView.stats.currentBlessings)
                                                                                .arg(combatView.stats.maxBlessings)
                                           : ""
                }
            }
            onClicked: if (combatView.controller) combatView.controller.openBlessingsDialog()
        }
    }
    CharacterInfoCaption {
        text: qsTrId("charinfo_damage_reduction")
        MouseArea {
            id: reductionHeaderArea
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.NoButton
        }
        ToolTip.visible: reductionHeaderArea.containsMouse
        ToolTip.text: qsTrId("charinfo_damage_reduction_header_tooltip")
    }
    Text {
        objectName: "noReductions"
        visible: combatView.stats !== null && combatView.stats.damageReductions.length === 0
        textFormat: Text.PlainText
        font.pixelSize: MarokStyle.fontSizeNormal
        color: MarokStyle.grey1
        text: qsTrId("charinfo_damage_reduction_none_tooltip")
    }
    Repeater {
        objectName: "damageReductions"
        model: combatView.stats ? combatView.stats.damageReductions : []
        delegate: CharacterInfoValueRow {
            caption: modelData.damageTypeName
            value: modelData.reductionPercentString
            valueColor: modelData.reductionPercent < 0 ? MarokStyle.red1 : MarokStyle.green1
            tooltip: (modelData.reductionPercent < 0 ? qsTrId("charinfo_damage_increase_tooltip")
                                                     : qsTrId("charinfo_damage_reduction_tooltip"))
                     .arg(modelData.damageTypeName)
            Image {
                anchors.right: parent.right
                anchors.rightMargin: 50
                anchors.verticalCenter: parent.verticalCenter
                width: 14
                height: 14
                source: modelData.iconSource
            }
        }
    }
    CharacterInfoCaption {
        visible: combatView.concoctions.length > 0
        text: qsTrId("charinfo_concoctions_header")
    }
    Repeater {
        model: combatView.concoctions
        delegate: CharacterInfoValueRow {
            caption: modelData.name
            value: Math.floor(modelData.secondsRemaining / 60) + ":" + ("0" + modelData.secondsRemaining % 60).slice(-2)
        }
    }
}
