import QtQuick 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The four vocation check boxes of a team-finder form: druid, knight, paladin, sorcerer. The
// owner binds the four states, hears each click and can read what the boxes show.
GridLayout {
    id: vocations

    property string namePrefix: ""
    property bool druid: false
    property bool knight: false
    property bool paladin: false
    property bool sorcerer: false
    readonly property bool druidChecked: druidBox.checked
    readonly property bool knightChecked: knightBox.checked
    readonly property bool paladinChecked: paladinBox.checked
    readonly property bool sorcererChecked: sorcererBox.checked
    signal toggled(string vocation, bool checked)

    columns: 2
    columnSpacing: MarokStyle.margin
    rowSpacing: 0

    MarokCheckBox {
        id: druidBox
        objectName: vocations.namePrefix + "druid"
        text: qsTrId("druid")
        checked: vocations.druid
        onToggled: vocations.toggled("druid", checked)
    }
    MarokCheckBox {
        id: knightBox
        objectName: vocations.namePrefix + "knight"
        text: qsTrId("knight")
        checked: vocations.knight
        onToggled: vocations.toggled("knight", checked)
    }
    MarokCheckBox {
        id: paladinBox
        objectName: vocations.namePrefix + "paladin"
        text: qsTrId("paladin")
        checked: vocations.paladin
        onToggled: vocations.toggled("paladin", checked)
    }
    MarokCheckBox {
        id: sorcererBox
        objectName: vocations.namePrefix + "sorcerer"
        text: qsTrId("sorcerer")
        checked: vocations.sorcerer
        onToggled: vocations.toggled("sorcerer", checked)
    }
}
