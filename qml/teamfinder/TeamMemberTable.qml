import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The own team's members and applicants; the chosen row's edit button opens its state menu.
TeamFinderTable {
    id: memberTable
    objectName: "memberTable"

    property Item page: null

    columns: [
        { title: qsTrId("name"), width: 150 },
        { title: qsTrId("level"), width: 50 },
        { title: qsTrId("vocation"), width: 80 },
        { title: qsTrId("status"), width: 0 }
    ]
    emptyText: qsTrId("teamfinder_no_team")
    model: page ? page.members : null
    delegate: Rectangle {
        objectName: "memberRow_" + model.name
        width: ListView.view.width
        height: MarokStyle.tableRowHeight + 4
        color: ListView.isCurrentItem ? MarokStyle.tableRowSelected
             : index % 2 === 0 ? MarokStyle.tableRowEven : MarokStyle.tableRowOdd
        MouseArea {
            anchors.fill: parent
            onClicked: memberTable.currentIndex = index
        }
        Row {
            x: MarokStyle.spacing
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            Image {
                objectName: "leaderIcon"
                visible: model.isLeader
                width: 14
                height: 14
                source: "/images/icon-leader.png"
                MouseArea {
                    id: leaderHover
                    anchors.fill: parent
                    hoverEnabled: true
                    acceptedButtons: Qt.NoButton
                }
                ToolTip.visible: leaderHover.containsMouse
                ToolTip.text: qsTrId("teamfinder_leader")
            }
            Text {
                objectName: "memberName"
                width: memberTable.columnWidth(0) - 20
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: MarokStyle.textDefault
                font.pixelSize: MarokStyle.fontSizeNormal
                text: model.name
            }
        }
        TeamFinderRowCell { table: memberTable; column: 1; text: model.level }
        TeamFinderRowCell { table: memberTable; column: 2; text: model.vocationString }
        TeamFinderStatusCell {
            table: memberTable
            column: 3
            status: model.status
            editable: parent.ListView.isCurrentItem && !model.isLeader
            onEditClicked: memberTable.page.controller.onEditMemberStatusClicked(model.characterId, model.status)
        }
    }
}
