import QtQuick 2.15
import "qrc:/qmlcomponents"

// A column of check boxes, one per page property: { "property": ..., "textId": ... }.
Column {
    id: checkBoxColumn

    property QtObject page: null
    property var entries: []

    spacing: 2

    Repeater {
        model: checkBoxColumn.entries

        MarokCheckBox {
            objectName: modelData.property + "CheckBox"
            text: qsTrId(modelData.textId)
            enabled: modelData.enabledProperty === undefined
                     || (checkBoxColumn.page ? checkBoxColumn.page[modelData.enabledProperty] : false)
            checked: checkBoxColumn.page ? checkBoxColumn.page[modelData.property] : false
            onClicked: {
                var name = modelData.property
                if (checkBoxColumn.page)
                    checkBoxColumn.page[name] = checked
                checked = Qt.binding(function() { return checkBoxColumn.page ? checkBoxColumn.page[name] : false })
            }
        }
    }
}
