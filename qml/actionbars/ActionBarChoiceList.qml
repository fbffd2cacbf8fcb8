import QtQuick 2.15
import "qrc:/qmlcomponents"
import "qrc:/qmlcomponents/MarokControls/TabFocus.js" as TabFocus

// A list of spells or passive abilities with their icons; a click chooses the row's id. Tab stops
// at the list, framed, and the arrows choose the row above or below the chosen one.
Rectangle {
    id: choiceList

    property var model: null
    property int currentRow: -1

    signal chosen(int enumId)

    // The chosen row, -1 for none (the controllers' unsigned -1 arrives as the least int).
    readonly property int chosenRow: currentRow >= 0 ? currentRow : -1

    // The row's id, made at need: the view holds only the rows near those it shows.
    function chooseRow(row) {
        if (row < 0 || row >= listView.count)
            return
        listView.positionViewAtIndex(row, ListView.Contain)
        var rowItem = listView.itemAtIndex(row)
        if (rowItem)
            choiceList.chosen(rowItem.enumId)
    }

    height: 160
    color: MarokStyle.inputBackground
    border.color: activeFocus ? MarokStyle.focusFrame : MarokStyle.dialogBorder
    border.width: activeFocus ? 2 * MarokStyle.borderWidth : MarokStyle.borderWidth

    activeFocusOnTab: true
    Keys.onTabPressed: event.accepted = TabFocus.move(choiceList, true)
    Keys.onBacktabPressed: event.accepted = TabFocus.move(choiceList, false)
    Keys.onUpPressed: chooseRow(Math.max(0, chosenRow - 1))
    Keys.onDownPressed: chooseRow(chosenRow + 1)
    onChosenRowChanged: if (chosenRow >= 0) listView.positionViewAtIndex(chosenRow, ListView.Contain)

    ListView {
        id: listView
        objectName: "choiceListView"
        anchors.fill: parent
        anchors.margins: 2
        clip: true
        model: choiceList.model
        currentIndex: choiceList.chosenRow
        boundsBehavior: Flickable.StopAtBounds

        delegate: Rectangle {
            objectName: "choiceRow" + index
            readonly property int enumId: model.enumId
            width: listView.width
            height: 34
            color: index === choiceList.chosenRow ? MarokStyle.tableRowSelected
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
