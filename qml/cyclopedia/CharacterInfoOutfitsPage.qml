import QtQuick 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The character's outfits, mounts and summon skins, one kind at a time and by source. An entry
// opens the outfit dialog with it.
Item {
    id: outfitsPage

    // TOutfitMountSummonSkinsListDataModelSortFilterProxy
    property QtObject looks: null
    property QtObject controller: null
    readonly property int kind: looks ? looks.typeFilter : OutfitMountSummonSkinsListDataModelSortFilterProxy.Outfits
    // The sources each kind offers, in the order of its list.
    readonly property var sources: kind === OutfitMountSummonSkinsListDataModelSortFilterProxy.Mounts
        ? [{ value: 0, textId: "charinfo_mounts_sourcefilter_all" }, { value: 2, textId: "charinfo_mounts_sourcefilter_quest" },
           { value: 3, textId: "charinfo_mounts_sourcefilter_store" }]
        : kind === OutfitMountSummonSkinsListDataModelSortFilterProxy.SummonSkins
          ? [{ value: 0, textId: "charinfo_summonskins_sourcefilter_all" }, { value: 1, textId: "charinfo_summonskins_sourcefilter_standard" },
             { value: 2, textId: "charinfo_summonskins_sourcefilter_quest" }]
          : [{ value: 0, textId: "charinfo_outfits_sourcefilter_all" }, { value: 1, textId: "charinfo_outfits_sourcefilter_standard" },
             { value: 2, textId: "charinfo_outfits_sourcefilter_quest" }, { value: 3, textId: "charinfo_outfits_sourcefilter_store" }]

    Column {
        id: filterColumn
        width: parent.width
        spacing: 2
        Row {
            spacing: MarokStyle.spacing
            Repeater {
                model: [{ value: OutfitMountSummonSkinsListDataModelSortFilterProxy.Outfits, textId: "charinfo_outfitsmounts_typefilter_outfits" },
                        { value: OutfitMountSummonSkinsListDataModelSortFilterProxy.Mounts, textId: "charinfo_outfitsmounts_typefilter_mounts" },
                        { value: OutfitMountSummonSkinsListDataModelSortFilterProxy.SummonSkins, textId: "charinfo_outfitsmounts_typefilter_summonskins" }]
                delegate: MarokDialogButton {
                    objectName: "lookKind" + modelData.value
                    highlighted: outfitsPage.kind === modelData.value
                    text: qsTrId(modelData.textId)
                    onClicked: if (outfitsPage.looks) {
                        // The new kind may lack the current source.
                        outfitsPage.looks.sourceFilter = OutfitMountSummonSkinsListDataModelSortFilterProxy.All
                        outfitsPage.looks.typeFilter = modelData.value
                    }
                }
            }
        }
        Row {
            spacing: MarokStyle.spacing
            Repeater {
                model: outfitsPage.sources
                delegate: MarokDialogButton {
                    objectName: "lookSource" + modelData.value
                    highlighted: outfitsPage.looks !== null && outfitsPage.looks.sourceFilter === modelData.value
                    text: qsTrId(modelData.textId)
                    onClicked: if (outfitsPage.looks) outfitsPage.looks.sourceFilter = modelData.value
                }
            }
        }
    }
    GridView {
        id: lookGrid
        objectName: "lookGrid"
        anchors.top: filterColumn.bottom
        anchors.topMargin: MarokStyle.spacing
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        cellWidth: 90
        cellHeight: 96
        model: outfitsPage.looks
        delegate: Rectangle {
            width: 86
            height: 92
            color: MarokStyle.inputBackground
            border.color: lookArea.containsMouse ? MarokStyle.focusFrame : MarokStyle.dialogBorder
            AppearanceInstanceRenderer {
                x: 11
                y: 4
                width: 64
                height: 64
                shrinkToFit: true
                center: true
                appearanceInstances: [
                    OutfitAppearanceInstance {
                        typeid: model.outfitID
                        headColor: outfitsPage.looks ? outfitsPage.looks.headColor : "black"
                        torsoColor: outfitsPage.looks ? outfitsPage.looks.torsoColor : "black"
                        legsColor: outfitsPage.looks ? outfitsPage.looks.legsColor : "black"
                        detailColor: outfitsPage.looks ? outfitsPage.looks.detailColor : "black"
                        firstAddOn: model.hasFirstAddon
                        secondAddOn: model.hasSecondAddon
                    }
                ]
            }
            Text {
                objectName: "lookName"
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 4
                width: parent.width - 4
                x: 2
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                textFormat: Text.PlainText
                font.pixelSize: MarokStyle.fontSizeSmall
                color: MarokStyle.textDefault
                text: model.name
            }
            MouseArea {
                id: lookArea
                objectName: "lookArea"
                anchors.fill: parent
                hoverEnabled: true
                onClicked: if (outfitsPage.controller)
                    outfitsPage.controller.openOutfitDialog(model.outfitID, model.isOutfit, model.isMount, model.isSummonSkin)
            }
        }
    }
}
