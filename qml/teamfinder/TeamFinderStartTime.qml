import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The start time of a team or a team filter: at once, or a time of day chosen with the picker.
// The chosen radio button writes the manager's start-at-once flag; the picker's hour and minute
// reach the manager a moment after the last change.
ColumnLayout {
    id: startTime

    property QtObject manager: null

    spacing: 0

    // Hands the manager the time the pickers show now, for a button that acts before the delay
    // is over: a number typed just before the click, or the 0:00 the untouched pickers show.
    function takeShownTime() {
        pickerDelay.stop()
        if (startTime.manager && !startTime.manager.startImmediately)
            startTime.manager.setTime(hourPicker.value, minutePicker.value)
    }

    Text {
        textFormat: Text.PlainText
        color: MarokStyle.textDefault
        font.pixelSize: MarokStyle.fontSizeNormal
        text: qsTrId("teamfinder_start_time")
    }
    MarketRadioButton {
        id: immediately
        objectName: "startImmediately"
        text: qsTrId("teamfinder_start_time_immediately")
        checked: startTime.manager ? startTime.manager.startImmediately : false
        onClicked: {
            if (startTime.manager)
                startTime.manager.startImmediately = true
        }
    }
    RowLayout {
        spacing: MarokStyle.spacing
        MarketRadioButton {
            id: atTime
            objectName: "startAtTime"
            checked: startTime.manager ? !startTime.manager.startImmediately : false
            onClicked: {
                if (startTime.manager)
                    startTime.manager.startImmediately = false
            }
        }
        Item {
            implicitWidth: pickers.implicitWidth
            implicitHeight: pickers.implicitHeight
            Row {
                id: pickers
                spacing: MarokStyle.spacing
                SpinBox {
                    id: hourPicker
                    objectName: "startHour"
                    enabled: atTime.checked
                    width: 86
                    height: MarokStyle.buttonHeight + 8
                    from: 0
                    to: 23
                    editable: true
                    value: startTime.manager && startTime.manager.hour >= 0 ? startTime.manager.hour : 0
                    onValueModified: pickerDelay.restart()
                }
                SpinBox {
                    id: minutePicker
                    objectName: "startMinute"
                    enabled: atTime.checked
                    width: 86
                    height: MarokStyle.buttonHeight + 8
                    from: 0
                    to: 59
                    editable: true
                    value: startTime.manager && startTime.manager.minute >= 0 ? startTime.manager.minute : 0
                    onValueModified: pickerDelay.restart()
                }
            }
            // A click on the idle picker chooses the timed start.
            MouseArea {
                objectName: "pickerChooser"
                anchors.fill: pickers
                enabled: !atTime.checked
                onClicked: {
                    if (startTime.manager)
                        startTime.manager.startImmediately = false
                }
            }
        }
    }
    RowLayout {
        spacing: MarokStyle.spacing
        Text {
            objectName: "localDateText"
            textFormat: Text.PlainText
            color: MarokStyle.grey1
            font.pixelSize: MarokStyle.fontSizeSmall
            text: startTime.manager ? startTime.manager.localDateString : qsTrId("teamfinder_not_time_selected")
        }
        Text {
            objectName: "serverTimeMarker"
            textFormat: Text.PlainText
            color: MarokStyle.gold2
            font.pixelSize: MarokStyle.fontSizeSmall
            text: "(?)"
            MouseArea {
                id: serverTimeHover
                anchors.fill: parent
                hoverEnabled: true
            }
            ToolTip.visible: serverTimeHover.containsMouse
            ToolTip.delay: MarokStyle.tooltipDelay
            ToolTip.text: startTime.manager ? startTime.manager.serverTimeString : qsTrId("teamfinder_not_time_selected")
        }
    }
    Timer {
        id: pickerDelay
        interval: MarokStyle.searchDelay
        repeat: false
        onTriggered: {
            if (startTime.manager)
                startTime.manager.setTime(hourPicker.value, minutePicker.value)
        }
    }
}
