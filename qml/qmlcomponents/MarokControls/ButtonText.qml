import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import "qrc:/qmlcomponents"

// The label of a button of the style: one line, cut at its end where the button is too narrow.
Text {
    property T.AbstractButton control: null

    text: control.text
    font: control.font
    textFormat: Text.PlainText
    elide: Text.ElideRight
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    color: control.enabled ? (control.checked || control.highlighted ? MarokStyle.gold1 : MarokStyle.white2) : MarokStyle.textDisabled
}
