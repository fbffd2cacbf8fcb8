import QtQuick 2.15
import "qrc:/qmlcomponents"

// The unlocked bosses with the time until each can be fought again. The field on top narrows
// the list by name; a click, or Return on the framed row, opens the boss's bosstiary page.
MarokSidebarWidget {
    id: tracker

    caption: qsTrId("bosstracker_caption")
    initialContentHeight: 140

    captionTools: [
        MarokSidebarWidgetButton {
            objectName: "bossTrackerConfigurationButton"
            tooltip: qsTrId("tracker_configure_tooltip")
            symbol: "\u2261"
            onClicked: if (tracker.widgetController) tracker.widgetController.requestWidgetConfigurationMenu()
        }
    ]

    Connections {
        target: tracker.widgetController
        ignoreUnknownSignals: true
        function onRequestWidgetControlToTakeFocus() { searchField.forceActiveFocus() }
        function onFocusChanged() {
            if (tracker.widgetController && !tracker.widgetController.hasFocus)
                searchField.focus = false
        }
    }

    MarokTextField {
        id: searchField
        objectName: "bossTrackerSearchField"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 2
        implicitHeight: 22
        font.pixelSize: MarokStyle.fontSizeSmall + 1
        placeholderText: qsTrId("bosstracker_search_placeholder")
        onTextChanged: if (tracker.widgetController) tracker.widgetController.requestFilterByBossName(text)
    }

    Text {
        objectName: "bossTrackerNoBossesText"
        anchors.top: searchField.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: MarokStyle.spacing
        visible: !tracker.widgetController || !tracker.widgetController.hasUnlockedAnyBosses
        text: qsTrId("bosstracker_no_unlocked_bosses")
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: MarokStyle.grey1
        font.pixelSize: MarokStyle.fontSizeSmall + 1
    }

    // The arrows walk the bosses and Space or Return opens the framed one, as a click does.
    MarokSelectionList {
        id: list
        objectName: "bossTrackerList"
        anchors.top: searchField.bottom
        anchors.topMargin: 2
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: tracker.widgetController !== null && tracker.widgetController.hasUnlockedAnyBosses
        model: tracker.widgetController ? tracker.widgetController.bosses : null
        onPicked: if (tracker.widgetController) tracker.widgetController.requestOpenBosstiary(currentItem.bossRaceId)

        delegate: Item {
            objectName: "bossTrackerRow_" + model.bossRaceId
            readonly property int bossRaceId: model.bossRaceId
            width: list.width
            height: 34

            TrackerPicture {
                id: picture
                anchors.left: parent.left
                anchors.leftMargin: 2
                anchors.verticalCenter: parent.verticalCenter
                name: model.name
                seed: model.outfit ? model.outfit.outfitID + model.bossRaceId : model.bossRaceId
            }

            Text {
                anchors.left: picture.right
                anchors.leftMargin: MarokStyle.spacing
                anchors.right: parent.right
                anchors.rightMargin: MarokStyle.spacing
                anchors.top: parent.top
                anchors.topMargin: 2
                text: model.name
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: MarokStyle.white3
                font.pixelSize: MarokStyle.fontSizeSmall + 1
            }

            Text {
                objectName: "bossTrackerCooldown"
                anchors.left: picture.right
                anchors.leftMargin: MarokStyle.spacing
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 2
                text: model.hasCooldown ? model.cooldownEndString : qsTrId("bosstracker_no_cooldown")
                textFormat: Text.PlainText
                color: model.hasCooldown ? MarokStyle.red1 : MarokStyle.green1
                font.pixelSize: MarokStyle.fontSizeSmall
            }

            MouseArea {
                anchors.fill: parent
                onClicked: list.pick(index)
            }
        }
    }
}
