import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"
import "qrc:/qml"

// The damage the character took: the total and the worst second, a graph, the damage per type
// and per attacker; a click on an attacker shows its damage per type below the list.
MarokSidebarWidget {
    id: analyser
    objectName: "damageInputWidget"
    caption: qsTrId("damageinput_caption_short")
    initialContentHeight: 220
    readonly property var controller: widgetController
    readonly property string iconSource: "/images/skin/classic/icon-defensiveanalyser-widget.png"

    captionTools: [
        MarokSidebarWidgetButton {
            objectName: "damageInputLensHelpButton"
            symbol: "?"
            ToolTip.visible: hovered
            ToolTip.delay: MarokStyle.tooltipDelay
            ToolTip.text: qsTrId("damageinput_caption") + "\n" + qsTrId("damageinput_lenshelp")
        },
        MarokSidebarWidgetButton {
            objectName: "damageInputOptionsButton"
            symbol: "\u2261"
            ToolTip.visible: hovered
            ToolTip.delay: MarokStyle.tooltipDelay
            ToolTip.text: qsTrId("damageinput_options_tooltip")
            onClicked: if (analyser.controller) analyser.controller.onShowContextMenu()
        }
    ]

    component TypeRows: Column {
        id: typeRows
        property var model: null
        property string emptyText: ""
        width: parent ? parent.width : 100
        Repeater {
            id: typeRepeater
            model: typeRows.model
            delegate: DamageTypeRow {
                objectName: "damageInputType" + model.typeIdentifier
                width: typeRows.width
                typeImage: model.typeImage
                typeName: model.typeName
                valueObjectName: "damageInputTypeValue"
                valueText: qsTrId("damageinput_damage_with_percentage").arg(model.damageValueString)
                                                                       .arg(model.percentageFromTotalString)
            }
        }
        Text {
            visible: typeRepeater.count === 0 && typeRows.emptyText !== ""
            text: typeRows.emptyText
            textFormat: Text.PlainText
            color: MarokStyle.grey1
            font.pixelSize: MarokStyle.fontSizeSmall + 1
        }
    }

    AnalyserScrollColumn {
        id: lines
        anchors.fill: parent
        anchors.margins: MarokStyle.spacing
        columnObjectName: "damageInputLines"
        spacing: 2

        Text {
            text: qsTrId("damageinput_summary_caption")
            textFormat: Text.PlainText
            color: MarokStyle.gold1
            font.pixelSize: MarokStyle.fontSizeSmall + 1
        }
        AnalyserValueRow {
            objectName: "damageInputTotal"
            label: qsTrId("damageinput_total").replace(/:$/, "")
            value: analyser.controller ? analyser.controller.totalDamageString : ""
        }
        AnalyserValueRow {
            objectName: "damageInputMaximum"
            label: qsTrId("damageinput_maximum").replace(/:$/, "")
            value: analyser.controller ? analyser.controller.maxDpsTakenString : ""
        }
        AnalyserGraph {
            objectName: "damageInputGraph"
            visible: analyser.controller !== null && analyser.controller.showDamageGraph
            width: lines.lineWidth
            points: analyser.controller ? analyser.controller.damageGraphModel : []
            maximumY: analyser.controller ? analyser.controller.damageTakenGraphMaxY : 1
            yLabel: qsTrId("damageinput_graph_damage_label")
        }
        Column {
            objectName: "damageInputTypes"
            visible: analyser.controller !== null && analyser.controller.showDamageTypeList
            width: lines.lineWidth
            Text {
                text: qsTrId("damageinput_damagetype_caption")
                textFormat: Text.PlainText
                color: MarokStyle.gold1
                font.pixelSize: MarokStyle.fontSizeSmall + 1
            }
            TypeRows {
                model: analyser.controller ? analyser.controller.damageTypesModel : null
                emptyText: qsTrId("damageinput_nodata")
            }
        }
        Column {
            objectName: "damageInputSources"
            visible: analyser.controller !== null && analyser.controller.showDamageSourceList
            width: lines.lineWidth
            Text {
                text: qsTrId("damageinput_damagesource_caption")
                textFormat: Text.PlainText
                color: MarokStyle.gold1
                font.pixelSize: MarokStyle.fontSizeSmall + 1
            }
            Repeater {
                id: sourceRepeater
                model: analyser.controller ? analyser.controller.damageSourcesModel : null
                delegate: Rectangle {
                    objectName: "damageInputSource" + index
                    width: lines.lineWidth
                    height: 16
                    color: analyser.controller && analyser.controller.detailedDamageSource === model.sourceName
                           ? MarokStyle.tableRowSelected : "transparent"
                    Text {
                        objectName: "damageInputSourceName"
                        anchors.left: parent.left
                        anchors.right: sourceValue.left
                        anchors.verticalCenter: parent.verticalCenter
                        elide: Text.ElideRight
                        text: model.sourceName
                        textFormat: Text.PlainText
                        color: MarokStyle.textDefault
                        font.pixelSize: MarokStyle.fontSizeSmall + 1
                    }
                    Text {
                        id: sourceValue
                        objectName: "damageInputSourceValue"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId("damageinput_damage_absolute").arg(model.damageValueString) + " "
                              + qsTrId("damageinput_damage_percentage_only").arg(model.percentageFromTotalString)
                        textFormat: Text.PlainText
                        color: MarokStyle.textDefault
                        font.pixelSize: MarokStyle.fontSizeSmall + 1
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: if (analyser.controller) analyser.controller.onDamageSourceDetailsRequested(model.sourceName)
                    }
                }
            }
            Text {
                visible: sourceRepeater.count === 0
                text: qsTrId("damageinput_nodata")
                textFormat: Text.PlainText
                color: MarokStyle.grey1
                font.pixelSize: MarokStyle.fontSizeSmall + 1
            }
            Column {
                objectName: "damageInputSourceDetail"
                visible: analyser.controller !== null && analyser.controller.detailedDamageSource !== ""
                width: lines.lineWidth
                leftPadding: 8
                TypeRows {
                    width: lines.lineWidth - 8
                    model: analyser.controller ? analyser.controller.damageTypesFromSourceModel : null
                }
            }
        }
    }
}
