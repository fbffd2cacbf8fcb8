import QtQuick 2.15
import "qrc:/qmlcomponents"

// The recent deaths or PvP kills, a page at a time. Descriptions are the server's plain text.
Item {
    id: eventsPage

    property QtObject controller: null
    property bool kills: false
    readonly property var events: !controller ? [] : kills ? controller.characterKills : controller.characterDeaths

    Row {
        id: header
        width: parent.width
        height: MarokStyle.tableRowHeight
        CharacterInfoCaption {
            width: 150
            text: qsTrId("charinfo_datetime_header")
        }
        CharacterInfoCaption {
            text: qsTrId(eventsPage.kills ? "charinfo_killdescription_header" : "charinfo_deathdescription_header")
        }
    }
    ListView {
        id: eventList
        objectName: "eventList"
        width: parent.width
        anchors.top: header.bottom
        anchors.bottom: pagingRow.top
        anchors.bottomMargin: MarokStyle.spacing
        clip: true
        model: eventsPage.events
        delegate: Rectangle {
            width: eventList.width
            height: Math.max(MarokStyle.tableRowHeight, descriptionText.implicitHeight + 4)
            color: index % 2 === 0 ? MarokStyle.tableRowEven : MarokStyle.tableRowOdd
            Text {
                objectName: "eventTime"
                x: 2
                width: 148
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                font.pixelSize: MarokStyle.fontSizeNormal
                color: MarokStyle.grey1
                text: modelData.timestamp
            }
            Text {
                id: descriptionText
                objectName: "eventDescription"
                x: 150
                width: parent.width - x - (statusText.visible ? statusText.width + MarokStyle.spacing : 0)
                anchors.verticalCenter: parent.verticalCenter
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                font.pixelSize: MarokStyle.fontSizeNormal
                color: MarokStyle.textDefault
                text: modelData.description
            }
            Text {
                id: statusText
                objectName: "killStatus"
                anchors.right: parent.right
                anchors.rightMargin: 2
                anchors.verticalCenter: parent.verticalCenter
                visible: eventsPage.kills
                textFormat: Text.PlainText
                font.pixelSize: MarokStyle.fontSizeNormal
                color: MarokStyle.gold2
                text: eventsPage.kills ? qsTrId(modelData.unjustified) : ""
            }
        }
    }
    Row {
        id: pagingRow
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: MarokStyle.spacing
        MarokDialogButton {
            objectName: "previousPageButton"
            enabled: eventsPage.controller !== null && eventsPage.controller.currentPage > 1
            text: qsTrId("charinfo_pagination_previous")
            onClicked: eventsPage.controller.previousPaginatedPage()
        }
        Text {
            objectName: "pageText"
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            font.pixelSize: MarokStyle.fontSizeNormal
            color: MarokStyle.textDefault
            text: eventsPage.controller
                  ? qsTrId("charinfo_pagination_text").arg(eventsPage.controller.currentPage).arg(eventsPage.controller.numberOfPages)
                  : ""
        }
        MarokDialogButton {
            objectName: "nextPageButton"
            enabled: eventsPage.controller !== null
                     && eventsPage.controller.currentPage < eventsPage.controller.numberOfPages
            text: qsTrId("charinfo_pagination_next")
            onClicked: eventsPage.controller.nextPaginatedPage()
        }
    }
}
