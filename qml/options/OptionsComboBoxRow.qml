import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// A labelled choice from one of a page's text lists; the page keeps the index.
Row {
    id: comboBoxRow

    property QtObject page: null
    property string listProperty: ""
    property string indexProperty: ""
    property string textId: ""

    spacing: 8

    Text {
        width: 190
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
        color: MarokStyle.textDefault
        font.pixelSize: MarokStyle.fontSizeNormal
        text: qsTrId(comboBoxRow.textId)
    }

    ComboBox {
        objectName: comboBoxRow.indexProperty + "ComboBox"
        width: 220
        // Tab reaches it and the arrows choose; a click leaves the keyboard where it was.
        focusPolicy: Qt.TabFocus
        model: comboBoxRow.page ? comboBoxRow.page[comboBoxRow.listProperty] : []
        currentIndex: comboBoxRow.page ? comboBoxRow.page[comboBoxRow.indexProperty] : -1
        onActivated: {
            if (comboBoxRow.page)
                comboBoxRow.page[comboBoxRow.indexProperty] = index
        }
    }
}
