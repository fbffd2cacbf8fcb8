import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// One page of a highscore list with the filters it was made with. Every control waits while a
// request is on its way; the own character's row stands out and the highlighted row stays
// marked.
MarokDialog {
    id: highscores
    objectName: "highscoresDialog"

    property QtObject controller: null
    readonly property bool loading: controller ? controller.showLoadingComponent : true
    readonly property bool hasData: controller ? controller.dataAvailable : false
    readonly property int page: controller ? controller.selectedPage : 0
    readonly property int pageCount: controller ? controller.totalPages : 0
    readonly property bool showTitle: controller ? controller.showLoyaltyTitle : false
    readonly property var columnWidths: showTitle ? [50, 170, 120, 100, 60, 110, 110] : [50, 200, 140, 120, 70, 0, 140]

    function scoreTitle() {
        if (!controller || controller.valueType === HighscoresDialogController.Points)
            return qsTrId("highscores_score_column_title_points")
        if (controller.valueType === HighscoresDialogController.Skill)
            return qsTrId("highscores_score_column_title_level")
        return qsTrId("highscores_score_column_title_score")
    }

    function closeHighscores() {
        if (controller)
            controller.requestClose()
    }

    caption: qsTrId("highscores_dialog_caption")
    width: 760

    Component.onCompleted: highscores.onCancelPressedFunction = highscores.closeHighscores

    // The filters.
    Rectangle {
        width: parent.width
        height: filterColumn.implicitHeight + 16
        color: MarokStyle.panelBackground
        border.color: MarokStyle.dialogBorder
        border.width: 1

        Column {
            id: filterColumn
            anchors.fill: parent
            anchors.margins: 8
            spacing: 6
            enabled: highscores.controller !== null && !highscores.loading

            Text {
                textFormat: Text.PlainText
                color: MarokStyle.gold1
                font.bold: true
                font.pixelSize: MarokStyle.fontSizeNormal
                text: qsTrId("highscores_page_caption")
            }

            Row {
                width: parent.width
                spacing: 8

                HighscoreFilterBox {
                    objectName: "worldFilter"
                    width: (parent.width - 24) / 4
                    caption: qsTrId("highscores_selectworld_caption")
                    choices: highscores.controller ? highscores.controller.availableWorlds : []
                    selectedIndex: highscores.controller ? highscores.controller.indexOfSelectedWorld : -1
                    onPicked: highscores.controller.indexOfSelectedWorld = index
                }
                HighscoreFilterBox {
                    objectName: "protectionFilter"
                    width: (parent.width - 24) / 4
                    caption: qsTrId("highscores_selectprotectioncategory_caption")
                    choices: highscores.controller ? highscores.controller.availableProtectionCategories : []
                    selectedIndex: highscores.controller ? highscores.controller.indexOfSelectedProtectionCategory : -1
                    onPicked: highscores.controller.indexOfSelectedProtectionCategory = index
                }
                HighscoreFilterBox {
                    objectName: "vocationFilter"
                    width: (parent.width - 24) / 4
                    caption: qsTrId("highscores_selectvocation_caption")
                    choices: highscores.controller ? highscores.controller.availableVocations : []
                    selectedIndex: highscores.controller ? highscores.controller.indexOfSelectedVocation : -1
                    onPicked: highscores.controller.indexOfSelectedVocation = index
                }
                HighscoreFilterBox {
                    objectName: "categoryFilter"
                    width: (parent.width - 24) / 4
                    caption: qsTrId("highscores_selectcategory_caption")
                    choices: highscores.controller ? highscores.controller.availableCategories : []
                    selectedIndex: highscores.controller ? highscores.controller.indexOfSelectedCategory : -1
                    onPicked: highscores.controller.indexOfSelectedCategory = index
                }
            }

            Text {
                textFormat: Text.PlainText
                color: MarokStyle.textDefault
                font.pixelSize: MarokStyle.fontSizeSmall
                text: qsTrId("highscores_selectworldtype_caption")
            }

            Item {
                width: parent.width
                height: submitButton.height

                Row {
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6

                    Repeater {
                        model: highscores.controller ? highscores.controller.worldTypeModel : null

                        MarokCheckBox {
                            objectName: "worldType" + model.worldType
                            text: model.name
                            checked: model.checked
                            onClicked: highscores.controller.toggleSelectedWorldType(model.worldType)
                        }
                    }
                }

                MarokDialogButton {
                    id: submitButton
                    objectName: "submitButton"
                    anchors.right: parent.right
                    text: qsTrId("highscores_submit_button")
                    onClicked: highscores.controller.applyFilters()
                }
            }
        }
    }

    // The list, or why there is none.
    Rectangle {
        width: parent.width
        height: 330
        color: MarokStyle.inputBackground
        border.color: MarokStyle.dialogBorder
        border.width: 1

        Text {
            objectName: "noDataText"
            anchors.centerIn: parent
            visible: highscores.controller !== null && !highscores.hasData
            textFormat: Text.PlainText
            color: MarokStyle.textDefault
            font.pixelSize: MarokStyle.fontSizeNormal
            text: qsTrId("highscores_no_data")
        }

        Image {
            objectName: "loadingImage"
            anchors.centerIn: parent
            visible: highscores.controller !== null && highscores.hasData && highscores.loading
            source: "/images/dynamic/dynamic-image-loading.png"
        }

        Column {
            objectName: "highscoreTable"
            anchors.fill: parent
            anchors.margins: 1
            visible: highscores.controller !== null && highscores.hasData && !highscores.loading

            Row {
                id: headerRow
                height: MarokStyle.tableRowHeight + 2

                Repeater {
                    model: [qsTrId("highscores_rank_column_title"), qsTrId("highscores_character_column_title"),
                        qsTrId("highscores_vocation_column_title"), qsTrId("highscores_world_column_title"),
                        qsTrId("highscores_level_column_title"), qsTrId("highscores_loyaltytitle_column_title"),
                        highscores.scoreTitle()]

                    Rectangle {
                        objectName: "columnTitle" + index
                        width: highscores.columnWidths[index]
                        height: headerRow.height
                        visible: width > 0
                        color: MarokStyle.dialogCaptionBackground

                        Text {
                            anchors.fill: parent
                            anchors.leftMargin: 4
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                            color: MarokStyle.gold1
                            font.bold: true
                            font.pixelSize: MarokStyle.fontSizeSmall + 1
                            text: modelData
                        }
                    }
                }
            }

            ListView {
                id: entryView
                objectName: "highscoreEntries"
                width: parent.width
                height: parent.height - headerRow.height
                clip: true
                interactive: true
                model: highscores.controller && highscores.controller.highscoreData
                       ? highscores.controller.highscoreData.highscoreEntryModel : null
                ScrollBar.vertical: ScrollBar {}

                delegate: Rectangle {
                    id: entryRow

                    readonly property color textColor: model.isOwnCharacter ? MarokStyle.green1 : MarokStyle.textDefault
                    readonly property var cells: [String(model.rank), model.character, model.vocation, model.world,
                        String(model.level), model.loyaltyTitle, model.score]

                    objectName: "highscoreRow" + index
                    width: entryView.width
                    height: MarokStyle.tableRowHeight
                    color: highscores.controller && index === highscores.controller.selectedIndex ? MarokStyle.tableRowSelected
                           : index % 2 === 0 ? MarokStyle.tableRowEven : MarokStyle.tableRowOdd

                    Row {
                        anchors.fill: parent

                        Repeater {
                            model: entryRow.cells

                            Text {
                                width: highscores.columnWidths[index]
                                height: entryRow.height
                                visible: width > 0
                                leftPadding: 4
                                verticalAlignment: Text.AlignVCenter
                                elide: Text.ElideRight
                                textFormat: Text.PlainText
                                color: entryRow.textColor
                                font.pixelSize: MarokStyle.fontSizeNormal
                                text: modelData
                            }
                        }
                    }
                }
            }
        }
    }

    // Paging, while there is data.
    Row {
        objectName: "pagingRow"
        visible: highscores.controller !== null && highscores.hasData
        spacing: 6

        MarokDialogButton {
            objectName: "showMeButton"
            enabled: !highscores.loading
            text: qsTrId("highscores_showme_button_title")
            onClicked: highscores.controller.onClickedShowMyPlaceButton()
        }
        MarokDialogButton {
            objectName: "firstPageButton"
            implicitWidth: 32
            enabled: !highscores.loading && highscores.page > 1
            text: "\u00ab"
            onClicked: highscores.controller.onClickedFirstPage()
        }
        MarokDialogButton {
            objectName: "previousPageButton"
            implicitWidth: 32
            enabled: !highscores.loading && highscores.page > 1
            text: "\u2039"
            onClicked: highscores.controller.onClickedPreviousPage()
        }
        Text {
            objectName: "pageText"
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            color: MarokStyle.textDefault
            font.pixelSize: MarokStyle.fontSizeNormal
            // No page to count before the first answer.
            text: highscores.pageCount > 0 ? qsTrId("count_slash_total").arg(highscores.page).arg(highscores.pageCount) : ""
        }
        MarokDialogButton {
            objectName: "nextPageButton"
            implicitWidth: 32
            enabled: !highscores.loading && highscores.page < highscores.pageCount
            text: "\u203a"
            onClicked: highscores.controller.onClickedNextPage()
        }
        MarokDialogButton {
            objectName: "lastPageButton"
            implicitWidth: 32
            enabled: !highscores.loading && highscores.page < highscores.pageCount
            text: "\u00bb"
            onClicked: highscores.controller.onClickedLastPage()
        }
        Text {
            objectName: "dataAgeText"
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            color: MarokStyle.grey1
            font.pixelSize: MarokStyle.fontSizeSmall
            // The age belongs to the rows shown, which wait while a request is on its way.
            text: highscores.controller && !highscores.loading ? highscores.controller.dataActualisationText : ""
        }
    }

    Item {
        width: parent.width
        height: closeButton.height

        MarokDialogButton {
            id: closeButton
            objectName: "closeButton"
            anchors.right: parent.right
            text: qsTrId("close")
            onClicked: highscores.closeHighscores()
        }
    }
}
