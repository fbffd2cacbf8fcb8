import QtQuick 2.15
import "qrc:/qmlcomponents"

// One button per hunting analyser and tracker; a pressed button's widget is open, and a click
// opens or closes it. Without premium the hunting session button leads to the store.
MarokSidebarWidget {
    id: selector
    objectName: "analyticsSelectorWidget"
    caption: qsTrId("analytics_selector_caption")
    initialContentHeight: 224
    // Its buttons are the way to the analysers: a fit that makes room for one of them never cuts them.
    minContentHeight: buttonColumn.implicitHeight + 2 * MarokStyle.spacing

    readonly property var controller: widgetController

    Column {
        id: buttonColumn
        anchors.fill: parent
        anchors.margins: MarokStyle.spacing
        spacing: 2

        Repeater {
            model: [
                { name: "lootTracker", textId: "cyclopedia_open_loot_tracker" },
                { name: "lootAnalyser", textId: "cyclopedia_open_loot_analyser" },
                { name: "wasteAnalyser", textId: "cyclopedia_open_waste_analyser" },
                { name: "impactAnalyser", textId: "cyclopedia_open_impact_analyser" },
                { name: "damageInputAnalyser", textId: "cyclopedia_open_damageinput_analyser" },
                { name: "progressAnalyser", textId: "cyclopedia_open_progress_analyser" },
                { name: "huntingSessionAnalyser", textId: "cyclopedia_open_hunting_session_analyser" },
                { name: "partyHuntAnalyser", textId: "cyclopedia_open_party_hunt_analyser" },
                { name: "bossTracker", textId: "cyclopedia_open_boss_tracker" }
            ]
            delegate: AnalyticsSelectorButton {
                objectName: "analyticsSelector_" + modelData.name
                width: parent.width
                text: qsTrId(modelData.textId)
                checked: selector.controller !== null && selector.controller[modelData.name + "Visible"]
                onClicked: if (selector.controller) selector.controller[modelData.name + "ButtonClicked"]()
            }
        }

        Text {
            objectName: "analyticsSelectorPremiumOnly"
            width: parent.width
            visible: selector.controller !== null && !selector.controller.isPremium
            text: qsTrId("cyclopedia_hunting_analyser_premium_only")
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: MarokStyle.grey1
            font.pixelSize: MarokStyle.fontSizeSmall
        }
    }
}
