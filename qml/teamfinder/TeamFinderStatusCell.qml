import QtQuick 2.15
import "qrc:/qmlcomponents"

// The last cell of a team-finder row: the state icon, and on the chosen row an edit button.
Row {
    id: cell

    property Item table: null
    property int column: 0
    property int status: 0
    property bool editable: false
    signal editClicked()

    x: table ? table.columnX(column) + MarokStyle.spacing : 0
    anchors.verticalCenter: parent.verticalCenter
    spacing: MarokStyle.spacing

    MarokTeamFinderStatus {
        status: cell.status
    }
    Image {
        objectName: "editButton"
        visible: cell.editable
        width: 16
        height: 16
        source: "/images/icon-edit.png"
        MouseArea {
            anchors.fill: parent
            onClicked: cell.editClicked()
        }
    }
}
