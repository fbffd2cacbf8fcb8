import QtQuick 2.15
import "qrc:/qmlcomponents"
import "qrc:/qml"

// One row of the skills widget, drawn by its separator type: a value line with an optional slim
// bar, a group heading, a separator line, a larger gap, or the line with the store's XP boost
// button. Hovering a row asks for fresh values, then shows the row's tooltip.
Item {
    id: row

    property QtObject entry: null
    signal openStoreWithXpBoost()
    signal tooltipRequested()

    // ESeparatorType and EValueColorType of the row data.
    readonly property int separatorType: entry ? entry.separatorType : 0
    readonly property color valueColor: !entry ? MarokStyle.textDefault
        : entry.valueStringColor === 1 ? MarokStyle.green1
        : entry.valueStringColor === 2 ? MarokStyle.red1
        : entry.valueStringColor === 3 ? MarokStyle.grey1
        : MarokStyle.textDefault

    visible: entry !== null && entry.entryVisible
    height: !visible ? 0
        : separatorType === 0 ? (entry.progressBarVisible ? 19 : 15)
        : separatorType === 1 ? 8
        : separatorType === 2 ? 7
        : separatorType === 3 ? 15
        : (entry.showButton ? 20 : 7)

    Text {
        id: captionText
        objectName: "skillsEntryCaption"
        visible: row.separatorType === 0 || row.separatorType === 3
        anchors.left: parent.left
        anchors.right: valueText.left
        anchors.top: parent.top
        elide: Text.ElideRight
        textFormat: Text.PlainText
        color: row.separatorType === 3 ? MarokStyle.textCaption : MarokStyle.textDefault
        font.pixelSize: MarokStyle.fontSizeSmall
        text: row.entry ? row.entry.caption : ""
    }
    Text {
        id: valueText
        objectName: "skillsEntryValue"
        visible: row.separatorType === 0
        anchors.right: parent.right
        anchors.top: parent.top
        textFormat: Text.PlainText
        color: row.valueColor
        font.pixelSize: MarokStyle.fontSizeSmall
        text: row.entry ? row.entry.valueString : ""
    }
    Rectangle {
        objectName: "skillsEntryBar"
        visible: row.separatorType === 0 && row.entry !== null && row.entry.progressBarVisible
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 1
        height: 3
        color: MarokStyle.inputBackground

        Rectangle {
            width: parent.width * Math.max(0, Math.min(1, row.entry ? row.entry.progressBarValue : 0))
            height: parent.height
            color: row.entry ? row.entry.progressBarColor : "transparent"

            SequentialAnimation on opacity {
                running: row.entry !== null && row.entry.changeHighlight
                loops: Animation.Infinite
                alwaysRunToEnd: true
                NumberAnimation { from: 1; to: 0.3; duration: 400 }
                NumberAnimation { from: 0.3; to: 1; duration: 400 }
            }
        }
    }
    Rectangle {
        visible: row.separatorType === 2 || row.separatorType === 4
        anchors.left: parent.left
        anchors.right: xpBoostButton.visible ? xpBoostButton.left : parent.right
        anchors.rightMargin: xpBoostButton.visible ? MarokStyle.spacing : 0
        anchors.verticalCenter: parent.verticalCenter
        height: 1
        color: MarokStyle.grey2
    }
    Rectangle {
        id: xpBoostButton
        // Named on its own row only, so that a search finds the one button.
        objectName: row.separatorType === 4 ? "skillsXpBoostButton" : ""
        visible: row.separatorType === 4 && row.entry !== null && row.entry.showButton
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 34
        height: 16
        radius: 2
        color: xpBoostArea.pressed ? MarokStyle.buttonBackgroundPressed
             : xpBoostArea.containsMouse ? MarokStyle.buttonBackgroundHovered : MarokStyle.buttonBackground
        border.color: MarokStyle.gold2

        Text {
            anchors.centerIn: parent
            text: "XP+"
            textFormat: Text.PlainText
            color: MarokStyle.gold1
            font.pixelSize: MarokStyle.fontSizeSmall
            font.bold: true
        }
        MouseArea {
            id: xpBoostArea
            anchors.fill: parent
            hoverEnabled: true
            onClicked: row.openStoreWithXpBoost()
        }
        PlainToolTip {
            visible: xpBoostArea.containsMouse
            text: qsTrId("store_xp_boost_tooltip")
        }
    }

    MouseArea {
        id: hover
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
        visible: row.separatorType !== 4
        onContainsMouseChanged: if (containsMouse) row.tooltipRequested()
    }
    PlainToolTip {
        visible: hover.containsMouse && row.entry !== null && row.entry.tooltip.length > 0
        text: row.entry ? row.entry.tooltip : ""
    }
}
