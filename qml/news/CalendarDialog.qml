import QtQuick 2.15
import "qrc:/qmlcomponents"

// The event schedule month by month, from the controller's first to its last day. Dates are
// day keys ("yyyy-MM-dd") of the game world's calendar; the grid works on them in UTC so that the
// machine's own zone cannot shift a day. Escape and "close" close the dialog.
MarokDialog {
    id: calendarDialog

    property QtObject controller: null

    readonly property string todayKey: controller ? controller.todayKey : ""
    readonly property string minimumKey: controller ? controller.minimumKey : ""
    readonly property string maximumKey: controller ? controller.maximumKey : ""
    readonly property var events: controller ? controller.eventsMap : ({})
    readonly property var calendarLocale: Qt.locale("en_GB")
    property string selectedKey: todayKey
    // The month shown, as the year and month (1 to 12) of a day key.
    property int shownYear: yearOf(todayKey)
    property int shownMonth: monthOf(todayKey)

    readonly property int cellWidth: 96
    readonly property int cellHeight: 62
    readonly property bool canGoBack: monthKey(shownYear, shownMonth) > minimumKey.substring(0, 7)
    readonly property bool canGoForward: monthKey(shownYear, shownMonth) < maximumKey.substring(0, 7)

    caption: qsTrId("calendar_caption")
    width: 7 * cellWidth + 2 * framePadding

    function yearOf(key) { return key.length >= 10 ? parseInt(key.substring(0, 4), 10) : 1970 }
    function monthOf(key) { return key.length >= 10 ? parseInt(key.substring(5, 7), 10) : 1 }
    function twoDigits(number) { return (number < 10 ? "0" : "") + number }
    function monthKey(year, month) { return year + "-" + twoDigits(month) }
    function dayKeyOf(utcDate) {
        return monthKey(utcDate.getUTCFullYear(), utcDate.getUTCMonth() + 1) + "-" + twoDigits(utcDate.getUTCDate())
    }
    // Monday first, as the British calendar has it.
    function leadingDays() { return (new Date(Date.UTC(shownYear, shownMonth - 1, 1)).getUTCDay() + 6) % 7 }
    function cellDate(index) { return new Date(Date.UTC(shownYear, shownMonth - 1, index - leadingDays() + 1)) }
    function isInRange(key) { return key >= minimumKey && key <= maximumKey }
    function showMonth(step) {
        var month = shownMonth - 1 + step
        shownYear += Math.floor(month / 12)
        shownMonth = ((month % 12) + 12) % 12 + 1
    }
    function close() {
        if (calendarDialog.controller)
            calendarDialog.controller.closeButtonClicked()
    }

    Component.onCompleted: calendarDialog.onCancelPressedFunction = calendarDialog.close

    Item {
        width: parent.width
        height: 24

        Image {
            objectName: "previousMonthButton"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            source: calendarDialog.canGoBack ? "/images/icon-arrow.png" : "/images/icon-arrow-disabled.png"
            MouseArea {
                anchors.fill: parent
                anchors.margins: -6
                enabled: calendarDialog.canGoBack
                onClicked: calendarDialog.showMonth(-1)
            }
        }
        Text {
            objectName: "monthText"
            anchors.centerIn: parent
            textFormat: Text.PlainText
            color: MarokStyle.textCaption
            font.pixelSize: MarokStyle.fontSizeCaption
            text: calendarDialog.calendarLocale.standaloneMonthName(calendarDialog.shownMonth - 1) + " "
                  + calendarDialog.shownYear
        }
        Image {
            objectName: "nextMonthButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            mirror: true
            source: calendarDialog.canGoForward ? "/images/icon-arrow.png" : "/images/icon-arrow-disabled.png"
            MouseArea {
                anchors.fill: parent
                anchors.margins: -6
                enabled: calendarDialog.canGoForward
                onClicked: calendarDialog.showMonth(1)
            }
        }
    }

    Column {
        width: parent.width
        spacing: 0

        Row {
            Repeater {
                model: 7
                Text {
                    width: calendarDialog.cellWidth
                    horizontalAlignment: Text.AlignHCenter
                    textFormat: Text.PlainText
                    color: MarokStyle.textDefault
                    font.pixelSize: MarokStyle.fontSizeSmall
                    text: calendarDialog.calendarLocale.dayName((index + 1) % 7, Locale.ShortFormat)
                }
            }
        }

        Grid {
            objectName: "dayGrid"
            columns: 7

            Repeater {
                model: 42

                Item {
                    readonly property var date: {
                        // Depends on the month shown.
                        calendarDialog.shownYear; calendarDialog.shownMonth
                        return calendarDialog.cellDate(index)
                    }
                    readonly property string key: calendarDialog.dayKeyOf(date)
                    readonly property bool inRange: calendarDialog.isInRange(key)

                    objectName: "day-" + key
                    width: calendarDialog.cellWidth
                    height: calendarDialog.cellHeight

                    MarokCalendarDay {
                        objectName: "calendarDay"
                        anchors.fill: parent
                        dateString: parent.key
                        dayOfMonthNumber: parent.date.getUTCDate()
                        isToday: parent.key === calendarDialog.todayKey
                        isVisibleMonth: parent.inRange && parent.date.getUTCMonth() + 1 === calendarDialog.shownMonth
                        eventModel: parent.inRange && calendarDialog.events[parent.key] ? calendarDialog.events[parent.key] : []
                        tooltip: parent.inRange && calendarDialog.controller
                                 ? calendarDialog.controller.getTooltipForDay(parent.key) : ""
                        seasonalTooltip: parent.inRange && calendarDialog.controller
                                         ? calendarDialog.controller.getSeasonalTooltipForDay(parent.key) : ""
                    }
                    Rectangle {
                        anchors.fill: parent
                        visible: parent.key === calendarDialog.selectedKey
                        color: "transparent"
                        border.color: MarokStyle.white1
                        border.width: 1
                    }
                    MouseArea {
                        anchors.fill: parent
                        enabled: parent.inRange
                        acceptedButtons: Qt.LeftButton
                        onClicked: calendarDialog.selectedKey = parent.key
                    }
                }
            }
        }
    }

    Text {
        objectName: "serverSaveText"
        width: parent.width
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        color: MarokStyle.textDefault
        font.pixelSize: MarokStyle.fontSizeNormal
        text: qsTrId("calendar_serversave_explanation").arg(calendarDialog.controller ? calendarDialog.controller.currentTimeServer : "")
    }

    Item {
        width: parent.width
        height: closeButton.height

        MarokDialogButton {
            id: closeButton
            objectName: "closeButton"
            anchors.right: parent.right
            text: qsTrId("close")
            onClicked: calendarDialog.close()
        }
    }
}
