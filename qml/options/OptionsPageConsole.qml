import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// Which messages the console shows, and how.
Column {
    id: optionsPage

    property QtObject controller: null
    readonly property QtObject page: controller ? controller.consoleOptions : null

    spacing: 6

    OptionsCheckBoxColumn {
        page: optionsPage.page
        entries: [
            { "property": "showInfoMessages", "textId": "optionsmenu_console_show_info_messages" },
            { "property": "showEventMessages", "textId": "optionsmenu_console_show_event_messages" },
            { "property": "showStatusMessages", "textId": "optionsmenu_console_show_status_messages" },
            { "property": "showStatusMessagesOfOthers", "textId": "optionsmenu_console_show_status_messages_of_others" },
            { "property": "showTimestamps", "textId": "optionsmenu_console_show_timestamps" },
            { "property": "showTimestampsSeconds", "textId": "optionsmenu_console_show_timestamps_seconds", "enabledProperty": "showTimestamps" },
            { "property": "showLevels", "textId": "optionsmenu_console_show_levels" },
            { "property": "openNewPrivateMessagesInNewTab", "textId": "optionsmenu_console_private_messages_in_new_tab" }
        ]
    }
}
