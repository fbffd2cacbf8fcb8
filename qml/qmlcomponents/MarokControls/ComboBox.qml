import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Templates 2.15 as T
import "qrc:/qmlcomponents"
import "TabFocus.js" as TabFocus

// A drop-down list: the current text cut at its end, the whole of it in a tooltip when cut.
T.ComboBox {
    id: control

    Keys.onTabPressed: event.accepted = TabFocus.move(control, true)
    Keys.onBacktabPressed: event.accepted = TabFocus.move(control, false)

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)
    padding: 2
    leftPadding: 6
    rightPadding: 6 + (indicator ? indicator.width + 2 : 0)
    font.pixelSize: MarokStyle.fontSizeNormal
    hoverEnabled: true

    delegate: ItemDelegate {
        width: ListView.view ? ListView.view.width : implicitWidth
        text: control.textRole ? (Array.isArray(control.model) ? modelData[control.textRole] : model[control.textRole]) : modelData
        font.bold: control.currentIndex === index
        highlighted: control.highlightedIndex === index
        hoverEnabled: control.hoverEnabled
    }

    indicator: Text {
        x: control.width - width - 6
        y: control.topPadding + (control.availableHeight - height) / 2
        text: "\u25be"
        font.pixelSize: MarokStyle.fontSizeNormal
        color: control.enabled ? MarokStyle.gold2 : MarokStyle.textDisabled
    }

    contentItem: T.TextField {
        id: field
        leftPadding: 0
        rightPadding: 0
        topPadding: 0
        bottomPadding: 0
        text: control.editable ? control.editText : control.displayText
        enabled: control.editable
        autoScroll: control.editable
        readOnly: control.down
        inputMethodHints: control.inputMethodHints
        validator: control.validator
        selectByMouse: control.selectTextByMouse
        font: control.font
        color: control.enabled ? MarokStyle.white2 : MarokStyle.textDisabled
        selectionColor: MarokStyle.tableRowSelected
        selectedTextColor: MarokStyle.white1
        verticalAlignment: Text.AlignVCenter
        // A cut text shows whole where the pointer rests on it.
        readonly property bool cut: !control.editable && contentWidth > width + 0.5
        clip: true

        HoverHandler { id: fieldHover }
        T.ToolTip.visible: cut && (fieldHover.hovered || control.hovered)
        T.ToolTip.text: field.text
    }

    background: Rectangle {
        implicitWidth: 120
        implicitHeight: MarokStyle.buttonHeight + 4
        radius: 2
        color: !control.enabled ? MarokStyle.buttonBackgroundDisabled
             : control.editable ? MarokStyle.inputBackground
             : control.down ? MarokStyle.buttonBackgroundPressed
             : control.hovered ? MarokStyle.buttonBackgroundHovered
             : MarokStyle.buttonBackground
        border.width: MarokStyle.borderWidth
        border.color: control.visualFocus || control.activeFocus && control.editable ? MarokStyle.focusFrame : MarokStyle.dialogBorder
    }

    popup: T.Popup {
        y: control.height
        width: Math.max(control.width, contentItem.implicitWidth)
        height: Math.min(contentItem.implicitHeight + 2, control.Window.height - topMargin - bottomMargin)
        topMargin: 4
        bottomMargin: 4
        padding: 1

        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: control.delegateModel
            currentIndex: control.highlightedIndex
            highlightMoveDuration: 0
            T.ScrollBar.vertical: ScrollBar { }
        }

        background: Rectangle {
            color: MarokStyle.panelBackground
            border.color: MarokStyle.dialogBorder
            border.width: MarokStyle.borderWidth
        }
    }
}
