import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The prey dialog: the two tabs, the active tab's page, the balances and the close button. The
// controller decides every tab change; the view follows its `currentTab`.
MarokTabbedDialog {
    id: preyDialog
    objectName: "preyDialog"

    currentTab: controller ? controller.activeTab : PreyDialogController.NoTabInitialState
    tabBarObjectName: "preyTabBar"
    pageHeight: 530

    caption: qsTrId("prey_caption")
    width: 780

    tabs: [
        { tabId: PreyDialogController.PreyCreatures, text: qsTrId("prey_preyview_function"), icon: "/images/icon-prey-preycreature.png", page: "PreyPreyPage.qml", pageController: "preyPageController" },
        { tabId: PreyDialogController.HuntingTasks, text: qsTrId("prey_huntingtask_function"), icon: "/images/icon-prey-preythuntingtask.png", page: "PreyHuntingTasksPage.qml", pageController: "huntingTasksPageController" }
    ]

    function cycleTab() {
        if (!preyDialog.controller)
            return
        preyDialog.controller.requestTabSwitch(preyDialog.currentTab === PreyDialogController.PreyCreatures
                                               ? PreyDialogController.HuntingTasks : PreyDialogController.PreyCreatures)
    }

    Component.onCompleted: {
        // Two tabs: Tab and Shift+Tab both move to the other one.
        preyDialog.onKeyPressedFunction = function(key, modifiers) {
            if (key === Qt.Key_Tab || key === Qt.Key_Backtab)
                preyDialog.cycleTab()
        }
    }

    RowLayout {
        objectName: "balanceRow"
        width: parent.width
        spacing: MarokStyle.spacing * 3

        MarokCurrentBalanceView {
            objectName: "goldBalance"
            kind: "gold"
        }
        MarokCurrentBalanceView {
            objectName: "wildcardBalance"
            kind: "wildcards"
        }
        MarokDialogButton {
            objectName: "moreWildcardsButton"
            implicitWidth: 28
            Image {
                anchors.centerIn: parent
                source: "/images/icon-store-16x10.png"
            }
            ToolTip.visible: hovered
            ToolTip.delay: MarokStyle.tooltipDelay
            ToolTip.text: qsTrId("prey_get_more_prey_wildcards_tooltip")
            onClicked: preyDialog.controller.getMorePreyWildcardsClicked()
        }
        MarokCurrentBalanceView {
            objectName: "tokenBalance"
            kind: "tokens"
        }
        Item {
            Layout.fillWidth: true
        }
        MarokDialogButton {
            objectName: "closeButton"
            text: qsTrId("close")
            onClicked: preyDialog.close()
        }
    }
}
