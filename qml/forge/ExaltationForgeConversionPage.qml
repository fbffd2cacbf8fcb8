import QtQuick 2.15
import "qrc:/qmlcomponents"

// The conversion tab: dust into slivers, slivers into a core, dust into a higher dust limit. The
// page sends what the player asks for; the panels grey out what the balances do not cover.
Item {
    id: conversionPage
    objectName: "conversionPage"

    property QtObject controller: null
    property bool readOnlyMode: true
    property bool smoothTextureFiltering: false
    readonly property QtObject balance: typeof storeAndResourceBalanceHelper !== "undefined" ? storeAndResourceBalanceHelper
                                                                                             : null
    readonly property int dust: balance ? balance.exaltedDustBalance : 0
    readonly property int slivers: balance ? balance.exaltedSliversCount : 0

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 40
        spacing: 12

        ExaltationForgeConversionPanel {
            objectName: "convertDustPanel"
            caption: qsTrId("exaltation_forge_conversion_convert_dust")
            sourceKind: "dust"
            sourceAmount: conversionPage.controller ? conversionPage.controller.convertDustToSliversCost : 0
            targetKind: "slivers"
            targetAmount: conversionPage.controller ? conversionPage.controller.convertDustToSliversResult : 0
            actionText: qsTrId("exaltation_forge_conversion_convert_dust_action")
            readOnlyMode: conversionPage.readOnlyMode
            affordable: conversionPage.dust >= sourceAmount
            buttonHoverText: qsTrId("exaltation_forge_conversion_convert_dust_button_hover")
            missingResourcesHoverText: qsTrId("exaltation_forge_conversion_convert_dust_button_missing_resources_hover")
            panelHoverText: qsTrId("exaltation_forge_conversion_convert_dust_panel_hover")
            onTriggered: if (conversionPage.controller) conversionPage.controller.convertDust()
        }
        ExaltationForgeConversionPanel {
            objectName: "convertSliversPanel"
            caption: qsTrId("exaltation_forge_conversion_convert_slivers")
            sourceKind: "slivers"
            sourceAmount: conversionPage.controller ? conversionPage.controller.convertSliversToCoresCost : 0
            targetKind: "cores"
            targetAmount: conversionPage.controller ? conversionPage.controller.convertSliversToCoresResult : 1
            actionText: qsTrId("exaltation_forge_conversion_convert_slivers_action")
            readOnlyMode: conversionPage.readOnlyMode
            affordable: conversionPage.slivers >= sourceAmount
            buttonHoverText: qsTrId("exaltation_forge_conversion_convert_slivers_button_hover")
            missingResourcesHoverText: qsTrId("exaltation_forge_conversion_convert_slivers_button_missing_resources_hover")
            panelHoverText: qsTrId("exaltation_forge_conversion_convert_slivers_panel_hover")
            onTriggered: if (conversionPage.controller) conversionPage.controller.convertSlivers()
        }
        ExaltationForgeConversionPanel {
            objectName: "increaseDustLimitPanel"
            readonly property bool maximumReached: conversionPage.controller ? conversionPage.controller.maxDustLimitReached
                                                                             : true
            caption: qsTrId("exaltation_forge_conversion_increase_dust_limit")
            sourceKind: "dust"
            sourceAmount: conversionPage.controller ? conversionPage.controller.increaseDustLimitCost : 0
            targetKind: "dust"
            targetAmount: conversionPage.controller ? conversionPage.controller.increaseDustLimitResult : 0
            doubleTargetIcon: true
            actionText: maximumReached ? qsTrId("exaltation_forge_conversion_increase_dust_limit_maximum_action")
                                       : qsTrId("exaltation_forge_conversion_increase_dust_limit_action")
            readOnlyMode: conversionPage.readOnlyMode
            available: !maximumReached
            affordable: conversionPage.dust >= sourceAmount
            buttonHoverText: qsTrId("exaltation_forge_conversion_increase_dust_limit_button_hover")
            missingResourcesHoverText: qsTrId("exaltation_forge_conversion_increase_dust_limit_button_missing_resources_hover")
            panelHoverText: qsTrId("exaltation_forge_conversion_increase_dust_limit_panel_hover")
            onTriggered: if (conversionPage.controller) conversionPage.controller.increaseDustLimit()
        }
    }

    Text {
        objectName: "readOnlyNotice"
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottomMargin: 20
        visible: conversionPage.readOnlyMode
        textFormat: Text.PlainText
        color: MarokStyle.orange1
        font.pixelSize: MarokStyle.fontSizeSmall
        text: qsTrId("exaltation_forge_readonly_mode_hover_area")
    }
}
