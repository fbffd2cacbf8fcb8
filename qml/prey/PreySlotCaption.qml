import QtQuick 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The caption at the top of a prey or hunting-task slot.
Text {
    objectName: "slotCaption"
    Layout.fillWidth: true
    horizontalAlignment: Text.AlignHCenter
    textFormat: Text.PlainText
    font.bold: true
    color: MarokStyle.textCaption
}
