import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The exaltation forge: the tab bar, the current page, the forge's balances and the close button.
// The controller decides every page change; the view follows its `dialogTab`. A read-only forge
// (opened away from the forge itself) shows its pages with their actions disabled.
MarokDialog {
    id: forgeDialog
    objectName: "exaltationForgeDialog"

    property QtObject controller: null
    readonly property int currentTab: controller ? controller.dialogTab : ExaltationForge.NoTabInitialState
    readonly property bool readOnlyMode: controller ? controller.readOnlyMode : true

    caption: qsTrId("exaltation_forge_dialog_caption")
    width: 720

    readonly property var tabs: [
        { tabId: ExaltationForge.Fusion, text: qsTrId("exaltation_forge_fusion_tab_caption"), icon: "/images/icon-fusion.png" },
        { tabId: ExaltationForge.Transfer, text: qsTrId("exaltation_forge_transfer_tab_caption"), icon: "/images/icon-transfer.png" },
        { tabId: ExaltationForge.Conversion, text: qsTrId("exaltation_forge_conversion_tab_caption"), icon: "/images/icon-conversion.png" },
        { tabId: ExaltationForge.History, text: qsTrId("history"), icon: "/images/icon-history.png" }
    ]

    function pageUrl(tab) {
        switch (tab) {
        case ExaltationForge.Fusion: return "qrc:/qml/ExaltationForgeFusionPage.qml"
        case ExaltationForge.Transfer: return "qrc:/qml/ExaltationForgeTransferPage.qml"
        case ExaltationForge.Conversion: return "qrc:/qml/ExaltationForgeConversionPage.qml"
        case ExaltationForge.History: return "qrc:/qml/ExaltationForgeHistoryPage.qml"
        default: return ""
        }
    }

    function pageController(tab) {
        var c = forgeDialog.controller
        if (!c)
            return null
        switch (tab) {
        case ExaltationForge.Fusion: return c.fusionController
        case ExaltationForge.Transfer: return c.transferController
        case ExaltationForge.Conversion: return c.conversionController
        case ExaltationForge.History: return c.historyController
        default: return null
        }
    }

    function close() {
        if (forgeDialog.controller)
            forgeDialog.controller.requestClose()
    }

    Component.onCompleted: forgeDialog.onCancelPressedFunction = forgeDialog.close

    MarokDialogTabBar {
        objectName: "forgeTabBar"
        width: parent.width
        tabs: forgeDialog.tabs
        currentTabId: forgeDialog.currentTab
        onTabRequested: {
            if (forgeDialog.controller)
                forgeDialog.controller.requestTabSwitch(tabId)
        }
    }

    Item {
        width: parent.width
        height: 400

        Loader {
            objectName: "pageLoader"
            anchors.fill: parent
            source: forgeDialog.pageUrl(forgeDialog.currentTab)
            onLoaded: {
                item.readOnlyMode = forgeDialog.readOnlyMode
                item.smoothTextureFiltering = forgeDialog.controller ? forgeDialog.controller.smoothTextureFiltering : false
                item.controller = forgeDialog.pageController(forgeDialog.currentTab)
            }
        }
    }

    RowLayout {
        objectName: "bottomBar"
        width: parent.width
        spacing: 12

        Repeater {
            model: ["gold", "dust", "slivers", "cores"]
            MarokCurrentBalanceView {
                objectName: modelData + "Balance"
                kind: modelData
                Layout.preferredHeight: 20
            }
        }
        Item {
            Layout.fillWidth: true
        }
        MarokDialogButton {
            objectName: "closeButton"
            text: qsTrId("close")
            onClicked: forgeDialog.close()
        }
    }
}
