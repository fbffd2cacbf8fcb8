import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"
import "qrc:/qmlcomponents/MarokControls/TabFocus.js" as TabFocus

// Finds an object type in the character's depot, inbox and stash. The search view lists every
// object type by category or name; the detail view shows where the chosen type lies and offers
// its retrieval from each place.
MarokSidebarWidget {
    id: depotSearch
    objectName: "depotSearchWidget"
    caption: qsTrId("depot_search_caption")
    initialContentHeight: 300
    minContentHeight: 160

    readonly property var controller: widgetController
    readonly property bool detailShown: controller ? controller.showDetailList : false
    readonly property int cellSize: 34

    captionTools: [
        MarokSidebarWidgetButton {
            objectName: "depotSearchRefreshButton"
            symbol: "\u21bb"
            takesTabFocus: true
            ToolTip.visible: refreshMouse.containsMouse
            ToolTip.delay: MarokStyle.tooltipDelay
            ToolTip.text: qsTrId("depot_search_refresh_tooltip")
            onClicked: if (depotSearch.controller) depotSearch.controller.requestRefresh()
            MouseArea {
                id: refreshMouse
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.NoButton
            }
        },
        MarokSidebarWidgetButton {
            objectName: "depotSearchLevelUpButton"
            visible: depotSearch.detailShown
            symbol: "\u2191"
            takesTabFocus: true
            ToolTip.visible: levelUpMouse.containsMouse
            ToolTip.delay: MarokStyle.tooltipDelay
            ToolTip.text: qsTrId("depot_search_level_up_tooltip")
            onClicked: if (depotSearch.controller) depotSearch.controller.onLevelUpClicked()
            MouseArea {
                id: levelUpMouse
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.NoButton
            }
        }
    ]

    function requestNameSearch() {
        if (!controller)
            return
        if (nameField.text !== "")
            controller.requestNameSelect(nameField.text, false, false, false, false, lockerOnly.checked)
        else if (categoryBox.chosen)
            controller.requestCategorySelect(categoryBox.currentCategory, false, false, false, false, lockerOnly.checked)
    }

    Connections {
        target: depotSearch.controller
        function onRequestWidgetControlToTakeFocus() { nameField.forceActiveFocus() }
        function onFocusChanged() {
            if (depotSearch.controller && !depotSearch.controller.hasFocus)
                nameField.focus = false
        }
        function onCategoryListSelectionRequest(Index) {
            categoryBox.currentIndex = Index
            categoryBox.chosen = Index >= 0 && Index < categoryBox.count
        }
    }

    // The search view: filters above the list of types.
    Item {
        id: searchView
        objectName: "depotSearchSearchView"
        anchors.fill: parent
        anchors.margins: MarokStyle.spacing
        visible: !depotSearch.detailShown

        Column {
            id: filters
            width: parent.width
            spacing: MarokStyle.spacing

            MarokTextField {
                id: nameField
                objectName: "depotSearchNameField"
                width: parent.width
                placeholderText: qsTrId("depot_search_name_placeholder")
                maximumLength: 64
                onTextChanged: nameDelay.restart()
                Keys.onReturnPressed: {
                    nameDelay.stop()
                    depotSearch.requestNameSearch()
                }
            }

            ComboBox {
                id: categoryBox
                objectName: "depotSearchCategoryBox"
                readonly property int currentCategory: currentIndex >= 0 && currentIndex < count
                                                       ? model[currentIndex].categoryIdentifier : -1
                width: parent.width
                height: 22
                focusPolicy: Qt.TabFocus
                font.pixelSize: MarokStyle.fontSizeSmall
                model: depotSearch.controller ? depotSearch.controller.categories : []
                textRole: "text"
                // No category until the player picks one (or a trader picks "all").
                property bool chosen: false
                displayText: chosen && currentIndex >= 0 ? currentText : qsTrId("depot_search_category_placeholder")
                onActivated: {
                    chosen = true
                    nameField.text = ""
                    nameDelay.stop()
                    if (depotSearch.controller)
                        depotSearch.controller.requestCategorySelect(currentCategory, false, false, false, false,
                                                                     lockerOnly.checked)
                }
            }

            Row {
                width: parent.width
                spacing: MarokStyle.spacing
                visible: depotSearch.controller ? depotSearch.controller.enableTierAndClassificationSelection : false

                ComboBox {
                    objectName: "depotSearchClassificationBox"
                    width: (parent.width - parent.spacing) / 2
                    height: 22
                    focusPolicy: Qt.TabFocus
                    font.pixelSize: MarokStyle.fontSizeSmall
                    model: depotSearch.controller ? depotSearch.controller.classificationListModel : []
                    textRole: "display"
                    currentIndex: depotSearch.controller ? depotSearch.controller.indexOfSelectedClassification : -1
                    onActivated: if (depotSearch.controller)
                                     depotSearch.controller.onClassificationFilterWasSelected(
                                         index, nameField.text, false, false, false, false, lockerOnly.checked)
                }
                ComboBox {
                    objectName: "depotSearchTierBox"
                    width: (parent.width - parent.spacing) / 2
                    height: 22
                    focusPolicy: Qt.TabFocus
                    font.pixelSize: MarokStyle.fontSizeSmall
                    // Before the forge has told its tiers there are none to choose.
                    enabled: depotSearch.controller ? depotSearch.controller.enableTierSelection
                                                      && depotSearch.controller.availableTiers.some(
                                                          function(caption) { return caption !== "" })
                                                    : false
                    model: depotSearch.controller ? depotSearch.controller.tierListModel : []
                    textRole: "display"
                    currentIndex: depotSearch.controller ? depotSearch.controller.indexOfSelectedTier : -1
                    onActivated: if (depotSearch.controller)
                                     depotSearch.controller.onTierFilterWasSelected(
                                         index, nameField.text, false, false, false, false, lockerOnly.checked)
                }
            }

            ComboBox {
                objectName: "depotSearchTraderBox"
                width: parent.width
                height: 22
                focusPolicy: Qt.TabFocus
                font.pixelSize: MarokStyle.fontSizeSmall
                model: depotSearch.controller ? depotSearch.controller.traderListModel : []
                textRole: "display"
                currentIndex: depotSearch.controller ? Math.max(depotSearch.controller.indexOfSelectedNPC, 0) : 0
                onActivated: if (depotSearch.controller)
                                 depotSearch.controller.onNpcFilterWasSelected(
                                     index, nameField.text, false, false, false, false, lockerOnly.checked)
            }

            MarokCheckBox {
                id: lockerOnly
                objectName: "depotSearchLockerOnly"
                text: qsTrId("depot_search_locker_only")
                checked: depotSearch.controller ? depotSearch.controller.showLockerOnly : false
                onClicked: depotSearch.requestNameSearch()
            }
        }

        Timer {
            id: nameDelay
            interval: MarokStyle.searchDelay
            onTriggered: depotSearch.requestNameSearch()
        }

        Rectangle {
            anchors.top: filters.bottom
            anchors.topMargin: MarokStyle.spacing
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            color: MarokStyle.inputBackground
            border.color: MarokStyle.grey2
            border.width: MarokStyle.borderWidth

            // Whether a name or a category has been asked for decides what an empty list means.
            MarokEmptyListText {
                objectName: "depotSearchEmptyText"
                visible: resultList.count === 0
                font.pixelSize: MarokStyle.fontSizeSmall
                text: qsTrId(nameField.text !== "" || categoryBox.chosen ? "depot_search_empty_caption"
                                                                         : "depot_search_start_caption")
            }

            // Tab stops at a list with types, framed; the arrows choose a type and Return or Space
            // looks for it in the depot.
            ListView {
                id: resultList
                objectName: "depotSearchResultList"
                anchors.fill: parent
                anchors.margins: 2
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: depotSearch.controller ? depotSearch.controller.appearanceTypeListModel : null
                ScrollBar.vertical: ScrollBar {}
                activeFocusOnTab: count > 0
                keyNavigationEnabled: true
                Keys.onTabPressed: event.accepted = TabFocus.move(resultList, true)
                Keys.onBacktabPressed: event.accepted = TabFocus.move(resultList, false)
                Keys.onReturnPressed: if (currentItem) currentItem.choose()
                Keys.onEnterPressed: if (currentItem) currentItem.choose()
                Keys.onSpacePressed: if (currentItem) currentItem.choose()
                onActiveFocusChanged: if (activeFocus && currentIndex < 0 && count > 0) currentIndex = 0

                MarokListFocusFrame { list: resultList }

                // The row takes the list's focus as its current item; the list, framed, shows it.
                delegate: Item {
                    id: resultEntry

                    function choose() {
                        if (depotSearch.controller)
                            depotSearch.controller.requestItemChosen(model.typeID, model.upgradeTier)
                    }

                    width: resultList.width - 12
                    height: 24

                    Rectangle {
                        id: resultRow
                        objectName: "depotSearchResult_" + model.typeID + "_" + model.upgradeTier
                        anchors.fill: parent
                        color: resultMouse.containsMouse || resultEntry.ListView.isCurrentItem && resultList.activeFocus
                               ? MarokStyle.tableRowSelected
                               : (index % 2 === 0 ? MarokStyle.tableRowEven : MarokStyle.tableRowOdd)
                        // A long name with its tier is cut in a narrow sidebar.
                        ToolTip.visible: resultMouse.containsMouse && resultName.truncated
                        ToolTip.delay: MarokStyle.tooltipDelay
                        ToolTip.text: resultName.text

                        SingleObjecAppearanceInstanceRenderer {
                            id: resultObject
                            anchors.left: parent.left
                            anchors.verticalCenter: parent.verticalCenter
                            width: 22
                            height: 22
                            typeid: model.typeID
                            cumulativeCount: model.cumulativeCount
                        }
                        Text {
                            id: resultName
                            objectName: "resultName"
                            anchors.left: resultObject.right
                            anchors.leftMargin: MarokStyle.spacing
                            anchors.right: resultCount.left
                            anchors.verticalCenter: parent.verticalCenter
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                            text: model.upgradeTier > 0 ? model.typeName + " (" + model.upgradeTier + ")" : model.typeName
                            color: model.highlightText ? MarokStyle.gold2 : MarokStyle.textDefault
                            font.pixelSize: MarokStyle.fontSizeSmall
                        }
                        Text {
                            id: resultCount
                            objectName: "resultCount"
                            anchors.right: parent.right
                            anchors.rightMargin: MarokStyle.spacing
                            anchors.verticalCenter: parent.verticalCenter
                            width: 40
                            horizontalAlignment: Text.AlignRight
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                            text: model.typeCount > 0 ? model.countString : ""
                            color: MarokStyle.white2
                            font.pixelSize: MarokStyle.fontSizeSmall
                        }
                        MouseArea {
                            id: resultMouse
                            anchors.fill: parent
                            hoverEnabled: true
                            acceptedButtons: Qt.LeftButton | Qt.RightButton
                            onClicked: {
                                if (!depotSearch.controller)
                                    return
                                if (mouse.button === Qt.LeftButton && mouse.modifiers === Qt.NoModifier)
                                    depotSearch.controller.requestItemChosen(model.typeID, model.upgradeTier)
                                else
                                    depotSearch.controller.onSearchedItemClicked(model.typeID, model.upgradeTier,
                                                                                 mouse.button, mouse.modifiers)
                            }
                        }
                    }
                }
            }
        }
    }

    // The detail view: where the chosen type lies. The places with their counts and retrieve
    // buttons stay on top; their objects scroll below.
    Item {
        id: detailView
        objectName: "depotSearchDetailView"
        anchors.fill: parent
        anchors.margins: MarokStyle.spacing
        visible: depotSearch.detailShown

        Column {
            id: placesColumn
            width: parent.width
            spacing: 2

            Text {
                objectName: "depotSearchDetailName"
                width: parent.width
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: depotSearch.controller ? depotSearch.controller.detailListObjectName : ""
                color: MarokStyle.gold1
                font.pixelSize: MarokStyle.fontSizeNormal
            }

            DepotSearchPlaceHeader {
                controller: depotSearch.controller
                placeName: qsTrId("depot_search_depot")
                countText: depotSearch.controller ? depotSearch.controller.totalCountDepotString : ""
                count: depotSearch.controller ? depotSearch.controller.totalCountDepot : 0
                canRetrieve: depotSearch.controller ? depotSearch.controller.isAppearanceAllowedToRetrieve : false
                buttonName: "depotSearchRetrieveDepot"
                onRetrieveClicked: depotSearch.controller.requestRetrieveFromDepotInbox(0)
            }
            DepotSearchPlaceHeader {
                controller: depotSearch.controller
                placeName: qsTrId("depot_search_stash")
                countText: depotSearch.controller ? depotSearch.controller.totalCountStashString : ""
                count: depotSearch.controller ? depotSearch.controller.totalCountStash : 0
                canRetrieve: depotSearch.controller ? depotSearch.controller.isAppearanceAllowedToRetrieve : false
                buttonName: "depotSearchRetrieveStash"
                onRetrieveClicked: {
                    var stash = depotSearch.controller.stashAppearanceTypeListModel
                    if (stash.rowCount() > 0)
                        depotSearch.controller.requestRetrieveFromStash(
                            stash.data(stash.index(0, 0), 257))
                }
            }
            DepotSearchPlaceHeader {
                controller: depotSearch.controller
                placeName: qsTrId("depot_search_inbox")
                countText: depotSearch.controller ? depotSearch.controller.totalCountInboxString : ""
                count: depotSearch.controller ? depotSearch.controller.totalCountInbox : 0
                canRetrieve: depotSearch.controller ? depotSearch.controller.isAppearanceAllowedToRetrieve : false
                buttonName: "depotSearchRetrieveInbox"
                onRetrieveClicked: depotSearch.controller.requestRetrieveFromDepotInbox(2)
            }
        }

        Flickable {
            anchors.top: placesColumn.bottom
            anchors.topMargin: MarokStyle.spacing
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            clip: true
            contentHeight: objectsColumn.height
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            Column {
                id: objectsColumn
                width: detailView.width - 12
                spacing: 2

                Text {
                    objectName: "depotSearchDepotCaption"
                    textFormat: Text.PlainText
                    color: MarokStyle.textCaption
                    font.pixelSize: MarokStyle.fontSizeSmall
                    text: qsTrId("depot_search_depot")
                }
                DepotSearchSlotGrid {
                    controller: depotSearch.controller
                    cellSize: depotSearch.cellSize
                    objectName: "depotSearchDepotGrid"
                    width: parent.width
                    height: cellHeight * Math.ceil(count / Math.max(1, Math.floor(width / cellWidth)))
                    storageLocation: 0
                    model: depotSearch.controller ? depotSearch.controller.depotAppearanceTypeListModel : null
                }
                Text {
                    objectName: "depotSearchStashCaption"
                    textFormat: Text.PlainText
                    color: MarokStyle.textCaption
                    font.pixelSize: MarokStyle.fontSizeSmall
                    text: qsTrId("depot_search_stash")
                }
                GridView {
                    id: stashGrid
                    objectName: "depotSearchStashGrid"
                    width: parent.width
                    height: count > 0 ? cellHeight : 0
                    interactive: false
                    cellWidth: depotSearch.cellSize + 2
                    cellHeight: depotSearch.cellSize + 2
                    model: depotSearch.controller ? depotSearch.controller.stashAppearanceTypeListModel : null
                    delegate: Rectangle {
                        objectName: "depotSearchStashSlot_" + model.typeID
                        width: depotSearch.cellSize
                        height: depotSearch.cellSize
                        color: MarokStyle.inputBackground
                        border.color: stashMouse.containsMouse ? MarokStyle.gold2 : MarokStyle.grey2
                        border.width: MarokStyle.borderWidth
                        SingleObjecAppearanceInstanceRenderer {
                            anchors.centerIn: parent
                            width: 32
                            height: 32
                            typeid: model.typeID
                            cumulativeCount: model.cumulativeCount
                        }
                        Text {
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            anchors.margins: 2
                            width: parent.width - 4
                            horizontalAlignment: Text.AlignRight
                            elide: Text.ElideLeft
                            textFormat: Text.PlainText
                            text: model.typeCount > 0 ? model.countString : ""
                            color: MarokStyle.white2
                            style: Text.Outline
                            styleColor: "black"
                            font.pixelSize: MarokStyle.fontSizeSmall
                        }
                        MouseArea {
                            id: stashMouse
                            anchors.fill: parent
                            hoverEnabled: true
                            acceptedButtons: Qt.LeftButton | Qt.RightButton | Qt.MiddleButton
                            onEntered: if (depotSearch.controller) depotSearch.controller.slotEntered(1, index)
                            onExited: if (depotSearch.controller) depotSearch.controller.slotExited(1, index)
                            onClicked: if (depotSearch.controller)
                                           depotSearch.controller.slotClicked(1, index, mouse.button, mouse.modifiers)
                        }
                    }
                }
                Text {
                    objectName: "depotSearchInboxCaption"
                    textFormat: Text.PlainText
                    color: MarokStyle.textCaption
                    font.pixelSize: MarokStyle.fontSizeSmall
                    text: qsTrId("depot_search_inbox")
                }
                DepotSearchSlotGrid {
                    controller: depotSearch.controller
                    cellSize: depotSearch.cellSize
                    objectName: "depotSearchInboxGrid"
                    width: parent.width
                    height: cellHeight * Math.ceil(count / Math.max(1, Math.floor(width / cellWidth)))
                    storageLocation: 2
                    model: depotSearch.controller ? depotSearch.controller.inboxAppearanceTypeListModel : null
                }
            }
        }
    }
}
