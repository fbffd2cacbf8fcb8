import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import "qrc:/qmlcomponents"
import "TabFocus.js" as TabFocus

T.Button {
    id: control

    Keys.onTabPressed: event.accepted = TabFocus.move(control, true)
    Keys.onBacktabPressed: event.accepted = TabFocus.move(control, false)

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitContentHeight + topPadding + bottomPadding)
    padding: 4
    horizontalPadding: 8
    spacing: 4
    font.pixelSize: MarokStyle.fontSizeNormal
    hoverEnabled: true

    contentItem: ButtonContent { control: control }
    background: ButtonBackground { control: control }
}
