import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// A labelled slider over a whole-number page property, with its value beside it; usable while
// every page property it depends on (enabledProperties) is on.
Row {
    id: sliderRow

    property QtObject page: null
    property string propertyName: ""
    property string textId: ""
    property int from: 0
    property int to: 100
    property var enabledProperties: []

    spacing: 8
    enabled: enabledProperties.every(function(name) { return sliderRow.page ? !!sliderRow.page[name] : false })

    Text {
        width: 190
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
        color: sliderRow.enabled ? MarokStyle.textDefault : MarokStyle.textDisabled
        font.pixelSize: MarokStyle.fontSizeNormal
        text: qsTrId(sliderRow.textId)
    }

    Slider {
        id: slider
        objectName: sliderRow.propertyName + "Slider"
        width: 220
        from: sliderRow.from
        to: sliderRow.to
        stepSize: 1
        // Tab reaches it and the arrows move it; a click leaves the keyboard where it was.
        focusPolicy: Qt.TabFocus
        value: sliderRow.page ? sliderRow.page[sliderRow.propertyName] : 0
        onMoved: {
            if (sliderRow.page)
                sliderRow.page[sliderRow.propertyName] = Math.round(value)
        }
    }

    Text {
        objectName: sliderRow.propertyName + "Value"
        width: 40
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        color: sliderRow.enabled ? MarokStyle.textDefault : MarokStyle.textDisabled
        font.pixelSize: MarokStyle.fontSizeNormal
        text: Math.round(slider.value)
    }
}
