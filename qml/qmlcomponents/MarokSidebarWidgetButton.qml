import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"
import "qrc:/qmlcomponents/MarokControls/TabFocus.js" as TabFocus

// A small square button of a sidebar widget's caption that shows one symbol; its tooltip says
// what the symbol stands for. A widget whose keyboard reaches its caption's tools lets Tab stop at
// them (`takesTabFocus`); Space or Return then presses the focused one.
Rectangle {
    id: button

    property string symbol: ""
    property string tooltip: ""
    property bool checked: false
    property bool takesTabFocus: false
    readonly property bool hovered: mouse.containsMouse
    signal clicked()

    width: 16
    height: 16
    radius: 2
    color: mouse.pressed ? MarokStyle.buttonBackgroundPressed
                         : (mouse.containsMouse || checked ? MarokStyle.buttonBackgroundHovered
                                                           : MarokStyle.buttonBackground)
    border.color: activeFocus ? MarokStyle.focusFrame : MarokStyle.grey2
    border.width: MarokStyle.borderWidth

    activeFocusOnTab: takesTabFocus
    Keys.onTabPressed: event.accepted = TabFocus.move(button, true)
    Keys.onBacktabPressed: event.accepted = TabFocus.move(button, false)
    Keys.onSpacePressed: button.clicked()
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()

    Text {
        anchors.centerIn: parent
        text: button.symbol
        textFormat: Text.PlainText
        color: MarokStyle.white3
        font.pixelSize: MarokStyle.fontSizeNormal
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.clicked()
    }

    ToolTip.visible: mouse.containsMouse && tooltip !== ""
    ToolTip.text: tooltip
}
