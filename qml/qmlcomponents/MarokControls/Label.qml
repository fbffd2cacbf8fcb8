import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import "qrc:/qmlcomponents"

T.Label {
    color: enabled ? MarokStyle.textDefault : MarokStyle.textDisabled
    linkColor: MarokStyle.blue1
    font.pixelSize: MarokStyle.fontSizeNormal
}
