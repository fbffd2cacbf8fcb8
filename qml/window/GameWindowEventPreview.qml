import QtQuick 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The calendar preview: the events running today and the next upcoming ones, each a coloured
// bar; hovering a list shows its tooltip, a click opens the calendar.
GameWindowPanel {
    id: preview

    property QtObject controller: null

    caption: qsTrId("calendar_caption")
    implicitHeight: column.implicitHeight + 28 + 2 * padding

    component EventList: ColumnLayout {
        id: eventList

        property string caption: ""
        property var entries: []

        spacing: 3

        Text {
            text: eventList.caption
            color: MarokStyle.white4
            font.pixelSize: MarokStyle.fontSizeSmall + 1
            font.bold: true
        }
        Repeater {
            model: eventList.entries
            delegate: Rectangle {
                Layout.fillWidth: true
                implicitHeight: 22
                radius: 3
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0.0; color: modelData.primaryColor }
                    GradientStop { position: 1.0; color: modelData.secondaryColor }
                }
                border.color: "#40000000"

                Text {
                    anchors.fill: parent
                    anchors.leftMargin: 8
                    anchors.rightMargin: 8
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    text: modelData.title
                    textFormat: Text.PlainText
                    color: "#ffffff"
                    style: Text.Outline
                    styleColor: "#a0000000"
                    font.pixelSize: MarokStyle.fontSizeNormal
                }
            }
        }
        Text {
            visible: eventList.entries.length === 0
            text: "\u2013"
            color: MarokStyle.grey1
            font.pixelSize: MarokStyle.fontSizeNormal
        }
    }

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 10

        EventList {
            objectName: "currentEvents"
            Layout.fillWidth: true
            caption: qsTrId("calendar_current_events_caption")
            entries: preview.controller ? preview.controller.eventsScheduleCurrent : []
        }
        EventList {
            objectName: "upcomingEvents"
            Layout.fillWidth: true
            caption: qsTrId("calendar_upcoming_events_caption")
            entries: preview.controller ? preview.controller.eventsScheduleUpcoming : []
        }
    }

    // The event texts as rich text: the controller escaped them before adding the markup.
    Rectangle {
        id: tooltip
        objectName: "eventTooltip"
        property string text: {
            if (!preview.controller)
                return ""
            var parts = [preview.controller.eventsScheduleCurrentTooltip,
                         preview.controller.eventsScheduleCurrentSeasonalTooltip,
                         preview.controller.eventsScheduleUpcomingTooltip,
                         preview.controller.eventsScheduleUpcomingSeasonalTooltip]
            return parts.filter(function(part) { return part.length > 0 }).join("<br><br>\n")
        }
        visible: hover.containsMouse && text.length > 0
        anchors.right: parent.left
        anchors.rightMargin: 8
        anchors.top: parent.top
        width: 300
        height: tooltipText.implicitHeight + 16
        radius: 4
        color: "#f01a1610"
        border.color: "#8a6d3b"

        Text {
            id: tooltipText
            anchors.fill: parent
            anchors.margins: 8
            text: tooltip.text
            textFormat: Text.RichText
            wrapMode: Text.WordWrap
            color: MarokStyle.white3
            font.pixelSize: MarokStyle.fontSizeNormal
        }
    }

    MouseArea {
        id: hover
        objectName: "calendarArea"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: if (preview.controller) preview.controller.requestOpenCalendar()
    }

    Rectangle {
        objectName: "newEventTodayBadge"
        visible: preview.controller !== null && preview.controller.newEventToday
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 6
        width: 12
        height: 12
        radius: 6
        color: MarokStyle.orange1
    }
}
