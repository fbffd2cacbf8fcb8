import QtQuick 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The running cooldowns: the spell groups, a separator, then the single spells.
Rectangle {
    id: cooldownBar

    property var spellGroupCooldowns: []
    property var spellCooldowns: []

    color: "#181410"
    border.color: "#3a3020"
    implicitHeight: 24

    Row {
        anchors.left: parent.left
        anchors.leftMargin: 2
        anchors.verticalCenter: parent.verticalCenter
        spacing: 1

        Repeater {
            objectName: "groupRepeater"
            // Icons are made only while the bar shows: a hidden game screen stays as it is.
            model: cooldownBar.visible ? cooldownBar.spellGroupCooldowns : []
            CooldownIcon {
                objectName: "groupIcon"
                progress: modelData
            }
        }

        Rectangle {
            objectName: "separator"
            width: 2
            height: 22
            color: "#5a4a30"
        }

        Repeater {
            objectName: "spellRepeater"
            model: cooldownBar.visible ? cooldownBar.spellCooldowns : []
            CooldownIcon {
                objectName: "spellIcon"
                progress: modelData
            }
        }
    }

    Lenshelp {
        objectName: "cooldownLenshelp"
        anchors.fill: parent
        caption: qsTrId("spellcooldown_lenshelp_caption")
        content: qsTrId("spellcooldown_lenshelp")
    }
}
