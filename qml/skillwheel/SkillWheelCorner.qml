import QtQuick 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The corner of one quarter: its large perk's icon, the level reached as gems on the corner and
// the way to the next level as a bar.
Item {
    id: corner

    property int quarter: 0
    property var record: null
    property bool lit: false
    property bool selected: false

    readonly property var suffixes: ["TL", "TR", "BL", "BR"]
    readonly property string base: "/images/skillwheel/backdrop_skillwheel_largebonus_" + suffixes[quarter]
    readonly property bool atRight: quarter === 1 || quarter === 3
    readonly property bool atBottom: quarter === 2 || quarter === 3
    readonly property int level: record !== null ? record.level : 0

    width: 120
    height: 120

    Image {
        anchors.fill: parent
        source: corner.base + (corner.lit ? "_light.png" : ".png")
    }
    Image {
        anchors.fill: parent
        source: corner.base + "_front" + corner.level + ".png"
    }
    Image {
        id: perkIcon
        width: 40
        height: 40
        x: corner.atRight ? corner.width - width - 10 : 10
        y: corner.atBottom ? corner.height - height - 22 : 22
        visible: corner.record !== null && corner.record.largePerkId >= 0
        source: visible ? "image://icons-skillwheel-largeperks/" + corner.record.largePerkId : ""
        opacity: corner.level > 0 ? 1.0 : 0.5
    }
    Image {
        anchors.horizontalCenter: perkIcon.horizontalCenter
        anchors.bottom: perkIcon.top
        visible: corner.selected
        source: "/images/skillwheel/marker_largeperk.png"
    }
    Rectangle {
        objectName: "progress"
        x: perkIcon.x
        y: corner.atBottom ? perkIcon.y - 8 : perkIcon.y + perkIcon.height + 4
        width: perkIcon.width
        height: 4
        color: MarokStyle.inputBackground
        border.color: MarokStyle.dialogBorder
        border.width: 1
        visible: corner.record !== null
        Rectangle {
            x: 1
            y: 1
            height: parent.height - 2
            width: (parent.width - 2) * (corner.record !== null ? corner.record.fillPercent : 0)
            color: MarokStyle.gold2
        }
    }
}
