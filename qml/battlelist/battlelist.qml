import QtQuick 2.15
import "qrc:/qmlcomponents"

// One battle list: the creatures around the player as its controller sorts and filters them.
// A click on a row reaches the controller with the raw button and modifiers; the caption's
// buttons show the filter buttons and the configuration menu.
MarokSidebarWidget {
    id: battleList
    objectName: "battlelist"
    // A list the player named shows its name; the party list is told apart from the battle lists.
    caption: widgetController && widgetController.name !== "" ? widgetController.name
             : qsTrId(widgetController && widgetController.isPartyView ? "battlelist_party_caption" : "battlelist_caption")
    initialContentHeight: 80
    // One row of a creature with its mana bar, or the words of an empty list.
    minContentHeight: filterBar.height + (rows.count === 0 ? Math.max(30, emptyText.implicitHeight + 2 * MarokStyle.spacing) : 30)
    // A list of creatures is the more useful the more of it shows.
    fillsFreeRoom: true

    // Creature ids travel in QML's int; the controller takes their bits back as unsigned.
    signal currentlyHoveredCreatureChanged(int creatureId)
    signal creatureClicked(int creatureId, int mouseButton, int keyboardModifiers)
    signal creatureTargetSelected(int creatureId)

    readonly property var activeFilters: widgetController ? widgetController.activeFilters : []
    // The filter keys with their button symbols, in key order.
    readonly property var filterButtons: [
        { key: 0, tooltip: "battlelist_filter_hide_players_tooltip", symbol: "P" },
        { key: 1, tooltip: "battlelist_filter_hide_knights_tooltip", symbol: "K" },
        { key: 2, tooltip: "battlelist_filter_hide_paladins_tooltip", symbol: "Pa" },
        { key: 3, tooltip: "battlelist_filter_hide_druids_tooltip", symbol: "D" },
        { key: 4, tooltip: "battlelist_filter_hide_sorcerers_tooltip", symbol: "S" },
        { key: 5, tooltip: "battlelist_filter_hide_npcs_tooltip", symbol: "N" },
        { key: 6, tooltip: "battlelist_filter_hide_monsters_tooltip", symbol: "M" },
        { key: 7, tooltip: "battlelist_filter_hide_nonskulled_tooltip", symbol: "Sk" },
        { key: 8, tooltip: "battlelist_filter_hide_party_tooltip", symbol: "Pt" },
        { key: 9, tooltip: "battlelist_filter_hide_summons_tooltip", symbol: "Su" },
        { key: 10, tooltip: "battlelist_filter_hide_guild_tooltip", symbol: "G" }
    ]

    captionTools: [
        MarokSidebarWidgetButton {
            objectName: "battleListShowFiltersButton"
            symbol: "\u2261"
            tooltip: qsTrId("battlelist_show_filters_tooltip")
            checked: battleList.widgetController ? battleList.widgetController.filterButtonsVisible : false
            onClicked: if (battleList.widgetController) battleList.widgetController.onFilterButtonsVisibleClicked()
        },
        MarokSidebarWidgetButton {
            objectName: "battleListConfigureButton"
            symbol: "\u25be"
            tooltip: qsTrId("battlelist_configure_tooltip")
            onClicked: if (battleList.widgetController) battleList.widgetController.onShowConfigurationMenu()
        }
    ]

    Flow {
        id: filterBar
        objectName: "battleListFilterBar"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 2
        spacing: 2
        visible: battleList.widgetController ? battleList.widgetController.filterButtonsVisible : false
        height: visible ? implicitHeight : 0

        Repeater {
            model: battleList.filterButtons
            delegate: MarokSidebarWidgetButton {
                objectName: "battleListFilterButton" + modelData.key
                width: 18
                symbol: modelData.symbol
                tooltip: qsTrId(modelData.tooltip)
                checked: battleList.activeFilters.indexOf(modelData.key) >= 0
                // A pressed filter hides its creatures: it stands out in gold.
                border.color: checked ? MarokStyle.gold2 : MarokStyle.grey2
                onClicked: if (battleList.widgetController) battleList.widgetController.toggleFilter(modelData.key)
            }
        }
    }

    ListView {
        id: rows
        objectName: "battleListRows"
        anchors.top: filterBar.bottom
        anchors.topMargin: filterBar.visible ? 2 : 0
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: battleList.widgetController ? battleList.widgetController.battleListModel : null
        delegate: BattleListRow {
            width: rows.width
            battleListView: battleList
        }
    }

    MarokEmptyListText {
        id: emptyText
        anchors.centerIn: rows
        visible: rows.count === 0
        text: qsTrId(battleList.widgetController && battleList.widgetController.isPartyView
                     ? "battlelist_party_empty_caption" : "battlelist_empty_caption")
    }
}
