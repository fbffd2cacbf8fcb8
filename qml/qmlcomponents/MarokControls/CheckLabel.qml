import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import "qrc:/qmlcomponents"

// The text beside a check box, radio button or switch.
Text {
    property T.AbstractButton control: null

    leftPadding: control.indicator && control.indicator.visible ? control.indicator.width + control.spacing : 0
    text: control.text
    font: control.font
    textFormat: Text.PlainText
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
    color: control.enabled ? MarokStyle.textDefault : MarokStyle.textDisabled
}
