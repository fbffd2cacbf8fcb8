import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import "qrc:/qmlcomponents"

T.AbstractButton {
    font.pixelSize: MarokStyle.fontSizeNormal
    hoverEnabled: true
}
