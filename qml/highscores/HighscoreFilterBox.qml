import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// One filter of the highscores: its caption over a combo box of `choices` that shows
// `selectedIndex` and reports the player's pick through `picked`.
Column {
    id: filterBox

    property string caption: ""
    property var choices: []
    property int selectedIndex: -1
    signal picked(int index)

    spacing: 2

    // The answer announces the indices before the lists they point into: once a new list is in
    // the box, it shows the index again.
    function showSelectedIndex() {
        box.currentIndex = -1
        box.currentIndex = Qt.binding(function() { return filterBox.selectedIndex })
    }

    Text {
        width: parent.width
        elide: Text.ElideRight
        textFormat: Text.PlainText
        color: MarokStyle.textDefault
        font.pixelSize: MarokStyle.fontSizeSmall
        text: filterBox.caption
    }

    ComboBox {
        id: box
        objectName: filterBox.objectName + "Combo"
        width: parent.width
        // Tab reaches it and the arrows choose; a click leaves the keyboard where it was.
        focusPolicy: Qt.TabFocus
        model: filterBox.choices
        currentIndex: filterBox.selectedIndex
        onModelChanged: Qt.callLater(filterBox.showSelectedIndex)
        onActivated: {
            filterBox.picked(index)
            // The controller owns the choice: follow it again.
            currentIndex = Qt.binding(function() { return filterBox.selectedIndex })
        }
    }
}
