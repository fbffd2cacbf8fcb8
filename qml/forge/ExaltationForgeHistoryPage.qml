import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The history tab: one server page of the player's forge actions, newest first, and the paging
// below. The action column is styled text (the model escapes it and colours what is lit); the
// other columns are plain.
Item {
    id: historyPage
    objectName: "historyPage"

    property QtObject controller: null
    property bool readOnlyMode: true
    property bool smoothTextureFiltering: false
    readonly property int currentPage: controller ? controller.currentPageId : 0
    readonly property int pageCount: controller ? controller.numberOfPages : 0
    readonly property var columnWidths: [150, 200, width - 350 - 8]

    Column {
        anchors.fill: parent
        anchors.margins: 4
        spacing: 4

        Row {
            objectName: "headerRow"
            height: MarokStyle.tableRowHeight
            Repeater {
                model: [qsTrId("date_column_header"), qsTrId("action_column_header"), qsTrId("details")]
                Rectangle {
                    width: historyPage.columnWidths[index]
                    height: MarokStyle.tableRowHeight
                    color: MarokStyle.dialogCaptionBackground
                    border.color: MarokStyle.dialogBorder
                    border.width: MarokStyle.borderWidth
                    Text {
                        anchors.fill: parent
                        anchors.leftMargin: 6
                        verticalAlignment: Text.AlignVCenter
                        textFormat: Text.PlainText
                        color: MarokStyle.textCaption
                        font.pixelSize: MarokStyle.fontSizeNormal
                        text: modelData
                    }
                }
            }
        }

        Rectangle {
            width: parent.width
            height: parent.height - MarokStyle.tableRowHeight - pagingRow.height - 2 * parent.spacing
            color: MarokStyle.inputBackground
            border.color: MarokStyle.dialogBorder
            border.width: MarokStyle.borderWidth

            ListView {
                id: historyList
                objectName: "historyList"
                anchors.fill: parent
                anchors.margins: 1
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: historyPage.controller ? historyPage.controller.exaltationHistoryModel : null
                ScrollBar.vertical: ScrollBar {}

                delegate: Rectangle {
                    objectName: "historyRow" + index
                    width: historyList.width
                    height: 2 * MarokStyle.tableRowHeight
                    color: index % 2 === 0 ? MarokStyle.tableRowEven : MarokStyle.tableRowOdd

                    Row {
                        anchors.fill: parent
                        Text {
                            objectName: "dateText"
                            width: historyPage.columnWidths[0]
                            height: parent.height
                            leftPadding: 6
                            verticalAlignment: Text.AlignVCenter
                            textFormat: Text.PlainText
                            color: MarokStyle.textDefault
                            font.pixelSize: MarokStyle.fontSizeNormal
                            text: model.dateString
                        }
                        Text {
                            objectName: "actionText"
                            width: historyPage.columnWidths[1]
                            height: parent.height
                            leftPadding: 6
                            verticalAlignment: Text.AlignVCenter
                            wrapMode: Text.Wrap
                            elide: Text.ElideRight
                            maximumLineCount: 2
                            textFormat: Text.StyledText
                            color: MarokStyle.textDefault
                            font.pixelSize: MarokStyle.fontSizeNormal
                            text: model.actionString
                        }
                        Text {
                            objectName: "detailsText"
                            width: historyPage.columnWidths[2]
                            height: parent.height
                            leftPadding: 6
                            verticalAlignment: Text.AlignVCenter
                            wrapMode: Text.Wrap
                            elide: Text.ElideRight
                            maximumLineCount: 2
                            textFormat: Text.PlainText
                            color: MarokStyle.textDefault
                            font.pixelSize: MarokStyle.fontSizeNormal
                            text: model.detailsString
                        }
                    }
                }
            }

            MarokEmptyListText {
                objectName: "historyEmptyText"
                visible: historyList.count === 0
                text: qsTrId("exaltation_forge_history_empty_caption")
            }
        }

        Row {
            id: pagingRow
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12

            MarokDialogButton {
                objectName: "previousPageButton"
                text: qsTrId("previous_page")
                enabled: historyPage.currentPage > 0
                onClicked: if (historyPage.controller) historyPage.controller.requestPreviousPage()
            }
            Text {
                objectName: "pageText"
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                color: MarokStyle.textDefault
                font.pixelSize: MarokStyle.fontSizeNormal
                text: qsTrId("page_current_and_max").arg(historyPage.pageCount > 0 ? historyPage.currentPage + 1 : 0)
                                                    .arg(historyPage.pageCount)
            }
            MarokDialogButton {
                objectName: "nextPageButton"
                text: qsTrId("next_page")
                enabled: historyPage.currentPage + 1 < historyPage.pageCount
                onClicked: if (historyPage.controller) historyPage.controller.requestNextPage()
            }
        }
    }
}
