import QtQuick 2.15

// A dialog of tabbed pages: the tab bar, the current tab's page and what the dialog puts below
// them (its balances and buttons). The controller decides every tab change and the view follows
// `currentTab`; each entry of `tabs` names its page and the controller's property that holds the
// page's controller (see MarokDialogPageLoader). Escape asks the controller to close.
MarokDialog {
    id: tabbedDialog

    property QtObject controller: null
    property int currentTab: -1
    property var tabs: []
    property int pageHeight: 400
    property alias tabBarObjectName: tabBar.objectName

    // A page that needs more than its controller gets it here.
    signal pageLoaded(var page)

    function close() {
        if (tabbedDialog.controller)
            tabbedDialog.controller.requestClose()
    }

    function requestTab(tabId) {
        if (tabbedDialog.controller)
            tabbedDialog.controller.requestTabSwitch(tabId)
    }

    Component.onCompleted: tabbedDialog.onCancelPressedFunction = tabbedDialog.close

    MarokDialogTabBar {
        id: tabBar
        width: parent.width
        tabs: tabbedDialog.tabs
        currentTabId: tabbedDialog.currentTab
        onTabRequested: tabbedDialog.requestTab(tabId)
    }

    Item {
        width: parent.width
        height: tabbedDialog.pageHeight

        MarokDialogPageLoader {
            anchors.fill: parent
            tabs: tabbedDialog.tabs
            currentTab: tabbedDialog.currentTab
            controller: tabbedDialog.controller
            onLoaded: tabbedDialog.pageLoaded(item)
        }
    }
}
