import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The exaltation forge: the tab bar, the current page, the forge's balances and the close button.
// The controller decides every page change; the view follows its `dialogTab`. A read-only forge
// (opened away from the forge itself) shows its pages with their actions disabled.
MarokTabbedDialog {
    id: forgeDialog
    objectName: "exaltationForgeDialog"

    currentTab: controller ? controller.dialogTab : ExaltationForge.NoTabInitialState
    tabBarObjectName: "forgeTabBar"
    pageHeight: 400
    readonly property bool readOnlyMode: controller ? controller.readOnlyMode : true

    caption: qsTrId("exaltation_forge_dialog_caption")
    width: 720

    tabs: [
        { tabId: ExaltationForge.Fusion, text: qsTrId("exaltation_forge_fusion_tab_caption"), icon: "/images/icon-fusion.png", page: "ExaltationForgeFusionPage.qml", pageController: "fusionController" },
        { tabId: ExaltationForge.Transfer, text: qsTrId("exaltation_forge_transfer_tab_caption"), icon: "/images/icon-transfer.png", page: "ExaltationForgeTransferPage.qml", pageController: "transferController" },
        { tabId: ExaltationForge.Conversion, text: qsTrId("exaltation_forge_conversion_tab_caption"), icon: "/images/icon-conversion.png", page: "ExaltationForgeConversionPage.qml", pageController: "conversionController" },
        { tabId: ExaltationForge.History, text: qsTrId("history"), icon: "/images/icon-history.png", page: "ExaltationForgeHistoryPage.qml", pageController: "historyController" }
    ]

    onPageLoaded: {
        page.readOnlyMode = forgeDialog.readOnlyMode
        page.smoothTextureFiltering = forgeDialog.controller ? forgeDialog.controller.smoothTextureFiltering : false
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
