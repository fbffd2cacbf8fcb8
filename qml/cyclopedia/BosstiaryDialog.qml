import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The bosstiary page of the cyclopedia; `controller` is its tab's controller: the stage legend,
// the filter, the search and a page of eight bosses.
CyclopediaPage {
    id: bosstiaryPage
    objectName: "bosstiaryPage"
    titleTextId: "cyclopedia_bosstiary_function"

    // The filter box and the legend on the left.
    Column {
        id: filterColumn
        width: 190
        spacing: 2

        Repeater {
            model: [{"star": "bronze", "text": "bosstiary_prowess"}, {"star": "silver", "text": "bosstiary_expertise"},
                    {"star": "gold", "text": "bosstiary_mastery"}]
            delegate: Row {
                spacing: MarokStyle.spacing
                Image {
                    width: 16
                    height: 16
                    source: "qrc:/images/icon-star-" + modelData.star + ".png"
                }
                Text {
                    textFormat: Text.PlainText
                    color: MarokStyle.textDefault
                    font.pixelSize: MarokStyle.fontSizeNormal
                    text: qsTrId(modelData.text)
                    MouseArea {
                        id: legendMouse
                        anchors.fill: parent
                        hoverEnabled: true
                    }
                    ToolTip.visible: legendMouse.containsMouse
                    ToolTip.delay: MarokStyle.tooltipDelay
                    ToolTip.text: qsTrId(modelData.text + "_explanation_tooltip")
                }
            }
        }
        Text {
            topPadding: MarokStyle.margin
            textFormat: Text.PlainText
            color: MarokStyle.textCaption
            font.pixelSize: MarokStyle.fontSizeNormal
            text: qsTrId("bosstiary_filter_header")
        }
        Repeater {
            model: [{"flag": "showBaneBosses", "text": "bosstiary_bane", "tip": "baneTooltip", "icon": "bane"},
                    {"flag": "showArchfoeBosses", "text": "bosstiary_archfoe", "tip": "archfoeTooltip", "icon": "archfoe"},
                    {"flag": "showNemesisBosses", "text": "bosstiary_nemesis", "tip": "nemesisTooltip", "icon": "nemesis"},
                    {"flag": "showNoKillBosses", "text": "bosstiary_no_kills", "tip": "", "icon": ""},
                    {"flag": "showFewKillsBosses", "text": "bosstiary_few_kills", "tip": "", "icon": ""},
                    {"flag": "showProwessBosses", "text": "bosstiary_prowess", "tip": "", "icon": ""},
                    {"flag": "showExpertiseBosses", "text": "bosstiary_expertise", "tip": "", "icon": ""},
                    {"flag": "showMasteryBosses", "text": "bosstiary_mastery", "tip": "", "icon": ""}]
            delegate: Row {
                spacing: 2
                MarokCheckBox {
                    objectName: "filter_" + modelData.flag
                    text: qsTrId(modelData.text)
                    checked: bosstiaryPage.controller ? bosstiaryPage.controller[modelData.flag] : false
                    onClicked: {
                        bosstiaryPage.controller[modelData.flag] = checked
                        checked = Qt.binding(function() {
                            return bosstiaryPage.controller ? bosstiaryPage.controller[modelData.flag] : false })
                    }
                    ToolTip.visible: hovered && modelData.tip.length > 0
                    ToolTip.delay: MarokStyle.tooltipDelay
                    ToolTip.text: modelData.tip.length > 0 && bosstiaryPage.controller
                                  ? bosstiaryPage.controller[modelData.tip] : ""
                }
                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: modelData.icon.length > 0
                    width: 16
                    height: 16
                    source: visible ? "qrc:/images/icon-bosstiary-" + modelData.icon + ".png" : ""
                }
            }
        }
        MarokTextField {
            objectName: "bossSearchField"
            width: filterColumn.width
            height: 26
            placeholderText: qsTrId("type_to_search_placeholder")
            text: bosstiaryPage.controller ? bosstiaryPage.controller.searchString : ""
            onTextEdited: bosstiaryPage.controller.searchString = text
        }
    }

    // Eight bosses, four a row.
    Grid {
        id: bossGrid
        objectName: "bossGrid"
        anchors.left: filterColumn.right
        anchors.leftMargin: MarokStyle.margin
        anchors.right: parent.right
        columns: 4
        spacing: MarokStyle.spacing

        Repeater {
            id: bossRepeater
            model: bosstiaryPage.controller ? bosstiaryPage.controller.bosses : null
            delegate: Rectangle {
                objectName: "boss_" + model.bossRaceId
                width: (bossGrid.width - 3 * bossGrid.spacing) / 4
                height: 150
                color: MarokStyle.tableRowOdd
                border.color: MarokStyle.dialogBorder

                TrackerPicture {
                    anchors.top: parent.top
                    anchors.topMargin: 8
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 48
                    height: 48
                    name: model.name
                    seed: model.bossRaceId
                }
                Image {
                    anchors.top: parent.top
                    anchors.right: parent.right
                    anchors.margins: 4
                    width: 16
                    height: 16
                    visible: model.bossRaritySource.length > 0
                    source: visible ? "qrc:" + model.bossRaritySource : ""
                    MouseArea {
                        id: rarityMouse
                        anchors.fill: parent
                        hoverEnabled: true
                    }
                    ToolTip.visible: rarityMouse.containsMouse
                    ToolTip.delay: MarokStyle.tooltipDelay
                    ToolTip.text: model.bossRarityTooltip
                }
                Text {
                    objectName: "bossName"
                    anchors.top: parent.top
                    anchors.topMargin: 62
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    color: MarokStyle.white2
                    font.pixelSize: MarokStyle.fontSizeNormal
                    text: model.name.length > 0 ? model.name : qsTrId("bosstiary_unknown_boss_name")
                }
                Text {
                    objectName: "bossKills"
                    anchors.top: parent.top
                    anchors.topMargin: 82
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    textFormat: Text.PlainText
                    color: MarokStyle.textDefault
                    font.pixelSize: MarokStyle.fontSizeSmall
                    text: qsTrId("bosstiary_total_kills").arg(model.kills)
                }
                Row {
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 10
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 2
                    Repeater {
                        model: [{"kills": killsForProwessValue, "star": "bronze"},
                                {"kills": killsForExpertiseValue, "star": "silver"},
                                {"kills": killsForMasteryValue, "star": "gold"}]
                        delegate: Image {
                            width: 16
                            height: 16
                            source: "qrc:/images/icon-star-" + (killsValue >= modelData.kills && modelData.kills > 0
                                                                 ? modelData.star : "dark") + ".png"
                        }
                    }
                }
                readonly property int killsValue: model.kills
                readonly property int killsForProwessValue: model.killsForProwess
                readonly property int killsForExpertiseValue: model.killsForExpertise
                readonly property int killsForMasteryValue: model.killsForMastery
            }
        }
    }

    MarokEmptyListText {
        objectName: "bosstiaryEmptyText"
        anchors.centerIn: undefined
        anchors.horizontalCenter: bossGrid.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, bossGrid.width)
        visible: bossRepeater.count === 0
        text: qsTrId("bosstiary_empty_caption")
    }

    Row {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: bossGrid.horizontalCenter
        spacing: MarokStyle.margin
        MarokDialogButton {
            objectName: "previousBossPageButton"
            text: "<"
            enabled: bosstiaryPage.controller && bosstiaryPage.controller.currentPage > 1
            onClicked: bosstiaryPage.controller.requestPreviousPage()
        }
        Text {
            objectName: "bossPageText"
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            color: MarokStyle.textDefault
            font.pixelSize: MarokStyle.fontSizeNormal
            text: bosstiaryPage.controller ? qsTrId("count_slash_total").arg(bosstiaryPage.controller.currentPage)
                                                 .arg(bosstiaryPage.controller.numberOfPages) : ""
        }
        MarokDialogButton {
            objectName: "nextBossPageButton"
            text: ">"
            enabled: bosstiaryPage.controller
                     && bosstiaryPage.controller.currentPage < bosstiaryPage.controller.numberOfPages
            onClicked: bosstiaryPage.controller.requestNextPage()
        }
    }
}
