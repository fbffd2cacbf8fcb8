import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The mouse, the cooldown bar, loot colours and expiry texts.
Column {
    id: optionsPage

    property QtObject controller: null
    readonly property QtObject page: controller ? controller.interfaceOptions : null

    spacing: 6

    OptionsCheckBoxColumn {
        page: optionsPage.page
        entries: [
            { "property": "highlightMouseTarget", "textId": "optionsmenu_interface_highlight_mouse_target" },
            { "property": "systemCursor", "textId": "optionsmenu_interface_system_cursor" },
            { "property": "animatedMouseCursor", "textId": "optionsmenu_interface_animated_cursor" },
            { "property": "bigMouseCursor", "textId": "optionsmenu_interface_big_cursor" },
            { "property": "showCooldownBar", "textId": "optionsmenu_interface_cooldown_bar" },
            { "property": "showLinkCopyWarning", "textId": "optionsmenu_interface_link_copy_warning" }
        ]
    }
    OptionsComboBoxRow {
        page: optionsPage.page
        listProperty: "colorizeLootStyleListModel"
        indexProperty: "colorizeLootStyleIndex"
        textId: "optionsmenu_interface_colorize_loot"
    }
    OptionsCheckBoxColumn {
        page: optionsPage.page
        entries: [
            { "property": "showExpireInInventory", "textId": "optionsmenu_interface_expire_in_inventory" },
            { "property": "showExpireInContainers", "textId": "optionsmenu_interface_expire_in_containers" },
            { "property": "showExpireWhenUnused", "textId": "optionsmenu_interface_expire_when_unused" }
        ]
    }
}
