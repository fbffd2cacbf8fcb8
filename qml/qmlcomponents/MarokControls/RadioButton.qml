import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import "qrc:/qmlcomponents"
import "TabFocus.js" as TabFocus

T.RadioButton {
    id: control

    Keys.onTabPressed: event.accepted = TabFocus.move(control, true)
    Keys.onBacktabPressed: event.accepted = TabFocus.move(control, false)

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)
    padding: 3
    spacing: 6
    font.pixelSize: MarokStyle.fontSizeNormal
    hoverEnabled: true

    indicator: CheckIndicator { control: control; round: true }
    contentItem: CheckLabel { control: control }
}
