import QtQuick 2.15
import "qrc:/qmlcomponents"

// A list of spells or passive abilities with their icons; a click chooses the row's id.
Rectangle {
    id: choiceList

    property var model: null
    property int currentRow: -1

    signal chosen(int enumId)

    height: 160
    color: MarokStyle.inputBackground
    border.color: MarokStyle.dialogBorder
    border.width: 1

    ListView {
        id: listView
        objectName: "choiceListView"
        anchors.fill: parent
        anchors.margins: 1
        clip: true
        model: choiceList.model
        currentIndex: choiceList.currentRow
        boundsBehavior: Flickable.StopAtBounds

        delegate: Rectangle {
            objectName: "choiceRow" + index
            width: listView.width
            height: 34
            color: index === choiceList.currentRow ? MarokStyle.tableRowSelected
                   : (index % 2 === 0 ? MarokStyle.tableRowEven : MarokStyle.tableRowOdd)

            Image {
                id: rowIcon
                anchors.left: parent.left
                anchors.leftMargin: 2
                anchors.verticalCenter: parent.verticalCenter
                width: 32
                height: 32
                source: model.iconUrl
            }
            Text {
                anchors.left: rowIcon.right
                anchors.leftMargin: 6
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                textFormat: Text.PlainText
                color: MarokStyle.textDefault
                font.pixelSize: MarokStyle.fontSizeNormal
                text: model.name
            }
            MouseArea {
                anchors.fill: parent
                onClicked: choiceList.chosen(model.enumId)
            }
        }
    }
}
