import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// What the map has selected: a sub-area's viewpoints and creatures, the surrounding area's
// exploration and donations, or the creatures beyond a passage.
Column {
    id: selectionView

    property QtObject controller: null
    property QtObject selected: null
    readonly property int selectionType: selected ? selected.selectionType : -1
    readonly property bool isArea: selectionType === 0 || selectionType === 1
    readonly property bool isSubArea: selectionType === 1
    readonly property bool isPassage: selectionType === 2

    spacing: 4

    // A property of the selection, or the fallback while the selection is of another kind: the
    // object may change its class before every binding saw the new kind.
    function value(name, fallback) {
        return selected && selected[name] !== undefined && selected[name] !== null ? selected[name] : fallback
    }

    Text {
        objectName: "selectionName"
        width: parent.width
        visible: selectionView.isArea
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        color: MarokStyle.gold2
        font.pixelSize: MarokStyle.fontSizeLarge
        text: selectionView.isSubArea ? selectionView.value("subAreaName", "") : selectionView.value("areaName", "")
    }
    Text {
        objectName: "parentAreaName"
        visible: selectionView.isSubArea
        textFormat: Text.PlainText
        color: MarokStyle.grey1
        font.pixelSize: MarokStyle.fontSizeNormal
        text: selectionView.isSubArea ? selectionView.value("areaName", "") : ""
    }

    // The sub-area's viewpoints.
    Row {
        visible: selectionView.isSubArea
        spacing: 4
        CyclopediaMapCaption { textId: "cyclopedia_map_subarea_complete_caption" }
        Text {
            objectName: "viewpoints"
            textFormat: Text.PlainText
            color: MarokStyle.white2
            font.pixelSize: MarokStyle.fontSizeNormal
            text: qsTrId("count_slash_total").arg(selectionView.value("viewpointsFound", 0))
                                             .arg(selectionView.value("viewpointsCount", 0))
        }
    }
    Row {
        visible: selectionView.isSubArea
        spacing: 4
        MarokDialogButton {
            objectName: "startExploring"
            text: qsTrId("cyclopedia_map_start_exploring_button")
            enabled: selectionView.value("unlockable", false)
            onClicked: selectionView.controller.startExploring(selectionView.value("subAreaID", 0))
        }
        MarokDialogButton {
            objectName: "resetViewpoints"
            text: qsTrId("cyclopedia_map_reset_points_of_interest")
            onClicked: selectionView.controller.requestResetViewpoints()
        }
    }
    CyclopediaCreatureOccurrences {
        objectName: "subAreaCreatures"
        width: parent.width
        visible: selectionView.isSubArea
        controller: selectionView.controller
        occurrences: selectionView.isSubArea ? selectionView.value("creatureOccurrences", null) : null
    }

    // The area's exploration and donations.
    Row {
        visible: selectionView.isArea
        spacing: 4
        CyclopediaMapCaption { textId: "cyclopedia_map_area_progress_caption" }
        Text {
            objectName: "areaProgress"
            textFormat: Text.PlainText
            color: MarokStyle.white2
            font.pixelSize: MarokStyle.fontSizeNormal
            text: Math.round(selectionView.value("percentExplored", 0) * 100) + " %"
        }
    }
    CyclopediaMapCaption { visible: selectionView.isArea; textId: "area_donation_text" }
    Rectangle {
        objectName: "donationBar"
        visible: selectionView.isArea
        width: parent.width
        height: 16
        color: MarokStyle.buttonBackground
        border.color: MarokStyle.dialogBorder
        Rectangle {
            width: parent.width * selectionView.value("percentUnlockedImprovedRespawn", 0)
            height: parent.height
            color: MarokStyle.gold2
            opacity: 0.6
        }
        Text {
            objectName: "donationProgress"
            anchors.centerIn: parent
            textFormat: Text.PlainText
            color: MarokStyle.white2
            font.pixelSize: MarokStyle.fontSizeSmall
            text: qsTrId("donation_progress_tooltip").arg(selectionView.value("areaDonationString", ""))
                                                      .arg(selectionView.value("areaDonationThreshold", ""))
        }
        MouseArea {
            id: donationHover
            anchors.fill: parent
            hoverEnabled: true
        }
        ToolTip.visible: donationHover.containsMouse && selectionView.isArea
        ToolTip.text: selectionView.value("areaDonationsTooltip", "")
    }
    Row {
        visible: selectionView.isArea && !selectionView.value("rejectDonations", false)
        spacing: 4
        MarokTextField {
            id: donationField
            objectName: "donationField"
            width: 110
            placeholderText: qsTrId("donation_textbox_text")
            validator: RegularExpressionValidator { regularExpression: /[0-9]{0,9}/ }
        }
        MarokDialogButton {
            objectName: "donateButton"
            text: qsTrId("donation_button_text")
            // A donation of no gold gives nothing, and the map refuses it.
            enabled: parseInt(donationField.text, 10) > 0
            onClicked: selectionView.controller.donateMoneyForArea(selectionView.value("areaID", 0),
                                                                  parseInt(donationField.text, 10))
        }
    }
    Text {
        objectName: "donationGoldBalance"
        visible: selectionView.isArea && !selectionView.value("rejectDonations", false)
        textFormat: Text.PlainText
        color: MarokStyle.grey1
        font.pixelSize: MarokStyle.fontSizeSmall
        text: selectionView.controller ? Number(selectionView.controller.totalGoldBalance).toLocaleString(Qt.locale("en_US"), "f", 0) : ""
    }

    // The creatures beyond a passage, one list per sub-area it leads to.
    Repeater {
        objectName: "passageCreatures"
        model: selectionView.isPassage ? selectionView.value("reachableCreatureOccurrences", []) : []
        delegate: CyclopediaCreatureOccurrences {
            width: selectionView.width
            controller: selectionView.controller
            occurrences: modelData
            showSubAreaName: true
        }
    }
}
