import QtQuick 2.15

// The page of a tabbed dialog's current tab. Each entry of `tabs` (the tab bar's entries) names
// its page's file (`page`, under qrc:/qml/) and the property of `controller` that holds the
// page's controller (`pageController`); a loaded page gets that controller once.
Loader {
    id: pageLoader
    objectName: "pageLoader"

    property var tabs: []
    property int currentTab: -1
    property QtObject controller: null

    readonly property var currentEntry: {
        for (var index = 0; index < tabs.length; ++index)
            if (tabs[index].tabId === currentTab)
                return tabs[index]
        return null
    }

    source: currentEntry ? "qrc:/qml/" + currentEntry.page : ""
    onLoaded: item.controller = controller && currentEntry ? controller[currentEntry.pageController] : null
}
