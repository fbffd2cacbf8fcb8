import QtQuick 2.15
import "qrc:/qmlcomponents"
import "qrc:/qmlcomponents/MarokControls/TabFocus.js" as TabFocus

// A month calendar for picking the auction's last day: only the days from the earliest to the
// latest allowed end can be clicked, and the months before and after them cannot be shown. Days
// are local days, as the player reads the end time. Tab stops at the days, where the arrows pick
// the day before or after (a week with up and down) within the allowed range.
Item {
    id: calendar

    // The allowed range and the chosen moment, in seconds since the epoch.
    property int minimumSeconds: 0
    property int maximumSeconds: 0
    property int selectedSeconds: 0
    // The month shown: its year and its month (0 to 11).
    property int shownYear: 1970
    property int shownMonth: 0

    readonly property int cellWidth: 30
    readonly property int cellHeight: 20
    readonly property var calendarLocale: Qt.locale("en_GB")
    readonly property int firstDayNumber: dayNumber(new Date(minimumSeconds * 1000))
    readonly property int lastDayNumber: dayNumber(new Date(maximumSeconds * 1000))
    readonly property int selectedDayNumber: dayNumber(new Date(selectedSeconds * 1000))
    readonly property bool canGoBack: shownYear * 12 + shownMonth > monthNumber(new Date(minimumSeconds * 1000))
    readonly property bool canGoForward: shownYear * 12 + shownMonth < monthNumber(new Date(maximumSeconds * 1000))

    // A day was clicked: its local year, month (0 to 11) and day of the month.
    signal dayPicked(int year, int month, int day)

    implicitWidth: 7 * cellWidth
    implicitHeight: header.height + weekDays.height + 6 * cellHeight

    // Comparable numbers of local days and months; the day number sorts like the date.
    function dayNumber(date) { return (date.getFullYear() * 12 + date.getMonth()) * 32 + date.getDate() }
    function monthNumber(date) { return date.getFullYear() * 12 + date.getMonth() }
    // Shows the month of `seconds`.
    function showMonthOf(seconds) {
        var date = new Date(seconds * 1000)
        shownYear = date.getFullYear()
        shownMonth = date.getMonth()
    }
    // The days take the keys.
    function takeKeys() {
        days.forceActiveFocus(Qt.TabFocusReason)
    }
    // Picks the day `step` days from the chosen one, where the range allows it.
    function pickDayFrom(step) {
        var chosen = new Date(selectedSeconds * 1000)
        var date = new Date(chosen.getFullYear(), chosen.getMonth(), chosen.getDate() + step)
        var number = dayNumber(date)
        if (number < firstDayNumber || number > lastDayNumber)
            return
        showMonthOf(date.getTime() / 1000)
        dayPicked(date.getFullYear(), date.getMonth(), date.getDate())
    }
    function showMonth(step) {
        var month = shownYear * 12 + shownMonth + step
        shownYear = Math.floor(month / 12)
        shownMonth = month - shownYear * 12
    }
    // Monday first, as the British calendar has it.
    function cellDate(index) {
        var leading = (new Date(shownYear, shownMonth, 1).getDay() + 6) % 7
        return new Date(shownYear, shownMonth, index - leading + 1)
    }

    Item {
        id: header
        width: parent.width
        height: 22

        MarokDialogButton {
            objectName: "previousMonthButton"
            anchors.left: parent.left
            implicitWidth: 24
            implicitHeight: 20
            text: "<"
            enabled: calendar.canGoBack
            onClicked: calendar.showMonth(-1)
        }
        Text {
            objectName: "calendarMonthText"
            anchors.centerIn: parent
            textFormat: Text.PlainText
            font.pixelSize: MarokStyle.fontSizeNormal
            font.bold: true
            color: MarokStyle.textCaption
            text: calendar.calendarLocale.standaloneMonthName(calendar.shownMonth) + " " + calendar.shownYear
        }
        MarokDialogButton {
            objectName: "nextMonthButton"
            anchors.right: parent.right
            implicitWidth: 24
            implicitHeight: 20
            text: ">"
            enabled: calendar.canGoForward
            onClicked: calendar.showMonth(1)
        }
    }
    Row {
        id: weekDays
        anchors.top: header.bottom
        Repeater {
            model: 7
            Text {
                width: calendar.cellWidth
                height: 16
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                font.pixelSize: MarokStyle.fontSizeSmall
                color: MarokStyle.grey1
                text: calendar.calendarLocale.dayName((index + 1) % 7, Locale.ShortFormat)
            }
        }
    }
    Grid {
        id: days
        objectName: "calendarDays"
        anchors.top: weekDays.bottom
        columns: 7
        activeFocusOnTab: true
        Keys.onTabPressed: event.accepted = TabFocus.move(days, true)
        Keys.onBacktabPressed: event.accepted = TabFocus.move(days, false)
        Keys.onLeftPressed: calendar.pickDayFrom(-1)
        Keys.onRightPressed: calendar.pickDayFrom(1)
        Keys.onUpPressed: calendar.pickDayFrom(-7)
        Keys.onDownPressed: calendar.pickDayFrom(7)
        onActiveFocusChanged: if (activeFocus) calendar.showMonthOf(calendar.selectedSeconds)

        Repeater {
            model: 42

            Rectangle {
                readonly property var date: {
                    // Depends on the month shown.
                    calendar.shownYear; calendar.shownMonth
                    return calendar.cellDate(index)
                }
                readonly property int number: calendar.dayNumber(date)
                readonly property bool inMonth: date.getMonth() === calendar.shownMonth
                readonly property bool inRange: number >= calendar.firstDayNumber && number <= calendar.lastDayNumber
                readonly property bool selected: number === calendar.selectedDayNumber

                objectName: inMonth ? "calendarDay" + date.getDate() : ""
                width: calendar.cellWidth
                height: calendar.cellHeight
                color: selected ? MarokStyle.tableRowSelected : dayArea.containsMouse && inRange ? MarokStyle.tableRowOdd
                                                                                                  : "transparent"
                // The chosen day shows the focus of the days in white.
                border.width: selected && days.activeFocus ? 2 : 1
                border.color: !selected ? "transparent" : days.activeFocus ? MarokStyle.white1 : MarokStyle.focusFrame
                visible: inMonth

                Text {
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    font.pixelSize: MarokStyle.fontSizeNormal
                    font.bold: parent.selected
                    color: parent.inRange ? MarokStyle.white2 : MarokStyle.textDisabled
                    text: parent.date.getDate()
                }
                MouseArea {
                    id: dayArea
                    anchors.fill: parent
                    hoverEnabled: true
                    enabled: parent.inRange
                    onClicked: calendar.dayPicked(parent.date.getFullYear(), parent.date.getMonth(), parent.date.getDate())
                }
            }
        }
    }
}
