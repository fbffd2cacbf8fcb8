import QtQuick 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// One quarter's large perk: the points towards the next level, its name and level, what it does
// in short and, with its numbers per level, in full.
Column {
    id: perkView

    property var information: null

    readonly property int current: information !== null ? information.currentSkillPoints : 0
    readonly property int threshold: information !== null ? information.nextSkillPointThreshold : 0

    spacing: 4

    Item {
        width: perkView.width
        height: 16
        Rectangle {
            anchors.fill: parent
            color: MarokStyle.inputBackground
            border.color: MarokStyle.dialogBorder
            Rectangle {
                x: 1
                y: 1
                height: parent.height - 2
                width: perkView.threshold > 0 ? (parent.width - 2) * Math.min(1, perkView.current / perkView.threshold) : 0
                color: MarokStyle.gold2
            }
        }
        Text {
            objectName: "largePerkPoints"
            anchors.centerIn: parent
            textFormat: Text.PlainText
            color: MarokStyle.white2
            font.pixelSize: MarokStyle.fontSizeSmall
            text: qsTrId("count_slash_total").arg(perkView.current).arg(perkView.threshold)
        }
    }
    Row {
        spacing: 4
        Text {
            textFormat: Text.PlainText
            color: MarokStyle.textCaption
            font.pixelSize: MarokStyle.fontSizeNormal
            text: qsTrId("skill_wheel_dialog_large_perk")
        }
        SkillWheelHelpMark {
            helpText: perkView.information !== null ? perkView.information.largePerkHover : ""
        }
    }
    Text {
        objectName: "largePerkName"
        width: perkView.width
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        color: MarokStyle.gold2
        font.pixelSize: MarokStyle.fontSizeNormal
        font.bold: true
        text: perkView.information !== null
              ? perkView.information.perkName + " (" + perkView.information.currentLevelName + ")" : ""
    }
    Text {
        objectName: "largePerkShort"
        width: perkView.width
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        color: MarokStyle.textDefault
        font.pixelSize: MarokStyle.fontSizeNormal
        text: perkView.information !== null ? perkView.information.shortInformation : ""
    }
    Text {
        textFormat: Text.PlainText
        color: MarokStyle.textCaption
        font.pixelSize: MarokStyle.fontSizeNormal
        text: qsTrId("skill_wheel_dialog_more_information")
    }
    // The values of every level, the reached one in white and the others in dark grey, on a
    // ground that shows both.
    Rectangle {
        width: perkView.width
        height: details.implicitHeight + 8
        radius: 2
        color: MarokStyle.grey1
        Text {
            id: details
            objectName: "largePerkDetails"
            x: 4
            y: 4
            width: parent.width - 8
            wrapMode: Text.Wrap
            textFormat: Text.RichText
            color: MarokStyle.inputBackground
            font.pixelSize: MarokStyle.fontSizeSmall
            font.bold: true
            text: perkView.information !== null ? perkView.information.detailedInformation : ""
        }
    }
}
