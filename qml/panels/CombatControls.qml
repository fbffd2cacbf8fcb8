import QtQuick 2.15
import "qrc:/qmlcomponents"

// The fight modes: stance, chase, secure mode and, in expert mode, the PvP modes. Every button
// asks the controller; the pressed look follows what the controller publishes.
Grid {
    id: controls

    property QtObject controller: null
    property bool expertMode: false
    // In the minimised panel the controls stand in one row.
    property bool compact: false

    columns: compact ? 8 : 2
    spacing: 2
    flow: compact ? Grid.LeftToRight : Grid.TopToBottom
    rows: compact ? 1 : 4

    PanelIconButton {
        objectName: "offensiveButton"
        text: "O"
        tooltip: qsTrId("combatpanel_offensive_stance")
        checked: controls.controller ? controls.controller.combatOffensive : false
        onClicked: controls.controller.onCombatModeOffensiveRequested()
    }
    PanelIconButton {
        objectName: "balancedButton"
        text: "B"
        tooltip: qsTrId("combatpanel_balanced_stance")
        checked: controls.controller ? controls.controller.combatBalanced : false
        onClicked: controls.controller.onCombatModeBalancedRequested()
    }
    PanelIconButton {
        objectName: "defensiveButton"
        text: "D"
        tooltip: qsTrId("combatpanel_defensive_stance")
        checked: controls.controller ? controls.controller.combatDefensive : false
        onClicked: controls.controller.onCombatModeDefensiveRequested()
    }
    PanelIconButton {
        objectName: "expertButton"
        text: "X"
        tooltip: qsTrId("combatpanel_expert_mode")
        enabledLook: controls.controller ? controls.controller.exportModeButtonEnable : false
        checked: controls.expertMode
        onClicked: controls.expertMode = !controls.expertMode
    }
    PanelIconButton {
        objectName: "standButton"
        text: "S"
        tooltip: qsTrId("combatpanel_stand_still")
        checked: controls.controller ? !controls.controller.chaseEnabled : false
        onClicked: controls.controller.onChaseModeChangeRequested(false)
    }
    PanelIconButton {
        objectName: "followButton"
        text: "F"
        tooltip: qsTrId("combatpanel_chase_opponent")
        checked: controls.controller ? controls.controller.chaseEnabled : false
        onClicked: controls.controller.onChaseModeChangeRequested(true)
    }
    PanelIconButton {
        objectName: "secureButton"
        readonly property bool secure: controls.controller ? controls.controller.secureModeEnabled : true
        text: "pvp"
        tooltip: secure ? qsTrId("combatpanel_secure_mode_on") : qsTrId("combatpanel_secure_mode_off")
        checked: !secure
        onClicked: controls.controller.onSecureModeEnabledRequested(!secure)
    }
    Row {
        spacing: 1
        visible: controls.expertMode
        PanelIconButton {
            objectName: "doveButton"
            implicitWidth: 10
            tooltip: qsTrId("combatpanel_dove_mode")
            checked: controls.controller ? controls.controller.pvpModeDove : false
            onClicked: controls.controller.onPvPModeDoveRequested()
        }
        PanelIconButton {
            objectName: "whiteHandButton"
            implicitWidth: 10
            tooltip: qsTrId("combatpanel_whitehand_mode")
            checked: controls.controller ? controls.controller.pvpModeWhiteHand : false
            onClicked: controls.controller.onPvPModeWhiteHandRequested()
        }
        PanelIconButton {
            objectName: "yellowHandButton"
            implicitWidth: 10
            tooltip: qsTrId("combatpanel_yellowhand_mode")
            checked: controls.controller ? controls.controller.pvpModeYellowHand : false
            onClicked: controls.controller.onPvPModeYellowHandRequested()
        }
        PanelIconButton {
            objectName: "redFistButton"
            implicitWidth: 10
            tooltip: qsTrId("combatpanel_redfist_mode")
            checked: controls.controller ? controls.controller.pvpModeRedFist : false
            onClicked: controls.controller.onPvPModeRedFistRequested()
        }
    }
}
