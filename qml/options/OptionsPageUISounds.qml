import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The sounds of the interface, the party, the VIP list and the chat.
Column {
    id: optionsPage

    property QtObject controller: null
    readonly property QtObject page: controller ? controller.uiSoundsOptions : null

    spacing: 6

    OptionsSliderRow {
        page: optionsPage.page
        propertyName: "uiVolume"
        textId: "optionsmenu_uisounds_volume"
        to: 100
    }
    OptionsCheckBoxColumn {
        page: optionsPage.page
        entries: [
            { "property": "uiInteractionsEnabled", "textId": "optionsmenu_uisounds_interactions" },
            { "property": "partyEnabled", "textId": "optionsmenu_uisounds_party" },
            { "property": "vipEnabled", "textId": "optionsmenu_uisounds_vip" },
            { "property": "chatEnabled", "textId": "optionsmenu_uisounds_chat" },
            { "property": "partyMessagesEnabled", "textId": "optionsmenu_uisounds_party_messages" },
            { "property": "guildMessagesEnabled", "textId": "optionsmenu_uisounds_guild_messages" },
            { "property": "privateMessagesWithoutTabEnabled", "textId": "optionsmenu_uisounds_private_messages_without_tab" },
            { "property": "privateMessagesEnabled", "textId": "optionsmenu_uisounds_private_messages" },
            { "property": "npcMessageseEnabled", "textId": "optionsmenu_uisounds_npc_messages" },
            { "property": "globalMessagesEnabled", "textId": "optionsmenu_uisounds_global_messages" },
            { "property": "teamFinderMessagesEnabled", "textId": "optionsmenu_uisounds_team_finder_messages" },
            { "property": "raidMessagesEnabled", "textId": "optionsmenu_uisounds_raid_messages" },
            { "property": "systemMessagesEnabled", "textId": "optionsmenu_uisounds_system_messages" }
        ]
    }
}
