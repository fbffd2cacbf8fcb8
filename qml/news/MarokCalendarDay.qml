import QtQuick 2.15
import com.brantel.qmlcomponents 1.0

// One day of a month calendar: the day number, the seasonal icon when the day has a seasonal
// tooltip, as many of the day's event entries as its height allows (each in the entry's colours,
// "*" on an event's first and last day) and the day's tooltip. The tooltips are rich text that
// their maker escaped.
Rectangle {
    id: day

    property string dateString: ""
    property bool isToday: false
    property bool isVisibleMonth: true
    property int dayOfMonthNumber: 0
    property var eventModel: []
    property string tooltip: ""
    property string seasonalTooltip: ""

    readonly property int entryHeight: 14
    readonly property int shownEntryCount: Math.max(0, Math.min(eventModel ? eventModel.length : 0,
                                                                Math.floor((height - header.height - 4) / (entryHeight + 1))))

    color: isVisibleMonth ? MarokStyle.panelBackground : MarokStyle.windowBackground
    border.color: isToday ? MarokStyle.focusFrame : MarokStyle.grey2
    border.width: isToday ? 2 : MarokStyle.borderWidth
    clip: true

    TooltipArea {
        anchors.fill: parent
        autoShow: day.tooltip !== ""
        delegate: Component {
            TooltipTemplate {
                useRichText: true
                text: day.tooltip
            }
        }
    }

    Item {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 2
        height: 14

        Text {
            objectName: "dayNumberText"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            color: day.isVisibleMonth ? MarokStyle.textDefault : MarokStyle.textDisabled
            font.pixelSize: MarokStyle.fontSizeSmall
            font.bold: day.isToday
            text: day.dayOfMonthNumber
        }

        Image {
            objectName: "seasonalIcon"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: day.seasonalTooltip !== ""
            source: visible ? "/images/news/icon-seasonalevent.png" : ""

            TooltipArea {
                anchors.fill: parent
                autoShow: day.seasonalTooltip !== ""
                delegate: Component {
                    TooltipTemplate {
                        useRichText: true
                        text: day.seasonalTooltip
                    }
                }
            }
        }
    }

    Column {
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 2
        spacing: 1

        Repeater {
            objectName: "entryRepeater"
            model: day.shownEntryCount

            Rectangle {
                readonly property var entry: day.eventModel[index]
                objectName: "entry" + index
                width: parent.width
                height: day.entryHeight
                color: entry ? entry.secondaryColor : "transparent"
                border.color: entry ? entry.primaryColor : "transparent"
                border.width: 1

                Text {
                    objectName: "entryText"
                    anchors.fill: parent
                    anchors.leftMargin: 2
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    color: parent.entry ? parent.entry.primaryColor : MarokStyle.textDefault
                    font.pixelSize: MarokStyle.fontSizeSmall
                    text: parent.entry ? (parent.entry.startsOrEndsThatDay ? "* " : "") + parent.entry.title : ""
                }
            }
        }
    }
}
