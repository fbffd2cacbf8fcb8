<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="error">
        <source>error</source>
        <translation>Error</translation>
    </message>
    <message id="info">
        <source>info</source>
        <translation>Information</translation>
    </message>
    <message id="actionbar_button_identifier">
        <source>actionbar_button_identifier</source>
        <translation>Action Bar %1, Button %2</translation>
    </message>
    <message id="actionbar_tooltip_label_action">
        <source>actionbar_tooltip_label_action</source>
        <translation>Action</translation>
    </message>
    <message id="actionbar_tooltip_label_formula">
        <source>actionbar_tooltip_label_formula</source>
        <translation>Formula</translation>
    </message>
    <message id="actionbar_tooltip_label_amount">
        <source>actionbar_tooltip_label_amount</source>
        <translation>Amount</translation>
    </message>
    <message id="actionbar_tooltip_label_sendautomatically">
        <source>actionbar_tooltip_label_sendautomatically</source>
        <translation>Send automatically</translation>
    </message>
    <message id="actionbar_tooltip_label_passiveability">
        <source>actionbar_tooltip_label_passiveability</source>
        <translation>Passive ability</translation>
    </message>
    <message id="actionbar_tooltip_label_hotkeys">
        <source>actionbar_tooltip_label_hotkeys</source>
        <translation>Hotkeys</translation>
    </message>
    <message id="actionbar_tooltip_spell_action">
        <source>actionbar_tooltip_spell_action</source>
        <translation>Cast %1</translation>
    </message>
    <message id="actionbar_tooltip_mana_variable">
        <source>actionbar_tooltip_mana_variable</source>
        <translation>variable</translation>
    </message>
    <message id="actionbar_tooltip_text_action">
        <source>actionbar_tooltip_text_action</source>
        <translation>Say "%1"</translation>
    </message>
    <message id="actionbar_tooltip_use_object">
        <source>actionbar_tooltip_use_object</source>
        <translation>Use %1</translation>
    </message>
    <message id="actionbar_tooltip_use_object_on_yourself">
        <source>actionbar_tooltip_use_object_on_yourself</source>
        <translation>Use %1 on yourself</translation>
    </message>
    <message id="actionbar_tooltip_use_object_on_target">
        <source>actionbar_tooltip_use_object_on_target</source>
        <translation>Use %1 on target</translation>
    </message>
    <message id="actionbar_tooltip_use_object_with_crosshair">
        <source>actionbar_tooltip_use_object_with_crosshair</source>
        <translation>Use %1 with crosshair</translation>
    </message>
    <message id="actionbar_tooltip_equip_object">
        <source>actionbar_tooltip_equip_object</source>
        <translation>Equip %1</translation>
    </message>
    <message id="actionbar_tooltip_unequip_object">
        <source>actionbar_tooltip_unequip_object</source>
        <translation>Unequip %1</translation>
    </message>
    <message id="actionbar_tooltip_object_name_with_tier">
        <source>actionbar_tooltip_object_name_with_tier</source>
        <translation>%1 (Tier %2)</translation>
    </message>
    <message id="actionbar_tooltip_object_name_dummy">
        <source>actionbar_tooltip_object_name_dummy</source>
        <translation>object</translation>
    </message>
    <message id="cooldown">
        <source>cooldown</source>
        <translation>Cooldown</translation>
    </message>
    <message id="clear">
        <source>clear</source>
        <translation>Clear</translation>
    </message>
    <message id="invalid_object">
        <source>invalid_object</source>
        <translation>You cannot put this object on an action button.</translation>
    </message>
    <message id="edit_hotkey_caption">
        <source>edit_hotkey_caption</source>
        <translation>Edit Hotkey: %1</translation>
    </message>
    <message id="edit_hotkey_escape_text">
        <source>edit_hotkey_escape_text</source>
        <translation>Escape closes this window. To give the action the Escape key, click "Use Escape".</translation>
    </message>
    <message id="edit_hotkey_record_escape">
        <source>edit_hotkey_record_escape</source>
        <translation>Use Escape</translation>
    </message>
    <message id="edit_hotkey_chatmode">
        <source>edit_hotkey_chatmode</source>
        <translation>Chat mode: %1</translation>
    </message>
    <message id="edit_hotkey_text">
        <source>edit_hotkey_text</source>
        <translation>Press the key combination you want to use for this action.</translation>
    </message>
    <message id="sidebar_widget_minimize_tooltip">
        <source>sidebar_widget_minimize_tooltip</source>
        <translation>Minimise</translation>
    </message>
    <message id="sidebar_widget_maximize_tooltip">
        <source>sidebar_widget_maximize_tooltip</source>
        <translation>Maximise</translation>
    </message>
    <message id="sidebar_widget_close_tooltip">
        <source>sidebar_widget_close_tooltip</source>
        <translation>Close</translation>
    </message>
    <message id="battlelist_show_filters_tooltip">
        <source>battlelist_show_filters_tooltip</source>
        <translation>Show or hide the filter buttons</translation>
    </message>
    <message id="battlelist_configure_tooltip">
        <source>battlelist_configure_tooltip</source>
        <translation>Sort the list, rename it or open another one</translation>
    </message>
    <message id="battlelist_filter_hide_players_tooltip">
        <source>battlelist_filter_hide_players_tooltip</source>
        <translation>Hide players</translation>
    </message>
    <message id="battlelist_filter_hide_knights_tooltip">
        <source>battlelist_filter_hide_knights_tooltip</source>
        <translation>Hide knights</translation>
    </message>
    <message id="battlelist_filter_hide_paladins_tooltip">
        <source>battlelist_filter_hide_paladins_tooltip</source>
        <translation>Hide paladins</translation>
    </message>
    <message id="battlelist_filter_hide_druids_tooltip">
        <source>battlelist_filter_hide_druids_tooltip</source>
        <translation>Hide druids</translation>
    </message>
    <message id="battlelist_filter_hide_sorcerers_tooltip">
        <source>battlelist_filter_hide_sorcerers_tooltip</source>
        <translation>Hide sorcerers</translation>
    </message>
    <message id="battlelist_filter_hide_npcs_tooltip">
        <source>battlelist_filter_hide_npcs_tooltip</source>
        <translation>Hide NPCs</translation>
    </message>
    <message id="battlelist_filter_hide_monsters_tooltip">
        <source>battlelist_filter_hide_monsters_tooltip</source>
        <translation>Hide monsters</translation>
    </message>
    <message id="battlelist_filter_hide_nonskulled_tooltip">
        <source>battlelist_filter_hide_nonskulled_tooltip</source>
        <translation>Hide players without a skull</translation>
    </message>
    <message id="battlelist_filter_hide_party_tooltip">
        <source>battlelist_filter_hide_party_tooltip</source>
        <translation>Hide members of your party</translation>
    </message>
    <message id="battlelist_filter_hide_summons_tooltip">
        <source>battlelist_filter_hide_summons_tooltip</source>
        <translation>Hide summons of players</translation>
    </message>
    <message id="battlelist_filter_hide_guild_tooltip">
        <source>battlelist_filter_hide_guild_tooltip</source>
        <translation>Hide members of your guild</translation>
    </message>
    <message id="characterlist_pin_tooltip">
        <source>characterlist_pin_tooltip</source>
        <translation>Keep this character at the top of the list</translation>
    </message>
    <message id="characterlist_unpin_tooltip">
        <source>characterlist_unpin_tooltip</source>
        <translation>Let this character take its place in the list again</translation>
    </message>
    <message id="tracker_configure_tooltip">
        <source>tracker_configure_tooltip</source>
        <translation>Sort or filter the tracked entries</translation>
    </message>
    <message id="bestiarytracker_add_tooltip">
        <source>bestiarytracker_add_tooltip</source>
        <translation>Open the bestiary to track a creature</translation>
    </message>
    <message id="container_search_tooltip">
        <source>container_search_tooltip</source>
        <translation>Search the depot for this container's objects</translation>
    </message>
    <message id="container_up_tooltip">
        <source>container_up_tooltip</source>
        <translation>Show the container this one lies in</translation>
    </message>
    <message id="container_previous_page_tooltip">
        <source>container_previous_page_tooltip</source>
        <translation>Previous page</translation>
    </message>
    <message id="container_next_page_tooltip">
        <source>container_next_page_tooltip</source>
        <translation>Next page</translation>
    </message>
    <message id="battlelist_empty_caption">
        <source>battlelist_empty_caption</source>
        <translation>No creatures in view.</translation>
    </message>
    <message id="battlelist_party_empty_caption">
        <source>battlelist_party_empty_caption</source>
        <translation>No party members in view.</translation>
    </message>
    <message id="vip_empty_caption">
        <source>vip_empty_caption</source>
        <translation>No VIPs to show.</translation>
    </message>
    <message id="blacklist_empty_caption">
        <source>blacklist_empty_caption</source>
        <translation>Nobody is ignored.</translation>
    </message>
    <message id="whitelist_empty_caption">
        <source>whitelist_empty_caption</source>
        <translation>Nobody is on the white list.</translation>
    </message>
    <message id="bosstiary_empty_caption">
        <source>bosstiary_empty_caption</source>
        <translation>No bosses to show.</translation>
    </message>
    <message id="tournament_phases_empty_caption">
        <source>tournament_phases_empty_caption</source>
        <translation>No tournament is announced.</translation>
    </message>
    <message id="exaltation_forge_history_empty_caption">
        <source>exaltation_forge_history_empty_caption</source>
        <translation>You have not used the forge yet.</translation>
    </message>
    <message id="depot_search_start_caption">
        <source>depot_search_start_caption</source>
        <translation>Type a name or choose a category to search your depot.</translation>
    </message>
    <message id="depot_search_empty_caption">
        <source>depot_search_empty_caption</source>
        <translation>Nothing of that kind lies in your depot, inbox or stash.</translation>
    </message>
    <message id="teamfinder_all_filtered_caption">
        <source>teamfinder_all_filtered_caption</source>
        <translation>No team fits the chosen filters.</translation>
    </message>
    <message id="list_empty_caption">
        <source>list_empty_caption</source>
        <translation>No entries.</translation>
    </message>
    <message id="only_single_keys_allowed">
        <source>only_single_keys_allowed</source>
        <translation>Only single keys without modifiers are allowed for this action.</translation>
    </message>
    <message id="hotkey_already_in_use">
        <source>hotkey_already_in_use</source>
        <translation>This hotkey is already in use. It will be removed from the other action.</translation>
    </message>
    <message id="hotkey_already_in_use_hardcoded">
        <source>hotkey_already_in_use_hardcoded</source>
        <translation>This key is reserved by the client and cannot be used.</translation>
    </message>
    <message id="hotkeys_use_object">
        <source>hotkeys_use_object</source>
        <translation>Use object</translation>
    </message>
    <message id="hotkeys_use_on_yourself">
        <source>hotkeys_use_on_yourself</source>
        <translation>Use on yourself</translation>
    </message>
    <message id="hotkeys_use_on_target">
        <source>hotkeys_use_on_target</source>
        <translation>Use on target</translation>
    </message>
    <message id="hotkeys_with_crosshair">
        <source>hotkeys_with_crosshair</source>
        <translation>Use with crosshair</translation>
    </message>
    <message id="hotkeys_equip_object">
        <source>hotkeys_equip_object</source>
        <translation>Equip/unequip object</translation>
    </message>
    <message id="hotkeys_equip_smart_mode">
        <source>hotkeys_equip_smart_mode</source>
        <translation>Smart mode</translation>
    </message>
    <message id="actionbar">
        <source>actionbar</source>
        <translation>action bar</translation>
    </message>
    <message id="bottom">
        <source>bottom</source>
        <translation>Bottom</translation>
    </message>
    <message id="left">
        <source>left</source>
        <translation>Left</translation>
    </message>
    <message id="right">
        <source>right</source>
        <translation>Right</translation>
    </message>
    <message id="hotkey_empty">
        <source>hotkey_empty</source>
        <translation>Empty</translation>
    </message>
    <message id="hotkey_use_object">
        <source>hotkey_use_object</source>
        <translation>Use object</translation>
    </message>
    <message id="hotkey_use_object_on_yourself">
        <source>hotkey_use_object_on_yourself</source>
        <translation>Use object on yourself</translation>
    </message>
    <message id="hotkey_use_object_on_target">
        <source>hotkey_use_object_on_target</source>
        <translation>Use object on target</translation>
    </message>
    <message id="hotkey_use_object_with_crosshair">
        <source>hotkey_use_object_with_crosshair</source>
        <translation>Use object with crosshair</translation>
    </message>
    <message id="hotkey_equip_object">
        <source>hotkey_equip_object</source>
        <translation>Equip/unequip object</translation>
    </message>
    <message id="hotkey_preset_switched">
        <source>hotkey_preset_switched</source>
        <translation>Hotkey set switched to %1.</translation>
    </message>
    <message id="area_value_tooltip">
        <source>area_value_tooltip</source>
        <translation>Donations by Area</translation>
    </message>
    <message id="area_value_tooltip_no_values">
        <source>area_value_tooltip_no_values</source>
        <translation>No area has received donations yet.</translation>
    </message>
    <message id="passiveability_name_giftoflife">
        <source>passiveability_name_giftoflife</source>
        <translation>Gift of Life</translation>
    </message>
    <message id="player_trade_select_player_to_trade">
        <source>player_trade_select_player_to_trade</source>
        <translation>Select a player to trade with.</translation>
    </message>
    <message id="premium_time_expires">
        <source>premium_time_expires</source>
        <translation>Your premium time expires in %1 day.</translation>
    </message>
    <message id="premium_time_expires_plural">
        <source>premium_time_expires_plural</source>
        <translation>Your premium time expires in %1 days.</translation>
    </message>
    <message id="thank_you_for_your_feedback">
        <source>thank_you_for_your_feedback</source>
        <translation>Thank you for your feedback.</translation>
    </message>
    <message id="label_gameactionidentifier_AccountSearch">
        <source>label_gameactionidentifier_AccountSearch</source>
        <translation>Open Account Search</translation>
    </message>
    <message id="label_gameactionidentifier_AssembleTeam">
        <source>label_gameactionidentifier_AssembleTeam</source>
        <translation>Assemble a Team</translation>
    </message>
    <message id="label_gameactionidentifier_AttackNextTarget">
        <source>label_gameactionidentifier_AttackNextTarget</source>
        <translation>Attack Next Target</translation>
    </message>
    <message id="label_gameactionidentifier_AttackPreviousTarget">
        <source>label_gameactionidentifier_AttackPreviousTarget</source>
        <translation>Attack Previous Target</translation>
    </message>
    <message id="label_gameactionidentifier_Badges">
        <source>label_gameactionidentifier_Badges</source>
        <translation>Open Badges</translation>
    </message>
    <message id="label_gameactionidentifier_Bugreport">
        <source>label_gameactionidentifier_Bugreport</source>
        <translation>Report a Bug</translation>
    </message>
    <message id="label_gameactionidentifier_ChangeCharacter">
        <source>label_gameactionidentifier_ChangeCharacter</source>
        <translation>Change Character</translation>
    </message>
    <message id="label_gameactionidentifier_ChatModeOff">
        <source>label_gameactionidentifier_ChatModeOff</source>
        <translation>Chat Off</translation>
    </message>
    <message id="label_gameactionidentifier_ChatModeOn">
        <source>label_gameactionidentifier_ChatModeOn</source>
        <translation>Chat On</translation>
    </message>
    <message id="label_gameactionidentifier_ChatModeTemporaryOn">
        <source>label_gameactionidentifier_ChatModeTemporaryOn</source>
        <translation>Chat Temporarily On</translation>
    </message>
    <message id="label_gameactionidentifier_ClearOldestMessage">
        <source>label_gameactionidentifier_ClearOldestMessage</source>
        <translation>Clear Oldest Message on the Map</translation>
    </message>
    <message id="label_gameactionidentifier_CloseCurrentChannel">
        <source>label_gameactionidentifier_CloseCurrentChannel</source>
        <translation>Close Current Channel</translation>
    </message>
    <message id="label_gameactionidentifier_Copy">
        <source>label_gameactionidentifier_Copy</source>
        <translation>Copy Selected Text</translation>
    </message>
    <message id="label_gameactionidentifier_FriendInvites">
        <source>label_gameactionidentifier_FriendInvites</source>
        <translation>Open Friend Invitations</translation>
    </message>
    <message id="label_gameactionidentifier_FriendList">
        <source>label_gameactionidentifier_FriendList</source>
        <translation>Open Friend List</translation>
    </message>
    <message id="label_gameactionidentifier_FriendsConfiguration">
        <source>label_gameactionidentifier_FriendsConfiguration</source>
        <translation>Open Friend Settings</translation>
    </message>
    <message id="label_gameactionidentifier_GoEast">
        <source>label_gameactionidentifier_GoEast</source>
        <translation>Walk East</translation>
    </message>
    <message id="label_gameactionidentifier_GoNorth">
        <source>label_gameactionidentifier_GoNorth</source>
        <translation>Walk North</translation>
    </message>
    <message id="label_gameactionidentifier_GoNorthEast">
        <source>label_gameactionidentifier_GoNorthEast</source>
        <translation>Walk North-East</translation>
    </message>
    <message id="label_gameactionidentifier_GoNorthWest">
        <source>label_gameactionidentifier_GoNorthWest</source>
        <translation>Walk North-West</translation>
    </message>
    <message id="label_gameactionidentifier_GoSouth">
        <source>label_gameactionidentifier_GoSouth</source>
        <translation>Walk South</translation>
    </message>
    <message id="label_gameactionidentifier_GoSouthEast">
        <source>label_gameactionidentifier_GoSouthEast</source>
        <translation>Walk South-East</translation>
    </message>
    <message id="label_gameactionidentifier_GoSouthWest">
        <source>label_gameactionidentifier_GoSouthWest</source>
        <translation>Walk South-West</translation>
    </message>
    <message id="label_gameactionidentifier_GoWest">
        <source>label_gameactionidentifier_GoWest</source>
        <translation>Walk West</translation>
    </message>
    <message id="label_gameactionidentifier_ImbuementTrackerWidget">
        <source>label_gameactionidentifier_ImbuementTrackerWidget</source>
        <translation>Show or Hide Imbuement Tracker</translation>
    </message>
    <message id="label_gameactionidentifier_JoinTeam">
        <source>label_gameactionidentifier_JoinTeam</source>
        <translation>Join a Team</translation>
    </message>
    <message id="label_gameactionidentifier_Logout">
        <source>label_gameactionidentifier_Logout</source>
        <translation>Log Out</translation>
    </message>
    <message id="label_gameactionidentifier_MinimapCenter">
        <source>label_gameactionidentifier_MinimapCenter</source>
        <translation>Centre Minimap on Character</translation>
    </message>
    <message id="label_gameactionidentifier_MinimapFloorDown">
        <source>label_gameactionidentifier_MinimapFloorDown</source>
        <translation>Minimap One Floor Down</translation>
    </message>
    <message id="label_gameactionidentifier_MinimapFloorUp">
        <source>label_gameactionidentifier_MinimapFloorUp</source>
        <translation>Minimap One Floor Up</translation>
    </message>
    <message id="label_gameactionidentifier_MinimapScrollEast">
        <source>label_gameactionidentifier_MinimapScrollEast</source>
        <translation>Scroll Minimap East</translation>
    </message>
    <message id="label_gameactionidentifier_MinimapScrollNorth">
        <source>label_gameactionidentifier_MinimapScrollNorth</source>
        <translation>Scroll Minimap North</translation>
    </message>
    <message id="label_gameactionidentifier_MinimapScrollSouth">
        <source>label_gameactionidentifier_MinimapScrollSouth</source>
        <translation>Scroll Minimap South</translation>
    </message>
    <message id="label_gameactionidentifier_MinimapScrollWest">
        <source>label_gameactionidentifier_MinimapScrollWest</source>
        <translation>Scroll Minimap West</translation>
    </message>
    <message id="label_gameactionidentifier_MinimapZoomIn">
        <source>label_gameactionidentifier_MinimapZoomIn</source>
        <translation>Zoom Minimap In</translation>
    </message>
    <message id="label_gameactionidentifier_MinimapZoomOut">
        <source>label_gameactionidentifier_MinimapZoomOut</source>
        <translation>Zoom Minimap Out</translation>
    </message>
    <message id="label_gameactionidentifier_NextChannel">
        <source>label_gameactionidentifier_NextChannel</source>
        <translation>Show Next Channel</translation>
    </message>
    <message id="label_gameactionidentifier_NextHotkeyPreset">
        <source>label_gameactionidentifier_NextHotkeyPreset</source>
        <translation>Switch to Next Hotkey Set</translation>
    </message>
    <message id="label_gameactionidentifier_OpenChannelList">
        <source>label_gameactionidentifier_OpenChannelList</source>
        <translation>Open Channel List</translation>
    </message>
    <message id="label_gameactionidentifier_OpenExaltationForgeDialog">
        <source>label_gameactionidentifier_OpenExaltationForgeDialog</source>
        <translation>Open Exaltation Forge</translation>
    </message>
    <message id="label_gameactionidentifier_OpenHelpChannel">
        <source>label_gameactionidentifier_OpenHelpChannel</source>
        <translation>Open Help Channel</translation>
    </message>
    <message id="label_gameactionidentifier_OpenLootChannel">
        <source>label_gameactionidentifier_OpenLootChannel</source>
        <translation>Open Loot Channel</translation>
    </message>
    <message id="label_gameactionidentifier_OpenManageLootContainer">
        <source>label_gameactionidentifier_OpenManageLootContainer</source>
        <translation>Manage Loot Containers</translation>
    </message>
    <message id="label_gameactionidentifier_OpenNPCChannel">
        <source>label_gameactionidentifier_OpenNPCChannel</source>
        <translation>Open NPC Channel</translation>
    </message>
    <message id="label_gameactionidentifier_OpenOwnSkillWheel">
        <source>label_gameactionidentifier_OpenOwnSkillWheel</source>
        <translation>Open Own Skill Wheel</translation>
    </message>
    <message id="label_gameactionidentifier_OpenRewardWall">
        <source>label_gameactionidentifier_OpenRewardWall</source>
        <translation>Open Daily Reward Wall</translation>
    </message>
    <message id="label_gameactionidentifier_OpenSecondaryBattleList">
        <source>label_gameactionidentifier_OpenSecondaryBattleList</source>
        <translation>Open New Battle List</translation>
    </message>
    <message id="label_gameactionidentifier_OpenServerChannel">
        <source>label_gameactionidentifier_OpenServerChannel</source>
        <translation>Open Server Log</translation>
    </message>
    <message id="label_gameactionidentifier_OpenTournamentDialog">
        <source>label_gameactionidentifier_OpenTournamentDialog</source>
        <translation>Open Tournament</translation>
    </message>
    <message id="label_gameactionidentifier_PartyHuntAnalyserWidget">
        <source>label_gameactionidentifier_PartyHuntAnalyserWidget</source>
        <translation>Show or Hide Party Hunt Analyser</translation>
    </message>
    <message id="label_gameactionidentifier_PressEnterInChat">
        <source>label_gameactionidentifier_PressEnterInChat</source>
        <translation>Press Enter in Chat</translation>
    </message>
    <message id="label_gameactionidentifier_PreviousChannel">
        <source>label_gameactionidentifier_PreviousChannel</source>
        <translation>Show Previous Channel</translation>
    </message>
    <message id="label_gameactionidentifier_PreviousHotkeyPreset">
        <source>label_gameactionidentifier_PreviousHotkeyPreset</source>
        <translation>Switch to Previous Hotkey Set</translation>
    </message>
    <message id="label_gameactionidentifier_RequestOutfitsFromServer">
        <source>label_gameactionidentifier_RequestOutfitsFromServer</source>
        <translation>Open Outfit Dialog</translation>
    </message>
    <message id="label_gameactionidentifier_SelectAll">
        <source>label_gameactionidentifier_SelectAll</source>
        <translation>Select All Text</translation>
    </message>
    <message id="label_gameactionidentifier_SetCombatModeBalanced">
        <source>label_gameactionidentifier_SetCombatModeBalanced</source>
        <translation>Fight Balanced</translation>
    </message>
    <message id="label_gameactionidentifier_SetCombatModeDefensive">
        <source>label_gameactionidentifier_SetCombatModeDefensive</source>
        <translation>Fight Defensively</translation>
    </message>
    <message id="label_gameactionidentifier_SetCombatModeOffensive">
        <source>label_gameactionidentifier_SetCombatModeOffensive</source>
        <translation>Fight Offensively</translation>
    </message>
    <message id="label_gameactionidentifier_SetPvPModeDove">
        <source>label_gameactionidentifier_SetPvPModeDove</source>
        <translation>PvP Mode: Dove</translation>
    </message>
    <message id="label_gameactionidentifier_SetPvPModeRedFist">
        <source>label_gameactionidentifier_SetPvPModeRedFist</source>
        <translation>PvP Mode: Red Fist</translation>
    </message>
    <message id="label_gameactionidentifier_SetPvPModeWhiteHand">
        <source>label_gameactionidentifier_SetPvPModeWhiteHand</source>
        <translation>PvP Mode: White Hand</translation>
    </message>
    <message id="label_gameactionidentifier_SetPvPModeYellowHand">
        <source>label_gameactionidentifier_SetPvPModeYellowHand</source>
        <translation>PvP Mode: Yellow Hand</translation>
    </message>
    <message id="label_gameactionidentifier_ShowBestiary">
        <source>label_gameactionidentifier_ShowBestiary</source>
        <translation>Open Bestiary</translation>
    </message>
    <message id="label_gameactionidentifier_ShowCharacterInfo">
        <source>label_gameactionidentifier_ShowCharacterInfo</source>
        <translation>Open Character Information</translation>
    </message>
    <message id="label_gameactionidentifier_ShowCharms">
        <source>label_gameactionidentifier_ShowCharms</source>
        <translation>Open Charms</translation>
    </message>
    <message id="label_gameactionidentifier_ShowCompendium">
        <source>label_gameactionidentifier_ShowCompendium</source>
        <translation>Open Compendium</translation>
    </message>
    <message id="label_gameactionidentifier_ShowCyclopediaMap">
        <source>label_gameactionidentifier_ShowCyclopediaMap</source>
        <translation>Open Cyclopedia Map</translation>
    </message>
    <message id="label_gameactionidentifier_ShowDefaultChannel">
        <source>label_gameactionidentifier_ShowDefaultChannel</source>
        <translation>Show Local Chat</translation>
    </message>
    <message id="label_gameactionidentifier_ShowExivaOptions">
        <source>label_gameactionidentifier_ShowExivaOptions</source>
        <translation>Open Exiva Options</translation>
    </message>
    <message id="label_gameactionidentifier_ShowIgnorelist">
        <source>label_gameactionidentifier_ShowIgnorelist</source>
        <translation>Open Ignore List</translation>
    </message>
    <message id="label_gameactionidentifier_ShowItemInformation">
        <source>label_gameactionidentifier_ShowItemInformation</source>
        <translation>Open Item Information</translation>
    </message>
    <message id="label_gameactionidentifier_ShowLenshelp">
        <source>label_gameactionidentifier_ShowLenshelp</source>
        <translation>Show Help for What Is Under the Mouse</translation>
    </message>
    <message id="label_gameactionidentifier_ShowOptions">
        <source>label_gameactionidentifier_ShowOptions</source>
        <translation>Open Options</translation>
    </message>
    <message id="label_gameactionidentifier_ShowOptionsHotkeys">
        <source>label_gameactionidentifier_ShowOptionsHotkeys</source>
        <translation>Open Hotkey Options</translation>
    </message>
    <message id="label_gameactionidentifier_ShowPrey">
        <source>label_gameactionidentifier_ShowPrey</source>
        <translation>Open Prey</translation>
    </message>
    <message id="label_gameactionidentifier_ShowQuestlog">
        <source>label_gameactionidentifier_ShowQuestlog</source>
        <translation>Open Quest Log</translation>
    </message>
    <message id="label_gameactionidentifier_StopPlayer">
        <source>label_gameactionidentifier_StopPlayer</source>
        <translation>Stop All Actions</translation>
    </message>
    <message id="label_gameactionidentifier_TakeScreenshot">
        <source>label_gameactionidentifier_TakeScreenshot</source>
        <translation>Take Screenshot</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleActionBar1">
        <source>label_gameactionidentifier_ToggleActionBar1</source>
        <translation>Show or Hide Bottom Action Bar 1</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleActionBar2">
        <source>label_gameactionidentifier_ToggleActionBar2</source>
        <translation>Show or Hide Bottom Action Bar 2</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleActionBar3">
        <source>label_gameactionidentifier_ToggleActionBar3</source>
        <translation>Show or Hide Bottom Action Bar 3</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleAnalyticsSelectorWidget">
        <source>label_gameactionidentifier_ToggleAnalyticsSelectorWidget</source>
        <translation>Show or Hide Analytics Selector</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleBattlelist">
        <source>label_gameactionidentifier_ToggleBattlelist</source>
        <translation>Show or Hide Battle List</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleBestiaryTrackerWidget">
        <source>label_gameactionidentifier_ToggleBestiaryTrackerWidget</source>
        <translation>Show or Hide Bestiary Tracker</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleBossCooldownsWidget">
        <source>label_gameactionidentifier_ToggleBossCooldownsWidget</source>
        <translation>Show or Hide Boss Cooldowns</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleBottomActionBars">
        <source>label_gameactionidentifier_ToggleBottomActionBars</source>
        <translation>Show or Hide All Bottom Action Bars</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleChaseOpponents">
        <source>label_gameactionidentifier_ToggleChaseOpponents</source>
        <translation>Chase Opponents On or Off</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleCreatureHudsVisible">
        <source>label_gameactionidentifier_ToggleCreatureHudsVisible</source>
        <translation>Show or Hide Names and Health Bars</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleDailyRemainingTournamentPlaytimeIndicator">
        <source>label_gameactionidentifier_ToggleDailyRemainingTournamentPlaytimeIndicator</source>
        <translation>Show or Hide Remaining Tournament Playtime</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleDamageInputAnalyserWidget">
        <source>label_gameactionidentifier_ToggleDamageInputAnalyserWidget</source>
        <translation>Show or Hide Damage Input</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleExiaAllowAll">
        <source>label_gameactionidentifier_ToggleExiaAllowAll</source>
        <translation>Exiva Options: Allow Everyone On or Off</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleFPSLagIndicator">
        <source>label_gameactionidentifier_ToggleFPSLagIndicator</source>
        <translation>Show or Hide Frame Rate and Lag</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleFullscreen">
        <source>label_gameactionidentifier_ToggleFullscreen</source>
        <translation>Full Screen On or Off</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleHuntingSessionAnalyserWidget">
        <source>label_gameactionidentifier_ToggleHuntingSessionAnalyserWidget</source>
        <translation>Show or Hide Hunting Session</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleImpactAnalyserWidget">
        <source>label_gameactionidentifier_ToggleImpactAnalyserWidget</source>
        <translation>Show or Hide Impact Analyser</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleLeftActionBar1">
        <source>label_gameactionidentifier_ToggleLeftActionBar1</source>
        <translation>Show or Hide Left Action Bar 1</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleLeftActionBar2">
        <source>label_gameactionidentifier_ToggleLeftActionBar2</source>
        <translation>Show or Hide Left Action Bar 2</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleLeftActionBar3">
        <source>label_gameactionidentifier_ToggleLeftActionBar3</source>
        <translation>Show or Hide Left Action Bar 3</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleLeftActionBars">
        <source>label_gameactionidentifier_ToggleLeftActionBars</source>
        <translation>Show or Hide All Left Action Bars</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleLootAnalyserWidget">
        <source>label_gameactionidentifier_ToggleLootAnalyserWidget</source>
        <translation>Show or Hide Loot Analyser</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleLootTrackerWidget">
        <source>label_gameactionidentifier_ToggleLootTrackerWidget</source>
        <translation>Show or Hide Loot Tracker</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleMounted">
        <source>label_gameactionidentifier_ToggleMounted</source>
        <translation>Mount or Dismount</translation>
    </message>
    <message id="label_gameactionidentifier_TogglePartyBattlelist">
        <source>label_gameactionidentifier_TogglePartyBattlelist</source>
        <translation>Show or Hide Party List</translation>
    </message>
    <message id="label_gameactionidentifier_TogglePreyWidget">
        <source>label_gameactionidentifier_TogglePreyWidget</source>
        <translation>Show or Hide Prey</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleQuestTrackerWidget">
        <source>label_gameactionidentifier_ToggleQuestTrackerWidget</source>
        <translation>Show or Hide Quest Tracker</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleRightActionBar1">
        <source>label_gameactionidentifier_ToggleRightActionBar1</source>
        <translation>Show or Hide Right Action Bar 1</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleRightActionBar2">
        <source>label_gameactionidentifier_ToggleRightActionBar2</source>
        <translation>Show or Hide Right Action Bar 2</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleRightActionBar3">
        <source>label_gameactionidentifier_ToggleRightActionBar3</source>
        <translation>Show or Hide Right Action Bar 3</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleRightActionBars">
        <source>label_gameactionidentifier_ToggleRightActionBars</source>
        <translation>Show or Hide All Right Action Bars</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleSecureMode">
        <source>label_gameactionidentifier_ToggleSecureMode</source>
        <translation>Secure Mode On or Off</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleShowServermessagesInCurrentChannel">
        <source>label_gameactionidentifier_ToggleShowServermessagesInCurrentChannel</source>
        <translation>Show or Hide Server Messages in Current Channel</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleSkillsWidget">
        <source>label_gameactionidentifier_ToggleSkillsWidget</source>
        <translation>Show or Hide Skills</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleSound">
        <source>label_gameactionidentifier_ToggleSound</source>
        <translation>Sound On or Off</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleSpellListWidget">
        <source>label_gameactionidentifier_ToggleSpellListWidget</source>
        <translation>Show or Hide Spell List</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleSupplyAnalyserWidget">
        <source>label_gameactionidentifier_ToggleSupplyAnalyserWidget</source>
        <translation>Show or Hide Supply Analyser</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleTournamentLeaderboardWidget">
        <source>label_gameactionidentifier_ToggleTournamentLeaderboardWidget</source>
        <translation>Show or Hide Tournament Leaderboard</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleVipWidget">
        <source>label_gameactionidentifier_ToggleVipWidget</source>
        <translation>Show or Hide VIP List</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleXPAnalyserWidget">
        <source>label_gameactionidentifier_ToggleXPAnalyserWidget</source>
        <translation>Show or Hide Progress Analyser</translation>
    </message>
    <message id="actionbar_assign_spell_dialog_caption">
        <source>actionbar_assign_spell_dialog_caption</source>
        <translation>Assign Spell to %1</translation>
    </message>
    <message id="actionbar_assign_spell_dialog_caption_short">
        <source>actionbar_assign_spell_dialog_caption_short</source>
        <translation>Assign Spell</translation>
    </message>
    <message id="actionbar_assign_object_dialog_caption">
        <source>actionbar_assign_object_dialog_caption</source>
        <translation>Assign Object to %1</translation>
    </message>
    <message id="actionbar_assign_object_dialog_caption_short">
        <source>actionbar_assign_object_dialog_caption_short</source>
        <translation>Assign Object</translation>
    </message>
    <message id="actionbar_assign_text_dialog_caption">
        <source>actionbar_assign_text_dialog_caption</source>
        <translation>Assign Text to %1</translation>
    </message>
    <message id="actionbar_assign_text_dialog_caption_short">
        <source>actionbar_assign_text_dialog_caption_short</source>
        <translation>Assign Text</translation>
    </message>
    <message id="actionbar_assign_passiveability_dialog_caption">
        <source>actionbar_assign_passiveability_dialog_caption</source>
        <translation>Assign Passive Ability to %1</translation>
    </message>
    <message id="actionbar_assign_passiveability_dialog_caption_short">
        <source>actionbar_assign_passiveability_dialog_caption_short</source>
        <translation>Assign Passive Ability</translation>
    </message>
    <message id="actionbar_assign_spell_dialog_show_only_known">
        <source>actionbar_assign_spell_dialog_show_only_known</source>
        <translation>Show only known spells</translation>
    </message>
    <message id="actionbar_assign_spell_dialog_parameters">
        <source>actionbar_assign_spell_dialog_parameters</source>
        <translation>Parameters: %1</translation>
    </message>
    <message id="actionbar_assign_text_dialog_text">
        <source>actionbar_assign_text_dialog_text</source>
        <translation>Text to say:</translation>
    </message>
    <message id="actionbar_assign_text_dialog_send_automatically">
        <source>actionbar_assign_text_dialog_send_automatically</source>
        <translation>Send automatically</translation>
    </message>
    <message id="actionbar_assign_object_dialog_select_object">
        <source>actionbar_assign_object_dialog_select_object</source>
        <translation>Select object</translation>
    </message>
    <message id="actionbar_contextmenu_assign">
        <source>actionbar_contextmenu_assign</source>
        <translation>Assign %1</translation>
    </message>
    <message id="actionbar_contextmenu_edit">
        <source>actionbar_contextmenu_edit</source>
        <translation>Edit %1</translation>
    </message>
    <message id="actionbar_contextmenu_spell">
        <source>actionbar_contextmenu_spell</source>
        <translation>Spell</translation>
    </message>
    <message id="actionbar_contextmenu_object">
        <source>actionbar_contextmenu_object</source>
        <translation>Object</translation>
    </message>
    <message id="actionbar_contextmenu_text">
        <source>actionbar_contextmenu_text</source>
        <translation>Text</translation>
    </message>
    <message id="actionbar_contextmenu_passiveability">
        <source>actionbar_contextmenu_passiveability</source>
        <translation>Passive Ability</translation>
    </message>
    <message id="actionbar_contextmenu_hotkey">
        <source>actionbar_contextmenu_hotkey</source>
        <translation>Hotkey</translation>
    </message>
    <message id="actionbar_contextmenu_clear_action">
        <source>actionbar_contextmenu_clear_action</source>
        <translation>Clear Action</translation>
    </message>
    <message id="actionbar_button_left_tooltip">
        <source>actionbar_button_left_tooltip</source>
        <translation>Scroll left</translation>
    </message>
    <message id="actionbar_button_right_tooltip">
        <source>actionbar_button_right_tooltip</source>
        <translation>Scroll right</translation>
    </message>
    <message id="actionbar_button_begin_tooltip">
        <source>actionbar_button_begin_tooltip</source>
        <translation>Scroll to the first button</translation>
    </message>
    <message id="actionbar_button_end_tooltip">
        <source>actionbar_button_end_tooltip</source>
        <translation>Scroll to the last button</translation>
    </message>
    <message id="actionbar_button_no_scroll">
        <source>actionbar_button_no_scroll</source>
        <translation>All buttons are shown</translation>
    </message>
    <message id="actionbar_button_locked_tooltip">
        <source>actionbar_button_locked_tooltip</source>
        <translation>The action bars are locked. Click to unlock them.</translation>
    </message>
    <message id="actionbar_button_unlocked_tooltip">
        <source>actionbar_button_unlocked_tooltip</source>
        <translation>The action bars are unlocked. Click to lock them.</translation>
    </message>
    <message id="actionbar_lenshelp_caption">
        <source>actionbar_lenshelp_caption</source>
        <translation>Action Bars</translation>
    </message>
    <message id="actionbar_lenshelp">
        <source>actionbar_lenshelp</source>
        <translation>Put spells, objects and texts on the buttons of the action bars and use them by click or hotkey. Right-click a button to assign an action.</translation>
    </message>
    <message id="screenshot_saved">
        <source>screenshot_saved</source>
        <translation>Screenshot "%1" saved in %2.</translation>
    </message>
    <message id="new_report_too_soon_error">
        <source>new_report_too_soon_error</source>
        <translation>You have sent a report a short while ago. Please wait before you send another one.</translation>
    </message>
    <message id="report_violation_caption">
        <source>report_violation_caption</source>
        <translation>Report %1</translation>
    </message>
    <message id="report_violation_type_name">
        <source>report_violation_type_name</source>
        <translation>Name</translation>
    </message>
    <message id="report_violation_type_statement">
        <source>report_violation_type_statement</source>
        <translation>Statement</translation>
    </message>
    <message id="report_violation_type_bot">
        <source>report_violation_type_bot</source>
        <translation>Bot Use</translation>
    </message>
    <message id="report_violation_type_hireling">
        <source>report_violation_type_hireling</source>
        <translation>Hireling Name</translation>
    </message>
    <message id="report_violation_type_text">
        <source>report_violation_type_text</source>
        <translation>Text</translation>
    </message>
    <message id="step_x_of_3">
        <source>step_x_of_3</source>
        <translation>Step %1 of 3</translation>
    </message>
    <message id="select_violated_rule">
        <source>select_violated_rule</source>
        <translation>Choose the rule that was broken:</translation>
    </message>
    <message id="select_reason">
        <source>select_reason</source>
        <translation>Choose a rule to see what it covers.</translation>
    </message>
    <message id="add_details_character">
        <source>add_details_character</source>
        <translation>Add details about the character:</translation>
    </message>
    <message id="add_details_statement">
        <source>add_details_statement</source>
        <translation>Add details about the statement:</translation>
    </message>
    <message id="add_details_text">
        <source>add_details_text</source>
        <translation>Add details about the text:</translation>
    </message>
    <message id="statement_caption">
        <source>statement_caption</source>
        <translation>Statement:</translation>
    </message>
    <message id="give_translation_caption">
        <source>give_translation_caption</source>
        <translation>Translation of the statement, if it is not in English:</translation>
    </message>
    <message id="text_caption">
        <source>text_caption</source>
        <translation>Text:</translation>
    </message>
    <message id="more_details_caption">
        <source>more_details_caption</source>
        <translation>More details:</translation>
    </message>
    <message id="characters_left">
        <source>characters_left</source>
        <translation>%1 characters left</translation>
    </message>
    <message id="verify_report">
        <source>verify_report</source>
        <translation>Check your report before you send it:</translation>
    </message>
    <message id="name_caption">
        <source>name_caption</source>
        <translation>Name:</translation>
    </message>
    <message id="reason_caption">
        <source>reason_caption</source>
        <translation>Rule:</translation>
    </message>
    <message id="translation_caption">
        <source>translation_caption</source>
        <translation>Translation:</translation>
    </message>
    <message id="comment_caption">
        <source>comment_caption</source>
        <translation>Comment:</translation>
    </message>
    <message id="previous">
        <source>previous</source>
        <translation>Previous</translation>
    </message>
    <message id="next">
        <source>next</source>
        <translation>Next</translation>
    </message>
    <message id="send">
        <source>send</source>
        <translation>Send</translation>
    </message>
    <message id="insulting_reason_caption">
        <source>insulting_reason_caption</source>
        <translation>Insulting</translation>
    </message>
    <message id="insulting_name_example">
        <source>insulting_name_example</source>
        <translation>Example: It insults or mocks other players.</translation>
    </message>
    <message id="insulting_statement_example">
        <source>insulting_statement_example</source>
        <translation>Example: It insults or mocks other players.</translation>
    </message>
    <message id="racist_reason_caption">
        <source>racist_reason_caption</source>
        <translation>Racist</translation>
    </message>
    <message id="racist_name_example">
        <source>racist_name_example</source>
        <translation>Example: It attacks people for their origin.</translation>
    </message>
    <message id="racist_statement_example">
        <source>racist_statement_example</source>
        <translation>Example: It attacks people for their origin.</translation>
    </message>
    <message id="sexually_related_reason_caption">
        <source>sexually_related_reason_caption</source>
        <translation>Sexually Related</translation>
    </message>
    <message id="sexually_related_name_example">
        <source>sexually_related_name_example</source>
        <translation>Example: It refers to sexual acts or body parts.</translation>
    </message>
    <message id="sexually_related_statement_example">
        <source>sexually_related_statement_example</source>
        <translation>Example: It refers to sexual acts or body parts.</translation>
    </message>
    <message id="drug_related_reason_caption">
        <source>drug_related_reason_caption</source>
        <translation>Drug Related</translation>
    </message>
    <message id="drug_related_name_example">
        <source>drug_related_name_example</source>
        <translation>Example: It praises or refers to illegal drugs.</translation>
    </message>
    <message id="drug_related_statement_example">
        <source>drug_related_statement_example</source>
        <translation>Example: It praises or refers to illegal drugs.</translation>
    </message>
    <message id="harassing_reason_caption">
        <source>harassing_reason_caption</source>
        <translation>Harassing</translation>
    </message>
    <message id="harassing_name_example">
        <source>harassing_name_example</source>
        <translation>Example: It targets or threatens a certain person.</translation>
    </message>
    <message id="harassing_statement_example">
        <source>harassing_statement_example</source>
        <translation>Example: It targets or threatens a certain person.</translation>
    </message>
    <message id="generally_objectionable_reason_caption">
        <source>generally_objectionable_reason_caption</source>
        <translation>Generally Objectionable</translation>
    </message>
    <message id="generally_objectionable_name_example">
        <source>generally_objectionable_name_example</source>
        <translation>Example: It is offensive in some other way.</translation>
    </message>
    <message id="generally_objectionable_statement_example">
        <source>generally_objectionable_statement_example</source>
        <translation>Example: It is offensive in some other way.</translation>
    </message>
    <message id="advertising_brand_reason_caption">
        <source>advertising_brand_reason_caption</source>
        <translation>Advertising a Brand</translation>
    </message>
    <message id="advertising_brand_name_example">
        <source>advertising_brand_name_example</source>
        <translation>Example: It names a product or company.</translation>
    </message>
    <message id="advertising_brand_statement_example">
        <source>advertising_brand_statement_example</source>
        <translation>Example: It advertises a product or company.</translation>
    </message>
    <message id="advertising_rl_reason_caption">
        <source>advertising_rl_reason_caption</source>
        <translation>Advertising Real-Life Services</translation>
    </message>
    <message id="advertising_rl_name_example">
        <source>advertising_rl_name_example</source>
        <translation>Example: It points to a website or service outside the game.</translation>
    </message>
    <message id="advertising_rl_statement_example">
        <source>advertising_rl_statement_example</source>
        <translation>Example: It points to a website or service outside the game.</translation>
    </message>
    <message id="advertising_money_reason_caption">
        <source>advertising_money_reason_caption</source>
        <translation>Trading for Real Money</translation>
    </message>
    <message id="advertising_money_name_example">
        <source>advertising_money_name_example</source>
        <translation>Example: It offers game goods for real money.</translation>
    </message>
    <message id="advertising_money_statement_example">
        <source>advertising_money_statement_example</source>
        <translation>Example: It offers game goods for real money.</translation>
    </message>
    <message id="religious_political_reason_caption">
        <source>religious_political_reason_caption</source>
        <translation>Religious or Political</translation>
    </message>
    <message id="religious_political_name_example">
        <source>religious_political_name_example</source>
        <translation>Example: It refers to a religion or a political view.</translation>
    </message>
    <message id="religious_political_statement_example">
        <source>religious_political_statement_example</source>
        <translation>Example: It argues about religion or politics in public.</translation>
    </message>
    <message id="supporting_rule_violation_reason_caption">
        <source>supporting_rule_violation_reason_caption</source>
        <translation>Supporting a Rule Violation</translation>
    </message>
    <message id="supporting_rule_violation_name_example">
        <source>supporting_rule_violation_name_example</source>
        <translation>Example: It calls on others to break the rules.</translation>
    </message>
    <message id="supporting_rule_violation_statement_example">
        <source>supporting_rule_violation_statement_example</source>
        <translation>Example: It calls on others to break the rules.</translation>
    </message>
    <message id="duplicated_statement_reason_caption">
        <source>duplicated_statement_reason_caption</source>
        <translation>Repeated Statement</translation>
    </message>
    <message id="duplicated_statement_statement_example">
        <source>duplicated_statement_statement_example</source>
        <translation>Example: The same words again and again.</translation>
    </message>
    <message id="badly_formatted_nonsensical_reason_caption">
        <source>badly_formatted_nonsensical_reason_caption</source>
        <translation>Nonsense</translation>
    </message>
    <message id="badly_formatted_nonsensical_statement_example">
        <source>badly_formatted_nonsensical_statement_example</source>
        <translation>Example: Random letters or text without meaning.</translation>
    </message>
    <message id="off_topic_reason_caption">
        <source>off_topic_reason_caption</source>
        <translation>Off-Topic</translation>
    </message>
    <message id="off_topic_statement_example">
        <source>off_topic_statement_example</source>
        <translation>Example: Talk that does not belong in this channel.</translation>
    </message>
    <message id="violating_language_restriction_reason_caption">
        <source>violating_language_restriction_reason_caption</source>
        <translation>Wrong Language</translation>
    </message>
    <message id="violating_language_restriction_statement_example">
        <source>violating_language_restriction_statement_example</source>
        <translation>Example: A language the channel does not allow.</translation>
    </message>
    <message id="disclosing_personal_data_reason_caption">
        <source>disclosing_personal_data_reason_caption</source>
        <translation>Disclosing Personal Data</translation>
    </message>
    <message id="disclosing_personal_data_statement_example">
        <source>disclosing_personal_data_statement_example</source>
        <translation>Example: It reveals someone's address, phone number or similar.</translation>
    </message>
    <message id="bug_abuse_reason_caption">
        <source>bug_abuse_reason_caption</source>
        <translation>Bug Abuse</translation>
    </message>
    <message id="bug_abuse_statement_example">
        <source>bug_abuse_statement_example</source>
        <translation>Example: It explains or uses a fault of the game for an advantage.</translation>
    </message>
    <message id="using_unofficial_software_to_play_reason_caption">
        <source>using_unofficial_software_to_play_reason_caption</source>
        <translation>Unofficial Software</translation>
    </message>
    <message id="using_unofficial_software_to_play_statement_example">
        <source>using_unofficial_software_to_play_statement_example</source>
        <translation>Example: It recommends software that plays for the player.</translation>
    </message>
    <message id="using_unofficial_software_to_play_bot_example">
        <source>using_unofficial_software_to_play_bot_example</source>
        <translation>Example: The character seems to be played by a program.</translation>
    </message>
    <message id="pretending_to_be_brantel_reason_caption">
        <source>pretending_to_be_brantel_reason_caption</source>
        <translation>Pretending to Be Staff</translation>
    </message>
    <message id="pretending_to_be_brantel_statement_example">
        <source>pretending_to_be_brantel_statement_example</source>
        <translation>Example: Someone poses as a member of the game's staff.</translation>
    </message>
    <message id="wrong_information_about_brantel_reason_caption">
        <source>wrong_information_about_brantel_reason_caption</source>
        <translation>Slandering the Staff</translation>
    </message>
    <message id="wrong_information_about_brantel_statement_example">
        <source>wrong_information_about_brantel_statement_example</source>
        <translation>Example: False claims about the game's staff.</translation>
    </message>
    <message id="boycott_brantel_reason_caption">
        <source>boycott_brantel_reason_caption</source>
        <translation>Agitating Against the Game</translation>
    </message>
    <message id="boycott_brantel_statement_example">
        <source>boycott_brantel_statement_example</source>
        <translation>Example: Calls to boycott or disrupt the game.</translation>
    </message>
    <message id="false_information_to_brantel_reason_caption">
        <source>false_information_to_brantel_reason_caption</source>
        <translation>False Information to Staff</translation>
    </message>
    <message id="false_information_to_brantel_statement_example">
        <source>false_information_to_brantel_statement_example</source>
        <translation>Example: Deliberately false reports to the game's staff.</translation>
    </message>
    <message id="account_theft_reason_caption">
        <source>account_theft_reason_caption</source>
        <translation>Account Theft</translation>
    </message>
    <message id="account_theft_statement_example">
        <source>account_theft_statement_example</source>
        <translation>Example: Attempts to get someone's account data.</translation>
    </message>
    <message id="attacking_brantel_reason_caption">
        <source>attacking_brantel_reason_caption</source>
        <translation>Attacking the Service</translation>
    </message>
    <message id="attacking_brantel_statement_example">
        <source>attacking_brantel_statement_example</source>
        <translation>Example: Attempts to attack or overload the game's servers.</translation>
    </message>
    <message id="applicable_law_reason_caption">
        <source>applicable_law_reason_caption</source>
        <translation>Breaking the Law</translation>
    </message>
    <message id="applicable_law_statement_example">
        <source>applicable_law_statement_example</source>
        <translation>Example: Statements that break applicable law.</translation>
    </message>
    <message id="marok_service_agreement_reason_caption">
        <source>marok_service_agreement_reason_caption</source>
        <translation>Breaking the Service Agreement</translation>
    </message>
    <message id="marok_service_agreement_statement_example">
        <source>marok_service_agreement_statement_example</source>
        <translation>Example: Statements against the service agreement.</translation>
    </message>
    <message id="right_third_party_reason_caption">
        <source>right_third_party_reason_caption</source>
        <translation>Rights of Third Parties</translation>
    </message>
    <message id="right_third_party_statement_example">
        <source>right_third_party_statement_example</source>
        <translation>Example: Statements that violate the rights of others.</translation>
    </message>
    <message id="bugreport_caption">
        <source>bugreport_caption</source>
        <translation>Report a Bug</translation>
    </message>
    <message id="bugreport_description">
        <source>bugreport_description</source>
        <translation>Choose what kind of fault you found and describe it as exactly as you can.</translation>
    </message>
    <message id="bugreport_type_map">
        <source>bugreport_type_map</source>
        <translation>Map</translation>
    </message>
    <message id="bugreport_type_typo">
        <source>bugreport_type_typo</source>
        <translation>Typo</translation>
    </message>
    <message id="bugreport_type_technical">
        <source>bugreport_type_technical</source>
        <translation>Technical Problem</translation>
    </message>
    <message id="bugreport_type_other">
        <source>bugreport_type_other</source>
        <translation>Other</translation>
    </message>
    <message id="bugreport_not_authorised">
        <source>bugreport_not_authorised</source>
        <translation>You may not report bugs with this character.</translation>
    </message>
    <message id="journey_onwards_caption">
        <source>journey_onwards_caption</source>
        <translation>Journey Onwards</translation>
    </message>
    <message id="email_address">
        <source>email_address</source>
        <translation>E-mail address</translation>
    </message>
    <message id="password">
        <source>password</source>
        <translation>Password</translation>
    </message>
    <message id="remember_email">
        <source>remember_email</source>
        <translation>Remember e-mail</translation>
    </message>
    <message id="show_email">
        <source>show_email</source>
        <translation>Show e-mail</translation>
    </message>
    <message id="caps_lock_on">
        <source>caps_lock_on</source>
        <translation>Caps Lock is on.</translation>
    </message>
    <message id="login">
        <source>login</source>
        <translation>Log in</translation>
    </message>
    <message id="recover_account">
        <source>recover_account</source>
        <translation>Lost account?</translation>
    </message>
    <message id="create_account">
        <source>create_account</source>
        <translation>Create account</translation>
    </message>
    <message id="web_page_not_opened_caption">
        <source>web_page_not_opened_caption</source>
        <translation>No Web Browser</translation>
    </message>
    <message id="web_page_not_opened">
        <source>web_page_not_opened</source>
        <translation>No web browser could be opened for this page. You can open it yourself at:
%1</translation>
    </message>
    <message id="manage_account">
        <source>manage_account</source>
        <translation>Manage account</translation>
    </message>
    <message id="manage_clients">
        <source>manage_clients</source>
        <translation>Manage clients</translation>
    </message>
    <message id="mute_anthem">
        <source>mute_anthem</source>
        <translation>Mute anthem</translation>
    </message>
    <message id="unmute_anthem">
        <source>unmute_anthem</source>
        <translation>Play anthem</translation>
    </message>
    <message id="configuration_invalid_caption">
        <source>configuration_invalid_caption</source>
        <translation>Options could not be read</translation>
    </message>
    <message id="options">
        <source>options</source>
        <translation>Options</translation>
    </message>
    <message id="quit">
        <source>quit</source>
        <translation>Quit</translation>
    </message>
    <message id="hint_area_title">
        <source>hint_area_title</source>
        <translation>Did you know?</translation>
    </message>
    <message id="default_hint">
        <source>default_hint</source>
        <translation>Hold Shift and click on a creature to look at it. The options let you choose which mouse button attacks.</translation>
    </message>
    <message id="calendar_caption">
        <source>calendar_caption</source>
        <translation>Event Calendar</translation>
    </message>
    <message id="calendar_current_events_caption">
        <source>calendar_current_events_caption</source>
        <translation>Today</translation>
    </message>
    <message id="calendar_upcoming_events_caption">
        <source>calendar_upcoming_events_caption</source>
        <translation>Coming up</translation>
    </message>
    <message id="info_boosted_creature_caption">
        <source>info_boosted_creature_caption</source>
        <translation>Boosted Today</translation>
    </message>
    <message id="info_boosted_creature_kind">
        <source>info_boosted_creature_kind</source>
        <translation>Creature</translation>
    </message>
    <message id="info_boosted_boss_kind">
        <source>info_boosted_boss_kind</source>
        <translation>Boss</translation>
    </message>
    <message id="live_info_players_online">
        <source>live_info_players_online</source>
        <translation>players online</translation>
    </message>
    <message id="live_info_streams">
        <source>live_info_streams</source>
        <translation>streams</translation>
    </message>
    <message id="live_info_viewers">
        <source>live_info_viewers</source>
        <translation>viewers</translation>
    </message>
    <message id="tournament_logo_caption">
        <source>tournament_logo_caption</source>
        <translation>TOURNAMENT</translation>
    </message>
    <message id="keep_renderer_after_restart">
        <source>keep_renderer_after_restart</source>
        <translation>The client was restarted with the renderer %1. Do you want to keep it?</translation>
    </message>
    <message id="ok">
        <source>ok</source>
        <translation>Ok</translation>
    </message>
    <message id="tutorialhintdialog_caption_alternative_controls">
        <source>tutorialhintdialog_caption_alternative_controls</source>
        <translation>Alternative Controls</translation>
    </message>
    <message id="tutorialhintdialog_caption_welcome_to_davoradu">
        <source>tutorialhintdialog_caption_welcome_to_davoradu</source>
        <translation>Welcome to Davoradu</translation>
    </message>
    <message id="tutorialhintdialog_caption_vocation_change">
        <source>tutorialhintdialog_caption_vocation_change</source>
        <translation>Your Vocation</translation>
    </message>
    <message id="tutorial_hint_caption">
        <source>tutorial_hint_caption</source>
        <translation>Hint</translation>
    </message>
    <message id="warning">
        <source>warning</source>
        <translation>Warning</translation>
    </message>
    <message id="quit_game_logout_warning">
        <source>quit_game_logout_warning</source>
        <translation>Do you want to leave the game? Logging out keeps the client open at the character list.</translation>
    </message>
    <message id="crashreport_dialog_caption">
        <source>crashreport_dialog_caption</source>
        <translation>Crash report</translation>
    </message>
    <message id="crashreport_dialog_description">
        <source>crashreport_dialog_description</source>
        <translation>The client ended unexpectedly the last time it ran. Sending a report helps to find and fix the cause.</translation>
    </message>
    <message id="crashreport_dialog_basic_report_caption">
        <source>crashreport_dialog_basic_report_caption</source>
        <translation>Basic report</translation>
    </message>
    <message id="crashreport_dialog_basic_report_description">
        <source>crashreport_dialog_basic_report_description</source>
        <translation>This information is always sent with the report:</translation>
    </message>
    <message id="crashreport_dialog_user_comment">
        <source>crashreport_dialog_user_comment</source>
        <translation>What were you doing when the client ended?</translation>
    </message>
    <message id="enter_comment">
        <source>enter_comment</source>
        <translation>Enter a comment</translation>
    </message>
    <message id="crashreport_dialog_full_report_caption">
        <source>crashreport_dialog_full_report_caption</source>
        <translation>Full report</translation>
    </message>
    <message id="crashreport_dialog_full_report_description">
        <source>crashreport_dialog_full_report_description</source>
        <translation>A full report also sends these log lines and the recorded data of the last moments of play:</translation>
    </message>
    <message id="crashreport_dialog_send_full_report">
        <source>crashreport_dialog_send_full_report</source>
        <translation>Send full report</translation>
    </message>
    <message id="crashreport_dialog_no_log_messages">
        <source>crashreport_dialog_no_log_messages</source>
        <translation>No log lines were recorded.</translation>
    </message>
    <message id="quit_game_end_playback_warning">
        <source>quit_game_end_playback_warning</source>
        <translation>Do you want to leave the recording? Logging out ends the playback and returns to the start screen; Exit closes the client.</translation>
    </message>
    <message id="quit_game_end_tutorial_warning">
        <source>quit_game_end_tutorial_warning</source>
        <translation>Do you want to end the tutorial and close the client?</translation>
    </message>
    <message id="quit_game_exit_button">
        <source>quit_game_exit_button</source>
        <translation>Exit</translation>
    </message>
    <message id="quit_game_logout_button">
        <source>quit_game_logout_button</source>
        <translation>Logout</translation>
    </message>
    <message id="cancel">
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="yes">
        <source>yes</source>
        <translation>Yes</translation>
    </message>
    <message id="no">
        <source>no</source>
        <translation>No</translation>
    </message>
    <message id="startscreen_please_wait_caption">
        <source>startscreen_please_wait_caption</source>
        <translation>Please wait</translation>
    </message>
    <message id="startscreen_please_wait_description">
        <source>startscreen_please_wait_description</source>
        <translation>The game is being prepared. This may take a moment.</translation>
    </message>
    <message id="configuration_invalid">
        <source>configuration_invalid</source>
        <translation>Your configuration could not be read and was reset to the defaults.</translation>
    </message>
    <message id="startscreen_client_title_regular">
        <source>startscreen_client_title_regular</source>
        <translation>Marok</translation>
    </message>
    <message id="launcher_start_failed">
        <source>launcher_start_failed</source>
        <translation>The launcher could not be started. Please start it yourself to update the game.</translation>
    </message>
    <message id="launcher_start_pointless_due_to_files_uptodate">
        <source>launcher_start_pointless_due_to_files_uptodate</source>
        <translation>The game files are up to date, so the launcher was not started.</translation>
    </message>
    <message id="asset_file_corrupted_please_restart">
        <source>asset_file_corrupted_please_restart</source>
        <translation>A game file is damaged and could not be read, so some pictures may be missing. Reinstalling the game replaces the damaged file.</translation>
    </message>
    <message id="connecting_caption">
        <source>connecting_caption</source>
        <translation>Connecting</translation>
    </message>
    <message id="connecting_description">
        <source>connecting_description</source>
        <translation>Connecting to the game world. Please wait.</translation>
    </message>
    <message id="renderer_auto">
        <source>renderer_auto</source>
        <translation>Automatic</translation>
    </message>
    <message id="renderer_opengl">
        <source>renderer_opengl</source>
        <translation>OpenGL</translation>
    </message>
    <message id="renderer_opengl_emulator">
        <source>renderer_opengl_emulator</source>
        <translation>OpenGL (software emulation)</translation>
    </message>
    <message id="renderer_software">
        <source>renderer_software</source>
        <translation>Software</translation>
    </message>
    <message id="renderer_anglev1">
        <source>renderer_anglev1</source>
        <translation>OpenGL ES (older build)</translation>
    </message>
    <message id="renderer_anglev2">
        <source>renderer_anglev2</source>
        <translation>OpenGL ES (current build)</translation>
    </message>
    <message id="dummy_unknown">
        <source>dummy_unknown</source>
        <translation>Unknown</translation>
    </message>
    <message id="transaction_details_dialog_caption">
        <source>transaction_details_dialog_caption</source>
        <translation>Transaction Details</translation>
    </message>
    <message id="data_loading_wait">
        <source>data_loading_wait</source>
        <translation>Loading, please wait...</translation>
    </message>
    <message id="transaction_details_date">
        <source>transaction_details_date</source>
        <translation>Date:</translation>
    </message>
    <message id="transaction_details_description">
        <source>transaction_details_description</source>
        <translation>Description:</translation>
    </message>
    <message id="transaction_details_character">
        <source>transaction_details_character</source>
        <translation>Character:</translation>
    </message>
    <message id="transaction_details_coins_purchased">
        <source>transaction_details_coins_purchased</source>
        <translation>Coins bought:</translation>
    </message>
    <message id="transaction_details_coins_sold">
        <source>transaction_details_coins_sold</source>
        <translation>Coins sold:</translation>
    </message>
    <message id="transaction_details_piece_price">
        <source>transaction_details_piece_price</source>
        <translation>Price per coin:</translation>
    </message>
    <message id="transaction_details_gold_balance_positive">
        <source>transaction_details_gold_balance_positive</source>
        <translation>Gold received:</translation>
    </message>
    <message id="transaction_details_gold_balance_negative">
        <source>transaction_details_gold_balance_negative</source>
        <translation>Gold paid:</translation>
    </message>
    <message id="transaction_details_total_offer">
        <source>transaction_details_total_offer</source>
        <translation>Coins offered:</translation>
    </message>
    <message id="transaction_details_received_gold">
        <source>transaction_details_received_gold</source>
        <translation>Gold received so far:</translation>
    </message>
    <message id="transaction_details_sold_coins">
        <source>transaction_details_sold_coins</source>
        <translation>Coins sold so far:</translation>
    </message>
    <message id="transaction_details_coins_remaining_market">
        <source>transaction_details_coins_remaining_market</source>
        <translation>Coins still offered:</translation>
    </message>
    <message id="transaction_details_history_headline">
        <source>transaction_details_history_headline</source>
        <translation>Sales of this offer</translation>
    </message>
    <message id="date_column_header">
        <source>date_column_header</source>
        <translation>Date</translation>
    </message>
    <message id="transaction_details_description_column">
        <source>transaction_details_description_column</source>
        <translation>Description</translation>
    </message>
    <message id="transaction_details_balance_column">
        <source>transaction_details_balance_column</source>
        <translation>Balance</translation>
    </message>
    <message id="maincharacterchange_caption">
        <source>maincharacterchange_caption</source>
        <translation>Choose Your Main Character</translation>
    </message>
    <message id="maincharacterchange_column_character">
        <source>maincharacterchange_column_character</source>
        <translation>Character</translation>
    </message>
    <message id="maincharacterchange_column_world">
        <source>maincharacterchange_column_world</source>
        <translation>World</translation>
    </message>
    <message id="maincharacterchange_message_nocharacteravailable">
        <source>maincharacterchange_message_nocharacteravailable</source>
        <translation>None of your characters can become the main character.</translation>
    </message>
    <message id="store_buy_now">
        <source>store_buy_now</source>
        <translation>Buy Now</translation>
    </message>
    <message id="hirelingconfiguration_caption">
        <source>hirelingconfiguration_caption</source>
        <translation>Your New Hireling</translation>
    </message>
    <message id="hirelingconfiguration_description">
        <source>hirelingconfiguration_description</source>
        <translation>Give your new hireling a name and choose whether it is male or female.</translation>
    </message>
    <message id="hirelingconfiguration_hireling_name">
        <source>hirelingconfiguration_hireling_name</source>
        <translation>Name:</translation>
    </message>
    <message id="hirelingconfiguration_hireling_sex">
        <source>hirelingconfiguration_hireling_sex</source>
        <translation>Sex:</translation>
    </message>
    <message id="hirelingconfiguration_sex_male">
        <source>hirelingconfiguration_sex_male</source>
        <translation>Male</translation>
    </message>
    <message id="hirelingconfiguration_sex_female">
        <source>hirelingconfiguration_sex_female</source>
        <translation>Female</translation>
    </message>
    <message id="blessings_dialog_caption">
        <source>blessings_dialog_caption</source>
        <translation>Blessings</translation>
    </message>
    <message id="blessings_dialog_blessings_headline">
        <source>blessings_dialog_blessings_headline</source>
        <translation>Your blessings (click one to buy more)</translation>
    </message>
    <message id="blessings_dialog_charges">
        <source>blessings_dialog_charges</source>
        <translation>%1 charges (%2 bought)</translation>
    </message>
    <message id="blessings_dialog_charges_singular">
        <source>blessings_dialog_charges_singular</source>
        <translation>%1 charge (%2 bought)</translation>
    </message>
    <message id="blessings_dialog_death_penalty_headline">
        <source>blessings_dialog_death_penalty_headline</source>
        <translation>When you die</translation>
    </message>
    <message id="blessings_dialog_get_premium">
        <source>blessings_dialog_get_premium</source>
        <translation>Get Premium</translation>
    </message>
    <message id="blessings_dialog_history_headline">
        <source>blessings_dialog_history_headline</source>
        <translation>History</translation>
    </message>
    <message id="blessings_dialog_premium_promoted">
        <source>blessings_dialog_premium_promoted</source>
        <translation>Your premium time and your promotion lower the death penalty by %1%.</translation>
    </message>
    <message id="blessings_dialog_premium_unpromoted">
        <source>blessings_dialog_premium_unpromoted</source>
        <translation>A promotion would lower your death penalty by %1% more.</translation>
    </message>
    <message id="blessings_dialog_nopremium_promoted">
        <source>blessings_dialog_nopremium_promoted</source>
        <translation>Your promotion lowers the death penalty by %1% only while you have premium time.</translation>
    </message>
    <message id="blessings_dialog_nopremium_unpromoted">
        <source>blessings_dialog_nopremium_unpromoted</source>
        <translation>With premium time and a promotion, your death penalty would be %1% lower.</translation>
    </message>
    <message id="blessings_dialog_pvp_death_single_chance">
        <source>blessings_dialog_pvp_death_single_chance</source>
        <translation>A death in a fight against other characters costs %1% of your experience and skills.</translation>
    </message>
    <message id="blessings_dialog_pvp_death_range_chance">
        <source>blessings_dialog_pvp_death_range_chance</source>
        <translation>A death in a fight against other characters costs between %1% and %2% of your experience and skills.</translation>
    </message>
    <message id="blessings_dialog_pve_death">
        <source>blessings_dialog_pve_death</source>
        <translation>Any other death costs %1% of your experience and skills.</translation>
    </message>
    <message id="blessings_dialog_backpack_loss">
        <source>blessings_dialog_backpack_loss</source>
        <translation>Chance to lose your container: %1%.</translation>
    </message>
    <message id="blessings_dialog_backpack_loss_pvp_pve">
        <source>blessings_dialog_backpack_loss_pvp_pve</source>
        <translation>Chance to lose your container: %1% against characters, %2% otherwise.</translation>
    </message>
    <message id="blessings_dialog_items_loss">
        <source>blessings_dialog_items_loss</source>
        <translation>Chance to lose each other item: %1%.</translation>
    </message>
    <message id="blessings_dialog_items_loss_pvp_pve">
        <source>blessings_dialog_items_loss_pvp_pve</source>
        <translation>Chance to lose each other item: %1% against characters, %2% otherwise.</translation>
    </message>
    <message id="blessings_dialog_adventurers_blessing">
        <source>blessings_dialog_adventurers_blessing</source>
        <translation>The adventurer's blessing protects you: a death costs you nothing.</translation>
    </message>
    <message id="blessings_dialog_amulet_of_loss">
        <source>blessings_dialog_amulet_of_loss</source>
        <translation>Your amulet of loss keeps your items at your next death.</translation>
    </message>
    <message id="blessings_dialog_amulet_of_loss_disabled_by_skull">
        <source>blessings_dialog_amulet_of_loss_disabled_by_skull</source>
        <translation>Your amulet of loss does not protect you while you carry a skull.</translation>
    </message>
    <message id="blessings_dialog_has_skull">
        <source>blessings_dialog_has_skull</source>
        <translation>While you carry a skull, a death costs you all your items.</translation>
    </message>
    <message id="gold_coin">
        <source>gold_coin</source>
        <translation>gold coin</translation>
    </message>
    <message id="platinum_coin">
        <source>platinum_coin</source>
        <translation>platinum coin</translation>
    </message>
    <message id="crystal_coin">
        <source>crystal_coin</source>
        <translation>crystal coin</translation>
    </message>
    <message id="experience">
        <source>experience</source>
        <translation>Experience</translation>
    </message>
    <message id="experience_short">
        <source>experience_short</source>
        <translation>XP</translation>
    </message>
    <message id="level">
        <source>level</source>
        <translation>Level</translation>
    </message>
    <message id="experience_gain">
        <source>experience_gain</source>
        <translation>XP Gain Rate</translation>
    </message>
    <message id="magic_level">
        <source>magic_level</source>
        <translation>Magic Level</translation>
    </message>
    <message id="hit_points">
        <source>hit_points</source>
        <translation>Hit Points</translation>
    </message>
    <message id="mana">
        <source>mana</source>
        <translation>Mana</translation>
    </message>
    <message id="speed">
        <source>speed</source>
        <translation>Speed</translation>
    </message>
    <message id="capacity">
        <source>capacity</source>
        <translation>Capacity</translation>
    </message>
    <message id="shielding">
        <source>shielding</source>
        <translation>Shielding</translation>
    </message>
    <message id="distance_fighting">
        <source>distance_fighting</source>
        <translation>Distance Fighting</translation>
    </message>
    <message id="club_fighting">
        <source>club_fighting</source>
        <translation>Club Fighting</translation>
    </message>
    <message id="sword_fighting">
        <source>sword_fighting</source>
        <translation>Sword Fighting</translation>
    </message>
    <message id="axe_fighting">
        <source>axe_fighting</source>
        <translation>Axe Fighting</translation>
    </message>
    <message id="fist_fighting">
        <source>fist_fighting</source>
        <translation>Fist Fighting</translation>
    </message>
    <message id="fishing">
        <source>fishing</source>
        <translation>Fishing</translation>
    </message>
    <message id="food">
        <source>food</source>
        <translation>Food</translation>
    </message>
    <message id="soul_points">
        <source>soul_points</source>
        <translation>Soul Points</translation>
    </message>
    <message id="stamina">
        <source>stamina</source>
        <translation>Stamina</translation>
    </message>
    <message id="daily_remaining_tournament_playtime_short">
        <source>daily_remaining_tournament_playtime_short</source>
        <translation>Daily Playtime</translation>
    </message>
    <message id="entire_remaining_tournament_playtime_short">
        <source>entire_remaining_tournament_playtime_short</source>
        <translation>Entire Playtime</translation>
    </message>
    <message id="offline_training">
        <source>offline_training</source>
        <translation>Offline Training</translation>
    </message>
    <message id="subentry_prefix">
        <source>subentry_prefix</source>
        <translation>  %1</translation>
    </message>
    <message id="skill_chance">
        <source>skill_chance</source>
        <translation>Chance</translation>
    </message>
    <message id="critical_extra_damage">
        <source>critical_extra_damage</source>
        <translation>Extra Damage</translation>
    </message>
    <message id="skill_amount">
        <source>skill_amount</source>
        <translation>Amount</translation>
    </message>
    <message id="onslaught_caption">
        <source>onslaught_caption</source>
        <translation>Onslaught</translation>
    </message>
    <message id="ruse_caption">
        <source>ruse_caption</source>
        <translation>Ruse</translation>
    </message>
    <message id="momentum_caption">
        <source>momentum_caption</source>
        <translation>Momentum</translation>
    </message>
    <message id="cleave_percent">
        <source>cleave_percent</source>
        <translation>Cleave</translation>
    </message>
    <message id="magic_shield_capacity_flat_bonus">
        <source>magic_shield_capacity_flat_bonus</source>
        <translation>Flat Bonus</translation>
    </message>
    <message id="magic_shield_capacity_percent_bonus">
        <source>magic_shield_capacity_percent_bonus</source>
        <translation>Percent Bonus</translation>
    </message>
    <message id="perfect_shot_range_extra_damage">
        <source>perfect_shot_range_extra_damage</source>
        <translation>Range %1</translation>
    </message>
    <message id="damage_reflection_amount">
        <source>damage_reflection_amount</source>
        <translation>Damage Reflection</translation>
    </message>
    <message id="critical_hit_caption">
        <source>critical_hit_caption</source>
        <translation>Critical Hit:</translation>
    </message>
    <message id="life_leech">
        <source>life_leech</source>
        <translation>Life Leech</translation>
    </message>
    <message id="mana_leech">
        <source>mana_leech</source>
        <translation>Mana Leech</translation>
    </message>
    <message id="magic_shield_capacity_bonus_caption">
        <source>magic_shield_capacity_bonus_caption</source>
        <translation>Magic Shield Capacity:</translation>
    </message>
    <message id="perfect_shot_extra_damage_caption">
        <source>perfect_shot_extra_damage_caption</source>
        <translation>Perfect Shot Extra Damage:</translation>
    </message>
    <message id="chat_channel_name_local_chat">
        <source>chat_channel_name_local_chat</source>
        <translation>Local Chat</translation>
    </message>
    <message id="chat_channel_name_server_log">
        <source>chat_channel_name_server_log</source>
        <translation>Server Log</translation>
    </message>
    <message id="chat_channel_name_npcs">
        <source>chat_channel_name_npcs</source>
        <translation>NPCs</translation>
    </message>
    <message id="chat_channel_name_help">
        <source>chat_channel_name_help</source>
        <translation>Help</translation>
    </message>
    <message id="chat_channel_name_loot">
        <source>chat_channel_name_loot</source>
        <translation>Loot</translation>
    </message>
    <message id="chat_channel_name_character_tracking">
        <source>chat_channel_name_character_tracking</source>
        <translation>Character Tracking</translation>
    </message>
    <message id="chat_channel_closed_message">
        <source>chat_channel_closed_message</source>
        <translation>This channel has been closed. Its messages stay readable here.</translation>
    </message>
    <message id="chat_team_finder_channel_closed_message">
        <source>chat_team_finder_channel_closed_message</source>
        <translation>This team channel has been closed. Its messages stay readable here.</translation>
    </message>
    <message id="chat_help_channel_introduction">
        <source>chat_help_channel_introduction</source>
        <translation>Ask your questions about playing here. Other players and helpers answer when they can.</translation>
    </message>
    <message id="chat_advertising_channel_introduction">
        <source>chat_advertising_channel_introduction</source>
        <translation>Offer or look for goods here. Please keep every message to one offer.</translation>
    </message>
    <message id="chat_channel_participants">
        <source>chat_channel_participants</source>
        <translation>In this channel: %1</translation>
    </message>
    <message id="speech_npc_header">
        <source>speech_npc_header</source>
        <translation>%1 says:</translation>
    </message>
    <message id="speech_bubble_volume_whisper">
        <source>speech_bubble_volume_whisper</source>
        <translation>%1 whispers:</translation>
    </message>
    <message id="speech_bubble_volume_say">
        <source>speech_bubble_volume_say</source>
        <translation>%1 says:</translation>
    </message>
    <message id="speech_bubble_volume_yell">
        <source>speech_bubble_volume_yell</source>
        <translation>%1 yells:</translation>
    </message>
    <message id="speech_bubble_volume_cast">
        <source>speech_bubble_volume_cast</source>
        <translation>%1 casts:</translation>
    </message>
    <message id="chat_user_entered_channel">
        <source>chat_user_entered_channel</source>
        <translation> joined the channel.</translation>
    </message>
    <message id="chat_user_left_channel">
        <source>chat_user_left_channel</source>
        <translation> left the channel.</translation>
    </message>
    <message id="ignoring_player_log_message">
        <source>ignoring_player_log_message</source>
        <translation>You are now ignoring %1.</translation>
    </message>
    <message id="unignoring_player_log_message">
        <source>unignoring_player_log_message</source>
        <translation>You no longer ignore %1.</translation>
    </message>
    <message id="market_filter_class_all">
        <source>market_filter_class_all</source>
        <translation>All Classes</translation>
    </message>
    <message id="market_filter_class_none">
        <source>market_filter_class_none</source>
        <translation>No Class</translation>
    </message>
    <message id="market_filter_class">
        <source>market_filter_class</source>
        <translation>Class %1</translation>
    </message>
    <message id="market_filter_tier">
        <source>market_filter_tier</source>
        <translation>Tier %1</translation>
    </message>
    <message id="%1 %2">
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message id="knight">
        <source>knight</source>
        <translation>Knight</translation>
    </message>
    <message id="paladin">
        <source>paladin</source>
        <translation>Paladin</translation>
    </message>
    <message id="sorcerer">
        <source>sorcerer</source>
        <translation>Sorcerer</translation>
    </message>
    <message id="druid">
        <source>druid</source>
        <translation>Druid</translation>
    </message>
    <message id="knight_promoted">
        <source>knight_promoted</source>
        <translation>Elite Knight</translation>
    </message>
    <message id="paladin_promoted">
        <source>paladin_promoted</source>
        <translation>Royal Paladin</translation>
    </message>
    <message id="sorcerer_promoted">
        <source>sorcerer_promoted</source>
        <translation>Master Sorcerer</translation>
    </message>
    <message id="druid_promoted">
        <source>druid_promoted</source>
        <translation>Elder Druid</translation>
    </message>
    <message id="none">
        <source>none</source>
        <translation>None</translation>
    </message>
    <message id="spell_attack">
        <source>spell_attack</source>
        <translation>Attack</translation>
    </message>
    <message id="spell_healing">
        <source>spell_healing</source>
        <translation>Healing</translation>
    </message>
    <message id="spell_support">
        <source>spell_support</source>
        <translation>Support</translation>
    </message>
    <message id="spellcooldown_spell_special">
        <source>spellcooldown_spell_special</source>
        <translation>Special</translation>
    </message>
    <message id="spellcooldown_spell_conjure">
        <source>spellcooldown_spell_conjure</source>
        <translation>Conjure</translation>
    </message>
    <message id="spellcooldown_spell_crippling">
        <source>spellcooldown_spell_crippling</source>
        <translation>Crippling</translation>
    </message>
    <message id="spellcooldown_spell_focus">
        <source>spellcooldown_spell_focus</source>
        <translation>Focus</translation>
    </message>
    <message id="spellcooldown_spell_ultimate_strikes">
        <source>spellcooldown_spell_ultimate_strikes</source>
        <translation>Ultimate Strikes</translation>
    </message>
    <message id="spellcooldown_spell_great_beams">
        <source>spellcooldown_spell_great_beams</source>
        <translation>Great Beams</translation>
    </message>
    <message id="spellcooldown_spell_bursts_of_nature">
        <source>spellcooldown_spell_bursts_of_nature</source>
        <translation>Bursts of Nature</translation>
    </message>
    <message id="world_pvp_open">
        <source>world_pvp_open</source>
        <translation>Open PvP</translation>
    </message>
    <message id="world_pvp_optional">
        <source>world_pvp_optional</source>
        <translation>Optional PvP</translation>
    </message>
    <message id="world_pvp_hardcore">
        <source>world_pvp_hardcore</source>
        <translation>Hardcore PvP</translation>
    </message>
    <message id="world_pvp_retro_open">
        <source>world_pvp_retro_open</source>
        <translation>Retro Open PvP</translation>
    </message>
    <message id="world_pvp_retro_hardcore">
        <source>world_pvp_retro_hardcore</source>
        <translation>Retro Hardcore PvP</translation>
    </message>
    <message id="highscores_world_pvp_open">
        <source>highscores_world_pvp_open</source>
        <translation>Open PvP</translation>
    </message>
    <message id="highscores_world_pvp_optional">
        <source>highscores_world_pvp_optional</source>
        <translation>Optional PvP</translation>
    </message>
    <message id="highscores_world_pvp_hardcore">
        <source>highscores_world_pvp_hardcore</source>
        <translation>Hardcore PvP</translation>
    </message>
    <message id="highscores_world_pvp_retro_open">
        <source>highscores_world_pvp_retro_open</source>
        <translation>Retro Open PvP</translation>
    </message>
    <message id="highscores_world_pvp_retro_hardcore">
        <source>highscores_world_pvp_retro_hardcore</source>
        <translation>Retro Hardcore PvP</translation>
    </message>
    <message id="time_hours_and_minutes">
        <source>time_hours_and_minutes</source>
        <translation>%1 hours and %2 minutes</translation>
    </message>
    <message id="time_minutes_short">
        <source>time_minutes_short</source>
        <translation>%1min</translation>
    </message>
    <message id="time_hours_and_minutes_short">
        <source>time_hours_and_minutes_short</source>
        <translation>%1h %2min</translation>
    </message>
    <message id="time_hour_short">
        <source>time_hour_short</source>
        <translation>%1h</translation>
    </message>
    <message id="time_days_hours_and_minutes_short">
        <source>time_days_hours_and_minutes_short</source>
        <translation>%1d %2h %3min</translation>
    </message>
    <message id="time_second_short">
        <source>time_second_short</source>
        <translation>%1s</translation>
    </message>
    <message id="time_minutes_and_seconds_short">
        <source>time_minutes_and_seconds_short</source>
        <translation>%1min %2s</translation>
    </message>
    <message id="time_second">
        <source>time_second</source>
        <translation>%1 second</translation>
    </message>
    <message id="time_seconds_plural">
        <source>time_seconds_plural</source>
        <translation>%1 seconds</translation>
    </message>
    <message id="time_minutes">
        <source>time_minutes</source>
        <translation>%1 minutes</translation>
    </message>
    <message id="prey_list_reroll_is_free">
        <source>prey_list_reroll_is_free</source>
        <translation>Free</translation>
    </message>
    <message id="prey_list_reroll_is_free_short">
        <source>prey_list_reroll_is_free_short</source>
        <translation>Free</translation>
    </message>
    <message id="time_less_than_one_minute">
        <source>time_less_than_one_minute</source>
        <translation>less than a minute</translation>
    </message>
    <message id="time_less_than_one_minute_short">
        <source>time_less_than_one_minute_short</source>
        <translation>&lt;1min</translation>
    </message>
    <message id="loottracker_itemdrop_notification">
        <source>loottracker_itemdrop_notification</source>
        <translation>Tracked loot: %1 dropped by %2.</translation>
    </message>
    <message id="monsters_unknown_name">
        <source>monsters_unknown_name</source>
        <translation>Unknown</translation>
    </message>
    <message id="charinfo_hireling_job_banker">
        <source>charinfo_hireling_job_banker</source>
        <translation>Banker</translation>
    </message>
    <message id="charinfo_hireling_job_trader">
        <source>charinfo_hireling_job_trader</source>
        <translation>Trader</translation>
    </message>
    <message id="charinfo_hireling_job_cook">
        <source>charinfo_hireling_job_cook</source>
        <translation>Cook</translation>
    </message>
    <message id="charinfo_hireling_job_steward">
        <source>charinfo_hireling_job_steward</source>
        <translation>Steward</translation>
    </message>
    <message id="houses_my_houses_town_name">
        <source>houses_my_houses_town_name</source>
        <translation>My Houses</translation>
    </message>
    <message id="houses_scheduled_for_renovation">
        <source>houses_scheduled_for_renovation</source>
        <translation>Scheduled for renovation</translation>
    </message>
    <message id="houses_state_auctioned">
        <source>houses_state_auctioned</source>
        <translation>Auctioned</translation>
    </message>
    <message id="houses_state_auctioned_no_bits">
        <source>houses_state_auctioned_no_bits</source>
        <translation>(no bid yet)</translation>
    </message>
    <message id="houses_state_unoccupied">
        <source>houses_state_unoccupied</source>
        <translation>Unoccupied</translation>
    </message>
    <message id="houses_state_rented_by">
        <source>houses_state_rented_by</source>
        <translation>Rented by</translation>
    </message>
    <message id="updating">
        <source>updating</source>
        <translation>Updating...</translation>
    </message>
    <message id="speech_volume_vip_has_logged_in">
        <source>speech_volume_vip_has_logged_in</source>
        <translation>%1 has logged in.</translation>
    </message>
    <message id="damagetype_physical">
        <source>damagetype_physical</source>
        <translation>Physical</translation>
    </message>
    <message id="damagetype_fire">
        <source>damagetype_fire</source>
        <translation>Fire</translation>
    </message>
    <message id="damagetype_earth">
        <source>damagetype_earth</source>
        <translation>Earth</translation>
    </message>
    <message id="damagetype_energy">
        <source>damagetype_energy</source>
        <translation>Energy</translation>
    </message>
    <message id="damagetype_ice">
        <source>damagetype_ice</source>
        <translation>Ice</translation>
    </message>
    <message id="damagetype_holy">
        <source>damagetype_holy</source>
        <translation>Holy</translation>
    </message>
    <message id="damagetype_death">
        <source>damagetype_death</source>
        <translation>Death</translation>
    </message>
    <message id="damagetype_healing">
        <source>damagetype_healing</source>
        <translation>Healing</translation>
    </message>
    <message id="damagetype_drowning">
        <source>damagetype_drowning</source>
        <translation>Drowning</translation>
    </message>
    <message id="damagetype_lifeleech">
        <source>damagetype_lifeleech</source>
        <translation>Life Leech</translation>
    </message>
    <message id="damagetype_manadrain">
        <source>damagetype_manadrain</source>
        <translation>Mana Drain</translation>
    </message>
    <message id="damagetype_agony">
        <source>damagetype_agony</source>
        <translation>Agony</translation>
    </message>
    <message id="market_category_gold">
        <source>market_category_gold</source>
        <translation>Gold</translation>
    </message>
    <message id="market_category_unsorted">
        <source>market_category_unsorted</source>
        <translation>Unsorted</translation>
    </message>
    <message id="market_category_all">
        <source>market_category_all</source>
        <translation>All</translation>
    </message>
    <message id="market_category_armors">
        <source>market_category_armors</source>
        <translation>Armors</translation>
    </message>
    <message id="market_category_amulets">
        <source>market_category_amulets</source>
        <translation>Amulets</translation>
    </message>
    <message id="market_category_boots">
        <source>market_category_boots</source>
        <translation>Boots</translation>
    </message>
    <message id="market_category_containers">
        <source>market_category_containers</source>
        <translation>Containers</translation>
    </message>
    <message id="market_category_decoration">
        <source>market_category_decoration</source>
        <translation>Decoration</translation>
    </message>
    <message id="market_category_food">
        <source>market_category_food</source>
        <translation>Food</translation>
    </message>
    <message id="market_category_helmets">
        <source>market_category_helmets</source>
        <translation>Helmets and Hats</translation>
    </message>
    <message id="market_category_legs">
        <source>market_category_legs</source>
        <translation>Legs</translation>
    </message>
    <message id="market_category_others">
        <source>market_category_others</source>
        <translation>Others</translation>
    </message>
    <message id="market_category_potions">
        <source>market_category_potions</source>
        <translation>Potions</translation>
    </message>
    <message id="market_category_rings">
        <source>market_category_rings</source>
        <translation>Rings</translation>
    </message>
    <message id="market_category_runes">
        <source>market_category_runes</source>
        <translation>Runes</translation>
    </message>
    <message id="market_category_shields">
        <source>market_category_shields</source>
        <translation>Shields</translation>
    </message>
    <message id="market_category_tools">
        <source>market_category_tools</source>
        <translation>Tools</translation>
    </message>
    <message id="market_category_valuables">
        <source>market_category_valuables</source>
        <translation>Valuables</translation>
    </message>
    <message id="market_category_ammo">
        <source>market_category_ammo</source>
        <translation>Ammunition</translation>
    </message>
    <message id="market_category_axes">
        <source>market_category_axes</source>
        <translation>Axe Weapons</translation>
    </message>
    <message id="market_category_clubs">
        <source>market_category_clubs</source>
        <translation>Club Weapons</translation>
    </message>
    <message id="market_category_distanceweapons">
        <source>market_category_distanceweapons</source>
        <translation>Distance Weapons</translation>
    </message>
    <message id="market_category_swords">
        <source>market_category_swords</source>
        <translation>Sword Weapons</translation>
    </message>
    <message id="market_category_wands">
        <source>market_category_wands</source>
        <translation>Wands and Rods</translation>
    </message>
    <message id="market_category_premiumscrolls">
        <source>market_category_premiumscrolls</source>
        <translation>Premium Scrolls</translation>
    </message>
    <message id="market_category_marokcoins">
        <source>market_category_marokcoins</source>
        <translation>Marok Coins</translation>
    </message>
    <message id="market_category_creature_products">
        <source>market_category_creature_products</source>
        <translation>Creature Products</translation>
    </message>
    <message id="market_category_quiver">
        <source>market_category_quiver</source>
        <translation>Quivers</translation>
    </message>
    <message id="market_category_retrieve">
        <source>market_category_retrieve</source>
        <translation>Retrieve</translation>
    </message>
    <message id="market_category_all_weapons">
        <source>market_category_all_weapons</source>
        <translation>Weapons: All</translation>
    </message>
    <message id="market_category_default">
        <source>market_category_default</source>
        <translation>Default</translation>
    </message>
    <message id="market_category_unknown">
        <source>market_category_unknown</source>
        <translation>Unknown</translation>
    </message>
    <message id="quickloot_categories_tooltip_caption">
        <source>quickloot_categories_tooltip_caption</source>
        <translation>Loot categories:&lt;br&gt;</translation>
    </message>
    <message id="container_not_found">
        <source>container_not_found</source>
        <translation>Container not found</translation>
    </message>
    <message id="loyalty_bonus">
        <source>loyalty_bonus</source>
        <translation> (%1%2%3 loyalty bonus)</translation>
    </message>
    <message id="skill_progress_tooltip">
        <source>skill_progress_tooltip</source>
        <translation>You have %1 percent to go</translation>
    </message>
    <message id="x_of_y_foos_left_tooltips">
        <source>x_of_y_foos_left_tooltips</source>
        <translation>%1 of %2 %3 left</translation>
    </message>
    <message id="food_hungry_tooltip">
        <source>food_hungry_tooltip</source>
        <translation>You are hungry.</translation>
    </message>
    <message id="food_tooltip">
        <source>food_tooltip</source>
        <translation>You are full for %1.</translation>
    </message>
    <message id="time_minutes_and_seconds">
        <source>time_minutes_and_seconds</source>
        <translation>%1 minutes and %2 seconds</translation>
    </message>
    <message id="no_stamina_left_tooltip">
        <source>no_stamina_left_tooltip</source>
        <translation>You have no stamina left.</translation>
    </message>
    <message id="stamina_left_malus_tooltip">
        <source>stamina_left_malus_tooltip</source>
        <translation>You have %1 of stamina left. You gain only half the experience and no loot.</translation>
    </message>
    <message id="stamina_left_tooltip">
        <source>stamina_left_tooltip</source>
        <translation>You have %1 of stamina left.</translation>
    </message>
    <message id="stamina_left_premium_tooltip">
        <source>stamina_left_premium_tooltip</source>
        <translation>You have %1 of stamina left. You gain extra experience.</translation>
    </message>
    <message id="tournament_playtime_tooltip_daily_playtime_part">
        <source>tournament_playtime_tooltip_daily_playtime_part</source>
        <translation>Remaining daily tournament playtime: %1</translation>
    </message>
    <message id="tournament_playtime_tooltip_entire_playtime_part">
        <source>tournament_playtime_tooltip_entire_playtime_part</source>
        <translation>Remaining tournament playtime: %1</translation>
    </message>
    <message id="offline_training_left_tooltip">
        <source>offline_training_left_tooltip</source>
        <translation>You have %1 of offline training time left.</translation>
    </message>
    <message id="crit_damage_tooltip">
        <source>crit_damage_tooltip</source>
        <translation>You have a %1% chance to deal %2% extra damage.</translation>
    </message>
    <message id="life_leech_tooltip">
        <source>life_leech_tooltip</source>
        <translation>You have a %1% chance to heal %2% of the damage you deal.</translation>
    </message>
    <message id="mana_leech_tooltip">
        <source>mana_leech_tooltip</source>
        <translation>You have a %1% chance to gain %2% of the damage you deal as mana.</translation>
    </message>
    <message id="onslaught_tooltip">
        <source>onslaught_tooltip</source>
        <translation>You have a %1% chance to deal 60% extra damage.</translation>
    </message>
    <message id="ruse_tooltip">
        <source>ruse_tooltip</source>
        <translation>You have a %1% chance to dodge an attack.</translation>
    </message>
    <message id="momentum_tooltip">
        <source>momentum_tooltip</source>
        <translation>You have a %1% chance to reduce your cooldowns.</translation>
    </message>
    <message id="cleave_percent_tooltip">
        <source>cleave_percent_tooltip</source>
        <translation>Your attacks hit nearby targets with %1% of their damage.</translation>
    </message>
    <message id="magic_shield_capacity_tooltip">
        <source>magic_shield_capacity_tooltip</source>
        <translation>Your magic shield holds %1 plus %2% of your mana.</translation>
    </message>
    <message id="perfect_shot_extra_damage_tooltip">
        <source>perfect_shot_extra_damage_tooltip</source>
        <translation>You deal %1 extra damage at a range of %2 fields.</translation>
    </message>
    <message id="damage_reflection_tooltip">
        <source>damage_reflection_tooltip</source>
        <translation>You reflect %1 damage.</translation>
    </message>
    <message id="xp_gain_default_tooltip">
        <source>xp_gain_default_tooltip</source>
        <translation>Your current experience gain rate is %1%.
Base rate: %2%</translation>
    </message>
    <message id="xp_gain_tournament_tooltip">
        <source>xp_gain_tournament_tooltip</source>
        <translation>
Tournament: %1%2%</translation>
    </message>
    <message id="xp_gain_lowlevel_tooltip">
        <source>xp_gain_lowlevel_tooltip</source>
        <translation>
Low level bonus: +%1%</translation>
    </message>
    <message id="xp_gain_storeboost_paused_tooltip">
        <source>xp_gain_storeboost_paused_tooltip</source>
        <translation>
XP boost: +%1% (paused)</translation>
    </message>
    <message id="xp_gain_storeboost_running_tooltip">
        <source>xp_gain_storeboost_running_tooltip</source>
        <translation>
XP boost: +%1% for %2 h</translation>
    </message>
    <message id="xp_gain_hunting_bonus_tooltip">
        <source>xp_gain_hunting_bonus_tooltip</source>
        <translation>
Stamina bonus: x%1 for %2 h</translation>
    </message>
    <message id="xp_gain_hunting_malus_tooltip">
        <source>xp_gain_hunting_malus_tooltip</source>
        <translation>
Stamina malus: x%1</translation>
    </message>
    <message id="exp_to_levelup_progress_tooltip">
        <source>exp_to_levelup_progress_tooltip</source>
        <translation>You need %1 experience points to gain a level.
At %2 experience points per hour you reach it in %3.</translation>
    </message>
    <message id="exp_to_levelup_tooltip">
        <source>exp_to_levelup_tooltip</source>
        <translation>You need %1 experience points to gain a level.</translation>
    </message>
    <message id="sorry_not_possible">
        <source>sorry_not_possible</source>
        <translation>Sorry, not possible.</translation>
    </message>
    <message id="first_go_upstairs">
        <source>first_go_upstairs</source>
        <translation>First go upstairs.</translation>
    </message>
    <message id="first_go_downstairs">
        <source>first_go_downstairs</source>
        <translation>First go downstairs.</translation>
    </message>
    <message id="destination_out_of_range">
        <source>destination_out_of_range</source>
        <translation>Destination is out of range.</translation>
    </message>
    <message id="there_is_no_way">
        <source>there_is_no_way</source>
        <translation>There is no way.</translation>
    </message>
    <message id="error_code_internal">
        <source>error_code_internal</source>
        <translation>Internal error.</translation>
    </message>
    <message id="you_are_too_far_away">
        <source>you_are_too_far_away</source>
        <translation>You are too far away.</translation>
    </message>
    <message id="context_use">
        <source>context_use</source>
        <translation>Use</translation>
    </message>
    <message id="context_use_with">
        <source>context_use_with</source>
        <translation>Use with ...</translation>
    </message>
    <message id="you_see_nothing">
        <source>you_see_nothing</source>
        <translation>You see nothing.</translation>
    </message>
    <message id="context_look">
        <source>context_look</source>
        <translation>Look</translation>
    </message>
    <message id="context_inspect_object">
        <source>context_inspect_object</source>
        <translation>Inspect</translation>
    </message>
    <message id="context_loot">
        <source>context_loot</source>
        <translation>Loot</translation>
    </message>
    <message id="context_loot_all">
        <source>context_loot_all</source>
        <translation>Loot all</translation>
    </message>
    <message id="context_invite_to_inspect_player">
        <source>context_invite_to_inspect_player</source>
        <translation>Invite %1 to inspect you</translation>
    </message>
    <message id="context_ask_to_inspect">
        <source>context_ask_to_inspect</source>
        <translation>Ask %1 to inspect</translation>
    </message>
    <message id="context_allow_inspect_player">
        <source>context_allow_inspect_player</source>
        <translation>Allow %1 to inspect you</translation>
    </message>
    <message id="context_inspect_player">
        <source>context_inspect_player</source>
        <translation>Inspect %1</translation>
    </message>
    <message id="context_revoke_inspect_player">
        <source>context_revoke_inspect_player</source>
        <translation>Revoke the inspection of %1</translation>
    </message>
    <message id="context_wrap">
        <source>context_wrap</source>
        <translation>Wrap</translation>
    </message>
    <message id="context_unwrap">
        <source>context_unwrap</source>
        <translation>Unwrap</translation>
    </message>
    <message id="context_rotate">
        <source>context_rotate</source>
        <translation>Rotate</translation>
    </message>
    <message id="context_configure_show_off_socket">
        <source>context_configure_show_off_socket</source>
        <translation>Configure show-off socket</translation>
    </message>
    <message id="context_browsefield">
        <source>context_browsefield</source>
        <translation>Browse field</translation>
    </message>
    <message id="context_open">
        <source>context_open</source>
        <translation>Open</translation>
    </message>
    <message id="context_open_new_window">
        <source>context_open_new_window</source>
        <translation>Open in new window</translation>
    </message>
    <message id="context_open_parent_container">
        <source>context_open_parent_container</source>
        <translation>Open parent container</translation>
    </message>
    <message id="context_move_up">
        <source>context_move_up</source>
        <translation>Move up</translation>
    </message>
    <message id="context_attack">
        <source>context_attack</source>
        <translation>Attack</translation>
    </message>
    <message id="context_stop_attack">
        <source>context_stop_attack</source>
        <translation>Stop attack</translation>
    </message>
    <message id="context_follow">
        <source>context_follow</source>
        <translation>Follow</translation>
    </message>
    <message id="context_stop_follow">
        <source>context_stop_follow</source>
        <translation>Stop following</translation>
    </message>
    <message id="context_copy_name">
        <source>context_copy_name</source>
        <translation>Copy name</translation>
    </message>
    <message id="context_message_to">
        <source>context_message_to</source>
        <translation>Message to %1</translation>
    </message>
    <message id="context_close_chat">
        <source>context_close_chat</source>
        <translation>Close</translation>
    </message>
    <message id="context_clear_chat">
        <source>context_clear_chat</source>
        <translation>Clear messages</translation>
    </message>
    <message id="context_show_server_messages">
        <source>context_show_server_messages</source>
        <translation>Show server messages</translation>
    </message>
    <message id="context_hide_server_messages">
        <source>context_hide_server_messages</source>
        <translation>Hide server messages</translation>
    </message>
    <message id="context_mute_chat_channel">
        <source>context_mute_chat_channel</source>
        <translation>Mute channel</translation>
    </message>
    <message id="context_unmute_chat_channel">
        <source>context_unmute_chat_channel</source>
        <translation>Unmute channel</translation>
    </message>
    <message id="context_show_as_secondary_chat">
        <source>context_show_as_secondary_chat</source>
        <translation>Show as secondary chat</translation>
    </message>
    <message id="context_select_as_secondary_chat">
        <source>context_select_as_secondary_chat</source>
        <translation>Show %1 as secondary chat</translation>
    </message>
    <message id="context_hide_as_secondary_chat">
        <source>context_hide_as_secondary_chat</source>
        <translation>Hide secondary chat</translation>
    </message>
    <message id="context_save_channel">
        <source>context_save_channel</source>
        <translation>Save to file</translation>
    </message>
    <message id="context_select_all">
        <source>context_select_all</source>
        <translation>Select all</translation>
    </message>
    <message id="context_copy_message">
        <source>context_copy_message</source>
        <translation>Copy message</translation>
    </message>
    <message id="context_invite_to_channel">
        <source>context_invite_to_channel</source>
        <translation>Invite to private chat</translation>
    </message>
    <message id="context_mount">
        <source>context_mount</source>
        <translation>Mount</translation>
    </message>
    <message id="context_dismount">
        <source>context_dismount</source>
        <translation>Dismount</translation>
    </message>
    <message id="context_talk">
        <source>context_talk</source>
        <translation>Talk</translation>
    </message>
    <message id="context_open_prey_dialog">
        <source>context_open_prey_dialog</source>
        <translation>Open prey dialog</translation>
    </message>
    <message id="context_invite">
        <source>context_invite</source>
        <translation>Invite</translation>
    </message>
    <message id="context_exclude">
        <source>context_exclude</source>
        <translation>Exclude</translation>
    </message>
    <message id="context_create_mark">
        <source>context_create_mark</source>
        <translation>Create mark</translation>
    </message>
    <message id="context_edit_mark">
        <source>context_edit_mark</source>
        <translation>Edit mark</translation>
    </message>
    <message id="context_delete_mark">
        <source>context_delete_mark</source>
        <translation>Delete mark</translation>
    </message>
    <message id="context_select_outfit">
        <source>context_select_outfit</source>
        <translation>Set outfit</translation>
    </message>
    <message id="context_join_aggression">
        <source>context_join_aggression</source>
        <translation>Join %1's aggression</translation>
    </message>
    <message id="context_invite_to_party">
        <source>context_invite_to_party</source>
        <translation>Invite %1 to party</translation>
    </message>
    <message id="context_join_party">
        <source>context_join_party</source>
        <translation>Join %1's party</translation>
    </message>
    <message id="context_revoke_party_invitation">
        <source>context_revoke_party_invitation</source>
        <translation>Revoke %1's invitation</translation>
    </message>
    <message id="context_pass_party_leadership">
        <source>context_pass_party_leadership</source>
        <translation>Pass leadership to %1</translation>
    </message>
    <message id="context_leave_party">
        <source>context_leave_party</source>
        <translation>Leave party</translation>
    </message>
    <message id="context_shared_exp_on">
        <source>context_shared_exp_on</source>
        <translation>Enable shared experience</translation>
    </message>
    <message id="context_shared_exp_off">
        <source>context_shared_exp_off</source>
        <translation>Disable shared experience</translation>
    </message>
    <message id="context_add_vip">
        <source>context_add_vip</source>
        <translation>Add to VIP list</translation>
    </message>
    <message id="context_add_player_to_vip">
        <source>context_add_player_to_vip</source>
        <translation>Add %1 to VIP list</translation>
    </message>
    <message id="context_remove_vip">
        <source>context_remove_vip</source>
        <translation>Remove %1</translation>
    </message>
    <message id="context_edit_vip">
        <source>context_edit_vip</source>
        <translation>Edit %1</translation>
    </message>
    <message id="context_add_vip_group">
        <source>context_add_vip_group</source>
        <translation>Add new group</translation>
    </message>
    <message id="context_remove_vip_group">
        <source>context_remove_vip_group</source>
        <translation>Remove group %1</translation>
    </message>
    <message id="context_edit_vip_group">
        <source>context_edit_vip_group</source>
        <translation>Rename group %1</translation>
    </message>
    <message id="context_sort_vip_by_name">
        <source>context_sort_vip_by_name</source>
        <translation>Sort by name</translation>
    </message>
    <message id="context_sort_vip_by_icon">
        <source>context_sort_vip_by_icon</source>
        <translation>Sort by type</translation>
    </message>
    <message id="context_sort_vip_by_status">
        <source>context_sort_vip_by_status</source>
        <translation>Sort by status</translation>
    </message>
    <message id="context_hide_offline_vips">
        <source>context_hide_offline_vips</source>
        <translation>Hide offline VIPs</translation>
    </message>
    <message id="context_show_offline_vips">
        <source>context_show_offline_vips</source>
        <translation>Show offline VIPs</translation>
    </message>
    <message id="context_show_vip_groups">
        <source>context_show_vip_groups</source>
        <translation>Show groups</translation>
    </message>
    <message id="context_hide_vip_groups">
        <source>context_hide_vip_groups</source>
        <translation>Hide groups</translation>
    </message>
    <message id="context_copy_selection">
        <source>context_copy_selection</source>
        <translation>Copy</translation>
    </message>
    <message id="context_trade">
        <source>context_trade</source>
        <translation>Trade with ...</translation>
    </message>
    <message id="context_report_statement">
        <source>context_report_statement</source>
        <translation>Report statement</translation>
    </message>
    <message id="context_report_name">
        <source>context_report_name</source>
        <translation>Report name</translation>
    </message>
    <message id="context_report_bot">
        <source>context_report_bot</source>
        <translation>Report bot or macro</translation>
    </message>
    <message id="context_report_hireling_name">
        <source>context_report_hireling_name</source>
        <translation>Report hireling name</translation>
    </message>
    <message id="context_report_text">
        <source>context_report_text</source>
        <translation>Report text</translation>
    </message>
    <message id="context_thank_player">
        <source>context_thank_player</source>
        <translation>Thank player</translation>
    </message>
    <message id="context_ignore">
        <source>context_ignore</source>
        <translation>Ignore %1</translation>
    </message>
    <message id="context_unignore">
        <source>context_unignore</source>
        <translation>Unignore %1</translation>
    </message>
    <message id="context_recently_traded">
        <source>context_recently_traded</source>
        <translation>Recently traded</translation>
    </message>
    <message id="context_edit_guild_message">
        <source>context_edit_guild_message</source>
        <translation>Edit guild message</translation>
    </message>
    <message id="context_show_join_leave_messages">
        <source>context_show_join_leave_messages</source>
        <translation>Show join and leave messages</translation>
    </message>
    <message id="context_hide_join_leave_messages">
        <source>context_hide_join_leave_messages</source>
        <translation>Hide join and leave messages</translation>
    </message>
    <message id="context_report_coordinate">
        <source>context_report_coordinate</source>
        <translation>Report coordinate</translation>
    </message>
    <message id="context_report_typo">
        <source>context_report_typo</source>
        <translation>Report typo</translation>
    </message>
    <message id="context_buy_hireling_name_or_sex_change">
        <source>context_buy_hireling_name_or_sex_change</source>
        <translation>Buy hireling name or sex change</translation>
    </message>
    <message id="context_store_dialog">
        <source>context_store_dialog</source>
        <translation>(Store)</translation>
    </message>
    <message id="context_open_in_cyclopedia">
        <source>context_open_in_cyclopedia</source>
        <translation>Open in cyclopedia</translation>
    </message>
    <message id="managelootcontainer_caption">
        <source>managelootcontainer_caption</source>
        <translation>Manage loot containers</translation>
    </message>
    <message id="exaltation_result_fusion_caption">
        <source>exaltation_result_fusion_caption</source>
        <translation>Fusion Result</translation>
    </message>
    <message id="exaltation_result_transfer_caption">
        <source>exaltation_result_transfer_caption</source>
        <translation>Transfer Result</translation>
    </message>
    <message id="exaltation_result_fusion_result_success">
        <source>exaltation_result_fusion_result_success</source>
        <translation>The fusion succeeded.</translation>
    </message>
    <message id="exaltation_result_fusion_result_fail">
        <source>exaltation_result_fusion_result_fail</source>
        <translation>The fusion failed.</translation>
    </message>
    <message id="exaltation_result_transfer_result">
        <source>exaltation_result_transfer_result</source>
        <translation>The tier was transferred.</translation>
    </message>
    <message id="exaltation_result_bonus_no_dust_cost">
        <source>exaltation_result_bonus_no_dust_cost</source>
        <translation>Bonus: the %1 dust were not spent.</translation>
    </message>
    <message id="exaltation_result_bonus_no_core_cost_singular">
        <source>exaltation_result_bonus_no_core_cost_singular</source>
        <translation>Bonus: the %1 exalted core was not spent.</translation>
    </message>
    <message id="exaltation_result_bonus_no_core_cost_plural">
        <source>exaltation_result_bonus_no_core_cost_plural</source>
        <translation>Bonus: the %1 exalted cores were not spent.</translation>
    </message>
    <message id="exaltation_result_bonus_no_gold_cost">
        <source>exaltation_result_bonus_no_gold_cost</source>
        <translation>Bonus: the %1 gold were not spent.</translation>
    </message>
    <message id="exaltation_result_bonus_downgrade_resource_object">
        <source>exaltation_result_bonus_downgrade_resource_object</source>
        <translation>Bonus: the second item lost only one tier.</translation>
    </message>
    <message id="exaltation_result_bonus_keep_resource_object">
        <source>exaltation_result_bonus_keep_resource_object</source>
        <translation>Bonus: the second item was kept.</translation>
    </message>
    <message id="exaltation_result_bonus_upgrade_resource_object">
        <source>exaltation_result_bonus_upgrade_resource_object</source>
        <translation>Bonus: the second item gained a tier.</translation>
    </message>
    <message id="exaltation_result_bonus_upgrade_double_upgrade">
        <source>exaltation_result_bonus_upgrade_double_upgrade</source>
        <translation>Bonus: the item gained two tiers.</translation>
    </message>
    <message id="exaltation_result_bonus_tier_loss_prevention_triggered_tier0">
        <source>exaltation_result_bonus_tier_loss_prevention_triggered_tier0</source>
        <translation>Bonus: the second item was kept at tier 0.</translation>
    </message>
    <message id="exaltation_result_bonus_tier_loss_prevention_triggered">
        <source>exaltation_result_bonus_tier_loss_prevention_triggered</source>
        <translation>Bonus: the second item lost no tier.</translation>
    </message>
    <message id="stash_caption">
        <source>stash_caption</source>
        <translation>Supply Stash</translation>
    </message>
    <message id="clear_search_tooltip">
        <source>clear_search_tooltip</source>
        <translation>Clear the search</translation>
    </message>
    <message id="stash_free_slots">
        <source>stash_free_slots</source>
        <translation>Free slots: %1</translation>
    </message>
    <message id="show">
        <source>show</source>
        <translation>Show</translation>
    </message>
    <message id="all_trader">
        <source>all_trader</source>
        <translation>All traders</translation>
    </message>
    <message id="stash_no_trader_filter">
        <source>stash_no_trader_filter</source>
        <translation>Any trader</translation>
    </message>
    <message id="bought_by">
        <source>bought_by</source>
        <translation>Bought by</translation>
    </message>
    <message id="imbuing_dialog_caption">
        <source>imbuing_dialog_caption</source>
        <translation>Imbuing</translation>
    </message>
    <message id="imbuing_item_information_caption">
        <source>imbuing_item_information_caption</source>
        <translation>Item</translation>
    </message>
    <message id="imbuing_select_slot">
        <source>imbuing_select_slot</source>
        <translation>Select a slot</translation>
    </message>
    <message id="imbuing_time_available_slot_tooltip">
        <source>imbuing_time_available_slot_tooltip</source>
        <translation>This slot can hold an imbuement.</translation>
    </message>
    <message id="imbuing_time_locked_slot_tooltip">
        <source>imbuing_time_locked_slot_tooltip</source>
        <translation>This item has no such slot.</translation>
    </message>
    <message id="imbuing_item_existing_slot_caption">
        <source>imbuing_item_existing_slot_caption</source>
        <translation>Imbued: %1</translation>
    </message>
    <message id="imbuing_item_empty_slot_caption">
        <source>imbuing_item_empty_slot_caption</source>
        <translation>Empty slot</translation>
    </message>
    <message id="imbuing_time_premium_available_tooltip">
        <source>imbuing_time_premium_available_tooltip</source>
        <translation>Your premium time lets you use every imbuement.</translation>
    </message>
    <message id="imbuing_time_premium_only_tooltip">
        <source>imbuing_time_premium_only_tooltip</source>
        <translation>This imbuement needs premium time. Click to open the store.</translation>
    </message>
    <message id="imbuing_success_rate">
        <source>imbuing_success_rate</source>
        <translation>Success rate</translation>
    </message>
    <message id="imbuing_required_materials">
        <source>imbuing_required_materials</source>
        <translation>Required astral sources</translation>
    </message>
    <message id="imbuing_time_resource_available_tooltip">
        <source>imbuing_time_resource_available_tooltip</source>
        <translation>You own enough of this astral source.</translation>
    </message>
    <message id="imbuing_time_resource_unavailable_tooltip">
        <source>imbuing_time_resource_unavailable_tooltip</source>
        <translation>You do not own enough of this astral source.</translation>
    </message>
    <message id="imbuing_protection_charm_tooltip">
        <source>imbuing_protection_charm_tooltip</source>
        <translation>Protection charm: the imbuing cannot fail.</translation>
    </message>
    <message id="imbuing_imbue_button_tooltip">
        <source>imbuing_imbue_button_tooltip</source>
        <translation>Imbue the selected slot</translation>
    </message>
    <message id="imbuing_time_remaining">
        <source>imbuing_time_remaining</source>
        <translation>Remaining time</translation>
    </message>
    <message id="imbuing_time_remaining_tooltip">
        <source>imbuing_time_remaining_tooltip</source>
        <translation>The time left of this imbuement</translation>
    </message>
    <message id="imbuing_remove_imbuement">
        <source>imbuing_remove_imbuement</source>
        <translation>Clear the imbuement</translation>
    </message>
    <message id="imbuing_clear_button_tooltip">
        <source>imbuing_clear_button_tooltip</source>
        <translation>Clear the selected slot</translation>
    </message>
    <message id="imbuing_premium_mark">
        <source>imbuing_premium_mark</source>
        <translation> (Premium)</translation>
    </message>
    <message id="imbuing_nothing_available">
        <source>imbuing_nothing_available</source>
        <translation>No imbuement can be applied to this item.</translation>
    </message>
    <message id="imbuing_confirm_imbuing_title">
        <source>imbuing_confirm_imbuing_title</source>
        <translation>Confirm Imbuing</translation>
    </message>
    <message id="imbuing_confirm_imbuing_text">
        <source>imbuing_confirm_imbuing_text</source>
        <translation>Imbue the slot with %1 at a success chance of %2% for %3 gold?</translation>
    </message>
    <message id="imbuing_confirm_clearing_title">
        <source>imbuing_confirm_clearing_title</source>
        <translation>Confirm Clearing</translation>
    </message>
    <message id="imbuing_confirm_clearing_text">
        <source>imbuing_confirm_clearing_text</source>
        <translation>Pay %1 gold to clear %2 from the slot?</translation>
    </message>
    <message id="imbuement_tracker_empty_slot">
        <source>imbuement_tracker_empty_slot</source>
        <translation>Empty slot</translation>
    </message>
    <message id="imbuementtrackerwidget_configure_tooltip">
        <source>imbuementtrackerwidget_configure_tooltip</source>
        <translation>Choose which imbued items to show</translation>
    </message>
    <message id="imbuementtrackerwidget_lenshelp_caption">
        <source>imbuementtrackerwidget_lenshelp_caption</source>
        <translation>Imbuement Tracker</translation>
    </message>
    <message id="imbuementtrackerwidget_lenshelp">
        <source>imbuementtrackerwidget_lenshelp</source>
        <translation>Lists the imbued items you wear and the time left of each imbuement. The menu button chooses which of them to show.</translation>
    </message>
    <message id="imbuementtrackerwidget_show_almoste_gone">
        <source>imbuementtrackerwidget_show_almoste_gone</source>
        <translation>Show imbuements with less than %1 hour left</translation>
    </message>
    <message id="imbuementtrackerwidget_show_used">
        <source>imbuementtrackerwidget_show_used</source>
        <translation>Show imbuements with %1 to %2 hours left</translation>
    </message>
    <message id="imbuementtrackerwidget_show_almost_new">
        <source>imbuementtrackerwidget_show_almost_new</source>
        <translation>Show imbuements with %1 hours or more left</translation>
    </message>
    <message id="imbuementtrackerwidget_show_without_imbuements">
        <source>imbuementtrackerwidget_show_without_imbuements</source>
        <translation>Show items without imbuements</translation>
    </message>
    <message id="context_add_to_loot_blackwhitelist">
        <source>context_add_to_loot_blackwhitelist</source>
        <translation>Add to loot list</translation>
    </message>
    <message id="context_remove_from_loot_blackwhitelist">
        <source>context_remove_from_loot_blackwhitelist</source>
        <translation>Remove from loot list</translation>
    </message>
    <message id="context_add_vip_to_exiva_whitelist">
        <source>context_add_vip_to_exiva_whitelist</source>
        <translation>Allow %1 to locate you</translation>
    </message>
    <message id="context_remove_vip_from_exiva_whitelist">
        <source>context_remove_vip_from_exiva_whitelist</source>
        <translation>Forbid %1 to locate you</translation>
    </message>
    <message id="context_stash_stow_type">
        <source>context_stash_stow_type</source>
        <translation>Stow all items of this type</translation>
    </message>
    <message id="context_stash_stow_container_content">
        <source>context_stash_stow_container_content</source>
        <translation>Stow container's content</translation>
    </message>
    <message id="context_stash_open_stow_stack_dialog">
        <source>context_stash_open_stow_stack_dialog</source>
        <translation>Stow ...</translation>
    </message>
    <message id="context_stash_open_retrieve_dialog">
        <source>context_stash_open_retrieve_dialog</source>
        <translation>Retrieve ...</translation>
    </message>
    <message id="context_trade_via_market">
        <source>context_trade_via_market</source>
        <translation>Trade via market</translation>
    </message>
    <message id="context_gather_all_coop_loot">
        <source>context_gather_all_coop_loot</source>
        <translation>Gather all loot</translation>
    </message>
    <message id="context_keymodifier_shift">
        <source>context_keymodifier_shift</source>
        <translation>Shift+Click</translation>
    </message>
    <message id="context_keymodifier_ctrl">
        <source>context_keymodifier_ctrl</source>
        <translation>Ctrl+Click</translation>
    </message>
    <message id="context_keymodifier_alt">
        <source>context_keymodifier_alt</source>
        <translation>Alt+Click</translation>
    </message>
    <message id="cut_text">
        <source>cut_text</source>
        <translation>Cut</translation>
    </message>
    <message id="copy_text">
        <source>copy_text</source>
        <translation>Copy</translation>
    </message>
    <message id="paste_text">
        <source>paste_text</source>
        <translation>Paste</translation>
    </message>
    <message id="delete_text">
        <source>delete_text</source>
        <translation>Delete</translation>
    </message>
    <message id="select_all_text">
        <source>select_all_text</source>
        <translation>Select all</translation>
    </message>
    <message id="characterselection_caption">
        <source>characterselection_caption</source>
        <translation>Select Character</translation>
    </message>
    <message id="characterselection_column_outfit">
        <source>characterselection_column_outfit</source>
        <translation>Outfit</translation>
    </message>
    <message id="characterselection_column_character">
        <source>characterselection_column_character</source>
        <translation>Character</translation>
    </message>
    <message id="characterselection_column_status">
        <source>characterselection_column_status</source>
        <translation>Reward</translation>
    </message>
    <message id="characterselection_column_level">
        <source>characterselection_column_level</source>
        <translation>Level</translation>
    </message>
    <message id="characterselection_column_vocation">
        <source>characterselection_column_vocation</source>
        <translation>Vocation</translation>
    </message>
    <message id="characterselection_column_world">
        <source>characterselection_column_world</source>
        <translation>World</translation>
    </message>
    <message id="characterselection_main_character">
        <source>characterselection_main_character</source>
        <translation>main character</translation>
    </message>
    <message id="characterselection_hidden_character">
        <source>characterselection_hidden_character</source>
        <translation>hidden</translation>
    </message>
    <message id="characterselection_playtime">
        <source>characterselection_playtime</source>
        <translation>Playtime left:</translation>
    </message>
    <message id="characterselection_show_hidden">
        <source>characterselection_show_hidden</source>
        <translation>Show hidden characters</translation>
    </message>
    <message id="characterselection_show_outfits">
        <source>characterselection_show_outfits</source>
        <translation>Show outfits</translation>
    </message>
    <message id="characterselection_premium_benefits">
        <source>characterselection_premium_benefits</source>
        <translation>Premium benefits</translation>
    </message>
    <message id="characterselection_get_premium">
        <source>characterselection_get_premium</source>
        <translation>Get Premium</translation>
    </message>
    <message id="characterselection_more_premium_features">
        <source>characterselection_more_premium_features</source>
        <translation>More benefits</translation>
    </message>
    <message id="characterselection_status_free">
        <source>characterselection_status_free</source>
        <translation>Free Account</translation>
    </message>
    <message id="characterselection_status_free_premium">
        <source>characterselection_status_free_premium</source>
        <translation>Free Premium Account</translation>
    </message>
    <message id="characterselection_status_premium">
        <source>characterselection_status_premium</source>
        <translation>Premium Account</translation>
    </message>
    <message id="characterselection_status_premiumtime">
        <source>characterselection_status_premiumtime</source>
        <translation>%1 day left</translation>
    </message>
    <message id="characterselection_status_premiumtime_plural">
        <source>characterselection_status_premiumtime_plural</source>
        <translation>%1 days left</translation>
    </message>
    <message id="characterselection_status_frozen">
        <source>characterselection_status_frozen</source>
        <translation>Frozen Account</translation>
    </message>
    <message id="characterselection_status_suspended">
        <source>characterselection_status_suspended</source>
        <translation>Suspended Account</translation>
    </message>
    <message id="characterselection_tournament_world">
        <source>characterselection_tournament_world</source>
        <translation>Tournament World</translation>
    </message>
    <message id="characterselection_experimental_world">
        <source>characterselection_experimental_world</source>
        <translation>Experimental</translation>
    </message>
    <message id="characterselection_not_acitve_tournament">
        <source>characterselection_not_acitve_tournament</source>
        <translation>Tournament not active</translation>
    </message>
    <message id="tournament_phase_signup">
        <source>tournament_phase_signup</source>
        <translation>(Sign-up)</translation>
    </message>
    <message id="tournament_type_regular">
        <source>tournament_type_regular</source>
        <translation>Regular Tournament</translation>
    </message>
    <message id="tournament_type_restricted_store">
        <source>tournament_type_restricted_store</source>
        <translation>Restricted Store</translation>
    </message>
    <message id="premium_feature_areas">
        <source>premium_feature_areas</source>
        <translation>Explore every area of the world</translation>
    </message>
    <message id="premium_feature_offlinetraining">
        <source>premium_feature_offlinetraining</source>
        <translation>Train your skills while offline</translation>
    </message>
    <message id="premium_feature_spells">
        <source>premium_feature_spells</source>
        <translation>Learn every spell of your vocation</translation>
    </message>
    <message id="premium_feature_travel_by_boat">
        <source>premium_feature_travel_by_boat</source>
        <translation>Travel faster by boat and carpet</translation>
    </message>
    <message id="premium_feature_mounts">
        <source>premium_feature_mounts</source>
        <translation>Ride mounts</translation>
    </message>
    <message id="premium_feature_outfits">
        <source>premium_feature_outfits</source>
        <translation>Wear every outfit</translation>
    </message>
    <message id="premium_feature_xp_boost">
        <source>premium_feature_xp_boost</source>
        <translation>Buy experience boosts</translation>
    </message>
    <message id="premium_feature_death_penalty">
        <source>premium_feature_death_penalty</source>
        <translation>Lose less when you die</translation>
    </message>
    <message id="premium_feature_market">
        <source>premium_feature_market</source>
        <translation>Trade on the market</translation>
    </message>
    <message id="premium_feature_house">
        <source>premium_feature_house</source>
        <translation>Rent a house</translation>
    </message>
    <message id="premium_feature_large_vip_list">
        <source>premium_feature_large_vip_list</source>
        <translation>Keep a larger VIP list</translation>
    </message>
    <message id="premium_feature_depot">
        <source>premium_feature_depot</source>
        <translation>Store more in your depot</translation>
    </message>
    <message id="premium_feature_private_chat">
        <source>premium_feature_private_chat</source>
        <translation>Invite others to private chats</translation>
    </message>
    <message id="premium_feature_promotion">
        <source>premium_feature_promotion</source>
        <translation>Get promoted</translation>
    </message>
    <message id="premium_feature_arena">
        <source>premium_feature_arena</source>
        <translation>Fight in the arena</translation>
    </message>
    <message id="premium_feature_prey_slots">
        <source>premium_feature_prey_slots</source>
        <translation>Use more prey slots</translation>
    </message>
    <message id="premium_feature_imbuing">
        <source>premium_feature_imbuing</source>
        <translation>Imbue your equipment</translation>
    </message>
    <message id="premium_feature_daily_reward">
        <source>premium_feature_daily_reward</source>
        <translation>Collect better daily rewards</translation>
    </message>
    <message id="premium_feature_analysers">
        <source>premium_feature_analysers</source>
        <translation>Use every analyser</translation>
    </message>
    <message id="premium_all_quests">
        <source>premium_all_quests</source>
        <translation>Take on every quest</translation>
    </message>
    <message id="premium_no_login_queue">
        <source>premium_no_login_queue</source>
        <translation>Skip the login queue</translation>
    </message>
    <message id="premium_powerful_summons">
        <source>premium_powerful_summons</source>
        <translation>Summon more powerful creatures</translation>
    </message>
    <message id="premium_guild_management">
        <source>premium_guild_management</source>
        <translation>Found and lead a guild</translation>
    </message>
    <message id="premium_outfit_addons">
        <source>premium_outfit_addons</source>
        <translation>Earn outfit add-ons</translation>
    </message>
    <message id="premium_premium_only_worlds">
        <source>premium_premium_only_worlds</source>
        <translation>Play on premium-only worlds</translation>
    </message>
    <message id="premium_regenerate_faster">
        <source>premium_regenerate_faster</source>
        <translation>Regenerate faster</translation>
    </message>
    <message id="premium_loyalty_system">
        <source>premium_loyalty_system</source>
        <translation>Earn loyalty points</translation>
    </message>
    <message id="premium_track_more_items">
        <source>premium_track_more_items</source>
        <translation>Track more items</translation>
    </message>
    <message id="premium_more_soul_points">
        <source>premium_more_soul_points</source>
        <translation>Gather more soul points</translation>
    </message>
    <message id="premium_more_vip_groups">
        <source>premium_more_vip_groups</source>
        <translation>Create more VIP groups</translation>
    </message>
    <message id="premium_track_more_quests">
        <source>premium_track_more_quests</source>
        <translation>Track more quests</translation>
    </message>
    <message id="premium_refined_quick_loot">
        <source>premium_refined_quick_loot</source>
        <translation>Use refined quick looting</translation>
    </message>
    <message id="premium_more_charms">
        <source>premium_more_charms</source>
        <translation>Unlock more charms</translation>
    </message>
    <message id="premium_stash">
        <source>premium_stash</source>
        <translation>Use the supply stash</translation>
    </message>
    <message id="premium_tournament">
        <source>premium_tournament</source>
        <translation>Join tournaments</translation>
    </message>
    <message id="premium_party_list">
        <source>premium_party_list</source>
        <translation>See the party list</translation>
    </message>
    <message id="premium_secondary_battle_lists">
        <source>premium_secondary_battle_lists</source>
        <translation>Open more battle lists</translation>
    </message>
    <message id="premium_prey_hunting_task_slots">
        <source>premium_prey_hunting_task_slots</source>
        <translation>Use more hunting task slots</translation>
    </message>
    <message id="premium_use_team_finder">
        <source>premium_use_team_finder</source>
        <translation>Use the team finder</translation>
    </message>
    <message id="premium_use_skill_wheel">
        <source>premium_use_skill_wheel</source>
        <translation>Use the skill wheel</translation>
    </message>
    <message id="tutorial_hint_walk">
        <source>tutorial_hint_walk</source>
        <translation>Click on the field beside you to walk there.</translation>
    </message>
    <message id="tutorial_hint_attack">
        <source>tutorial_hint_attack</source>
        <translation>This rat is here for training. Attack it!</translation>
    </message>
    <message id="tutorial_hint_attack_list">
        <source>tutorial_hint_attack_list</source>
        <translation>You can also attack it from the battle list.</translation>
    </message>
    <message id="tutorial_hint_use">
        <source>tutorial_hint_use</source>
        <translation>Click the lever to use it.</translation>
    </message>
    <message id="tutorial_hint_talk">
        <source>tutorial_hint_talk</source>
        <translation>Greet the trainer: click the word hi in his words. While the tutorial runs, a word is clicked, not typed.</translation>
    </message>
    <message id="sidebar_manager_add_tooltip">
        <source>sidebar_manager_add_tooltip</source>
        <translation>Open another sidebar on this side</translation>
    </message>
    <message id="sidebar_manager_add_not_possible_tooltip">
        <source>sidebar_manager_add_not_possible_tooltip</source>
        <translation>There is no room beside the map for another sidebar</translation>
    </message>
    <message id="sidebar_no_room_for_widget">
        <source>sidebar_no_room_for_widget</source>
        <translation>The sidebars have no room left for this window. Close or minimise another window to see all of it.</translation>
    </message>
    <message id="sidebar_manager_remove_tooltip">
        <source>sidebar_manager_remove_tooltip</source>
        <translation>Close the sidebar next to the map on this side</translation>
    </message>
    <message id="sidebar_manager_remove_not_possible_tooltip">
        <source>sidebar_manager_remove_not_possible_tooltip</source>
        <translation>There is no sidebar on this side that can be closed</translation>
    </message>
    <message id="sidebar_manager_lenshelp_caption">
        <source>sidebar_manager_lenshelp_caption</source>
        <translation>Sidebars</translation>
    </message>
    <message id="sidebar_manager_lenshelp">
        <source>sidebar_manager_lenshelp</source>
        <translation>Sidebars hold the panels and widgets beside the map. Drag a widget by its caption onto another sidebar to move it.</translation>
    </message>
    <message id="bestiary_tracker_caption">
        <source>bestiary_tracker_caption</source>
        <translation>Bestiary Tracker</translation>
    </message>
    <message id="bestiary_tracker_stop_tracking">
        <source>bestiary_tracker_stop_tracking</source>
        <translation>Stop tracking %1</translation>
    </message>
    <message id="bestiary_tracker_sort_name">
        <source>bestiary_tracker_sort_name</source>
        <translation>Sort by name</translation>
    </message>
    <message id="bestiary_tracker_sort_percentage">
        <source>bestiary_tracker_sort_percentage</source>
        <translation>Sort by completion</translation>
    </message>
    <message id="bestiary_tracker_sort_remaining">
        <source>bestiary_tracker_sort_remaining</source>
        <translation>Sort by remaining kills</translation>
    </message>
    <message id="bestiary_tracker_sort_ascending">
        <source>bestiary_tracker_sort_ascending</source>
        <translation>Ascending</translation>
    </message>
    <message id="bestiary_tracker_sort_descending">
        <source>bestiary_tracker_sort_descending</source>
        <translation>Descending</translation>
    </message>
    <message id="bosstracker_caption">
        <source>bosstracker_caption</source>
        <translation>Boss Tracker</translation>
    </message>
    <message id="bosstracker_sort_remaining_cooldown">
        <source>bosstracker_sort_remaining_cooldown</source>
        <translation>Sort by remaining cooldown</translation>
    </message>
    <message id="bosstracker_sort_name">
        <source>bosstracker_sort_name</source>
        <translation>Sort by name</translation>
    </message>
    <message id="bestiary_tracker_no_tracked_races">
        <source>bestiary_tracker_no_tracked_races</source>
        <translation>No creature is tracked. Press + to choose one in the bestiary.</translation>
    </message>
    <message id="bosstracker_no_unlocked_bosses">
        <source>bosstracker_no_unlocked_bosses</source>
        <translation>You have not unlocked any boss yet.</translation>
    </message>
    <message id="bosstracker_search_placeholder">
        <source>bosstracker_search_placeholder</source>
        <translation>Search a boss</translation>
    </message>
    <message id="bosstracker_no_cooldown">
        <source>bosstracker_no_cooldown</source>
        <translation>Ready</translation>
    </message>
    <message id="abort">
        <source>abort</source>
        <translation>Abort</translation>
    </message>
    <message id="restart">
        <source>restart</source>
        <translation>Restart</translation>
    </message>
    <message id="loginerror_caption">
        <source>loginerror_caption</source>
        <translation>Login Error</translation>
    </message>
    <message id="loginwait_caption">
        <source>loginwait_caption</source>
        <translation>Logging In</translation>
    </message>
    <message id="loginwait_text">
        <source>loginwait_text</source>
        <translation>Your login is being checked. Please wait.</translation>
    </message>
    <message id="gamefiles_wait_text">
        <source>gamefiles_wait_text</source>
        <translation>The game files are still being loaded. You enter the world once they are ready.</translation>
    </message>
    <message id="gameserver_login_block_too_long_error">
        <source>gameserver_login_block_too_long_error</source>
        <translation>Your login data are too long to be sent to the game server. Please use a shorter password or e-mail address.</translation>
    </message>
    <message id="login_advice_dialog_caption">
        <source>login_advice_dialog_caption</source>
        <translation>Message from the Game Server</translation>
    </message>
    <message id="login_fields_missing">
        <source>login_fields_missing</source>
        <translation>Please enter your e-mail address and password.</translation>
    </message>
    <message id="login_failed_error_message">
        <source>login_failed_error_message</source>
        <translation>The login service sent an answer the client cannot read. Please try again later.</translation>
    </message>
    <message id="login_service_no_answer">
        <source>login_service_no_answer</source>
        <translation>The login service did not answer in time. Please try again later.</translation>
    </message>
    <message id="login_service_unreachable">
        <source>login_service_unreachable</source>
        <translation>The login service could not be reached. Please check your connection and try again.</translation>
    </message>
    <message id="login_service_answer_cut_off">
        <source>login_service_answer_cut_off</source>
        <translation>The login service's answer broke off before it was complete. Please try again later.</translation>
    </message>
    <message id="login_service_redirected">
        <source>login_service_redirected</source>
        <translation>The login service sent the client elsewhere instead of answering. Please try again later.</translation>
    </message>
    <message id="login_service_certificate_unverified">
        <source>login_service_certificate_unverified</source>
        <translation>The login service's certificate could not be verified, so your login was not sent. Please try again later.</translation>
    </message>
    <message id="login_service_failed">
        <source>login_service_failed</source>
        <translation>The login service could not handle the login. Please try again later.</translation>
    </message>
    <message id="login_wait_please_wait">
        <source>login_wait_please_wait</source>
        <translation>Please Wait</translation>
    </message>
    <message id="gameserver_reconnection_attempt">
        <source>gameserver_reconnection_attempt</source>
        <translation>The game world could not be reached. Connection attempt %1 follows.</translation>
    </message>
    <message id="login_wait_delay">
        <source>login_wait_delay</source>
        <translation>Next try in %1</translation>
    </message>
    <message id="connection_failed_caption">
        <source>connection_failed_caption</source>
        <translation>Connection Failed</translation>
    </message>
    <message id="connection_failed_with_reason">
        <source>connection_failed_with_reason</source>
        <translation>The connection to the game world could not be made.

%1</translation>
    </message>
    <message id="connection_lost_caption">
        <source>connection_lost_caption</source>
        <translation>Connection Lost</translation>
    </message>
    <message id="connection_lost_with_reason">
        <source>connection_lost_with_reason</source>
        <translation>The connection to the game world was lost.

%1</translation>
    </message>
    <message id="gameserver_login_no_answer">
        <source>gameserver_login_no_answer</source>
        <translation>The game world did not answer the login in time. Please try again later.</translation>
    </message>
    <message id="gameserver_receive_backlog_full">
        <source>gameserver_receive_backlog_full</source>
        <translation>The game world sent more than the client could read in time, so the connection was closed.</translation>
    </message>
    <message id="news_category_clientfeatures">
        <source>news_category_clientfeatures</source>
        <translation>Client Features</translation>
    </message>
    <message id="news_category_clientfeatures_tooltip">
        <source>news_category_clientfeatures_tooltip</source>
        <translation>What is new in the client itself</translation>
    </message>
    <message id="news_category_usefulinfo">
        <source>news_category_usefulinfo</source>
        <translation>Useful Info</translation>
    </message>
    <message id="news_category_usefulinfo_tooltip">
        <source>news_category_usefulinfo_tooltip</source>
        <translation>Hints and facts worth knowing</translation>
    </message>
    <message id="news_category_gamecontents">
        <source>news_category_gamecontents</source>
        <translation>Game Contents</translation>
    </message>
    <message id="news_category_gamecontents_tooltip">
        <source>news_category_gamecontents_tooltip</source>
        <translation>New places, creatures and quests in the game world</translation>
    </message>
    <message id="news_category_majorupdates">
        <source>news_category_majorupdates</source>
        <translation>Major Updates</translation>
    </message>
    <message id="news_category_majorupdates_tooltip">
        <source>news_category_majorupdates_tooltip</source>
        <translation>The large updates of the game</translation>
    </message>
    <message id="news_category_support">
        <source>news_category_support</source>
        <translation>Support</translation>
    </message>
    <message id="news_category_support_tooltip">
        <source>news_category_support_tooltip</source>
        <translation>Help with the account, the client and the game</translation>
    </message>
    <message id="game_server_not_responding">
        <source>game_server_not_responding</source>
        <translation>The game world does not answer. The connection ends unless it answers again.</translation>
    </message>
    <message id="game_server_not_responding_delay">
        <source>game_server_not_responding_delay</source>
        <translation>Disconnecting in %1</translation>
    </message>
    <message id="client_too_old">
        <source>client_too_old</source>
        <translation>This client version is no longer supported. Restart the client to update it?</translation>
    </message>
    <message id="lenshelp_creatures_title">
        <source>lenshelp_creatures_title</source>
        <translation>Creatures</translation>
    </message>
    <message id="lenshelp_creatures_text">
        <source>lenshelp_creatures_text</source>
        <translation>Creatures roam the world. Some are peaceful, many attack on sight. Attack one by clicking it on the map.</translation>
    </message>
    <message id="lenshelp_player_title">
        <source>lenshelp_player_title</source>
        <translation>Characters</translation>
    </message>
    <message id="lenshelp_player_text">
        <source>lenshelp_player_text</source>
        <translation>Your own character and those of the other players. Look at one to learn more, or open its context menu to see what you can do with it.</translation>
    </message>
    <message id="lenshelp_container_title">
        <source>lenshelp_container_title</source>
        <translation>Containers</translation>
    </message>
    <message id="lenshelp_container_text">
        <source>lenshelp_container_text</source>
        <translation>Containers hold items. Use one to open it, and drag items into or out of it.</translation>
    </message>
    <message id="lenshelp_ladder_title">
        <source>lenshelp_ladder_title</source>
        <translation>Ladders</translation>
    </message>
    <message id="lenshelp_ladder_text">
        <source>lenshelp_ladder_text</source>
        <translation>Use a ladder to climb up to the floor above.</translation>
    </message>
    <message id="lenshelp_sewergrate_title">
        <source>lenshelp_sewergrate_title</source>
        <translation>Sewer grates</translation>
    </message>
    <message id="lenshelp_sewergrate_text">
        <source>lenshelp_sewergrate_text</source>
        <translation>Step onto a sewer grate to climb down to the floor below.</translation>
    </message>
    <message id="lenshelp_dungeonfloor_title">
        <source>lenshelp_dungeonfloor_title</source>
        <translation>Holes</translation>
    </message>
    <message id="lenshelp_dungeonfloor_text">
        <source>lenshelp_dungeonfloor_text</source>
        <translation>Step into a hole to fall to the floor below. Some holes can be opened with a shovel.</translation>
    </message>
    <message id="lenshelp_lever_title">
        <source>lenshelp_lever_title</source>
        <translation>Levers</translation>
    </message>
    <message id="lenshelp_lever_text">
        <source>lenshelp_lever_text</source>
        <translation>Use a lever to pull it. Levers open passages or start mechanisms nearby.</translation>
    </message>
    <message id="lenshelp_door_title">
        <source>lenshelp_door_title</source>
        <translation>Doors</translation>
    </message>
    <message id="lenshelp_door_text">
        <source>lenshelp_door_text</source>
        <translation>Use a door to open or close it. Some doors are locked and need a key.</translation>
    </message>
    <message id="lenshelp_nameddoor_title">
        <source>lenshelp_nameddoor_title</source>
        <translation>Named doors</translation>
    </message>
    <message id="lenshelp_nameddoor_text">
        <source>lenshelp_nameddoor_text</source>
        <translation>Only the characters listed for this door may open it, such as the guests of a house.</translation>
    </message>
    <message id="lenshelp_stairs_title">
        <source>lenshelp_stairs_title</source>
        <translation>Stairs</translation>
    </message>
    <message id="lenshelp_stairs_text">
        <source>lenshelp_stairs_text</source>
        <translation>Walk onto stairs to go up or down one floor.</translation>
    </message>
    <message id="lenshelp_mailbox_title">
        <source>lenshelp_mailbox_title</source>
        <translation>Mailboxes</translation>
    </message>
    <message id="lenshelp_mailbox_text">
        <source>lenshelp_mailbox_text</source>
        <translation>Drop a labelled parcel or letter into a mailbox to send it to another character.</translation>
    </message>
    <message id="lenshelp_depotbox_title">
        <source>lenshelp_depotbox_title</source>
        <translation>Depot chests</translation>
    </message>
    <message id="lenshelp_depotbox_text">
        <source>lenshelp_depotbox_text</source>
        <translation>Your depot chest keeps items safe. Open it while you stand in front of it.</translation>
    </message>
    <message id="lenshelp_dustbin_title">
        <source>lenshelp_dustbin_title</source>
        <translation>Dustbins</translation>
    </message>
    <message id="lenshelp_dustbin_text">
        <source>lenshelp_dustbin_text</source>
        <translation>Items dropped into a dustbin are destroyed for good.</translation>
    </message>
    <message id="lenshelp_stonepile_title">
        <source>lenshelp_stonepile_title</source>
        <translation>Stone piles</translation>
    </message>
    <message id="lenshelp_stonepile_text">
        <source>lenshelp_stonepile_text</source>
        <translation>A pile of stones blocks the way. Move it aside or find another path.</translation>
    </message>
    <message id="lenshelp_sign_title">
        <source>lenshelp_sign_title</source>
        <translation>Signs</translation>
    </message>
    <message id="lenshelp_sign_text">
        <source>lenshelp_sign_text</source>
        <translation>Look at a sign to read what is written on it.</translation>
    </message>
    <message id="lenshelp_book_title">
        <source>lenshelp_book_title</source>
        <translation>Books</translation>
    </message>
    <message id="lenshelp_book_text">
        <source>lenshelp_book_text</source>
        <translation>Use a book to read it. Some books can be written in.</translation>
    </message>
    <message id="store">
        <source>store</source>
        <translation>Store</translation>
    </message>
    <message id="death_dialog_caption">
        <source>death_dialog_caption</source>
        <translation>You Are Dead</translation>
    </message>
    <message id="death_dialog_regular_death">
        <source>death_dialog_regular_death</source>
        <translation>Alas, you have died.&lt;br/&gt;You lost experience and skill progress, and may have lost items.%1</translation>
    </message>
    <message id="death_dialog_unfair_death">
        <source>death_dialog_unfair_death</source>
        <translation>Alas, you have died in an unfair fight.&lt;br/&gt;Your losses were reduced by %1 percent.%2</translation>
    </message>
    <message id="death_dialog_adventurers_blessing">
        <source>death_dialog_adventurers_blessing</source>
        <translation>You have died, but the adventurer's blessing protected you: you lost nothing.%1</translation>
    </message>
    <message id="death_dialog_no_penalty">
        <source>death_dialog_no_penalty</source>
        <translation>You have died in a place without death penalty and lost nothing.%1</translation>
    </message>
    <message id="death_dialog_store_button">
        <source>death_dialog_store_button</source>
        <translation>&lt;br/&gt;&lt;br/&gt;Choose &lt;b&gt;Store&lt;/b&gt; to protect your next death with blessings.</translation>
    </message>
    <message id="death_dialog_store_button_no_loss">
        <source>death_dialog_store_button_no_loss</source>
        <translation>&lt;br/&gt;&lt;br/&gt;Choose &lt;b&gt;Store&lt;/b&gt; to look at blessings for your next adventures.</translation>
    </message>
    <message id="death_dialog_store_button_subsequent_blessing">
        <source>death_dialog_store_button_subsequent_blessing</source>
        <translation>&lt;br/&gt;&lt;br/&gt;Choose &lt;b&gt;Store&lt;/b&gt; to add the blessings you may still buy after this death.</translation>
    </message>
    <message id="request_hireling_name_change_caption">
        <source>request_hireling_name_change_caption</source>
        <translation>Rename Hireling</translation>
    </message>
    <message id="request_hireling_name_change_text">
        <source>request_hireling_name_change_text</source>
        <translation>Enter a new name for your hireling (at most 30 characters).</translation>
    </message>
    <message id="link_copy_warning_caption">
        <source>link_copy_warning_caption</source>
        <translation>Copy Link</translation>
    </message>
    <message id="link_copy_warning_body">
        <source>link_copy_warning_body</source>
        <translation>This link leads outside the game. Links from other players may lead to harmful pages.
Do you want to copy it to the clipboard?</translation>
    </message>
    <message id="edit_text_caption">
        <source>edit_text_caption</source>
        <translation>Edit Text</translation>
    </message>
    <message id="edit_text_show_text">
        <source>edit_text_show_text</source>
        <translation>Show Text</translation>
    </message>
    <message id="edit_text_name_plus_date">
        <source>edit_text_name_plus_date</source>
        <translation>You read the following, written by %1 on %2.</translation>
    </message>
    <message id="edit_text_name_only">
        <source>edit_text_name_only</source>
        <translation>You read the following, written by %1.</translation>
    </message>
    <message id="edit_text_no_author">
        <source>edit_text_no_author</source>
        <translation>You read the following.</translation>
    </message>
    <message id="edit_text_writable">
        <source>edit_text_writable</source>
        <translation>It is empty. You can write on it.</translation>
    </message>
    <message id="edit_text_unwritable">
        <source>edit_text_unwritable</source>
        <translation>It is empty.</translation>
    </message>
    <message id="edit_text_enter_new_text">
        <source>edit_text_enter_new_text</source>
        <translation>You can enter new text.</translation>
    </message>
    <message id="edit_text_edit_list">
        <source>edit_text_edit_list</source>
        <translation>Edit List</translation>
    </message>
    <message id="edit_text_one_per_line">
        <source>edit_text_one_per_line</source>
        <translation>Enter one name per line.</translation>
    </message>
    <message id="edit_phishing_warning">
        <source>edit_phishing_warning</source>
        <translation>Beware: this letter was sent by another player. Never enter your account data on a website a letter names.</translation>
    </message>
    <message id="edit_recently_traded_warning">
        <source>edit_recently_traded_warning</source>
        <translation>This object changed hands recently. Its text may not come from the person you traded with.</translation>
    </message>
    <message id="editminimapmark_caption">
        <source>editminimapmark_caption</source>
        <translation>Edit Mark</translation>
    </message>
    <message id="editminimapmark_description">
        <source>editminimapmark_description</source>
        <translation>Enter a description for the mark:</translation>
    </message>
    <message id="editminimapmark_select_type">
        <source>editminimapmark_select_type</source>
        <translation>Select a symbol:</translation>
    </message>
    <message id="edit_vip_caption">
        <source>edit_vip_caption</source>
        <translation>Edit VIP</translation>
    </message>
    <message id="edit_vip_select_type">
        <source>edit_vip_select_type</source>
        <translation>Select an icon:</translation>
    </message>
    <message id="edit_vip_description">
        <source>edit_vip_description</source>
        <translation>Description:</translation>
    </message>
    <message id="edit_vip_notify_on_login">
        <source>edit_vip_notify_on_login</source>
        <translation>Notify at login</translation>
    </message>
    <message id="edit_vip_groups_caption">
        <source>edit_vip_groups_caption</source>
        <translation>Groups:</translation>
    </message>
    <message id="aboutdialog_clientype_regular">
        <source>aboutdialog_clientype_regular</source>
        <translation>Regular Client</translation>
    </message>
    <message id="aboutdialog_windows">
        <source>aboutdialog_windows</source>
        <translation>Windows</translation>
    </message>
    <message id="aboutdialog_macosx">
        <source>aboutdialog_macosx</source>
        <translation>macOS</translation>
    </message>
    <message id="aboutdialog_linux">
        <source>aboutdialog_linux</source>
        <translation>Linux</translation>
    </message>
    <message id="aboutdialog_licenses">
        <source>aboutdialog_licenses</source>
        <translation>Licences</translation>
    </message>
    <message id="aboutdialog_caption">
        <source>aboutdialog_caption</source>
        <translation>About</translation>
    </message>
    <message id="aboutdialog_version">
        <source>aboutdialog_version</source>
        <translation>Version %1</translation>
    </message>
    <message id="aboutdialog_operating_system">
        <source>aboutdialog_operating_system</source>
        <translation>Running on %1</translation>
    </message>
    <message id="aboutdialog_rights">
        <source>aboutdialog_rights</source>
        <translation>Copyright %1. All rights reserved.</translation>
    </message>
    <message id="aboutdialog_show_licenses">
        <source>aboutdialog_show_licenses</source>
        <translation>Licences</translation>
    </message>
    <message id="aboutdialog_website">
        <source>aboutdialog_website</source>
        <translation>Website</translation>
    </message>
    <message id="close">
        <source>close</source>
        <translation>Close</translation>
    </message>
    <message id="skills_caption">
        <source>skills_caption</source>
        <translation>Skills</translation>
    </message>
    <message id="skills_configure_tooltip">
        <source>skills_configure_tooltip</source>
        <translation>Configure the skills widget</translation>
    </message>
    <message id="rest_exp_counter">
        <source>rest_exp_counter</source>
        <translation>Reset Experience Counter</translation>
    </message>
    <message id="show_all_skill_bars">
        <source>show_all_skill_bars</source>
        <translation>Show All Skill Bars</translation>
    </message>
    <message id="store_xp_boost_tooltip">
        <source>store_xp_boost_tooltip</source>
        <translation>Buy an XP boost in the store</translation>
    </message>
    <message id="prey_caption">
        <source>prey_caption</source>
        <translation>Prey</translation>
    </message>
    <message id="spelllist_caption">
        <source>spelllist_caption</source>
        <translation>Spell List</translation>
    </message>
    <message id="quest_tracker_widget_caption">
        <source>quest_tracker_widget_caption</source>
        <translation>Quest Tracker</translation>
    </message>
    <message id="quest_tracker_caption">
        <source>quest_tracker_caption</source>
        <translation>Quest Tracker</translation>
    </message>
    <message id="highscores_protection_category_any">
        <source>highscores_protection_category_any</source>
        <translation>All Protection Categories</translation>
    </message>
    <message id="highscores_protection_category_0">
        <source>highscores_protection_category_0</source>
        <translation>Unprotected</translation>
    </message>
    <message id="highscores_protection_category_1">
        <source>highscores_protection_category_1</source>
        <translation>Protected</translation>
    </message>
    <message id="highscores_protection_category_2">
        <source>highscores_protection_category_2</source>
        <translation>Strongly Protected</translation>
    </message>
    <message id="highscores_selectprotectioncategory_caption">
        <source>highscores_selectprotectioncategory_caption</source>
        <translation>Protection Category</translation>
    </message>
    <message id="highscores_dialog_caption">
        <source>highscores_dialog_caption</source>
        <translation>Highscores</translation>
    </message>
    <message id="highscores_page_caption">
        <source>highscores_page_caption</source>
        <translation>Filter</translation>
    </message>
    <message id="highscores_selectworld_caption">
        <source>highscores_selectworld_caption</source>
        <translation>World</translation>
    </message>
    <message id="highscores_selectvocation_caption">
        <source>highscores_selectvocation_caption</source>
        <translation>Vocation</translation>
    </message>
    <message id="highscores_selectcategory_caption">
        <source>highscores_selectcategory_caption</source>
        <translation>Category</translation>
    </message>
    <message id="highscores_selectworldtype_caption">
        <source>highscores_selectworldtype_caption</source>
        <translation>World Types</translation>
    </message>
    <message id="highscores_submit_button">
        <source>highscores_submit_button</source>
        <translation>Submit</translation>
    </message>
    <message id="highscores_rank_column_title">
        <source>highscores_rank_column_title</source>
        <translation>Rank</translation>
    </message>
    <message id="highscores_character_column_title">
        <source>highscores_character_column_title</source>
        <translation>Name</translation>
    </message>
    <message id="highscores_vocation_column_title">
        <source>highscores_vocation_column_title</source>
        <translation>Vocation</translation>
    </message>
    <message id="highscores_world_column_title">
        <source>highscores_world_column_title</source>
        <translation>World</translation>
    </message>
    <message id="highscores_level_column_title">
        <source>highscores_level_column_title</source>
        <translation>Level</translation>
    </message>
    <message id="highscores_loyaltytitle_column_title">
        <source>highscores_loyaltytitle_column_title</source>
        <translation>Title</translation>
    </message>
    <message id="highscores_score_column_title_points">
        <source>highscores_score_column_title_points</source>
        <translation>Points</translation>
    </message>
    <message id="highscores_score_column_title_level">
        <source>highscores_score_column_title_level</source>
        <translation>Level</translation>
    </message>
    <message id="highscores_score_column_title_score">
        <source>highscores_score_column_title_score</source>
        <translation>Score</translation>
    </message>
    <message id="highscores_no_data">
        <source>highscores_no_data</source>
        <translation>No highscore data is available at the moment.</translation>
    </message>
    <message id="highscores_showme_button_title">
        <source>highscores_showme_button_title</source>
        <translation>Show Me</translation>
    </message>
    <message id="count_slash_total">
        <source>count_slash_total</source>
        <translation>%1 / %2</translation>
    </message>
    <message id="highscores_refreshtext">
        <source>highscores_refreshtext</source>
        <translation>Last update: %1 ago</translation>
    </message>
    <message id="highscores_worlds_all">
        <source>highscores_worlds_all</source>
        <translation>All Worlds</translation>
    </message>
    <message id="news_dialog_caption">
        <source>news_dialog_caption</source>
        <translation>News</translation>
    </message>
    <message id="news_error_text">
        <source>news_error_text</source>
        <translation>The news could not be loaded. Please try again later.</translation>
    </message>
    <message id="quest_log_caption">
        <source>quest_log_caption</source>
        <translation>Quest Log</translation>
    </message>
    <message id="quest_line_caption">
        <source>quest_line_caption</source>
        <translation>Quest Line</translation>
    </message>
    <message id="iteminfo_maximum_number_of_tracked_items">
        <source>iteminfo_maximum_number_of_tracked_items</source>
        <translation>You track as many as you can.</translation>
    </message>
    <message id="quest_tracker_show_in_quest_tracker">
        <source>quest_tracker_show_in_quest_tracker</source>
        <translation>Show in quest tracker</translation>
    </message>
    <message id="quest_log_open_quest_tracker">
        <source>quest_log_open_quest_tracker</source>
        <translation>Open Quest Tracker</translation>
    </message>
    <message id="quest_tracker_options_tooltip">
        <source>quest_tracker_options_tooltip</source>
        <translation>Options</translation>
    </message>
    <message id="quest_tracker_track_new">
        <source>quest_tracker_track_new</source>
        <translation>Track a new quest</translation>
    </message>
    <message id="quest_tracker_remove_all">
        <source>quest_tracker_remove_all</source>
        <translation>Stop tracking all quests</translation>
    </message>
    <message id="quest_tracker_remove_tracked">
        <source>quest_tracker_remove_tracked</source>
        <translation>Stop tracking this quest</translation>
    </message>
    <message id="quest_tracker_widget_lenshelp_caption">
        <source>quest_tracker_widget_lenshelp_caption</source>
        <translation>Quest Tracker</translation>
    </message>
    <message id="quest_tracker_widget_lenshelp">
        <source>quest_tracker_widget_lenshelp</source>
        <translation>The quests you track with their current mission. Right-click a quest to stop tracking it; a quest the server has just updated is highlighted for a few seconds.</translation>
    </message>
    <message id="loot_tracker_widget_caption">
        <source>loot_tracker_widget_caption</source>
        <translation>Loot Tracker</translation>
    </message>
    <message id="progress_analyser_widget_caption">
        <source>progress_analyser_widget_caption</source>
        <translation>Progress Analyser</translation>
    </message>
    <message id="impact_analyser_widget_caption">
        <source>impact_analyser_widget_caption</source>
        <translation>Impact Analyser</translation>
    </message>
    <message id="damage_input_analyser_widget_caption">
        <source>damage_input_analyser_widget_caption</source>
        <translation>Damage Input</translation>
    </message>
    <message id="hunting_session_analyser_widget_caption">
        <source>hunting_session_analyser_widget_caption</source>
        <translation>Hunting Session</translation>
    </message>
    <message id="party_hunt_analyser_widget_caption">
        <source>party_hunt_analyser_widget_caption</source>
        <translation>Party Hunt Analyser</translation>
    </message>
    <message id="tournament_leaderboard_widget_caption">
        <source>tournament_leaderboard_widget_caption</source>
        <translation>Tournament Leaderboard</translation>
    </message>
    <message id="npc_trade_caption">
        <source>npc_trade_caption</source>
        <translation>NPC Trade</translation>
    </message>
    <message id="npc_trade_currency">
        <source>npc_trade_currency</source>
        <translation>Currency:</translation>
    </message>
    <message id="npc_trade_sell">
        <source>npc_trade_sell</source>
        <translation>Sell</translation>
    </message>
    <message id="npc_trade_buy_tooltip">
        <source>npc_trade_buy_tooltip</source>
        <translation>Show what the NPC sells</translation>
    </message>
    <message id="npc_trade_buy_checked_tooltip">
        <source>npc_trade_buy_checked_tooltip</source>
        <translation>You are buying from the NPC</translation>
    </message>
    <message id="npc_trade_sell_tooltip">
        <source>npc_trade_sell_tooltip</source>
        <translation>Show what the NPC buys</translation>
    </message>
    <message id="npc_trade_sell_checked_tooltip">
        <source>npc_trade_sell_checked_tooltip</source>
        <translation>You are selling to the NPC</translation>
    </message>
    <message id="npc_trade_name_filter_placeholder">
        <source>npc_trade_name_filter_placeholder</source>
        <translation>Type to filter by name</translation>
    </message>
    <message id="npc_trade_amount">
        <source>npc_trade_amount</source>
        <translation>Amount:</translation>
    </message>
    <message id="npc_trade_price">
        <source>npc_trade_price</source>
        <translation>Price:</translation>
    </message>
    <message id="gold_balance_tooltip">
        <source>gold_balance_tooltip</source>
        <translation>Total: %1&#xa;Inventory: %2&#xa;Bank: %3</translation>
    </message>
    <message id="npc_trade_currency_gold">
        <source>npc_trade_currency_gold</source>
        <translation>gold</translation>
    </message>
    <message id="npc_trade_currency_stock">
        <source>npc_trade_currency_stock</source>
        <translation>in stock</translation>
    </message>
    <message id="npc_trade_select_goods_to_buy_tooltip">
        <source>npc_trade_select_goods_to_buy_tooltip</source>
        <translation>Select the goods you want to buy</translation>
    </message>
    <message id="npc_trade_select_goods_to_sell_tooltip">
        <source>npc_trade_select_goods_to_sell_tooltip</source>
        <translation>Select the goods you want to sell</translation>
    </message>
    <message id="npc_trade_ok_buy_tooltip">
        <source>npc_trade_ok_buy_tooltip</source>
        <translation>Buy the selected amount</translation>
    </message>
    <message id="npc_trade_ok_sell_tooltip">
        <source>npc_trade_ok_sell_tooltip</source>
        <translation>Sell the selected amount</translation>
    </message>
    <message id="npc_trade_item_price">
        <source>npc_trade_item_price</source>
        <translation>%1 gold</translation>
    </message>
    <message id="npc_trade_item_price_and_weight">
        <source>npc_trade_item_price_and_weight</source>
        <translation>%1 gold, %2 oz</translation>
    </message>
    <message id="depot_search_widget_caption">
        <source>depot_search_widget_caption</source>
        <translation>Depot Search</translation>
    </message>
    <message id="vip_caption">
        <source>vip_caption</source>
        <translation>VIP</translation>
    </message>
    <message id="player_trade_caption">
        <source>player_trade_caption</source>
        <translation>Trade</translation>
    </message>
    <message id="sell">
        <source>sell</source>
        <translation>Sell</translation>
    </message>
    <message id="accept">
        <source>accept</source>
        <translation>Accept</translation>
    </message>
    <message id="npc_trade_configure_tooltip">
        <source>npc_trade_configure_tooltip</source>
        <translation>Sort the goods and choose how to trade</translation>
    </message>
    <message id="npc_trade_lenshelp_caption">
        <source>npc_trade_lenshelp_caption</source>
        <translation>NPC Trade</translation>
    </message>
    <message id="npc_trade_lenshelp">
        <source>npc_trade_lenshelp</source>
        <translation>Lists what the NPC sells or buys. Choose a good, set the amount with the slider or the field and press OK to trade. Right-click a good to look at it, to inspect it or to change the sorting.</translation>
    </message>
    <message id="npc_trade_allow_large_trades_without_warning">
        <source>npc_trade_allow_large_trades_without_warning</source>
        <translation>Do you really want to %1 %2 pieces at once?</translation>
    </message>
    <message id="npc_trade_sort_name">
        <source>npc_trade_sort_name</source>
        <translation>Sort by Name</translation>
    </message>
    <message id="npc_trade_sort_price">
        <source>npc_trade_sort_price</source>
        <translation>Sort by Price</translation>
    </message>
    <message id="npc_trade_sort_amount">
        <source>npc_trade_sort_amount</source>
        <translation>Sort by Amount</translation>
    </message>
    <message id="npc_trade_sort_weight">
        <source>npc_trade_sort_weight</source>
        <translation>Sort by Weight</translation>
    </message>
    <message id="npc_trade_sell_equipped">
        <source>npc_trade_sell_equipped</source>
        <translation>Sell Equipped Objects</translation>
    </message>
    <message id="npc_trade_buy_backpacks">
        <source>npc_trade_buy_backpacks</source>
        <translation>Buy in Shopping Bags</translation>
    </message>
    <message id="npc_trade_ignore_capacity">
        <source>npc_trade_ignore_capacity</source>
        <translation>Ignore Capacity</translation>
    </message>
    <message id="npc_trade_show_name_filter">
        <source>npc_trade_show_name_filter</source>
        <translation>Show Name Filter</translation>
    </message>
    <message id="npc_trade_allow_large_trades_without_warning_context_menue">
        <source>npc_trade_allow_large_trades_without_warning_context_menue</source>
        <translation>Trade More Than 100 Pieces Without Asking</translation>
    </message>
    <message id="player_trade_accept_tooltip">
        <source>player_trade_accept_tooltip</source>
        <translation>Accept the trade as both offers stand</translation>
    </message>
    <message id="player_trade_wait_for_offer">
        <source>player_trade_wait_for_offer</source>
        <translation>Waiting for the other player's offer.</translation>
    </message>
    <message id="player_trade_wait_for_partner">
        <source>player_trade_wait_for_partner</source>
        <translation>Check both offers, then accept or reject the trade.</translation>
    </message>
    <message id="player_trade_reject">
        <source>player_trade_reject</source>
        <translation>Reject</translation>
    </message>
    <message id="player_trade_reject_tooltip">
        <source>player_trade_reject_tooltip</source>
        <translation>Reject the trade</translation>
    </message>
    <message id="player_trade_cancel_tooltip">
        <source>player_trade_cancel_tooltip</source>
        <translation>Cancel the trade</translation>
    </message>
    <message id="player_trade_lenshelp_caption">
        <source>player_trade_lenshelp_caption</source>
        <translation>Trade</translation>
    </message>
    <message id="player_trade_lenshelp">
        <source>player_trade_lenshelp</source>
        <translation>Your offer is on the left, the other player's on the right. Click an object to look at it, right-click it to inspect it. The trade is made once both players accept.</translation>
    </message>
    <message id="loot_analyser_widget_caption">
        <source>loot_analyser_widget_caption</source>
        <translation>Loot Analyser</translation>
    </message>
    <message id="waste_analyser_widget_caption">
        <source>waste_analyser_widget_caption</source>
        <translation>Supply Analyser</translation>
    </message>
    <message id="imbuement_tracker_widget_caption">
        <source>imbuement_tracker_widget_caption</source>
        <translation>Imbuement Tracker</translation>
    </message>
    <message id="imbuement_tracker_no_imbued_objects">
        <source>imbuement_tracker_no_imbued_objects</source>
        <translation>No imbued equipment is worn.</translation>
    </message>
    <message id="analytics_selector_caption">
        <source>analytics_selector_caption</source>
        <translation>Analytics Selector</translation>
    </message>
    <message id="cyclopedia_open_loot_tracker">
        <source>cyclopedia_open_loot_tracker</source>
        <translation>Loot Tracker</translation>
    </message>
    <message id="cyclopedia_open_loot_analyser">
        <source>cyclopedia_open_loot_analyser</source>
        <translation>Loot Analyser</translation>
    </message>
    <message id="cyclopedia_open_waste_analyser">
        <source>cyclopedia_open_waste_analyser</source>
        <translation>Supply Analyser</translation>
    </message>
    <message id="cyclopedia_open_impact_analyser">
        <source>cyclopedia_open_impact_analyser</source>
        <translation>Impact Analyser</translation>
    </message>
    <message id="cyclopedia_open_damageinput_analyser">
        <source>cyclopedia_open_damageinput_analyser</source>
        <translation>Damage Input</translation>
    </message>
    <message id="cyclopedia_open_progress_analyser">
        <source>cyclopedia_open_progress_analyser</source>
        <translation>Progress Analyser</translation>
    </message>
    <message id="cyclopedia_open_hunting_session_analyser">
        <source>cyclopedia_open_hunting_session_analyser</source>
        <translation>Hunting Session</translation>
    </message>
    <message id="cyclopedia_open_party_hunt_analyser">
        <source>cyclopedia_open_party_hunt_analyser</source>
        <translation>Party Hunt Analyser</translation>
    </message>
    <message id="cyclopedia_open_boss_tracker">
        <source>cyclopedia_open_boss_tracker</source>
        <translation>Boss Tracker</translation>
    </message>
    <message id="cyclopedia_hunting_analyser_premium_only">
        <source>cyclopedia_hunting_analyser_premium_only</source>
        <translation>The hunting session analyser is for premium players.</translation>
    </message>
    <message id="battlelist_need_premium">
        <source>battlelist_need_premium</source>
        <translation>You need a premium account to use this.</translation>
    </message>
    <message id="unjustified_caption">
        <source>unjustified_caption</source>
        <translation>Unjustified Points</translation>
    </message>
    <message id="open_pvp_situations">
        <source>open_pvp_situations</source>
        <translation>Open PvP situations: %1</translation>
    </message>
    <message id="current_skull_tooltip">
        <source>current_skull_tooltip</source>
        <translation>Your current skull</translation>
    </message>
    <message id="no_skull_tooltip">
        <source>no_skull_tooltip</source>
        <translation>No skull</translation>
    </message>
    <message id="skull_time_left">
        <source>skull_time_left</source>
        <translation>Skull: %1 day left</translation>
    </message>
    <message id="skull_time_left_plural">
        <source>skull_time_left_plural</source>
        <translation>Skull: %1 days left</translation>
    </message>
    <message id="unjustified_period_day">
        <source>unjustified_period_day</source>
        <translation>24h</translation>
    </message>
    <message id="unjustified_period_week">
        <source>unjustified_period_week</source>
        <translation>7 days</translation>
    </message>
    <message id="unjustified_period_month">
        <source>unjustified_period_month</source>
        <translation>30 days</translation>
    </message>
    <message id="unjustified_point_24h_tooltip">
        <source>unjustified_point_24h_tooltip</source>
        <translation>%1 more unjustified kill within 24 hours gives the next skull</translation>
    </message>
    <message id="unjustified_point_24h_tooltip_plural">
        <source>unjustified_point_24h_tooltip_plural</source>
        <translation>%1 more unjustified kills within 24 hours give the next skull</translation>
    </message>
    <message id="unjustified_point_7days_tooltip">
        <source>unjustified_point_7days_tooltip</source>
        <translation>%1 more unjustified kill within 7 days gives the next skull</translation>
    </message>
    <message id="unjustified_point_7days_tooltip_plural">
        <source>unjustified_point_7days_tooltip_plural</source>
        <translation>%1 more unjustified kills within 7 days give the next skull</translation>
    </message>
    <message id="unjustified_point_30days_tooltip">
        <source>unjustified_point_30days_tooltip</source>
        <translation>%1 more unjustified kill within 30 days gives the next skull</translation>
    </message>
    <message id="unjustified_point_30days_tooltip_plural">
        <source>unjustified_point_30days_tooltip_plural</source>
        <translation>%1 more unjustified kills within 30 days give the next skull</translation>
    </message>
    <message id="unjustified_lenshelp_caption">
        <source>unjustified_lenshelp_caption</source>
        <translation>Unjustified Points</translation>
    </message>
    <message id="unjustified_lenshelp">
        <source>unjustified_lenshelp</source>
        <translation>Killing other players without justification fills these bars. A full bar gives a red skull; a further one while the skull lasts gives a black skull.</translation>
    </message>
    <message id="battlelist_caption">
        <source>battlelist_caption</source>
        <translation>Battle List</translation>
    </message>
    <message id="battlelist_party_caption">
        <source>battlelist_party_caption</source>
        <translation>Party List</translation>
    </message>
    <message id="playerstatus_poisoned">
        <source>playerstatus_poisoned</source>
        <translation>You are poisoned</translation>
    </message>
    <message id="playerstatus_burning">
        <source>playerstatus_burning</source>
        <translation>You are burning</translation>
    </message>
    <message id="playerstatus_electrified">
        <source>playerstatus_electrified</source>
        <translation>You are electrified</translation>
    </message>
    <message id="playerstatus_drunk">
        <source>playerstatus_drunk</source>
        <translation>You are drunk</translation>
    </message>
    <message id="playerstatus_manashield">
        <source>playerstatus_manashield</source>
        <translation>You are protected by a magic shield</translation>
    </message>
    <message id="playerstatus_paralysed">
        <source>playerstatus_paralysed</source>
        <translation>You are paralysed</translation>
    </message>
    <message id="playerstatus_hasted">
        <source>playerstatus_hasted</source>
        <translation>You are hasted</translation>
    </message>
    <message id="playerstatus_fighting">
        <source>playerstatus_fighting</source>
        <translation>You are in a fight</translation>
    </message>
    <message id="playerstatus_drowning">
        <source>playerstatus_drowning</source>
        <translation>You are drowning</translation>
    </message>
    <message id="playerstatus_freezing">
        <source>playerstatus_freezing</source>
        <translation>You are freezing</translation>
    </message>
    <message id="playerstatus_dazzled">
        <source>playerstatus_dazzled</source>
        <translation>You are dazzled</translation>
    </message>
    <message id="playerstatus_cursed">
        <source>playerstatus_cursed</source>
        <translation>You are cursed</translation>
    </message>
    <message id="playerstatus_strengthened">
        <source>playerstatus_strengthened</source>
        <translation>You are strengthened</translation>
    </message>
    <message id="playerstatus_pzblock">
        <source>playerstatus_pzblock</source>
        <translation>You may not enter a protection zone</translation>
    </message>
    <message id="playerstatus_pz">
        <source>playerstatus_pz</source>
        <translation>You are within a protection zone</translation>
    </message>
    <message id="playerstatus_bleeding">
        <source>playerstatus_bleeding</source>
        <translation>You are bleeding</translation>
    </message>
    <message id="playerstatus_hex_lesser">
        <source>playerstatus_hex_lesser</source>
        <translation>You are hexed: %1</translation>
    </message>
    <message id="playerstatus_hex_intense">
        <source>playerstatus_hex_intense</source>
        <translation>You are hexed: %1, %2</translation>
    </message>
    <message id="playerstatus_hex_greater">
        <source>playerstatus_hex_greater</source>
        <translation>You are hexed: %1, %2, %3</translation>
    </message>
    <message id="playerstatus_hex_lesser_effect">
        <source>playerstatus_hex_lesser_effect</source>
        <translation>healing weakened</translation>
    </message>
    <message id="playerstatus_hex_intense_effect">
        <source>playerstatus_hex_intense_effect</source>
        <translation>damage weakened</translation>
    </message>
    <message id="playerstatus_hex_greater_effect">
        <source>playerstatus_hex_greater_effect</source>
        <translation>hit points lowered</translation>
    </message>
    <message id="playerstatus_rooted">
        <source>playerstatus_rooted</source>
        <translation>You are rooted</translation>
    </message>
    <message id="playerstatus_feared">
        <source>playerstatus_feared</source>
        <translation>You are feared</translation>
    </message>
    <message id="playerstatus_hrmonsterteleport">
        <source>playerstatus_hrmonsterteleport</source>
        <translation>Hazard level 1: %1</translation>
    </message>
    <message id="playerstatus_hrspawnoffurthermonsters">
        <source>playerstatus_hrspawnoffurthermonsters</source>
        <translation>Hazard level 2: %1; %2</translation>
    </message>
    <message id="playerstatus_hrdamageincrease">
        <source>playerstatus_hrdamageincrease</source>
        <translation>Hazard level 3: %1; %2; %3</translation>
    </message>
    <message id="playerstatus_hrmonsterresurrection">
        <source>playerstatus_hrmonsterresurrection</source>
        <translation>Hazard level 4: %1; %2; %3; %4</translation>
    </message>
    <message id="playerstatus_hrhpandmanaloss">
        <source>playerstatus_hrhpandmanaloss</source>
        <translation>Hazard level 5: %1; %2; %3; %4; %5</translation>
    </message>
    <message id="playerstatus_hrmonsterteleport_effect">
        <source>playerstatus_hrmonsterteleport_effect</source>
        <translation>creatures may teleport to you (%1%)</translation>
    </message>
    <message id="playerstatus_hrspawnoffurthermonsters_effect">
        <source>playerstatus_hrspawnoffurthermonsters_effect</source>
        <translation>%1 more creatures appear</translation>
    </message>
    <message id="playerstatus_hrdamageincrease_effect">
        <source>playerstatus_hrdamageincrease_effect</source>
        <translation>creatures deal %1% more damage</translation>
    </message>
    <message id="playerstatus_hrmonsterresurrection_effect">
        <source>playerstatus_hrmonsterresurrection_effect</source>
        <translation>creatures may rise again (%1%)</translation>
    </message>
    <message id="playerstatus_hrhpandmanaloss_effect">
        <source>playerstatus_hrhpandmanaloss_effect</source>
        <translation>you lose %1% hit points and %2% mana</translation>
    </message>
    <message id="playerstatus_hungry">
        <source>playerstatus_hungry</source>
        <translation>You are hungry</translation>
    </message>
    <message id="playerstatus_pkflag_attacker">
        <source>playerstatus_pkflag_attacker</source>
        <translation>You attacked another player</translation>
    </message>
    <message id="playerstatus_pkflag_partymode">
        <source>playerstatus_pkflag_partymode</source>
        <translation>You are in party mode</translation>
    </message>
    <message id="playerstatus_pkflag_aggressor">
        <source>playerstatus_pkflag_aggressor</source>
        <translation>You are an aggressor</translation>
    </message>
    <message id="playerstatus_pkflag_playerkiller">
        <source>playerstatus_pkflag_playerkiller</source>
        <translation>You killed a player unjustified</translation>
    </message>
    <message id="playerstatus_pkflag_excessive_playerkiller">
        <source>playerstatus_pkflag_excessive_playerkiller</source>
        <translation>You killed many players unjustified</translation>
    </message>
    <message id="playerstatus_pkflag_revenge">
        <source>playerstatus_pkflag_revenge</source>
        <translation>You may take revenge</translation>
    </message>
    <message id="playerstatus_guildwar">
        <source>playerstatus_guildwar</source>
        <translation>Your guild is at war</translation>
    </message>
    <message id="minimap_panel_caption">
        <source>minimap_panel_caption</source>
        <translation>Minimap</translation>
    </message>
    <message id="minimap_scroll_tooltip">
        <source>minimap_scroll_tooltip</source>
        <translation>Scroll the map; the middle centres it on your character</translation>
    </message>
    <message id="minimap_zoom_out_tooltip">
        <source>minimap_zoom_out_tooltip</source>
        <translation>Zoom out</translation>
    </message>
    <message id="minimap_zoom_in_tooltip">
        <source>minimap_zoom_in_tooltip</source>
        <translation>Zoom in</translation>
    </message>
    <message id="minimap_cyclopedia_map_tooltip">
        <source>minimap_cyclopedia_map_tooltip</source>
        <translation>Open the map in the cyclopedia</translation>
    </message>
    <message id="minimap_change_layer_tooltip">
        <source>minimap_change_layer_tooltip</source>
        <translation>Change the floor shown</translation>
    </message>
    <message id="optionsmenu_statusbar_enabled">
        <source>optionsmenu_statusbar_enabled</source>
        <translation>Show Status Bar</translation>
    </message>
    <message id="optionsmenu_statuspanel_enabled">
        <source>optionsmenu_statuspanel_enabled</source>
        <translation>Show Hit Points and Mana</translation>
    </message>
    <message id="inventory_panel_caption">
        <source>inventory_panel_caption</source>
        <translation>Inventory</translation>
    </message>
    <message id="hitpoints_mana_panel_caption">
        <source>hitpoints_mana_panel_caption</source>
        <translation>Hit Points and Mana</translation>
    </message>
    <message id="button_bar_panel_caption">
        <source>button_bar_panel_caption</source>
        <translation>Buttons</translation>
    </message>
    <message id="premium_panel_caption">
        <source>premium_panel_caption</source>
        <translation>Premium</translation>
    </message>
    <message id="inventory_soulpoints">
        <source>inventory_soulpoints</source>
        <translation>Soul</translation>
    </message>
    <message id="inventory_soulpoints_tooltip">
        <source>inventory_soulpoints_tooltip</source>
        <translation>Soul points: spent on some spells, regained while resting.</translation>
    </message>
    <message id="inventory_capacity">
        <source>inventory_capacity</source>
        <translation>Cap</translation>
    </message>
    <message id="inventory_capacity_tooltip">
        <source>inventory_capacity_tooltip</source>
        <translation>Free capacity: the weight you can still carry.</translation>
    </message>
    <message id="inventory_store_inbox_button_tooltip">
        <source>inventory_store_inbox_button_tooltip</source>
        <translation>Open the store inbox</translation>
    </message>
    <message id="inventory_minimize_inventory_tooltip">
        <source>inventory_minimize_inventory_tooltip</source>
        <translation>Minimise the inventory</translation>
    </message>
    <message id="inventory_maximize_inventory_tooltip">
        <source>inventory_maximize_inventory_tooltip</source>
        <translation>Maximise the inventory</translation>
    </message>
    <message id="inventory_stop_button">
        <source>inventory_stop_button</source>
        <translation>Stop</translation>
    </message>
    <message id="inventory_stop_tooltip">
        <source>inventory_stop_tooltip</source>
        <translation>Stop attacking and walking</translation>
    </message>
    <message id="inventory_blessing_tooltip">
        <source>inventory_blessing_tooltip</source>
        <translation>Your blessings:
%1</translation>
    </message>
    <message id="inventory_blessing_tooltip_empty">
        <source>inventory_blessing_tooltip_empty</source>
        <translation>You have no blessings.</translation>
    </message>
    <message id="combatpanel_offensive_stance">
        <source>combatpanel_offensive_stance</source>
        <translation>Offensive stance: more damage, less protection</translation>
    </message>
    <message id="combatpanel_balanced_stance">
        <source>combatpanel_balanced_stance</source>
        <translation>Balanced stance</translation>
    </message>
    <message id="combatpanel_defensive_stance">
        <source>combatpanel_defensive_stance</source>
        <translation>Defensive stance: less damage, more protection</translation>
    </message>
    <message id="combatpanel_stand_still">
        <source>combatpanel_stand_still</source>
        <translation>Stand still while fighting</translation>
    </message>
    <message id="combatpanel_chase_opponent">
        <source>combatpanel_chase_opponent</source>
        <translation>Chase the opponent</translation>
    </message>
    <message id="combatpanel_expert_mode">
        <source>combatpanel_expert_mode</source>
        <translation>Expert mode: show the PvP modes</translation>
    </message>
    <message id="combatpanel_secure_mode_on">
        <source>combatpanel_secure_mode_on</source>
        <translation>Secure mode: attacks on unmarked players are refused</translation>
    </message>
    <message id="combatpanel_secure_mode_off">
        <source>combatpanel_secure_mode_off</source>
        <translation>Secure mode off: unmarked players can be attacked</translation>
    </message>
    <message id="combatpanel_dove_mode">
        <source>combatpanel_dove_mode</source>
        <translation>Dove: attack no one who did not attack you</translation>
    </message>
    <message id="combatpanel_whitehand_mode">
        <source>combatpanel_whitehand_mode</source>
        <translation>White hand: defend yourself and your party</translation>
    </message>
    <message id="combatpanel_yellowhand_mode">
        <source>combatpanel_yellowhand_mode</source>
        <translation>Yellow hand: also attack players who are marked</translation>
    </message>
    <message id="combatpanel_redfist_mode">
        <source>combatpanel_redfist_mode</source>
        <translation>Red fist: attack any player</translation>
    </message>
    <message id="blessing_adventurers_blessing">
        <source>blessing_adventurers_blessing</source>
        <translation>Adventurer&apos;s Blessing</translation>
    </message>
    <message id="blessing_twist_of_fate">
        <source>blessing_twist_of_fate</source>
        <translation>Twist of Fate</translation>
    </message>
    <message id="blessing_wisdom_of_solitude">
        <source>blessing_wisdom_of_solitude</source>
        <translation>Wisdom of Solitude</translation>
    </message>
    <message id="blessing_spark_of_the_phoenix">
        <source>blessing_spark_of_the_phoenix</source>
        <translation>Spark of the Phoenix</translation>
    </message>
    <message id="blessing_fire_of_the_suns">
        <source>blessing_fire_of_the_suns</source>
        <translation>Fire of the Suns</translation>
    </message>
    <message id="blessing_spritual_shielding">
        <source>blessing_spritual_shielding</source>
        <translation>Spiritual Shielding</translation>
    </message>
    <message id="blessing_embrace_of_marok">
        <source>blessing_embrace_of_marok</source>
        <translation>Embrace of Marok</translation>
    </message>
    <message id="blessing_heart_of_the_mountain">
        <source>blessing_heart_of_the_mountain</source>
        <translation>Heart of the Mountain</translation>
    </message>
    <message id="blessing_blood_of_the_mountain">
        <source>blessing_blood_of_the_mountain</source>
        <translation>Blood of the Mountain</translation>
    </message>
    <message id="market_stats_armor">
        <source>market_stats_armor</source>
        <translation>Armor: %1</translation>
    </message>
    <message id="market_stats_attack">
        <source>market_stats_attack</source>
        <translation>Attack: %1</translation>
    </message>
    <message id="market_stats_capacity">
        <source>market_stats_capacity</source>
        <translation>Capacity: %1</translation>
    </message>
    <message id="market_stats_defence">
        <source>market_stats_defence</source>
        <translation>Defence: %1</translation>
    </message>
    <message id="market_stats_description">
        <source>market_stats_description</source>
        <translation>Description: %1</translation>
    </message>
    <message id="market_stats_expires_after">
        <source>market_stats_expires_after</source>
        <translation>Expires after: %1</translation>
    </message>
    <message id="market_stats_protection">
        <source>market_stats_protection</source>
        <translation>Protection: %1</translation>
    </message>
    <message id="market_stats_minimum_level">
        <source>market_stats_minimum_level</source>
        <translation>Minimum level: %1</translation>
    </message>
    <message id="market_stats_minimum_magic_level">
        <source>market_stats_minimum_magic_level</source>
        <translation>Minimum magic level: %1</translation>
    </message>
    <message id="market_stats_vocations">
        <source>market_stats_vocations</source>
        <translation>Vocations: %1</translation>
    </message>
    <message id="market_stats_spell">
        <source>market_stats_spell</source>
        <translation>Spell: %1</translation>
    </message>
    <message id="market_stats_skill_boost">
        <source>market_stats_skill_boost</source>
        <translation>Skill boost: %1</translation>
    </message>
    <message id="market_stats_charges">
        <source>market_stats_charges</source>
        <translation>Charges: %1</translation>
    </message>
    <message id="market_stats_weapon_type">
        <source>market_stats_weapon_type</source>
        <translation>Weapon type: %1</translation>
    </message>
    <message id="market_stats_weight">
        <source>market_stats_weight</source>
        <translation>Weight: %1</translation>
    </message>
    <message id="market_stats_imbuement_slots">
        <source>market_stats_imbuement_slots</source>
        <translation>Imbuement slots: %1</translation>
    </message>
    <message id="market_stats_magic_shield_capacity">
        <source>market_stats_magic_shield_capacity</source>
        <translation>Magic shield capacity: %1</translation>
    </message>
    <message id="market_stats_cleave">
        <source>market_stats_cleave</source>
        <translation>Cleave: %1</translation>
    </message>
    <message id="market_stats_damage_reflection">
        <source>market_stats_damage_reflection</source>
        <translation>Damage reflection: %1</translation>
    </message>
    <message id="market_stats_maximum_range_bonus">
        <source>market_stats_maximum_range_bonus</source>
        <translation>Maximum range bonus: %1</translation>
    </message>
    <message id="market_stats_classification">
        <source>market_stats_classification</source>
        <translation>Classification: %1</translation>
    </message>
    <message id="market_stats_tier">
        <source>market_stats_tier</source>
        <translation>Tier: %1</translation>
    </message>
    <message id="market_buy_offers_nocount">
        <source>market_buy_offers_nocount</source>
        <translation>Buy offers</translation>
    </message>
    <message id="market_sell_offers_nocount">
        <source>market_sell_offers_nocount</source>
        <translation>Sell offers</translation>
    </message>
    <message id="market_stats_number_of_transactions">
        <source>market_stats_number_of_transactions</source>
        <translation>Number of transactions: %1</translation>
    </message>
    <message id="market_stats_highest_price">
        <source>market_stats_highest_price</source>
        <translation>Highest price: %1</translation>
    </message>
    <message id="market_stats_average_price">
        <source>market_stats_average_price</source>
        <translation>Average price: %1</translation>
    </message>
    <message id="market_stats_lowest_price">
        <source>market_stats_lowest_price</source>
        <translation>Lowest price: %1</translation>
    </message>
    <message id="market_status_active">
        <source>market_status_active</source>
        <translation>Active</translation>
    </message>
    <message id="market_status_canceled">
        <source>market_status_canceled</source>
        <translation>Cancelled</translation>
    </message>
    <message id="expired">
        <source>expired</source>
        <translation>Expired</translation>
    </message>
    <message id="market_status_sold">
        <source>market_status_sold</source>
        <translation>Sold</translation>
    </message>
    <message id="market_status_bought">
        <source>market_status_bought</source>
        <translation>Bought</translation>
    </message>
    <message id="market_name_with_tier">
        <source>market_name_with_tier</source>
        <translation>%1 (tier %2)</translation>
    </message>
    <message id="imbuing_resource_count">
        <source>imbuing_resource_count</source>
        <translation>%1 / %2</translation>
    </message>
    <message id="iteminfo_maximum_number_of_blacklisted_items">
        <source>iteminfo_maximum_number_of_blacklisted_items</source>
        <translation>The list cannot hold more objects.</translation>
    </message>
    <message id="exaltation_forge_fusion_tab_caption">
        <source>exaltation_forge_fusion_tab_caption</source>
        <translation>Fusion</translation>
    </message>
    <message id="exaltation_forge_transfer_tab_caption">
        <source>exaltation_forge_transfer_tab_caption</source>
        <translation>Transfer</translation>
    </message>
    <message id="exaltation_forge_conversion_tab_caption">
        <source>exaltation_forge_conversion_tab_caption</source>
        <translation>Conversion</translation>
    </message>
    <message id="exivaoptions_toggle_allow_everyone_to_true">
        <source>exivaoptions_toggle_allow_everyone_to_true</source>
        <translation>Everyone may now locate you with exiva.</translation>
    </message>
    <message id="exivaoptions_toggle_allow_everyone_to_false">
        <source>exivaoptions_toggle_allow_everyone_to_false</source>
        <translation>Only the groups you chose may now locate you with exiva.</translation>
    </message>
    <message id="statusbar_position_top">
        <source>statusbar_position_top</source>
        <translation>Move to Top</translation>
    </message>
    <message id="statusbar_position_left">
        <source>statusbar_position_left</source>
        <translation>Move to Left</translation>
    </message>
    <message id="statusbar_position_right">
        <source>statusbar_position_right</source>
        <translation>Move to Right</translation>
    </message>
    <message id="statusbar_position_bottom">
        <source>statusbar_position_bottom</source>
        <translation>Move to Bottom</translation>
    </message>
    <message id="statusbar_style_default">
        <source>statusbar_style_default</source>
        <translation>Default Style</translation>
    </message>
    <message id="statusbar_style_compact">
        <source>statusbar_style_compact</source>
        <translation>Compact Style</translation>
    </message>
    <message id="statusbar_style_large">
        <source>statusbar_style_large</source>
        <translation>Large Style</translation>
    </message>
    <message id="statusbar_style_parallel">
        <source>statusbar_style_parallel</source>
        <translation>Parallel Style</translation>
    </message>
    <message id="statusbar_show_level">
        <source>statusbar_show_level</source>
        <translation>Show Level</translation>
    </message>
    <message id="statusbar_show_magic_level">
        <source>statusbar_show_magic_level</source>
        <translation>Show Magic Level</translation>
    </message>
    <message id="statusbar_show_axe_fighting">
        <source>statusbar_show_axe_fighting</source>
        <translation>Show Axe Fighting</translation>
    </message>
    <message id="statusbar_show_club_fighting">
        <source>statusbar_show_club_fighting</source>
        <translation>Show Club Fighting</translation>
    </message>
    <message id="statusbar_show_distance_fighting">
        <source>statusbar_show_distance_fighting</source>
        <translation>Show Distance Fighting</translation>
    </message>
    <message id="statusbar_show_fist_fighting">
        <source>statusbar_show_fist_fighting</source>
        <translation>Show Fist Fighting</translation>
    </message>
    <message id="statusbar_show_shielding">
        <source>statusbar_show_shielding</source>
        <translation>Show Shielding</translation>
    </message>
    <message id="statusbar_show_sword_fighting">
        <source>statusbar_show_sword_fighting</source>
        <translation>Show Sword Fighting</translation>
    </message>
    <message id="statusbar_show_fishing">
        <source>statusbar_show_fishing</source>
        <translation>Show Fishing</translation>
    </message>
    <message id="statusbar_mana_shield_tooltip">
        <source>statusbar_mana_shield_tooltip</source>
        <translation>Mana Shield</translation>
    </message>
    <message id="statusbar_xpboost_tooltip">
        <source>statusbar_xpboost_tooltip</source>
        <translation>Buy an experience boost in the store</translation>
    </message>
    <message id="skill_progress_tooltip_almost_there">
        <source>skill_progress_tooltip_almost_there</source>
        <translation>You have almost reached the next level</translation>
    </message>
    <message id="special_magic_skillboost_caption">
        <source>special_magic_skillboost_caption</source>
        <translation>Special magic level bonuses:</translation>
    </message>
    <message id="special_magic_skillboost_element">
        <source>special_magic_skillboost_element</source>
        <translation>%1: %2%3</translation>
    </message>
    <message id="spellcooldown_individual_spell">
        <source>spellcooldown_individual_spell</source>
        <translation>%1 (cooldown: %2 seconds)</translation>
    </message>
    <message id="spellcooldown_lenshelp_caption">
        <source>spellcooldown_lenshelp_caption</source>
        <translation>Cooldown Bar</translation>
    </message>
    <message id="spellcooldown_lenshelp">
        <source>spellcooldown_lenshelp</source>
        <translation>Shows the cooldowns of your spell groups and spells.</translation>
    </message>
    <message id="latency_measuring">
        <source>latency_measuring</source>
        <translation>The latency is being measured.</translation>
    </message>
    <message id="latency_low">
        <source>latency_low</source>
        <translation>Your connection latency is low.</translation>
    </message>
    <message id="latency_medium">
        <source>latency_medium</source>
        <translation>Your connection latency is medium.</translation>
    </message>
    <message id="latency_high">
        <source>latency_high</source>
        <translation>Your connection latency is high.</translation>
    </message>
    <message id="latency_text">
        <source>latency_text</source>
        <translation>%1 ms</translation>
    </message>
    <message id="fps_text">
        <source>fps_text</source>
        <translation>%1 FPS</translation>
    </message>
    <message id="tournament_playtime_reduced_on_battle_sign">
        <source>tournament_playtime_reduced_on_battle_sign</source>
        <translation>Your playtime only runs out while you carry the battle sign.</translation>
    </message>
    <message id="tournament_playtime_always_reduced">
        <source>tournament_playtime_always_reduced</source>
        <translation>Your playtime runs out while you are online.</translation>
    </message>
    <message id="quest_line_completed">
        <source>quest_line_completed</source>
        <translation>%1 (completed)</translation>
    </message>
    <message id="teamfinder_activty_boss">
        <source>teamfinder_activty_boss</source>
        <translation>Boss</translation>
    </message>
    <message id="teamfinder_activty_hunt">
        <source>teamfinder_activty_hunt</source>
        <translation>Hunt</translation>
    </message>
    <message id="teamfinder_activty_quest">
        <source>teamfinder_activty_quest</source>
        <translation>Quest</translation>
    </message>
    <message id="teamfinder_activty_other">
        <source>teamfinder_activty_other</source>
        <translation>Other</translation>
    </message>
    <message id="teamfinder_unspecified_activity">
        <source>teamfinder_unspecified_activity</source>
        <translation>Not specified</translation>
    </message>
    <message id="teamfinder_not_time_selected">
        <source>teamfinder_not_time_selected</source>
        <translation>No time selected</translation>
    </message>
    <message id="teamfinder_levelrange_error">
        <source>teamfinder_levelrange_error</source>
        <translation>The maximum level must not be lower than the minimum level.</translation>
    </message>
    <message id="teamfinder_freespots_error">
        <source>teamfinder_freespots_error</source>
        <translation>The team is too small for the free slots and its members.</translation>
    </message>
    <message id="teamfinder_starttime_error">
        <source>teamfinder_starttime_error</source>
        <translation>Choose a start time or start immediately.</translation>
    </message>
    <message id="teamfinder_teamsize_error">
        <source>teamfinder_teamsize_error</source>
        <translation>The team has more members than its size allows.</translation>
    </message>
    <message id="store_coin_amount">
        <source>store_coin_amount</source>
        <translation>%1 coin</translation>
    </message>
    <message id="store_coin_amount_plural">
        <source>store_coin_amount_plural</source>
        <translation>%1 coins</translation>
    </message>
    <message id="store_description_loading">
        <source>store_description_loading</source>
        <translation>Loading the description...</translation>
    </message>
    <message id="store_description_placeholder_premium">
        <source>store_description_placeholder_premium</source>
        <translation>%1 days of premium time</translation>
    </message>
    <message id="store_offer_sale_short">
        <source>store_offer_sale_short</source>
        <translation>-%1% </translation>
    </message>
    <message id="store_offer_sale_description">
        <source>store_offer_sale_description</source>
        <translation>&lt;b&gt;On sale until %1&lt;/b&gt; (%2 left): %3 instead of %5, %4% off %6 (%7).&lt;br/&gt;</translation>
    </message>
    <message id="store_offer_sale_timed_day">
        <source>store_offer_sale_timed_day</source>
        <translation>%1 day</translation>
    </message>
    <message id="store_offer_sale_timed_day_plural">
        <source>store_offer_sale_timed_day_plural</source>
        <translation>%1 days</translation>
    </message>
    <message id="store_offer_sale_timed_day_short">
        <source>store_offer_sale_timed_day_short</source>
        <translation>%1d</translation>
    </message>
    <message id="store_offer_sale_timed_hour">
        <source>store_offer_sale_timed_hour</source>
        <translation>%1 hour</translation>
    </message>
    <message id="store_offer_sale_timed_hour_plural">
        <source>store_offer_sale_timed_hour_plural</source>
        <translation>%1 hours</translation>
    </message>
    <message id="store_offer_sale_timed_hour_short">
        <source>store_offer_sale_timed_hour_short</source>
        <translation>%1h</translation>
    </message>
    <message id="store_offer_sale_timed_minutes">
        <source>store_offer_sale_timed_minutes</source>
        <translation>less than an hour</translation>
    </message>
    <message id="store_offer_sale_timed_minutes_short">
        <source>store_offer_sale_timed_minutes_short</source>
        <translation>&lt;1h</translation>
    </message>
    <message id="store_transaction_gift">
        <source>store_transaction_gift</source>
        <translation>%1 (Gift)</translation>
    </message>
    <message id="store_transaction_refund">
        <source>store_transaction_refund</source>
        <translation>%1 (Refund)</translation>
    </message>
    <message id="context_premium_feature">
        <source>context_premium_feature</source>
        <translation>(Premium feature)</translation>
    </message>
    <message id="buttonbar_logout_warning">
        <source>buttonbar_logout_warning</source>
        <translation>Do you really want to leave the game?</translation>
    </message>
    <message id="buttonbar_control_buttons_show_tooltip">
        <source>buttonbar_control_buttons_show_tooltip</source>
        <translation>Show the control buttons</translation>
    </message>
    <message id="buttonbar_control_buttons_hide_tooltip">
        <source>buttonbar_control_buttons_hide_tooltip</source>
        <translation>Hide the control buttons</translation>
    </message>
    <message id="buttonbar_options_open_tooltip">
        <source>buttonbar_options_open_tooltip</source>
        <translation>Open the options</translation>
    </message>
    <message id="buttonbar_leave_game_tooltip">
        <source>buttonbar_leave_game_tooltip</source>
        <translation>Leave the game</translation>
    </message>
    <message id="buttonbar_lenshelp_caption">
        <source>buttonbar_lenshelp_caption</source>
        <translation>Button Bar</translation>
    </message>
    <message id="buttonbar_lenshelp_drop_down_button">
        <source>buttonbar_lenshelp_drop_down_button</source>
        <translation>Shows or hides the grid of control buttons.</translation>
    </message>
    <message id="buttonbar_lenshelp_options">
        <source>buttonbar_lenshelp_options</source>
        <translation>Opens the options.</translation>
    </message>
    <message id="buttonbar_lenshelp_logout">
        <source>buttonbar_lenshelp_logout</source>
        <translation>Leaves the game after you confirmed it.</translation>
    </message>
    <message id="buttonbar_skillswidget_open_tooltip">
        <source>buttonbar_skillswidget_open_tooltip</source>
        <translation>Open the skills</translation>
    </message>
    <message id="buttonbar_skillswidget_close_tooltip">
        <source>buttonbar_skillswidget_close_tooltip</source>
        <translation>Close the skills</translation>
    </message>
    <message id="buttonbar_lenshelp_skills">
        <source>buttonbar_lenshelp_skills</source>
        <translation>Shows your skills in the sidebar.</translation>
    </message>
    <message id="buttonbar_battlewidget_open_tooltip">
        <source>buttonbar_battlewidget_open_tooltip</source>
        <translation>Open the battle list</translation>
    </message>
    <message id="buttonbar_battlewidget_close_tooltip">
        <source>buttonbar_battlewidget_close_tooltip</source>
        <translation>Close the battle list</translation>
    </message>
    <message id="buttonbar_lenshelp_battle">
        <source>buttonbar_lenshelp_battle</source>
        <translation>Lists the creatures around you.</translation>
    </message>
    <message id="buttonbar_partylist_open_tooltip">
        <source>buttonbar_partylist_open_tooltip</source>
        <translation>Open the party list</translation>
    </message>
    <message id="buttonbar_partylist_close_tooltip">
        <source>buttonbar_partylist_close_tooltip</source>
        <translation>Close the party list</translation>
    </message>
    <message id="buttonbar_lenshelp_party">
        <source>buttonbar_lenshelp_party</source>
        <translation>Lists the members of your party.</translation>
    </message>
    <message id="buttonbar_vipwidget_open_tooltip">
        <source>buttonbar_vipwidget_open_tooltip</source>
        <translation>Open the VIP list</translation>
    </message>
    <message id="buttonbar_vipwidget_close_tooltip">
        <source>buttonbar_vipwidget_close_tooltip</source>
        <translation>Close the VIP list</translation>
    </message>
    <message id="buttonbar_lenshelp_vip">
        <source>buttonbar_lenshelp_vip</source>
        <translation>Lists the characters you follow.</translation>
    </message>
    <message id="buttonbar_questdialog_open_tooltip">
        <source>buttonbar_questdialog_open_tooltip</source>
        <translation>Open the quest log</translation>
    </message>
    <message id="buttonbar_lenshelp_quests">
        <source>buttonbar_lenshelp_quests</source>
        <translation>Shows your quests and their progress.</translation>
    </message>
    <message id="buttonbar_spelllistwidget_open_tooltip">
        <source>buttonbar_spelllistwidget_open_tooltip</source>
        <translation>Open the spell list</translation>
    </message>
    <message id="buttonbar_spelllistwidget_close_tooltip">
        <source>buttonbar_spelllistwidget_close_tooltip</source>
        <translation>Close the spell list</translation>
    </message>
    <message id="buttonbar_lenshelp_spells">
        <source>buttonbar_lenshelp_spells</source>
        <translation>Lists the spells you know.</translation>
    </message>
    <message id="buttonbar_unjustwidget_open_tooltip">
        <source>buttonbar_unjustwidget_open_tooltip</source>
        <translation>Open the unjustified points</translation>
    </message>
    <message id="buttonbar_unjustwidget_close_tooltip">
        <source>buttonbar_unjustwidget_close_tooltip</source>
        <translation>Close the unjustified points</translation>
    </message>
    <message id="buttonbar_lenshelp_unjustified">
        <source>buttonbar_lenshelp_unjustified</source>
        <translation>Shows your unjustified kills and how long they count.</translation>
    </message>
    <message id="buttonbar_questtracker_open_tooltip">
        <source>buttonbar_questtracker_open_tooltip</source>
        <translation>Open the quest tracker</translation>
    </message>
    <message id="buttonbar_questtracker_close_tooltip">
        <source>buttonbar_questtracker_close_tooltip</source>
        <translation>Close the quest tracker</translation>
    </message>
    <message id="buttonbar_lenshelp_questtracker">
        <source>buttonbar_lenshelp_questtracker</source>
        <translation>Follows the quests you chose.</translation>
    </message>
    <message id="buttonbar_bestiarytracker_open_tooltip">
        <source>buttonbar_bestiarytracker_open_tooltip</source>
        <translation>Open the bestiary tracker</translation>
    </message>
    <message id="buttonbar_bestiarytracker_close_tooltip">
        <source>buttonbar_bestiarytracker_close_tooltip</source>
        <translation>Close the bestiary tracker</translation>
    </message>
    <message id="buttonbar_lenshelp_bestiarytracker">
        <source>buttonbar_lenshelp_bestiarytracker</source>
        <translation>Follows the creatures you chose in the bestiary.</translation>
    </message>
    <message id="buttonbar_preywidget_open_tooltip">
        <source>buttonbar_preywidget_open_tooltip</source>
        <translation>Open the prey overview</translation>
    </message>
    <message id="buttonbar_preywidget_close_tooltip">
        <source>buttonbar_preywidget_close_tooltip</source>
        <translation>Close the prey overview</translation>
    </message>
    <message id="buttonbar_lenshelp_prey_widget">
        <source>buttonbar_lenshelp_prey_widget</source>
        <translation>Shows your prey slots in the sidebar.</translation>
    </message>
    <message id="buttonbar_analyticsselector_open_tooltip">
        <source>buttonbar_analyticsselector_open_tooltip</source>
        <translation>Open the analytics selector</translation>
    </message>
    <message id="buttonbar_analyticsselector_close_tooltip">
        <source>buttonbar_analyticsselector_close_tooltip</source>
        <translation>Close the analytics selector</translation>
    </message>
    <message id="buttonbar_lenshelp_analytics">
        <source>buttonbar_lenshelp_analytics</source>
        <translation>Opens and closes the analysers.</translation>
    </message>
    <message id="buttonbar_leaderboard_open_tooltip">
        <source>buttonbar_leaderboard_open_tooltip</source>
        <translation>Open the tournament leaderboard</translation>
    </message>
    <message id="buttonbar_leaderboard_disabled_tooltip">
        <source>buttonbar_leaderboard_disabled_tooltip</source>
        <translation>The leaderboard is only available on tournament worlds</translation>
    </message>
    <message id="buttonbar_leaderboard_close_tooltip">
        <source>buttonbar_leaderboard_close_tooltip</source>
        <translation>Close the tournament leaderboard</translation>
    </message>
    <message id="buttonbar_lenshelp_tournament_leaderboard">
        <source>buttonbar_lenshelp_tournament_leaderboard</source>
        <translation>Shows the ranking of the running tournament.</translation>
    </message>
    <message id="buttonbar_rewardwall_open_tooltip">
        <source>buttonbar_rewardwall_open_tooltip</source>
        <translation>Open the daily rewards</translation>
    </message>
    <message id="buttonbar_lenshelp_dailyreward">
        <source>buttonbar_lenshelp_dailyreward</source>
        <translation>Collect a reward every day.</translation>
    </message>
    <message id="buttonbar_news_open_tooltip">
        <source>buttonbar_news_open_tooltip</source>
        <translation>Open the news</translation>
    </message>
    <message id="buttonbar_lenshelp_compendium">
        <source>buttonbar_lenshelp_compendium</source>
        <translation>Shows the latest news.</translation>
    </message>
    <message id="buttonbar_cyclopedia_tooltip">
        <source>buttonbar_cyclopedia_tooltip</source>
        <translation>Open the cyclopedia</translation>
    </message>
    <message id="buttonbar_lenshelp_cyclopedia">
        <source>buttonbar_lenshelp_cyclopedia</source>
        <translation>Looks up items, creatures, houses and the map.</translation>
    </message>
    <message id="buttonbar_tournament_open_tooltip">
        <source>buttonbar_tournament_open_tooltip</source>
        <translation>Open the tournament</translation>
    </message>
    <message id="buttonbar_lenshelp_tournament">
        <source>buttonbar_lenshelp_tournament</source>
        <translation>Shows the tournaments and their rules.</translation>
    </message>
    <message id="buttonbar_preydialog_tooltip">
        <source>buttonbar_preydialog_tooltip</source>
        <translation>Open the prey dialog</translation>
    </message>
    <message id="buttonbar_lenshelp_prey_window">
        <source>buttonbar_lenshelp_prey_window</source>
        <translation>Chooses and manages your prey.</translation>
    </message>
    <message id="buttonbar_lenshelp_tooltip">
        <source>buttonbar_lenshelp_tooltip</source>
        <translation>Switch the lens help</translation>
    </message>
    <message id="buttonbar_lenshelp_lenshelp">
        <source>buttonbar_lenshelp_lenshelp</source>
        <translation>Explains whatever the pointer rests on.</translation>
    </message>
    <message id="buttonbar_social_open_tooltip">
        <source>buttonbar_social_open_tooltip</source>
        <translation>Open the social dialog</translation>
    </message>
    <message id="buttonbar_lenshelp_social">
        <source>buttonbar_lenshelp_social</source>
        <translation>Friends, invitations and teams.</translation>
    </message>
    <message id="buttonbar_highscores_open_tooltip">
        <source>buttonbar_highscores_open_tooltip</source>
        <translation>Open the highscores</translation>
    </message>
    <message id="buttonbar_lenshelp_highscores">
        <source>buttonbar_lenshelp_highscores</source>
        <translation>Shows the rankings of the worlds.</translation>
    </message>
    <message id="buttonbar_exaltation_forge_open_tooltip">
        <source>buttonbar_exaltation_forge_open_tooltip</source>
        <translation>Open the exaltation forge</translation>
    </message>
    <message id="buttonbar_lenshelp_exaltation_forge">
        <source>buttonbar_lenshelp_exaltation_forge</source>
        <translation>Fuses and transfers the tiers of items.</translation>
    </message>
    <message id="buttonbar_bosstiary_open_tooltip">
        <source>buttonbar_bosstiary_open_tooltip</source>
        <translation>Open the bosstiary</translation>
    </message>
    <message id="buttonbar_lenshelp_bosstiary">
        <source>buttonbar_lenshelp_bosstiary</source>
        <translation>Shows the bosses you met.</translation>
    </message>
    <message id="buttonbar_bossslots_open_tooltip">
        <source>buttonbar_bossslots_open_tooltip</source>
        <translation>Open the boss slots</translation>
    </message>
    <message id="buttonbar_lenshelp_bossslots">
        <source>buttonbar_lenshelp_bossslots</source>
        <translation>Chooses the bosses you hunt for a bonus.</translation>
    </message>
    <message id="buttonbar_skill_wheel_open_tooltip">
        <source>buttonbar_skill_wheel_open_tooltip</source>
        <translation>Open the skill wheel</translation>
    </message>
    <message id="buttonbar_lenshelp_skill_wheel">
        <source>buttonbar_lenshelp_skill_wheel</source>
        <translation>Spends your promotion points on the wheel.</translation>
    </message>
    <message id="buttonbar_imbuementtrackerwidget_open_tooltip">
        <source>buttonbar_imbuementtrackerwidget_open_tooltip</source>
        <translation>Open the imbuement tracker</translation>
    </message>
    <message id="buttonbar_imbuementtrackerwidget_close_tooltip">
        <source>buttonbar_imbuementtrackerwidget_close_tooltip</source>
        <translation>Close the imbuement tracker</translation>
    </message>
    <message id="buttonbar_lenshelp_imbuementtrackerwidget">
        <source>buttonbar_lenshelp_imbuementtrackerwidget</source>
        <translation>Follows the imbuements of your equipment.</translation>
    </message>
    <message id="store_button_tooltip">
        <source>store_button_tooltip</source>
        <translation>Open the store</translation>
    </message>
    <message id="store_button_lenshelp_caption">
        <source>store_button_lenshelp_caption</source>
        <translation>Store</translation>
    </message>
    <message id="store_button_lenshelp">
        <source>store_button_lenshelp</source>
        <translation>Buys premium time, outfits, mounts and more.</translation>
    </message>
    <message id="premium_features_caption">
        <source>premium_features_caption</source>
        <translation>Premium Features</translation>
    </message>
    <message id="hide_premium_features_tooltip">
        <source>hide_premium_features_tooltip</source>
        <translation>Hide the premium features</translation>
    </message>
    <message id="show_premium_features_tooltip">
        <source>show_premium_features_tooltip</source>
        <translation>Show the premium features</translation>
    </message>
    <message id="exivaoptions_caption">
        <source>exivaoptions_caption</source>
        <translation>Exiva Options</translation>
    </message>
    <message id="exivaoptions_allow_everyone">
        <source>exivaoptions_allow_everyone</source>
        <translation>Allow everyone to locate me</translation>
    </message>
    <message id="exivaoptions_allow_selected_groups">
        <source>exivaoptions_allow_selected_groups</source>
        <translation>Allow only the selected groups to locate me</translation>
    </message>
    <message id="exivaoptions_allow_guild">
        <source>exivaoptions_allow_guild</source>
        <translation>My guild</translation>
    </message>
    <message id="exivaoptions_allow_party">
        <source>exivaoptions_allow_party</source>
        <translation>My party</translation>
    </message>
    <message id="exivaoptions_allow_VIPs">
        <source>exivaoptions_allow_VIPs</source>
        <translation>My VIPs</translation>
    </message>
    <message id="exivaoptions_allow_characterr_whitelist">
        <source>exivaoptions_allow_characterr_whitelist</source>
        <translation>The characters on my character whitelist</translation>
    </message>
    <message id="exivaoptions_allow_guild_whitelist">
        <source>exivaoptions_allow_guild_whitelist</source>
        <translation>The members of the guilds on my guild whitelist</translation>
    </message>
    <message id="exivaoptions_character_whitelist_caption">
        <source>exivaoptions_character_whitelist_caption</source>
        <translation>Character whitelist</translation>
    </message>
    <message id="exivaoptions_guild_whitelist_caption">
        <source>exivaoptions_guild_whitelist_caption</source>
        <translation>Guild whitelist</translation>
    </message>
    <message id="exivaoptions_allow_guild_war_info">
        <source>exivaoptions_allow_guild_war_info</source>
        <translation>Members of a guild at war with your guild can always locate you.</translation>
    </message>
    <message id="exivaoptions_only_optional_pvp_caption">
        <source>exivaoptions_only_optional_pvp_caption</source>
        <translation>Exiva Options</translation>
    </message>
    <message id="exivaoptions_only_optional_pvp_text">
        <source>exivaoptions_only_optional_pvp_text</source>
        <translation>Exiva options can only be set on optional PvP worlds.</translation>
    </message>
    <message id="apply">
        <source>apply</source>
        <translation>Apply</translation>
    </message>
    <message id="add">
        <source>add</source>
        <translation>Add</translation>
    </message>
    <message id="delete">
        <source>delete</source>
        <translation>Delete</translation>
    </message>
    <message id="activate_blacklist_list">
        <source>activate_blacklist_list</source>
        <translation>Activate the blacklist</translation>
    </message>
    <message id="ignore_yelling">
        <source>ignore_yelling</source>
        <translation>Ignore yelling</translation>
    </message>
    <message id="ignore_private_messages">
        <source>ignore_private_messages</source>
        <translation>Ignore private messages</translation>
    </message>
    <message id="activate_whitelist_list">
        <source>activate_whitelist_list</source>
        <translation>Activate the whitelist</translation>
    </message>
    <message id="allow_vip_messages">
        <source>allow_vip_messages</source>
        <translation>Allow messages of my VIPs</translation>
    </message>
    <message id="ignore_permanently">
        <source>ignore_permanently</source>
        <translation>Permanently</translation>
    </message>
    <message id="allow_permanently">
        <source>allow_permanently</source>
        <translation>Permanently</translation>
    </message>
    <message id="blacklist_cpation">
        <source>blacklist_cpation</source>
        <translation>Blacklist</translation>
    </message>
    <message id="whitelist_cpation">
        <source>whitelist_cpation</source>
        <translation>Whitelist</translation>
    </message>
    <message id="gloabl_blacklisting_settings">
        <source>gloabl_blacklisting_settings</source>
        <translation>Global blacklisting settings</translation>
    </message>
    <message id="gloabl_whitelisting_settings">
        <source>gloabl_whitelisting_settings</source>
        <translation>Global whitelisting settings</translation>
    </message>
    <message id="white_black_list_caption">
        <source>white_black_list_caption</source>
        <translation>White and Blacklist</translation>
    </message>
    <message id="market_caption">
        <source>market_caption</source>
        <translation>Market</translation>
    </message>
    <message id="market_message_caption">
        <source>market_message_caption</source>
        <translation>Market</translation>
    </message>
    <message id="market_search_placeholder">
        <source>market_search_placeholder</source>
        <translation>Search by name</translation>
    </message>
    <message id="market_filter_level">
        <source>market_filter_level</source>
        <translation>My level</translation>
    </message>
    <message id="market_filter_vocation">
        <source>market_filter_vocation</source>
        <translation>My vocation</translation>
    </message>
    <message id="market_filter_one_hand">
        <source>market_filter_one_hand</source>
        <translation>One-handed</translation>
    </message>
    <message id="market_filter_two_hand">
        <source>market_filter_two_hand</source>
        <translation>Two-handed</translation>
    </message>
    <message id="market_filter_depot_only">
        <source>market_filter_depot_only</source>
        <translation>Only items in my depot</translation>
    </message>
    <message id="market_tab_offers">
        <source>market_tab_offers</source>
        <translation>Offers</translation>
    </message>
    <message id="market_tab_history">
        <source>market_tab_history</source>
        <translation>History</translation>
    </message>
    <message id="market_tab_own_offers">
        <source>market_tab_own_offers</source>
        <translation>My offers</translation>
    </message>
    <message id="market_column_bidder">
        <source>market_column_bidder</source>
        <translation>Name</translation>
    </message>
    <message id="market_column_amount">
        <source>market_column_amount</source>
        <translation>Amount</translation>
    </message>
    <message id="market_column_piece_price">
        <source>market_column_piece_price</source>
        <translation>Piece price</translation>
    </message>
    <message id="market_column_total">
        <source>market_column_total</source>
        <translation>Total</translation>
    </message>
    <message id="market_column_ends_at">
        <source>market_column_ends_at</source>
        <translation>Ends at</translation>
    </message>
    <message id="market_column_status">
        <source>market_column_status</source>
        <translation>Status</translation>
    </message>
    <message id="market_accept">
        <source>market_accept</source>
        <translation>Accept</translation>
    </message>
    <message id="market_cancel_offer">
        <source>market_cancel_offer</source>
        <translation>Cancel offer</translation>
    </message>
    <message id="market_offer_buy">
        <source>market_offer_buy</source>
        <translation>Buy</translation>
    </message>
    <message id="market_offer_sell">
        <source>market_offer_sell</source>
        <translation>Sell</translation>
    </message>
    <message id="market_offer_amount">
        <source>market_offer_amount</source>
        <translation>Amount</translation>
    </message>
    <message id="market_offer_piece_price">
        <source>market_offer_piece_price</source>
        <translation>Piece price</translation>
    </message>
    <message id="market_offer_blocked_offer_count">
        <source>market_offer_blocked_offer_count</source>
        <translation>You have as many offers as the market allows.</translation>
    </message>
    <message id="market_offer_blocked_amount">
        <source>market_offer_blocked_amount</source>
        <translation>Enter the amount to offer.</translation>
    </message>
    <message id="market_offer_blocked_price">
        <source>market_offer_blocked_price</source>
        <translation>Enter the piece price.</translation>
    </message>
    <message id="market_offer_blocked_too_many">
        <source>market_offer_blocked_too_many</source>
        <translation>At this price you can offer at most %1.</translation>
    </message>
    <message id="store_gift_blocked_recipient">
        <source>store_gift_blocked_recipient</source>
        <translation>Enter the name of the character who receives the coins.</translation>
    </message>
    <message id="store_gift_blocked_packets">
        <source>store_gift_blocked_packets</source>
        <translation>Coins are given in packets of %1, up to %2.</translation>
    </message>
    <message id="market_offer_fee">
        <source>market_offer_fee</source>
        <translation>Fee</translation>
    </message>
    <message id="market_offer_total">
        <source>market_offer_total</source>
        <translation>Total price</translation>
    </message>
    <message id="market_offer_profit">
        <source>market_offer_profit</source>
        <translation>Profit</translation>
    </message>
    <message id="market_offer_anonymous">
        <source>market_offer_anonymous</source>
        <translation>Anonymous</translation>
    </message>
    <message id="market_create_offer">
        <source>market_create_offer</source>
        <translation>Create</translation>
    </message>
    <message id="market_get_coins">
        <source>market_get_coins</source>
        <translation>Get coins</translation>
    </message>
    <message id="market_store_link">
        <source>market_store_link</source>
        <translation>%1 in the store</translation>
    </message>
    <message id="market_refresh">
        <source>market_refresh</source>
        <translation>Refresh</translation>
    </message>
    <message id="market_close">
        <source>market_close</source>
        <translation>Close</translation>
    </message>
    <message id="calendar_serversave_explanation">
        <source>calendar_serversave_explanation</source>
        <translation>Days change with the daily server save at 10:00 in the game world's time zone. Server time now: %1</translation>
    </message>
    <message id="request_two_factor_email_code_caption">
        <source>request_two_factor_email_code_caption</source>
        <translation>Login code</translation>
    </message>
    <message id="request_two_factor_email_code_text">
        <source>request_two_factor_email_code_text</source>
        <translation>Your account is protected by a login code. Enter the code that was sent to your e-mail address.</translation>
    </message>
    <message id="request_two_factor_email_code_request_new_code_button_text">
        <source>request_two_factor_email_code_request_new_code_button_text</source>
        <translation>Send new code</translation>
    </message>
    <message id="request_two_factor_email_code_request_new_code_button_tooltip">
        <source>request_two_factor_email_code_request_new_code_button_tooltip</source>
        <translation>Sends a new login code to your e-mail address.</translation>
    </message>
    <message id="survey_invitation_caption">
        <source>survey_invitation_caption</source>
        <translation>Player survey</translation>
    </message>
    <message id="access_survey_from_website_until">
        <source>access_survey_from_website_until</source>
        <translation>You can also take the survey on the website until %1.</translation>
    </message>
    <message id="take_survey_now">
        <source>take_survey_now</source>
        <translation>Would you like to take the survey now?</translation>
    </message>
    <message id="ask_later">
        <source>ask_later</source>
        <translation>Ask later</translation>
    </message>
    <message id="request_two_factor_email_code_new_request_reply_too_many_requests">
        <source>request_two_factor_email_code_new_request_reply_too_many_requests</source>
        <translation>Too many new codes were requested. Please use the last code you received.</translation>
    </message>
    <message id="request_two_factor_email_code_new_request_reply_already_requested_recently">
        <source>request_two_factor_email_code_new_request_reply_already_requested_recently</source>
        <translation>A new code was requested a moment ago. Please check your e-mail.</translation>
    </message>
    <message id="request_two_factor_email_code_new_request_reply_success">
        <source>request_two_factor_email_code_new_request_reply_success</source>
        <translation>A new code was sent to your e-mail address.</translation>
    </message>
    <message id="request_two_factor_email_code_new_request_reply_fail">
        <source>request_two_factor_email_code_new_request_reply_fail</source>
        <translation>No new code could be sent. Please try again later.</translation>
    </message>
    <message id="cyclopedia_dialog_caption">
        <source>cyclopedia_dialog_caption</source>
        <translation>Cyclopedia</translation>
    </message>
    <message id="cyclopedia_items_function">
        <source>cyclopedia_items_function</source>
        <translation>Items</translation>
    </message>
    <message id="iteminfo_no_item_selected">
        <source>iteminfo_no_item_selected</source>
        <translation>Choose an item on the left to read about it.</translation>
    </message>
    <message id="iteminfo_inspect_caption">
        <source>iteminfo_inspect_caption</source>
        <translation>Inspection</translation>
    </message>
    <message id="iteminfo_npc_buy_header">
        <source>iteminfo_npc_buy_header</source>
        <translation>NPCs buying</translation>
    </message>
    <message id="iteminfo_npc_sell_header">
        <source>iteminfo_npc_sell_header</source>
        <translation>NPCs selling</translation>
    </message>
    <message id="iteminfo_pricing_caption">
        <source>iteminfo_pricing_caption</source>
        <translation>Loot Value</translation>
    </message>
    <message id="iteminfo_pricing_npc">
        <source>iteminfo_pricing_npc</source>
        <translation>NPC price</translation>
    </message>
    <message id="iteminfo_pricing_market">
        <source>iteminfo_pricing_market</source>
        <translation>Market price</translation>
    </message>
    <message id="iteminfo_market_average">
        <source>iteminfo_market_average</source>
        <translation>Market average:</translation>
    </message>
    <message id="iteminfo_custom_loot_value">
        <source>iteminfo_custom_loot_value</source>
        <translation>Own value:</translation>
    </message>
    <message id="insert_own_lootvalue_placeholder">
        <source>insert_own_lootvalue_placeholder</source>
        <translation>Value</translation>
    </message>
    <message id="iteminfo_custom_value_needs_premium">
        <source>iteminfo_custom_value_needs_premium</source>
        <translation>Setting an own value needs premium time.</translation>
    </message>
    <message id="iteminfo_custom_value_store_button">
        <source>iteminfo_custom_value_store_button</source>
        <translation>Store</translation>
    </message>
    <message id="iteminfo_loot_value">
        <source>iteminfo_loot_value</source>
        <translation>Loot value:</translation>
    </message>
    <message id="iteminfo_notify_on_drop">
        <source>iteminfo_notify_on_drop</source>
        <translation>Notify when it drops</translation>
    </message>
    <message id="iteminfo_whitelist_item">
        <source>iteminfo_whitelist_item</source>
        <translation>On the quick loot whitelist</translation>
    </message>
    <message id="iteminfo_blacklist_item">
        <source>iteminfo_blacklist_item</source>
        <translation>On the quick loot blacklist</translation>
    </message>
    <message id="iteminfo_npcdata">
        <source>iteminfo_npcdata</source>
        <translation>%1	%2	%3	%4</translation>
    </message>
    <message id="iteminfo_npcdata_common_currency">
        <source>iteminfo_npcdata_common_currency</source>
        <translation>gold</translation>
    </message>
    <message id="iteminfo_npcdata_other_currency">
        <source>iteminfo_npcdata_other_currency</source>
        <translation>%1</translation>
    </message>
    <message id="iteminfo_npc_multiple_locations">
        <source>iteminfo_npc_multiple_locations</source>
        <translation>several places</translation>
    </message>
    <message id="iteminfo_loading_second_column">
        <source>iteminfo_loading_second_column</source>
        <translation>loading...</translation>
    </message>
    <message id="status">
        <source>status</source>
        <translation>Status</translation>
    </message>
    <message id="cyclopedia_monsters_function">
        <source>cyclopedia_monsters_function</source>
        <translation>Bestiary</translation>
    </message>
    <message id="cyclopedia_bonuseffects_function">
        <source>cyclopedia_bonuseffects_function</source>
        <translation>Charms</translation>
    </message>
    <message id="cyclopedia_map_function">
        <source>cyclopedia_map_function</source>
        <translation>Map</translation>
    </message>
    <message id="houses_action_accept_transfer_dialog_caption">
        <source>houses_action_accept_transfer_dialog_caption</source>
        <translation>Accept a transfer</translation>
    </message>
    <message id="houses_action_auction_dialog_caption">
        <source>houses_action_auction_dialog_caption</source>
        <translation>Bid on a house</translation>
    </message>
    <message id="houses_action_cancel_move_out_dialog_caption">
        <source>houses_action_cancel_move_out_dialog_caption</source>
        <translation>Cancel the move-out</translation>
    </message>
    <message id="houses_action_cancel_transfer_dialog_caption">
        <source>houses_action_cancel_transfer_dialog_caption</source>
        <translation>Cancel the transfer</translation>
    </message>
    <message id="houses_action_confirm_accept_transfer_message">
        <source>houses_action_confirm_accept_transfer_message</source>
        <translation>Do you want to take over %1 from %2 on %3 for %4 gold?</translation>
    </message>
    <message id="houses_action_confirm_bid_message">
        <source>houses_action_confirm_bid_message</source>
        <translation>Do you want to bid up to %2 gold on %1? Its rent is %3 gold.</translation>
    </message>
    <message id="houses_action_confirm_cancel_move_out_message">
        <source>houses_action_confirm_cancel_move_out_message</source>
        <translation>Do you want to cancel moving out of %1 on %2?</translation>
    </message>
    <message id="houses_action_confirm_cancel_transfer_message">
        <source>houses_action_confirm_cancel_transfer_message</source>
        <translation>Do you want to cancel the transfer of %1 on %2 to %3?</translation>
    </message>
    <message id="houses_action_confirm_caption">
        <source>houses_action_confirm_caption</source>
        <translation>Confirm</translation>
    </message>
    <message id="houses_action_confirm_move_out_message">
        <source>houses_action_confirm_move_out_message</source>
        <translation>Do you want to move out of %1 on %2?</translation>
    </message>
    <message id="houses_action_confirm_reject_transfer_message">
        <source>houses_action_confirm_reject_transfer_message</source>
        <translation>Do you want to reject the transfer of %1 from %2?</translation>
    </message>
    <message id="houses_action_confirm_transfer_message">
        <source>houses_action_confirm_transfer_message</source>
        <translation>Do you want to transfer %1 to %2 on %3 for %4 gold?</translation>
    </message>
    <message id="houses_action_dialog_accept_transfer_information">
        <source>houses_action_dialog_accept_transfer_information</source>
        <translation>You will take over the house on the transfer date.</translation>
    </message>
    <message id="houses_action_dialog_cancel_move_out_information">
        <source>houses_action_dialog_cancel_move_out_information</source>
        <translation>You will stay in the house.</translation>
    </message>
    <message id="houses_action_dialog_form_not_completed_tooltip">
        <source>houses_action_dialog_form_not_completed_tooltip</source>
        <translation>Fill in every field first.</translation>
    </message>
    <message id="houses_action_dialog_guhildhall_info_read_information">
        <source>houses_action_dialog_guhildhall_info_read_information</source>
        <translation>I have read about guild hall transfers</translation>
    </message>
    <message id="houses_action_dialog_move_on_server_save_hover_text">
        <source>houses_action_dialog_move_on_server_save_hover_text</source>
        <translation>You move out at the server save of that day.</translation>
    </message>
    <message id="houses_action_dialog_no_bids_information">
        <source>houses_action_dialog_no_bids_information</source>
        <translation>Nobody has bid yet. The first bid wins unless a higher one follows.</translation>
    </message>
    <message id="houses_action_dialog_reject_transfer_information">
        <source>houses_action_dialog_reject_transfer_information</source>
        <translation>The house will not be transferred to you.</translation>
    </message>
    <message id="houses_action_dialog_section_auction_information_caption">
        <source>houses_action_dialog_section_auction_information_caption</source>
        <translation>Auction</translation>
    </message>
    <message id="houses_action_dialog_section_move_information_caption">
        <source>houses_action_dialog_section_move_information_caption</source>
        <translation>Move-out</translation>
    </message>
    <message id="houses_action_dialog_section_property_information_caption">
        <source>houses_action_dialog_section_property_information_caption</source>
        <translation>Property</translation>
    </message>
    <message id="houses_action_dialog_section_transfer_information_caption">
        <source>houses_action_dialog_section_transfer_information_caption</source>
        <translation>Transfer</translation>
    </message>
    <message id="houses_action_dialog_transfer_on_server_save_hover_text">
        <source>houses_action_dialog_transfer_on_server_save_hover_text</source>
        <translation>The house changes hands at the server save of that day.</translation>
    </message>
    <message id="houses_action_dialog_winning_bid_information">
        <source>houses_action_dialog_winning_bid_information</source>
        <translation>Your limit must be above the current highest bid.</translation>
    </message>
    <message id="houses_action_move_out_dialog_caption">
        <source>houses_action_move_out_dialog_caption</source>
        <translation>Move out</translation>
    </message>
    <message id="houses_action_name_accept_transfer">
        <source>houses_action_name_accept_transfer</source>
        <translation>Accept transfer</translation>
    </message>
    <message id="houses_action_name_bid">
        <source>houses_action_name_bid</source>
        <translation>Bid</translation>
    </message>
    <message id="houses_action_name_cancel_move_out">
        <source>houses_action_name_cancel_move_out</source>
        <translation>Cancel move-out</translation>
    </message>
    <message id="houses_action_name_cancel_transfer">
        <source>houses_action_name_cancel_transfer</source>
        <translation>Cancel transfer</translation>
    </message>
    <message id="houses_action_name_move_out">
        <source>houses_action_name_move_out</source>
        <translation>Move out</translation>
    </message>
    <message id="houses_action_name_reject_transfer">
        <source>houses_action_name_reject_transfer</source>
        <translation>Reject transfer</translation>
    </message>
    <message id="houses_action_name_transfer">
        <source>houses_action_name_transfer</source>
        <translation>Transfer</translation>
    </message>
    <message id="houses_action_reject_transfer_dialog_caption">
        <source>houses_action_reject_transfer_dialog_caption</source>
        <translation>Reject a transfer</translation>
    </message>
    <message id="houses_action_transfer_dialog_caption">
        <source>houses_action_transfer_dialog_caption</source>
        <translation>Transfer a house</translation>
    </message>
    <message id="houses_actions_accept_transfer_failed">
        <source>houses_actions_accept_transfer_failed</source>
        <translation>Accepting the transfer failed.</translation>
    </message>
    <message id="houses_actions_accept_transfer_success">
        <source>houses_actions_accept_transfer_success</source>
        <translation>You accepted the transfer.</translation>
    </message>
    <message id="houses_actions_bid_failed">
        <source>houses_actions_bid_failed</source>
        <translation>Your bid failed.</translation>
    </message>
    <message id="houses_actions_bid_success">
        <source>houses_actions_bid_success</source>
        <translation>Your bid was placed.</translation>
    </message>
    <message id="houses_actions_bid_success_outbidden">
        <source>houses_actions_bid_success_outbidden</source>
        <translation>Your bid was placed, but another bid is higher.</translation>
    </message>
    <message id="houses_actions_cancel_move_out_failed">
        <source>houses_actions_cancel_move_out_failed</source>
        <translation>Cancelling the move-out failed.</translation>
    </message>
    <message id="houses_actions_cancel_move_out_success">
        <source>houses_actions_cancel_move_out_success</source>
        <translation>Your move-out was cancelled.</translation>
    </message>
    <message id="houses_actions_cancel_transfer_failed">
        <source>houses_actions_cancel_transfer_failed</source>
        <translation>Cancelling the transfer failed.</translation>
    </message>
    <message id="houses_actions_cancel_transfer_success">
        <source>houses_actions_cancel_transfer_success</source>
        <translation>The transfer was cancelled.</translation>
    </message>
    <message id="houses_actions_move_out_failed">
        <source>houses_actions_move_out_failed</source>
        <translation>The move-out failed.</translation>
    </message>
    <message id="houses_actions_move_out_success">
        <source>houses_actions_move_out_success</source>
        <translation>Your move-out was scheduled.</translation>
    </message>
    <message id="houses_actions_reject_transfer_failed">
        <source>houses_actions_reject_transfer_failed</source>
        <translation>Rejecting the transfer failed.</translation>
    </message>
    <message id="houses_actions_reject_transfer_success">
        <source>houses_actions_reject_transfer_success</source>
        <translation>You rejected the transfer.</translation>
    </message>
    <message id="houses_actions_result_caption">
        <source>houses_actions_result_caption</source>
        <translation>House</translation>
    </message>
    <message id="houses_actions_transfer_failed">
        <source>houses_actions_transfer_failed</source>
        <translation>The transfer failed.</translation>
    </message>
    <message id="houses_actions_transfer_success">
        <source>houses_actions_transfer_success</source>
        <translation>The transfer was offered.</translation>
    </message>
    <message id="houses_amount_plural">
        <source>houses_amount_plural</source>
        <translation>houses</translation>
    </message>
    <message id="houses_amount_singular">
        <source>houses_amount_singular</source>
        <translation>house</translation>
    </message>
    <message id="houses_details_auction_no_bids">
        <source>houses_details_auction_no_bids</source>
        <translation>Nobody has bid yet.</translation>
    </message>
    <message id="houses_details_label_beds">
        <source>houses_details_label_beds</source>
        <translation>Beds:</translation>
    </message>
    <message id="houses_details_label_rent">
        <source>houses_details_label_rent</source>
        <translation>Rent:</translation>
    </message>
    <message id="houses_details_label_size">
        <source>houses_details_label_size</source>
        <translation>Size:</translation>
    </message>
    <message id="houses_details_label_sqm">
        <source>houses_details_label_sqm</source>
        <translation>sqm</translation>
    </message>
    <message id="houses_details_label_status">
        <source>houses_details_label_status</source>
        <translation>Status:</translation>
    </message>
    <message id="houses_details_show_on_map">
        <source>houses_details_show_on_map</source>
        <translation>Show on map</translation>
    </message>
    <message id="houses_details_unoccupied">
        <source>houses_details_unoccupied</source>
        <translation>Nobody lives here.</translation>
    </message>
    <message id="houses_details_updating">
        <source>houses_details_updating</source>
        <translation>The house's data is being updated.</translation>
    </message>
    <message id="houses_error_message_bid1">
        <source>houses_error_message_bid1</source>
        <translation>The bid is not possible (reason 1).</translation>
    </message>
    <message id="houses_error_message_bid10">
        <source>houses_error_message_bid10</source>
        <translation>The bid is not possible (reason 10).</translation>
    </message>
    <message id="houses_error_message_bid11">
        <source>houses_error_message_bid11</source>
        <translation>The bid is not possible (reason 11).</translation>
    </message>
    <message id="houses_error_message_bid12">
        <source>houses_error_message_bid12</source>
        <translation>You have %1 of this kind; the limit is %2.</translation>
    </message>
    <message id="houses_error_message_bid13">
        <source>houses_error_message_bid13</source>
        <translation>You have %1 in all; the limit is %2.</translation>
    </message>
    <message id="houses_error_message_bid14">
        <source>houses_error_message_bid14</source>
        <translation>The bid is not possible (reason 14).</translation>
    </message>
    <message id="houses_error_message_bid15">
        <source>houses_error_message_bid15</source>
        <translation>The bid is not possible (reason 15).</translation>
    </message>
    <message id="houses_error_message_bid16">
        <source>houses_error_message_bid16</source>
        <translation>The bid is not possible (reason 16).</translation>
    </message>
    <message id="houses_error_message_bid17">
        <source>houses_error_message_bid17</source>
        <translation>The bid is not possible (reason 17).</translation>
    </message>
    <message id="houses_error_message_bid18">
        <source>houses_error_message_bid18</source>
        <translation>The bid is not possible (reason 18).</translation>
    </message>
    <message id="houses_error_message_bid19">
        <source>houses_error_message_bid19</source>
        <translation>The bid is not possible (reason 19).</translation>
    </message>
    <message id="houses_error_message_bid2">
        <source>houses_error_message_bid2</source>
        <translation>The bid is not possible (reason 2).</translation>
    </message>
    <message id="houses_error_message_bid20">
        <source>houses_error_message_bid20</source>
        <translation>The bid is not possible (reason 20).</translation>
    </message>
    <message id="houses_error_message_bid21">
        <source>houses_error_message_bid21</source>
        <translation>The bid is not possible (reason 21).</translation>
    </message>
    <message id="houses_error_message_bid22">
        <source>houses_error_message_bid22</source>
        <translation>The bid is not possible (reason 22).</translation>
    </message>
    <message id="houses_error_message_bid23">
        <source>houses_error_message_bid23</source>
        <translation>The bid is not possible (reason 23).</translation>
    </message>
    <message id="houses_error_message_bid3">
        <source>houses_error_message_bid3</source>
        <translation>The bid is not possible (reason 3).</translation>
    </message>
    <message id="houses_error_message_bid4">
        <source>houses_error_message_bid4</source>
        <translation>You cannot bid before %1.</translation>
    </message>
    <message id="houses_error_message_bid5">
        <source>houses_error_message_bid5</source>
        <translation>The bid is not possible (reason 5).</translation>
    </message>
    <message id="houses_error_message_bid6">
        <source>houses_error_message_bid6</source>
        <translation>The bid is not possible (reason 6).</translation>
    </message>
    <message id="houses_error_message_bid7">
        <source>houses_error_message_bid7</source>
        <translation>The bid is not possible (reason 7).</translation>
    </message>
    <message id="houses_error_message_bid8">
        <source>houses_error_message_bid8</source>
        <translation>The bid is not possible (reason 8).</translation>
    </message>
    <message id="houses_error_message_bid9">
        <source>houses_error_message_bid9</source>
        <translation>The bid is not possible (reason 9).</translation>
    </message>
    <message id="houses_error_message_incoming_transfer1">
        <source>houses_error_message_incoming_transfer1</source>
        <translation>This transfer cannot be answered (reason 1).</translation>
    </message>
    <message id="houses_error_message_incoming_transfer10">
        <source>houses_error_message_incoming_transfer10</source>
        <translation>This transfer cannot be answered (reason 10).</translation>
    </message>
    <message id="houses_error_message_incoming_transfer11">
        <source>houses_error_message_incoming_transfer11</source>
        <translation>This transfer cannot be answered (reason 11).</translation>
    </message>
    <message id="houses_error_message_incoming_transfer12">
        <source>houses_error_message_incoming_transfer12</source>
        <translation>This transfer cannot be answered (reason 12).</translation>
    </message>
    <message id="houses_error_message_incoming_transfer13">
        <source>houses_error_message_incoming_transfer13</source>
        <translation>This transfer cannot be answered (reason 13).</translation>
    </message>
    <message id="houses_error_message_incoming_transfer14">
        <source>houses_error_message_incoming_transfer14</source>
        <translation>This transfer cannot be answered (reason 14).</translation>
    </message>
    <message id="houses_error_message_incoming_transfer15">
        <source>houses_error_message_incoming_transfer15</source>
        <translation>This transfer cannot be answered (reason 15).</translation>
    </message>
    <message id="houses_error_message_incoming_transfer16">
        <source>houses_error_message_incoming_transfer16</source>
        <translation>This transfer cannot be answered (reason 16).</translation>
    </message>
    <message id="houses_error_message_incoming_transfer17">
        <source>houses_error_message_incoming_transfer17</source>
        <translation>This transfer cannot be answered (reason 17).</translation>
    </message>
    <message id="houses_error_message_incoming_transfer18">
        <source>houses_error_message_incoming_transfer18</source>
        <translation>This transfer cannot be answered (reason 18).</translation>
    </message>
    <message id="houses_error_message_incoming_transfer2">
        <source>houses_error_message_incoming_transfer2</source>
        <translation>This transfer cannot be answered (reason 2).</translation>
    </message>
    <message id="houses_error_message_incoming_transfer3">
        <source>houses_error_message_incoming_transfer3</source>
        <translation>This transfer cannot be answered (reason 3).</translation>
    </message>
    <message id="houses_error_message_incoming_transfer4">
        <source>houses_error_message_incoming_transfer4</source>
        <translation>This transfer cannot be answered (reason 4).</translation>
    </message>
    <message id="houses_error_message_incoming_transfer5">
        <source>houses_error_message_incoming_transfer5</source>
        <translation>This transfer cannot be answered (reason 5).</translation>
    </message>
    <message id="houses_error_message_incoming_transfer6">
        <source>houses_error_message_incoming_transfer6</source>
        <translation>This transfer cannot be answered (reason 6).</translation>
    </message>
    <message id="houses_error_message_incoming_transfer7">
        <source>houses_error_message_incoming_transfer7</source>
        <translation>This transfer cannot be answered (reason 7).</translation>
    </message>
    <message id="houses_error_message_incoming_transfer8">
        <source>houses_error_message_incoming_transfer8</source>
        <translation>This transfer cannot be answered (reason 8).</translation>
    </message>
    <message id="houses_error_message_incoming_transfer9">
        <source>houses_error_message_incoming_transfer9</source>
        <translation>This transfer cannot be answered (reason 9).</translation>
    </message>
    <message id="houses_error_message_own_house1">
        <source>houses_error_message_own_house1</source>
        <translation>This is not possible for your house (reason 1).</translation>
    </message>
    <message id="houses_error_message_own_house10">
        <source>houses_error_message_own_house10</source>
        <translation>This is not possible for your house (reason 10).</translation>
    </message>
    <message id="houses_error_message_own_house11">
        <source>houses_error_message_own_house11</source>
        <translation>This is not possible for your house (reason 11).</translation>
    </message>
    <message id="houses_error_message_own_house12">
        <source>houses_error_message_own_house12</source>
        <translation>This is not possible for your house (reason 12).</translation>
    </message>
    <message id="houses_error_message_own_house13">
        <source>houses_error_message_own_house13</source>
        <translation>This is not possible for your house (reason 13).</translation>
    </message>
    <message id="houses_error_message_own_house14">
        <source>houses_error_message_own_house14</source>
        <translation>This is not possible for your house (reason 14).</translation>
    </message>
    <message id="houses_error_message_own_house15">
        <source>houses_error_message_own_house15</source>
        <translation>This is not possible for your house (reason 15).</translation>
    </message>
    <message id="houses_error_message_own_house16">
        <source>houses_error_message_own_house16</source>
        <translation>This is not possible for your house (reason 16).</translation>
    </message>
    <message id="houses_error_message_own_house17">
        <source>houses_error_message_own_house17</source>
        <translation>This is not possible for your house (reason 17).</translation>
    </message>
    <message id="houses_error_message_own_house18">
        <source>houses_error_message_own_house18</source>
        <translation>The date is more than 30 days ahead.</translation>
    </message>
    <message id="houses_error_message_own_house19">
        <source>houses_error_message_own_house19</source>
        <translation>This is not possible for your house (reason 19).</translation>
    </message>
    <message id="houses_error_message_own_house2">
        <source>houses_error_message_own_house2</source>
        <translation>This is not possible for your house (reason 2).</translation>
    </message>
    <message id="houses_error_message_own_house20">
        <source>houses_error_message_own_house20</source>
        <translation>This is not possible for your house (reason 20).</translation>
    </message>
    <message id="houses_error_message_own_house21">
        <source>houses_error_message_own_house21</source>
        <translation>This is not possible for your house (reason 21).</translation>
    </message>
    <message id="houses_error_message_own_house22">
        <source>houses_error_message_own_house22</source>
        <translation>This is not possible for your house (reason 22).</translation>
    </message>
    <message id="houses_error_message_own_house23">
        <source>houses_error_message_own_house23</source>
        <translation>This is not possible for your house (reason 23).</translation>
    </message>
    <message id="houses_error_message_own_house24">
        <source>houses_error_message_own_house24</source>
        <translation>This is not possible for your house (reason 24).</translation>
    </message>
    <message id="houses_error_message_own_house25">
        <source>houses_error_message_own_house25</source>
        <translation>This is not possible for your house (reason 25).</translation>
    </message>
    <message id="houses_error_message_own_house26">
        <source>houses_error_message_own_house26</source>
        <translation>This is not possible for your house (reason 26).</translation>
    </message>
    <message id="houses_error_message_own_house27">
        <source>houses_error_message_own_house27</source>
        <translation>This is not possible for your house (reason 27).</translation>
    </message>
    <message id="houses_error_message_own_house28">
        <source>houses_error_message_own_house28</source>
        <translation>This is not possible for your house (reason 28).</translation>
    </message>
    <message id="houses_error_message_own_house3">
        <source>houses_error_message_own_house3</source>
        <translation>This is not possible for your house (reason 3).</translation>
    </message>
    <message id="houses_error_message_own_house4">
        <source>houses_error_message_own_house4</source>
        <translation>This is not possible for your house (reason 4).</translation>
    </message>
    <message id="houses_error_message_own_house5">
        <source>houses_error_message_own_house5</source>
        <translation>This is not possible for your house (reason 5).</translation>
    </message>
    <message id="houses_error_message_own_house6">
        <source>houses_error_message_own_house6</source>
        <translation>This is not possible for your house (reason 6).</translation>
    </message>
    <message id="houses_error_message_own_house7">
        <source>houses_error_message_own_house7</source>
        <translation>This is not possible for your house (reason 7).</translation>
    </message>
    <message id="houses_error_message_own_house8">
        <source>houses_error_message_own_house8</source>
        <translation>This is not possible for your house (reason 8).</translation>
    </message>
    <message id="houses_error_message_own_house9">
        <source>houses_error_message_own_house9</source>
        <translation>This is not possible for your house (reason 9).</translation>
    </message>
    <message id="houses_filter_all_states">
        <source>houses_filter_all_states</source>
        <translation>All states</translation>
    </message>
    <message id="houses_filter_auctioned">
        <source>houses_filter_auctioned</source>
        <translation>Auctioned</translation>
    </message>
    <message id="houses_filter_guildhalls">
        <source>houses_filter_guildhalls</source>
        <translation>Guild halls</translation>
    </message>
    <message id="houses_filter_houses_flats">
        <source>houses_filter_houses_flats</source>
        <translation>Houses and flats</translation>
    </message>
    <message id="houses_filter_rented">
        <source>houses_filter_rented</source>
        <translation>Rented</translation>
    </message>
    <message id="houses_house_is_shop_tooltip">
        <source>houses_house_is_shop_tooltip</source>
        <translation>A shop</translation>
    </message>
    <message id="houses_incoming_transfer_tooltip">
        <source>houses_incoming_transfer_tooltip</source>
        <translation>This house is offered to you</translation>
    </message>
    <message id="houses_label_date">
        <source>houses_label_date</source>
        <translation>Date:</translation>
    </message>
    <message id="houses_label_end_time">
        <source>houses_label_end_time</source>
        <translation>Ends:</translation>
    </message>
    <message id="houses_label_highest_bid">
        <source>houses_label_highest_bid</source>
        <translation>Highest bid:</translation>
    </message>
    <message id="houses_label_highest_bidder">
        <source>houses_label_highest_bidder</source>
        <translation>Highest bidder:</translation>
    </message>
    <message id="houses_label_move_date">
        <source>houses_label_move_date</source>
        <translation>Move out on:</translation>
    </message>
    <message id="houses_label_name">
        <source>houses_label_name</source>
        <translation>Name:</translation>
    </message>
    <message id="houses_label_new_owner">
        <source>houses_label_new_owner</source>
        <translation>New owner:</translation>
    </message>
    <message id="houses_label_paid_until">
        <source>houses_label_paid_until</source>
        <translation>Paid until:</translation>
    </message>
    <message id="houses_label_price">
        <source>houses_label_price</source>
        <translation>Price:</translation>
    </message>
    <message id="houses_label_rentee">
        <source>houses_label_rentee</source>
        <translation>Rented by:</translation>
    </message>
    <message id="houses_label_set_bid_limit">
        <source>houses_label_set_bid_limit</source>
        <translation>Your bid limit:</translation>
    </message>
    <message id="houses_label_transfer_date">
        <source>houses_label_transfer_date</source>
        <translation>Transfer on:</translation>
    </message>
    <message id="houses_label_transfer_price">
        <source>houses_label_transfer_price</source>
        <translation>Price:</translation>
    </message>
    <message id="houses_label_your_limit">
        <source>houses_label_your_limit</source>
        <translation>Your limit:</translation>
    </message>
    <message id="houses_no_house_selected">
        <source>houses_no_house_selected</source>
        <translation>No house selected</translation>
    </message>
    <message id="houses_outgoing_transfer_tooltip">
        <source>houses_outgoing_transfer_tooltip</source>
        <translation>You are transferring this house</translation>
    </message>
    <message id="houses_palceholder_bid_limit">
        <source>houses_palceholder_bid_limit</source>
        <translation>Gold</translation>
    </message>
    <message id="houses_palceholder_new_owner">
        <source>houses_palceholder_new_owner</source>
        <translation>New owner</translation>
    </message>
    <message id="houses_palceholder_price">
        <source>houses_palceholder_price</source>
        <translation>Gold</translation>
    </message>
    <message id="houses_scheduled_for_renovation_toolitp">
        <source>houses_scheduled_for_renovation_toolitp</source>
        <translation>Scheduled for renovation</translation>
    </message>
    <message id="houses_sort_by_auction_end">
        <source>houses_sort_by_auction_end</source>
        <translation>Sort by auction end</translation>
    </message>
    <message id="houses_sort_by_bid">
        <source>houses_sort_by_bid</source>
        <translation>Sort by bid</translation>
    </message>
    <message id="houses_sort_by_name">
        <source>houses_sort_by_name</source>
        <translation>Sort by name</translation>
    </message>
    <message id="houses_sort_by_rent">
        <source>houses_sort_by_rent</source>
        <translation>Sort by rent</translation>
    </message>
    <message id="houses_sort_by_size">
        <source>houses_sort_by_size</source>
        <translation>Sort by size</translation>
    </message>
    <message id="houses_state_auction_bid">
        <source>houses_state_auction_bid</source>
        <translation>Bid:</translation>
    </message>
    <message id="houses_state_auction_caption">
        <source>houses_state_auction_caption</source>
        <translation>Auction</translation>
    </message>
    <message id="houses_state_auction_end">
        <source>houses_state_auction_end</source>
        <translation>Ends in:</translation>
    </message>
    <message id="houses_state_empty_caption">
        <source>houses_state_empty_caption</source>
        <translation>Unoccupied</translation>
    </message>
    <message id="houses_state_move_out_pending_caption">
        <source>houses_state_move_out_pending_caption</source>
        <translation>Move-out pending</translation>
    </message>
    <message id="houses_state_rented_caption">
        <source>houses_state_rented_caption</source>
        <translation>Rented</translation>
    </message>
    <message id="houses_state_transfer_pending_caption">
        <source>houses_state_transfer_pending_caption</source>
        <translation>Transfer pending</translation>
    </message>
    <message id="houses_state_updating_caption">
        <source>houses_state_updating_caption</source>
        <translation>Updating</translation>
    </message>
    <message id="houses_your_house_tooltip">
        <source>houses_your_house_tooltip</source>
        <translation>Your house</translation>
    </message>
    <message id="active_raid_tooltip">
        <source>active_raid_tooltip</source>
        <translation>An active raid</translation>
    </message>
    <message id="area_donation_text">
        <source>area_donation_text</source>
        <translation>Donations for improved respawn</translation>
    </message>
    <message id="cyclopedia_map_area">
        <source>cyclopedia_map_area</source>
        <translation>Area</translation>
    </message>
    <message id="cyclopedia_map_area_progress_caption">
        <source>cyclopedia_map_area_progress_caption</source>
        <translation>Area explored:</translation>
    </message>
    <message id="cyclopedia_map_change_layer_tooltip">
        <source>cyclopedia_map_change_layer_tooltip</source>
        <translation>Change the floor</translation>
    </message>
    <message id="cyclopedia_map_creature_occurrence_common">
        <source>cyclopedia_map_creature_occurrence_common</source>
        <translation>Common creatures</translation>
    </message>
    <message id="cyclopedia_map_creature_occurrence_dynamic">
        <source>cyclopedia_map_creature_occurrence_dynamic</source>
        <translation>Occasional creatures</translation>
    </message>
    <message id="cyclopedia_map_creature_occurrence_rare">
        <source>cyclopedia_map_creature_occurrence_rare</source>
        <translation>Rare creatures</translation>
    </message>
    <message id="cyclopedia_map_information_panel_display_caption">
        <source>cyclopedia_map_information_panel_display_caption</source>
        <translation>Display</translation>
    </message>
    <message id="cyclopedia_map_information_panel_house_marker_tooltip">
        <source>cyclopedia_map_information_panel_house_marker_tooltip</source>
        <translation>Houses</translation>
    </message>
    <message id="cyclopedia_map_information_panel_level_separator">
        <source>cyclopedia_map_information_panel_level_separator</source>
        <translation>Floor shading</translation>
    </message>
    <message id="cyclopedia_map_information_panel_map_marker_tooltip">
        <source>cyclopedia_map_information_panel_map_marker_tooltip</source>
        <translation>Map marks</translation>
    </message>
    <message id="cyclopedia_map_information_panel_map_markers_caption">
        <source>cyclopedia_map_information_panel_map_markers_caption</source>
        <translation>Markers</translation>
    </message>
    <message id="cyclopedia_map_information_panel_map_view">
        <source>cyclopedia_map_information_panel_map_view</source>
        <translation>Map</translation>
    </message>
    <message id="cyclopedia_map_information_panel_npc_marker_tooltip">
        <source>cyclopedia_map_information_panel_npc_marker_tooltip</source>
        <translation>NPCs</translation>
    </message>
    <message id="cyclopedia_map_information_panel_passage_marker_tooltip">
        <source>cyclopedia_map_information_panel_passage_marker_tooltip</source>
        <translation>Passages</translation>
    </message>
    <message id="cyclopedia_map_information_panel_show_all">
        <source>cyclopedia_map_information_panel_show_all</source>
        <translation>Show all</translation>
    </message>
    <message id="cyclopedia_map_information_panel_surface_view">
        <source>cyclopedia_map_information_panel_surface_view</source>
        <translation>Surface</translation>
    </message>
    <message id="cyclopedia_map_information_panel_views_caption">
        <source>cyclopedia_map_information_panel_views_caption</source>
        <translation>View</translation>
    </message>
    <message id="cyclopedia_map_navigation_panel_caption">
        <source>cyclopedia_map_navigation_panel_caption</source>
        <translation>Navigation</translation>
    </message>
    <message id="cyclopedia_map_passage">
        <source>cyclopedia_map_passage</source>
        <translation>Passage</translation>
    </message>
    <message id="cyclopedia_map_reset_points_of_interest">
        <source>cyclopedia_map_reset_points_of_interest</source>
        <translation>Reset viewpoints</translation>
    </message>
    <message id="cyclopedia_map_start_exploring_button">
        <source>cyclopedia_map_start_exploring_button</source>
        <translation>Start exploring</translation>
    </message>
    <message id="cyclopedia_map_subarea">
        <source>cyclopedia_map_subarea</source>
        <translation>Sub-area</translation>
    </message>
    <message id="cyclopedia_map_subarea_complete_caption">
        <source>cyclopedia_map_subarea_complete_caption</source>
        <translation>Viewpoints found:</translation>
    </message>
    <message id="cyclopedia_map_zoom_in_tooltip">
        <source>cyclopedia_map_zoom_in_tooltip</source>
        <translation>Zoom in</translation>
    </message>
    <message id="cyclopedia_map_zoom_out_tooltip">
        <source>cyclopedia_map_zoom_out_tooltip</source>
        <translation>Zoom out</translation>
    </message>
    <message id="cyclopediamap_confirm_donate_area">
        <source>cyclopediamap_confirm_donate_area</source>
        <translation>Do you want to donate %2 gold to %1?</translation>
    </message>
    <message id="cyclopediamap_confirm_donate_caption">
        <source>cyclopediamap_confirm_donate_caption</source>
        <translation>Donate</translation>
    </message>
    <message id="cyclopediamap_confirm_generate_viewpoints">
        <source>cyclopediamap_confirm_generate_viewpoints</source>
        <translation>Do you want to start exploring %1? New viewpoints will be placed there.</translation>
    </message>
    <message id="cyclopediamap_confirm_reset_viewpoints">
        <source>cyclopediamap_confirm_reset_viewpoints</source>
        <translation>Do you want to explore %1 anew? The viewpoints found there will be reset.</translation>
    </message>
    <message id="cyclopediamap_confirm_reset_viewpoints_caption">
        <source>cyclopediamap_confirm_reset_viewpoints_caption</source>
        <translation>Exploration</translation>
    </message>
    <message id="cyclopediamap_confirm_reset_viewpoints_other">
        <source>cyclopediamap_confirm_reset_viewpoints_other</source>
        <translation>Do you want to start exploring %1? The unfinished exploration of %2 will be given up.</translation>
    </message>
    <message id="donation_button_text">
        <source>donation_button_text</source>
        <translation>Donate</translation>
    </message>
    <message id="donation_progress_tooltip">
        <source>donation_progress_tooltip</source>
        <translation>%1 of %2 gold</translation>
    </message>
    <message id="donation_textbox_text">
        <source>donation_textbox_text</source>
        <translation>Amount</translation>
    </message>
    <message id="house_auctioned_tooltip">
        <source>house_auctioned_tooltip</source>
        <translation>Up for auction</translation>
    </message>
    <message id="house_not_auctionable_tooltip">
        <source>house_not_auctionable_tooltip</source>
        <translation>Not for auction</translation>
    </message>
    <message id="house_owned_tooltip">
        <source>house_owned_tooltip</source>
        <translation>Rented</translation>
    </message>
    <message id="passage_tooltip">
        <source>passage_tooltip</source>
        <translation>Passage to %1</translation>
    </message>
    <message id="player_area_headline_text">
        <source>player_area_headline_text</source>
        <translation>You are in:</translation>
    </message>
    <message id="player_position_tooltip">
        <source>player_position_tooltip</source>
        <translation>Your position</translation>
    </message>
    <message id="viewpoint_tooltip">
        <source>viewpoint_tooltip</source>
        <translation>A viewpoint</translation>
    </message>
    <message id="cyclopedia_characterinfo_function">
        <source>cyclopedia_characterinfo_function</source>
        <translation>Character</translation>
    </message>
    <message id="cyclopedia_houses_function">
        <source>cyclopedia_houses_function</source>
        <translation>Houses</translation>
    </message>
    <message id="cyclopedia_bosstiary_function">
        <source>cyclopedia_bosstiary_function</source>
        <translation>Bosstiary</translation>
    </message>
    <message id="cyclopedia_bossslots_function">
        <source>cyclopedia_bossslots_function</source>
        <translation>Boss Slots</translation>
    </message>
    <message id="monsters_unknown_data">
        <source>monsters_unknown_data</source>
        <translation>?</translation>
    </message>
    <message id="monsters_unlock_state">
        <source>monsters_unlock_state</source>
        <translation>Research stage %1 of %2%3</translation>
    </message>
    <message id="monsters_difficulty_tooltip">
        <source>monsters_difficulty_tooltip</source>
        <translation>Difficulty: %1</translation>
    </message>
    <message id="monsters_difficulty_harmless">
        <source>monsters_difficulty_harmless</source>
        <translation>harmless</translation>
    </message>
    <message id="monsters_difficulty_trivial">
        <source>monsters_difficulty_trivial</source>
        <translation>trivial</translation>
    </message>
    <message id="monsters_difficulty_easy">
        <source>monsters_difficulty_easy</source>
        <translation>easy</translation>
    </message>
    <message id="monsters_difficulty_medium">
        <source>monsters_difficulty_medium</source>
        <translation>medium</translation>
    </message>
    <message id="monsters_difficulty_hard">
        <source>monsters_difficulty_hard</source>
        <translation>hard</translation>
    </message>
    <message id="monsters_difficulty_challenging">
        <source>monsters_difficulty_challenging</source>
        <translation>challenging</translation>
    </message>
    <message id="monsters_rarity_tooltip">
        <source>monsters_rarity_tooltip</source>
        <translation>Occurrence: %1</translation>
    </message>
    <message id="monsters_rarity_common">
        <source>monsters_rarity_common</source>
        <translation>common</translation>
    </message>
    <message id="monsters_rarity_uncommon">
        <source>monsters_rarity_uncommon</source>
        <translation>uncommon</translation>
    </message>
    <message id="monsters_rarity_rare">
        <source>monsters_rarity_rare</source>
        <translation>rare</translation>
    </message>
    <message id="monsters_rarity_veryrare">
        <source>monsters_rarity_veryrare</source>
        <translation>very rare</translation>
    </message>
    <message id="monsters_object_rarity_common">
        <source>monsters_object_rarity_common</source>
        <translation>Common</translation>
    </message>
    <message id="monsters_object_rarity_uncommon">
        <source>monsters_object_rarity_uncommon</source>
        <translation>Uncommon</translation>
    </message>
    <message id="monsters_object_rarity_semirare">
        <source>monsters_object_rarity_semirare</source>
        <translation>Semi-Rare</translation>
    </message>
    <message id="monsters_object_rarity_rare">
        <source>monsters_object_rarity_rare</source>
        <translation>Rare</translation>
    </message>
    <message id="monsters_object_rarity_veryrare">
        <source>monsters_object_rarity_veryrare</source>
        <translation>Very Rare</translation>
    </message>
    <message id="monsters_object_rarity_common_tooltip">
        <source>monsters_object_rarity_common_tooltip</source>
        <translation>Dropped often</translation>
    </message>
    <message id="monsters_object_rarity_uncommon_tooltip">
        <source>monsters_object_rarity_uncommon_tooltip</source>
        <translation>Dropped now and then</translation>
    </message>
    <message id="monsters_object_rarity_semirare_tooltip">
        <source>monsters_object_rarity_semirare_tooltip</source>
        <translation>Dropped seldom</translation>
    </message>
    <message id="monsters_object_rarity_rare_tooltip">
        <source>monsters_object_rarity_rare_tooltip</source>
        <translation>Dropped rarely</translation>
    </message>
    <message id="monsters_object_rarity_veryrare_tooltip">
        <source>monsters_object_rarity_veryrare_tooltip</source>
        <translation>Dropped very rarely</translation>
    </message>
    <message id="monsters_dropcount_one">
        <source>monsters_dropcount_one</source>
        <translation>one</translation>
    </message>
    <message id="monsters_dropcount_several">
        <source>monsters_dropcount_several</source>
        <translation>several</translation>
    </message>
    <message id="monsters_sensitivity">
        <source>monsters_sensitivity</source>
        <translation>Takes %2% of %1 damage: %3</translation>
    </message>
    <message id="monsters_sensitivity_weak">
        <source>monsters_sensitivity_weak</source>
        <translation>weak</translation>
    </message>
    <message id="monsters_sensitivity_neutral">
        <source>monsters_sensitivity_neutral</source>
        <translation>neutral</translation>
    </message>
    <message id="monsters_sensitivity_strong">
        <source>monsters_sensitivity_strong</source>
        <translation>strong</translation>
    </message>
    <message id="monsters_sensitivity_immune">
        <source>monsters_sensitivity_immune</source>
        <translation>immune</translation>
    </message>
    <message id="monsters_sensitivity_healing">
        <source>monsters_sensitivity_healing</source>
        <translation>healing</translation>
    </message>
    <message id="monsters_no_unlocked_effects">
        <source>monsters_no_unlocked_effects</source>
        <translation>No unlocked charms</translation>
    </message>
    <message id="monsters_confirm_assign_charm_caption">
        <source>monsters_confirm_assign_charm_caption</source>
        <translation>Assign Charm</translation>
    </message>
    <message id="monsters_confirm_assign_charm">
        <source>monsters_confirm_assign_charm</source>
        <translation>Do you want to assign the charm %1 to this creature?</translation>
    </message>
    <message id="monsters_confirm_unassign_charm_caption">
        <source>monsters_confirm_unassign_charm_caption</source>
        <translation>Remove Charm</translation>
    </message>
    <message id="monsters_confirm_unassign_charm">
        <source>monsters_confirm_unassign_charm</source>
        <translation>Do you want to remove the charm %1 from this creature for %2 gold?</translation>
    </message>
    <message id="monsters_classification_count">
        <source>monsters_classification_count</source>
        <translation>Known: %1/%2</translation>
    </message>
    <message id="monsters_unlocked_tooltip">
        <source>monsters_unlocked_tooltip</source>
        <translation>Fully researched</translation>
    </message>
    <message id="monsters_track_monster">
        <source>monsters_track_monster</source>
        <translation>Track Kills</translation>
    </message>
    <message id="monsters_track_monster_tooltip">
        <source>monsters_track_monster_tooltip</source>
        <translation>Show this creature in the bestiary tracker</translation>
    </message>
    <message id="monsters_untrack_monster_tooltip">
        <source>monsters_untrack_monster_tooltip</source>
        <translation>Remove this creature from the bestiary tracker</translation>
    </message>
    <message id="monsters_maximum_tracked_monster">
        <source>monsters_maximum_tracked_monster</source>
        <translation>No more creatures can be tracked</translation>
    </message>
    <message id="monsters_total_kills">
        <source>monsters_total_kills</source>
        <translation>Kills: %1</translation>
    </message>
    <message id="monsters_melee_fighter">
        <source>monsters_melee_fighter</source>
        <translation>Melee fighter</translation>
    </message>
    <message id="monsters_ranged_fighter">
        <source>monsters_ranged_fighter</source>
        <translation>Ranged fighter</translation>
    </message>
    <message id="monsters_does_not_attack">
        <source>monsters_does_not_attack</source>
        <translation>Does not attack</translation>
    </message>
    <message id="monsters_spellcaster">
        <source>monsters_spellcaster</source>
        <translation>Spellcaster</translation>
    </message>
    <message id="monsters_bonus_points_on_unlock">
        <source>monsters_bonus_points_on_unlock</source>
        <translation>Charm Points</translation>
    </message>
    <message id="monsters_hitpoints">
        <source>monsters_hitpoints</source>
        <translation>Hit Points</translation>
    </message>
    <message id="monsters_experience">
        <source>monsters_experience</source>
        <translation>Experience</translation>
    </message>
    <message id="monsters_speed">
        <source>monsters_speed</source>
        <translation>Speed</translation>
    </message>
    <message id="monsters_armor">
        <source>monsters_armor</source>
        <translation>Armour</translation>
    </message>
    <message id="charinfo_mitigation_percent">
        <source>charinfo_mitigation_percent</source>
        <translation>Mitigation</translation>
    </message>
    <message id="monsters_bonus_effect_area_caption">
        <source>monsters_bonus_effect_area_caption</source>
        <translation>Charm</translation>
    </message>
    <message id="monsters_assign_effect">
        <source>monsters_assign_effect</source>
        <translation>Assign</translation>
    </message>
    <message id="monsters_unassign_effect">
        <source>monsters_unassign_effect</source>
        <translation>Remove</translation>
    </message>
    <message id="monsters_locations">
        <source>monsters_locations</source>
        <translation>Locations</translation>
    </message>
    <message id="monster_bonus_effects_gold">
        <source>monster_bonus_effects_gold</source>
        <translation>gold</translation>
    </message>
    <message id="monster_bonus_effects_charm_points">
        <source>monster_bonus_effects_charm_points</source>
        <translation>points</translation>
    </message>
    <message id="monster_bonus_effects_information_caption">
        <source>monster_bonus_effects_information_caption</source>
        <translation>Charm Information</translation>
    </message>
    <message id="monster_bonus_effects_unlock_effect">
        <source>monster_bonus_effects_unlock_effect</source>
        <translation>Unlock</translation>
    </message>
    <message id="monster_bonus_effects_select_monster">
        <source>monster_bonus_effects_select_monster</source>
        <translation>Select</translation>
    </message>
    <message id="monster_bonus_effects_clear_effect">
        <source>monster_bonus_effects_clear_effect</source>
        <translation>Remove</translation>
    </message>
    <message id="monster_bonus_effects_select_creature">
        <source>monster_bonus_effects_select_creature</source>
        <translation>Creatures</translation>
    </message>
    <message id="monster_bonus_effects_store_button">
        <source>monster_bonus_effects_store_button</source>
        <translation>More Charm Slots</translation>
    </message>
    <message id="monster_bonus_effects_remaining_unassigned_bonus_effects">
        <source>monster_bonus_effects_remaining_unassigned_bonus_effects</source>
        <translation>You can still assign %1 charms.</translation>
    </message>
    <message id="monster_bonus_effects_no_more_remaining_unassigned_bonus_effects">
        <source>monster_bonus_effects_no_more_remaining_unassigned_bonus_effects</source>
        <translation>You cannot assign any more charms.</translation>
    </message>
    <message id="monster_bonus_effects_no_premium_tooltip">
        <source>monster_bonus_effects_no_premium_tooltip</source>
        <translation>Premium time lets you assign more charms.</translation>
    </message>
    <message id="monster_bonus_effects_no_cyclopedia_improved_charms">
        <source>monster_bonus_effects_no_cyclopedia_improved_charms</source>
        <translation>Improved charms from the store let you assign every charm.</translation>
    </message>
    <message id="monsters_confirm_unlock_charm_caption">
        <source>monsters_confirm_unlock_charm_caption</source>
        <translation>Unlock Charm</translation>
    </message>
    <message id="monsters_confirm_unlock_charm">
        <source>monsters_confirm_unlock_charm</source>
        <translation>Do you want to unlock the charm %1 for %2 charm points?</translation>
    </message>
    <message id="bosstiary_prowess">
        <source>bosstiary_prowess</source>
        <translation>Prowess</translation>
    </message>
    <message id="bosstiary_expertise">
        <source>bosstiary_expertise</source>
        <translation>Expertise</translation>
    </message>
    <message id="bosstiary_mastery">
        <source>bosstiary_mastery</source>
        <translation>Mastery</translation>
    </message>
    <message id="bosstiary_prowess_explanation_tooltip">
        <source>bosstiary_prowess_explanation_tooltip</source>
        <translation>The first stage: reached with a few kills of the boss.</translation>
    </message>
    <message id="bosstiary_expertise_explanation_tooltip">
        <source>bosstiary_expertise_explanation_tooltip</source>
        <translation>The second stage: reached with many kills of the boss.</translation>
    </message>
    <message id="bosstiary_mastery_explanation_tooltip">
        <source>bosstiary_mastery_explanation_tooltip</source>
        <translation>The last stage: reached with very many kills of the boss.</translation>
    </message>
    <message id="bosstiary_filter_header">
        <source>bosstiary_filter_header</source>
        <translation>Filter</translation>
    </message>
    <message id="bosstiary_bane">
        <source>bosstiary_bane</source>
        <translation>Bane</translation>
    </message>
    <message id="bosstiary_archfoe">
        <source>bosstiary_archfoe</source>
        <translation>Archfoe</translation>
    </message>
    <message id="bosstiary_nemesis">
        <source>bosstiary_nemesis</source>
        <translation>Nemesis</translation>
    </message>
    <message id="bosstiary_no_kills">
        <source>bosstiary_no_kills</source>
        <translation>No Kills</translation>
    </message>
    <message id="bosstiary_few_kills">
        <source>bosstiary_few_kills</source>
        <translation>Few Kills</translation>
    </message>
    <message id="bosstiary_unknown_boss_name">
        <source>bosstiary_unknown_boss_name</source>
        <translation>Unknown Boss</translation>
    </message>
    <message id="bosstiary_total_kills">
        <source>bosstiary_total_kills</source>
        <translation>Kills: %1</translation>
    </message>
    <message id="bosstiary_rarity_tooltip">
        <source>bosstiary_rarity_tooltip</source>
        <translation>%1: %2 boss points for prowess, %3 for expertise, %4 for mastery</translation>
    </message>
    <message id="bosstiary_free_podium_received">
        <source>bosstiary_free_podium_received</source>
        <translation>Podium Received</translation>
    </message>
    <message id="bosstiary_bosspoints_progress_caption">
        <source>bosstiary_bosspoints_progress_caption</source>
        <translation>Boss Points</translation>
    </message>
    <message id="bosstiary_bosspoints_text">
        <source>bosstiary_bosspoints_text</source>
        <translation>%1 / %2</translation>
    </message>
    <message id="bosstiary_bosspoints_unlock_lootbonus_text">
        <source>bosstiary_bosspoints_unlock_lootbonus_text</source>
        <translation>Next loot bonus: %1%</translation>
    </message>
    <message id="bosstiary_bosspoints_current_lootbonus_text">
        <source>bosstiary_bosspoints_current_lootbonus_text</source>
        <translation>Loot bonus: %1%</translation>
    </message>
    <message id="bosstiary_bosspoints_current_killbonus_text">
        <source>bosstiary_bosspoints_current_killbonus_text</source>
        <translation>Kill bonus: %1</translation>
    </message>
    <message id="bosstiary_bosspoints_unlock_lootbonus_tooltip">
        <source>bosstiary_bosspoints_unlock_lootbonus_tooltip</source>
        <translation>More boss points raise the loot bonus of the bosses in your slots.</translation>
    </message>
    <message id="bosstiary_caption_slot_not_active">
        <source>bosstiary_caption_slot_not_active</source>
        <translation>Locked Slot</translation>
    </message>
    <message id="bosstiary_slot_not_active_text">
        <source>bosstiary_slot_not_active_text</source>
        <translation>This slot opens at %1 boss points.</translation>
    </message>
    <message id="bosstiary_slot_not_active_text_first_slot">
        <source>bosstiary_slot_not_active_text_first_slot</source>
        <translation>Your first slot opens at %1 boss points.</translation>
    </message>
    <message id="bosstiary_caption_selection_slot">
        <source>bosstiary_caption_selection_slot</source>
        <translation>Choose a Boss</translation>
    </message>
    <message id="bosstiary_caption_selection_button">
        <source>bosstiary_caption_selection_button</source>
        <translation>Select</translation>
    </message>
    <message id="bosstiary_caption_configured_slot">
        <source>bosstiary_caption_configured_slot</source>
        <translation>Boss Slot</translation>
    </message>
    <message id="bosstiary_configured_slot_boosted">
        <source>bosstiary_configured_slot_boosted</source>
        <translation>Boosted</translation>
    </message>
    <message id="bosstiary_configured_slot_lootbonus_text">
        <source>bosstiary_configured_slot_lootbonus_text</source>
        <translation>Loot bonus %1%, kill bonus %2</translation>
    </message>
    <message id="bosstiary_configured_slot_clear_button">
        <source>bosstiary_configured_slot_clear_button</source>
        <translation>Remove</translation>
    </message>
    <message id="bosstiary_configured_slot_clear_button_tooltip">
        <source>bosstiary_configured_slot_clear_button_tooltip</source>
        <translation>Empty the slot for the price shown</translation>
    </message>
    <message id="bosstiary_bosspoints_boosted_boss_text">
        <source>bosstiary_bosspoints_boosted_boss_text</source>
        <translation>Boosted Boss</translation>
    </message>
    <message id="bosstiary_confirm_clear_slot_caption">
        <source>bosstiary_confirm_clear_slot_caption</source>
        <translation>Remove Boss</translation>
    </message>
    <message id="bosstiary_confirm_clear_slot">
        <source>bosstiary_confirm_clear_slot</source>
        <translation>Do you want to remove %1 from the slot for %2 gold?</translation>
    </message>
    <message id="monsters_open_tracker">
        <source>monsters_open_tracker</source>
        <translation>Open Tracker</translation>
    </message>
    <message id="refresh">
        <source>refresh</source>
        <translation>Refresh</translation>
    </message>
    <message id="back">
        <source>back</source>
        <translation>Back</translation>
    </message>
    <message id="buy">
        <source>buy</source>
        <translation>Buy</translation>
    </message>
    <message id="configure">
        <source>configure</source>
        <translation>Configure</translation>
    </message>
    <message id="details">
        <source>details</source>
        <translation>Details</translation>
    </message>
    <message id="history">
        <source>history</source>
        <translation>History</translation>
    </message>
    <message id="next_page">
        <source>next_page</source>
        <translation>Next</translation>
    </message>
    <message id="previous_page">
        <source>previous_page</source>
        <translation>Previous</translation>
    </message>
    <message id="page_current_and_max">
        <source>page_current_and_max</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message id="characterworldtransfer_caption">
        <source>characterworldtransfer_caption</source>
        <translation>World Transfer (%1/%2)</translation>
    </message>
    <message id="characterworldtransfer_express_caption">
        <source>characterworldtransfer_express_caption</source>
        <translation>Express World Transfer (%1/%2)</translation>
    </message>
    <message id="characterworldtransfer_charactername">
        <source>characterworldtransfer_charactername</source>
        <translation>Character: %1</translation>
    </message>
    <message id="characterworldtransfer_restriction_explanation">
        <source>characterworldtransfer_restriction_explanation</source>
        <translation>A character can only move to another world if it meets all of the following conditions:</translation>
    </message>
    <message id="characterworldtransfer_redskull">
        <source>characterworldtransfer_redskull</source>
        <translation>The character has a red skull.</translation>
    </message>
    <message id="characterworldtransfer_no_redskull">
        <source>characterworldtransfer_no_redskull</source>
        <translation>The character has no red skull.</translation>
    </message>
    <message id="characterworldtransfer_blackskull">
        <source>characterworldtransfer_blackskull</source>
        <translation>The character has a black skull.</translation>
    </message>
    <message id="characterworldtransfer_no_blackskull">
        <source>characterworldtransfer_no_blackskull</source>
        <translation>The character has no black skull.</translation>
    </message>
    <message id="characterworldtransfer_guild_leader">
        <source>characterworldtransfer_guild_leader</source>
        <translation>The character leads a guild.</translation>
    </message>
    <message id="characterworldtransfer_not_guild_leader">
        <source>characterworldtransfer_not_guild_leader</source>
        <translation>The character does not lead a guild.</translation>
    </message>
    <message id="characterworldtransfer_house_owner">
        <source>characterworldtransfer_house_owner</source>
        <translation>The character owns a house.</translation>
    </message>
    <message id="characterworldtransfer_not_house_owner">
        <source>characterworldtransfer_not_house_owner</source>
        <translation>The character owns no house.</translation>
    </message>
    <message id="characterworldtransfer_coin_offers">
        <source>characterworldtransfer_coin_offers</source>
        <translation>The character has coin offers in the market.</translation>
    </message>
    <message id="characterworldtransfer_no_coin_offers">
        <source>characterworldtransfer_no_coin_offers</source>
        <translation>The character has no coin offers in the market.</translation>
    </message>
    <message id="characterworldtransfer_transfer_possible">
        <source>characterworldtransfer_transfer_possible</source>
        <translation>The character can be transferred.</translation>
    </message>
    <message id="characterworldtransfer_transfer_not_possible">
        <source>characterworldtransfer_transfer_not_possible</source>
        <translation>The character cannot be transferred right now.</translation>
    </message>
    <message id="characterworldtransfer_select_world">
        <source>characterworldtransfer_select_world</source>
        <translation>Select the target world:</translation>
    </message>
    <message id="characterworldtransfer_missing_world_explanation">
        <source>characterworldtransfer_missing_world_explanation</source>
        <translation>Worlds that cannot take this character are not listed.</translation>
    </message>
    <message id="characterworldtransfer_locked_explanation">
        <source>characterworldtransfer_locked_explanation</source>
        <translation>This world accepts no transfers at the moment.</translation>
    </message>
    <message id="characterworldtransfer_world_name">
        <source>characterworldtransfer_world_name</source>
        <translation>%1 (%2)</translation>
    </message>
    <message id="characterworldtransfer_world_name_detail">
        <source>characterworldtransfer_world_name_detail</source>
        <translation>%1 (%2, %3)</translation>
    </message>
    <message id="characterworldtransfer_world_locked">
        <source>characterworldtransfer_world_locked</source>
        <translation>locked</translation>
    </message>
    <message id="characterworldtransfer_world_premium">
        <source>characterworldtransfer_world_premium</source>
        <translation>premium only</translation>
    </message>
    <message id="characterworldtransfer_world_premium_and_locked">
        <source>characterworldtransfer_world_premium_and_locked</source>
        <translation>premium only, locked</translation>
    </message>
    <message id="characterworldtransfer_confirmation">
        <source>characterworldtransfer_confirmation</source>
        <translation>Please confirm the transfer. Keep in mind what it brings with it:</translation>
    </message>
    <message id="characterworldtransfer_targetworld">
        <source>characterworldtransfer_targetworld</source>
        <translation>Target world: %1</translation>
    </message>
    <message id="characterworldtransfer_guild_kick">
        <source>characterworldtransfer_guild_kick</source>
        <translation>The character leaves its guild.</translation>
    </message>
    <message id="characterworldtransfer_divorce">
        <source>characterworldtransfer_divorce</source>
        <translation>A marriage of the character ends.</translation>
    </message>
    <message id="characterworldtransfer_housebid_cancel">
        <source>characterworldtransfer_housebid_cancel</source>
        <translation>House bids of the character are cancelled.</translation>
    </message>
    <message id="characterworldtransfer_market_cancel">
        <source>characterworldtransfer_market_cancel</source>
        <translation>Market offers of the character are cancelled.</translation>
    </message>
    <message id="characterworldtransfer_latency_warning">
        <source>characterworldtransfer_latency_warning</source>
        <translation>The new world may be farther away and answer more slowly.</translation>
    </message>
    <message id="characterworldtransfer_departure_platform">
        <source>characterworldtransfer_departure_platform</source>
        <translation>The character arrives at the departure platform of the new world.</translation>
    </message>
    <message id="characterworldtransfer_confirm_checkbox">
        <source>characterworldtransfer_confirm_checkbox</source>
        <translation>I have read and accept the consequences.</translation>
    </message>
    <message id="confirm_move_to_stash_caption">
        <source>confirm_move_to_stash_caption</source>
        <translation>Stow Container Content</translation>
    </message>
    <message id="confirm_move_to_stash_text">
        <source>confirm_move_to_stash_text</source>
        <translation>Do you want to stow the whole content of this container in your supply stash?</translation>
    </message>
    <message id="confirmation_do_not_show_again">
        <source>confirmation_do_not_show_again</source>
        <translation>Do not ask again</translation>
    </message>
    <message id="currency_view_gold_tooltip">
        <source>currency_view_gold_tooltip</source>
        <translation>Gold in the bank and in the inventory</translation>
    </message>
    <message id="currency_view_bank_gold_tooltip">
        <source>currency_view_bank_gold_tooltip</source>
        <translation>Gold in the bank</translation>
    </message>
    <message id="currency_view_inventory_gold_tooltip">
        <source>currency_view_inventory_gold_tooltip</source>
        <translation>Gold in the inventory</translation>
    </message>
    <message id="currency_view_marokcoins_tooltip">
        <source>currency_view_marokcoins_tooltip</source>
        <translation>Store coins</translation>
    </message>
    <message id="currency_view_marokcoins_transferable_tooltip">
        <source>currency_view_marokcoins_transferable_tooltip</source>
        <translation>Transferable store coins</translation>
    </message>
    <message id="currency_view_tournamentcoins_tooltip">
        <source>currency_view_tournamentcoins_tooltip</source>
        <translation>Tournament coins</translation>
    </message>
    <message id="currency_view_vouchers_tooltip">
        <source>currency_view_vouchers_tooltip</source>
        <translation>Tournament ticket vouchers</translation>
    </message>
    <message id="currency_view_wildcards_tooltip">
        <source>currency_view_wildcards_tooltip</source>
        <translation>Prey wildcards</translation>
    </message>
    <message id="currency_view_tokens_tooltip">
        <source>currency_view_tokens_tooltip</source>
        <translation>Hunting task points</translation>
    </message>
    <message id="currency_view_dust_tooltip">
        <source>currency_view_dust_tooltip</source>
        <translation>Exalted dust and its current limit</translation>
    </message>
    <message id="currency_view_slivers_tooltip">
        <source>currency_view_slivers_tooltip</source>
        <translation>Exalted slivers</translation>
    </message>
    <message id="currency_view_cores_tooltip">
        <source>currency_view_cores_tooltip</source>
        <translation>Exalted cores</translation>
    </message>
    <message id="enter_text_new_character_caption">
        <source>enter_text_new_character_caption</source>
        <translation>New Character Name</translation>
    </message>
    <message id="enter_text_new_character_description">
        <source>enter_text_new_character_description</source>
        <translation>Enter the new name of your character:</translation>
    </message>
    <message id="store_buy_quantity">
        <source>store_buy_quantity</source>
        <translation>Buy %1</translation>
    </message>
    <message id="store_caption">
        <source>store_caption</source>
        <translation>Store</translation>
    </message>
    <message id="store_configuring_order_caption">
        <source>store_configuring_order_caption</source>
        <translation>Configuring Order</translation>
    </message>
    <message id="store_configuring_order">
        <source>store_configuring_order</source>
        <translation>Your order is being configured. Please wait.</translation>
    </message>
    <message id="store_processing_order_caption">
        <source>store_processing_order_caption</source>
        <translation>Processing Order</translation>
    </message>
    <message id="store_processing_order">
        <source>store_processing_order</source>
        <translation>Your order is being processed. Please wait.</translation>
    </message>
    <message id="store_extra_confirmation_caption">
        <source>store_extra_confirmation_caption</source>
        <translation>Confirm Purchase</translation>
    </message>
    <message id="store_male">
        <source>store_male</source>
        <translation>Male</translation>
    </message>
    <message id="store_female">
        <source>store_female</source>
        <translation>Female</translation>
    </message>
    <message id="store_filter_tag">
        <source>store_filter_tag</source>
        <translation>Show %1</translation>
    </message>
    <message id="store_filter_tag_all">
        <source>store_filter_tag_all</source>
        <translation>Show all</translation>
    </message>
    <message id="store_get_coins">
        <source>store_get_coins</source>
        <translation>Get Coins</translation>
    </message>
    <message id="store_gift_amount">
        <source>store_gift_amount</source>
        <translation>Amount:</translation>
    </message>
    <message id="store_gift_button">
        <source>store_gift_button</source>
        <translation>Gift</translation>
    </message>
    <message id="store_gift_coins_caption">
        <source>store_gift_coins_caption</source>
        <translation>Gift Coins</translation>
    </message>
    <message id="store_gift_coins_description">
        <source>store_gift_coins_description</source>
        <translation>Give transferable coins to another character.</translation>
    </message>
    <message id="store_gift_coins_recipient">
        <source>store_gift_coins_recipient</source>
        <translation>Recipient:</translation>
    </message>
    <message id="store_gift_marok_coins_transferable_amount">
        <source>store_gift_marok_coins_transferable_amount</source>
        <translation>Transferable coins: %1</translation>
    </message>
    <message id="store_history_caption_balance">
        <source>store_history_caption_balance</source>
        <translation>Balance</translation>
    </message>
    <message id="store_history_caption_description">
        <source>store_history_caption_description</source>
        <translation>Description</translation>
    </message>
    <message id="store_history_error">
        <source>store_history_error</source>
        <translation>History Error</translation>
    </message>
    <message id="store_featured_offer_caption">
        <source>store_featured_offer_caption</source>
        <translation>Featured Offer</translation>
    </message>
    <message id="store_home_catergory_name">
        <source>store_home_catergory_name</source>
        <translation>Home</translation>
    </message>
    <message id="store_information">
        <source>store_information</source>
        <translation>Information</translation>
    </message>
    <message id="store_not_enough_coins_for_transfer_caption">
        <source>store_not_enough_coins_for_transfer_caption</source>
        <translation>Not Enough Coins</translation>
    </message>
    <message id="store_not_enough_coins_for_transfer">
        <source>store_not_enough_coins_for_transfer</source>
        <translation>You do not have enough transferable coins to give any away.</translation>
    </message>
    <message id="store_offer_bundle_contents">
        <source>store_offer_bundle_contents</source>
        <translation>This package contains: %1</translation>
    </message>
    <message id="store_offer_disabled_description">
        <source>store_offer_disabled_description</source>
        <translation>This offer cannot be bought at the moment.</translation>
    </message>
    <message id="store_offer_disabled_with_configure_description">
        <source>store_offer_disabled_with_configure_description</source>
        <translation>This offer cannot be configured or bought at the moment.</translation>
    </message>
    <message id="store_offer_parts_disabled_description">
        <source>store_offer_parts_disabled_description</source>
        <translation>Some quantities of this offer cannot be bought at the moment.</translation>
    </message>
    <message id="store_offer_parts_disabled_with_configure_description">
        <source>store_offer_parts_disabled_with_configure_description</source>
        <translation>Some quantities of this offer cannot be configured or bought at the moment.</translation>
    </message>
    <message id="store_offer_disabled_reason">
        <source>store_offer_disabled_reason</source>
        <translation>Not available: %1</translation>
    </message>
    <message id="store_offer_quantity_disabled">
        <source>store_offer_quantity_disabled</source>
        <translation>This quantity cannot be bought.</translation>
    </message>
    <message id="store_offer_disabled_reason_not_enough_coins">
        <source>store_offer_disabled_reason_not_enough_coins</source>
        <translation>You do not have enough coins.</translation>
    </message>
    <message id="store_offer_disabled_reason_not_enough_transferable_coins">
        <source>store_offer_disabled_reason_not_enough_transferable_coins</source>
        <translation>You do not have enough transferable coins.</translation>
    </message>
    <message id="store_offer_disabled_reason_not_enough_tournament_coins">
        <source>store_offer_disabled_reason_not_enough_tournament_coins</source>
        <translation>You do not have enough tournament coins.</translation>
    </message>
    <message id="store_offer_name_with_quantity">
        <source>store_offer_name_with_quantity</source>
        <translation>%1x %2</translation>
    </message>
    <message id="store_offer_price">
        <source>store_offer_price</source>
        <translation>Price: %1</translation>
    </message>
    <message id="store_purchase_confirmation">
        <source>store_purchase_confirmation</source>
        <translation>Do you want to buy %1?</translation>
    </message>
    <message id="store_purchase_confirmation_caption">
        <source>store_purchase_confirmation_caption</source>
        <translation>Confirm Purchase</translation>
    </message>
    <message id="store_purchase_failed">
        <source>store_purchase_failed</source>
        <translation>Purchase Failed</translation>
    </message>
    <message id="store_purchase_success">
        <source>store_purchase_success</source>
        <translation>Purchase Complete</translation>
    </message>
    <message id="store_recently_added">
        <source>store_recently_added</source>
        <translation>Recently Added</translation>
    </message>
    <message id="store_search_result_catergory_name">
        <source>store_search_result_catergory_name</source>
        <translation>Search Results</translation>
    </message>
    <message id="store_search_result_empty">
        <source>store_search_result_empty</source>
        <translation>No offer matches "%1".</translation>
    </message>
    <message id="store_search_result_more_results_available">
        <source>store_search_result_more_results_available</source>
        <translation>More offers match "%1" than are shown. Please search for a longer text.</translation>
    </message>
    <message id="store_sort_popularity">
        <source>store_sort_popularity</source>
        <translation>Most popular</translation>
    </message>
    <message id="store_sort_name">
        <source>store_sort_name</source>
        <translation>Name</translation>
    </message>
    <message id="store_sort_newest">
        <source>store_sort_newest</source>
        <translation>Newest</translation>
    </message>
    <message id="store_success_caption">
        <source>store_success_caption</source>
        <translation>Success</translation>
    </message>
    <message id="store_trade_character">
        <source>store_trade_character</source>
        <translation>Trade Character</translation>
    </message>
    <message id="store_trade_character_tooltip">
        <source>store_trade_character_tooltip</source>
        <translation>Sell this character in the character auction</translation>
    </message>
    <message id="store_transfer_coins_tooltip">
        <source>store_transfer_coins_tooltip</source>
        <translation>Give transferable coins to another character</translation>
    </message>
    <message id="store_transfer_failed">
        <source>store_transfer_failed</source>
        <translation>Transfer Failed</translation>
    </message>
    <message id="store_try_outfit">
        <source>store_try_outfit</source>
        <translation>Try On</translation>
    </message>
    <message id="type_to_search_placeholder">
        <source>type_to_search_placeholder</source>
        <translation>Type to search</translation>
    </message>
    <message id="selectamount_move_caption">
        <source>selectamount_move_caption</source>
        <translation>Move Objects</translation>
    </message>
    <message id="selectamount_stow_caption">
        <source>selectamount_stow_caption</source>
        <translation>Stow Objects</translation>
    </message>
    <message id="selectamount_retrieve_caption">
        <source>selectamount_retrieve_caption</source>
        <translation>Retrieve Objects</translation>
    </message>
    <message id="selectamount_set_desired_number">
        <source>selectamount_set_desired_number</source>
        <translation>Set the number of objects you want to %1:</translation>
    </message>
    <message id="selectamount_move">
        <source>selectamount_move</source>
        <translation>move</translation>
    </message>
    <message id="selectamount_stow">
        <source>selectamount_stow</source>
        <translation>stow</translation>
    </message>
    <message id="selectamount_retrieve">
        <source>selectamount_retrieve</source>
        <translation>retrieve</translation>
    </message>
    <message id="container_depot_search_tooltip">
        <source>container_depot_search_tooltip</source>
        <translation>Search the depot</translation>
    </message>
    <message id="container_level_up_tooltip">
        <source>container_level_up_tooltip</source>
        <translation>Show the parent container</translation>
    </message>
    <message id="container_next_page_tooltip">
        <source>container_next_page_tooltip</source>
        <translation>Next page</translation>
    </message>
    <message id="container_previous_page_tooltip">
        <source>container_previous_page_tooltip</source>
        <translation>Previous page</translation>
    </message>
    <message id="container_page_text">
        <source>container_page_text</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message id="chat_invite_player_caption">
        <source>chat_invite_player_caption</source>
        <translation>Invite Player</translation>
    </message>
    <message id="chat_exclude_player_caption">
        <source>chat_exclude_player_caption</source>
        <translation>Exclude Player</translation>
    </message>
    <message id="chat_enter_character_name">
        <source>chat_enter_character_name</source>
        <translation>Enter the name of the character:</translation>
    </message>
    <message id="chat_save_contents">
        <source>chat_save_contents</source>
        <translation>Channel %1 saved at %2</translation>
    </message>
    <message id="chat_append_contents">
        <source>chat_append_contents</source>
        <translation>Channel %1 appended to &apos;%2&apos;</translation>
    </message>
    <message id="recently_traded_titel">
        <source>recently_traded_titel</source>
        <translation>Recently Traded</translation>
    </message>
    <message id="recently_traded_text">
        <source>recently_traded_text</source>
        <translation>%1 recently traded this offer. Be careful: a trade offered again may have changed.</translation>
    </message>
    <message id="chat_account_warning_caption">
        <source>chat_account_warning_caption</source>
        <translation>Warning</translation>
    </message>
    <message id="chat_account_warning_description">
        <source>chat_account_warning_description</source>
        <translation>Your message contains your account password and was not sent. Never tell anyone your password.</translation>
    </message>
    <message id="chat_text_not_sendable_caption">
        <source>chat_text_not_sendable_caption</source>
        <translation>Message Not Sent</translation>
    </message>
    <message id="chat_text_not_sendable">
        <source>chat_text_not_sendable</source>
        <translation>Your message holds characters the game world cannot carry, such as letters of other alphabets or emoji. Please remove them and send it again.</translation>
    </message>
    <message id="chat_text_invisible_character">
        <source>chat_text_invisible_character</source>
        <translation>Your message holds an invisible control character, such as a zero-width space or a text direction mark, that the game world cannot carry. Please type the message again instead of pasting it.</translation>
    </message>
    <message id="chat_input_full">
        <source>chat_input_full</source>
        <translation>Line full: at most %1 characters</translation>
    </message>
    <message id="chat_invalid_channel">
        <source>chat_invalid_channel</source>
        <translation>You can only send this command in a channel.</translation>
    </message>
    <message id="openchannel_caption">
        <source>openchannel_caption</source>
        <translation>Open Channel</translation>
    </message>
    <message id="openchannel_description">
        <source>openchannel_description</source>
        <translation>Choose a channel to join:</translation>
    </message>
    <message id="openchannel_private_channel_name">
        <source>openchannel_private_channel_name</source>
        <translation>Or open a private conversation with:</translation>
    </message>
    <message id="openchannel_open_button">
        <source>openchannel_open_button</source>
        <translation>Open</translation>
    </message>
    <message id="chat_close_channel_tooltip">
        <source>chat_close_channel_tooltip</source>
        <translation>Close this channel</translation>
    </message>
    <message id="chat_server_messages_button">
        <source>chat_server_messages_button</source>
        <translation>Server</translation>
    </message>
    <message id="chat_open_channel_button">
        <source>chat_open_channel_button</source>
        <translation>Channels</translation>
    </message>
    <message id="chat_ignore_list_button">
        <source>chat_ignore_list_button</source>
        <translation>Ignore</translation>
    </message>
    <message id="chat_exiva_options_button">
        <source>chat_exiva_options_button</source>
        <translation>Exiva</translation>
    </message>
    <message id="chat_speech_volume_whisper">
        <source>chat_speech_volume_whisper</source>
        <translation>Whisper</translation>
    </message>
    <message id="chat_speech_volume_say">
        <source>chat_speech_volume_say</source>
        <translation>Say</translation>
    </message>
    <message id="chat_speech_volume_yell">
        <source>chat_speech_volume_yell</source>
        <translation>Yell</translation>
    </message>
    <message id="chat_mode_on_button">
        <source>chat_mode_on_button</source>
        <translation>Chat On</translation>
    </message>
    <message id="chat_mode_off_button">
        <source>chat_mode_off_button</source>
        <translation>Chat Off</translation>
    </message>
    <message id="battlelist_rename">
        <source>battlelist_rename</source>
        <translation>Rename Battle List</translation>
    </message>
    <message id="battlelist_rename_text">
        <source>battlelist_rename_text</source>
        <translation>Enter a name for this battle list:</translation>
    </message>
    <message id="battlelist_open_secondary">
        <source>battlelist_open_secondary</source>
        <translation>Open New Battle List</translation>
    </message>
    <message id="battlelist_make_primary">
        <source>battlelist_make_primary</source>
        <translation>Make Primary Battle List</translation>
    </message>
    <message id="battlelist_configure_menuentry_sortby_age_ascending">
        <source>battlelist_configure_menuentry_sortby_age_ascending</source>
        <translation>Sort by Display Time (ascending)</translation>
    </message>
    <message id="battlelist_configure_menuentry_sortby_age_descending">
        <source>battlelist_configure_menuentry_sortby_age_descending</source>
        <translation>Sort by Display Time (descending)</translation>
    </message>
    <message id="battlelist_configure_menuentry_sortby_distance_ascending">
        <source>battlelist_configure_menuentry_sortby_distance_ascending</source>
        <translation>Sort by Distance (ascending)</translation>
    </message>
    <message id="battlelist_configure_menuentry_sortby_distance_descending">
        <source>battlelist_configure_menuentry_sortby_distance_descending</source>
        <translation>Sort by Distance (descending)</translation>
    </message>
    <message id="battlelist_configure_menuentry_sortby_hitpoints_ascending">
        <source>battlelist_configure_menuentry_sortby_hitpoints_ascending</source>
        <translation>Sort by Hit Points (ascending)</translation>
    </message>
    <message id="battlelist_configure_menuentry_sortby_hitpoints_descending">
        <source>battlelist_configure_menuentry_sortby_hitpoints_descending</source>
        <translation>Sort by Hit Points (descending)</translation>
    </message>
    <message id="battlelist_configure_menuentry_sortby_name_ascending">
        <source>battlelist_configure_menuentry_sortby_name_ascending</source>
        <translation>Sort by Name (ascending)</translation>
    </message>
    <message id="battlelist_configure_menuentry_sortby_name_descending">
        <source>battlelist_configure_menuentry_sortby_name_descending</source>
        <translation>Sort by Name (descending)</translation>
    </message>
    <message id="battlelist_can_not_open_more">
        <source>battlelist_can_not_open_more</source>
        <translation>You cannot open any more battle lists.</translation>
    </message>
    <message id="battlelist_party_can_not_open_more">
        <source>battlelist_party_can_not_open_more</source>
        <translation>You cannot open the party list: too many battle lists are open.</translation>
    </message>
    <message id="inspect_inspecting">
        <source>inspect_inspecting</source>
        <translation>Inspecting %1</translation>
    </message>
    <message id="inspect_object_caption">
        <source>inspect_object_caption</source>
        <translation>Inspect Object</translation>
    </message>
    <message id="inspect_player_caption">
        <source>inspect_player_caption</source>
        <translation>Inspect Player</translation>
    </message>
    <message id="inspect_copy_information">
        <source>inspect_copy_information</source>
        <translation>Copy</translation>
    </message>
    <message id="inspect_open_charinfo">
        <source>inspect_open_charinfo</source>
        <translation>Character Info</translation>
    </message>
    <message id="inspect_open_charinfo_tooltip">
        <source>inspect_open_charinfo_tooltip</source>
        <translation>Open the character information of your character</translation>
    </message>
    <message id="inspect_character_skillwheel_tooltip">
        <source>inspect_character_skillwheel_tooltip</source>
        <translation>Skill Wheel</translation>
    </message>
    <message id="inspect_player_details_toolitp">
        <source>inspect_player_details_toolitp</source>
        <translation>Click to see the player's details</translation>
    </message>
    <message id="inspect_equipment_details_tooltip">
        <source>inspect_equipment_details_tooltip</source>
        <translation>Click to see the details of this equipment</translation>
    </message>
    <message id="outfit_dialog_caption">
        <source>outfit_dialog_caption</source>
        <translation>Select Outfit</translation>
    </message>
    <message id="outfit_dialog_outfits">
        <source>outfit_dialog_outfits</source>
        <translation>Outfits</translation>
    </message>
    <message id="outfit_dialog_mounts">
        <source>outfit_dialog_mounts</source>
        <translation>Mounts</translation>
    </message>
    <message id="outfit_dialog_summons">
        <source>outfit_dialog_summons</source>
        <translation>Summons</translation>
    </message>
    <message id="outfit_dialog_filter_placeholder">
        <source>outfit_dialog_filter_placeholder</source>
        <translation>Filter by name</translation>
    </message>
    <message id="outfit_dialog_show_only_own">
        <source>outfit_dialog_show_only_own</source>
        <translation>Only my own</translation>
    </message>
    <message id="outfit_dialog_store">
        <source>outfit_dialog_store</source>
        <translation>Store</translation>
    </message>
    <message id="outfit_dialog_show_movement">
        <source>outfit_dialog_show_movement</source>
        <translation>Show movement</translation>
    </message>
    <message id="outfit_dialog_show_floor">
        <source>outfit_dialog_show_floor</source>
        <translation>Show floor</translation>
    </message>
    <message id="outfit_dialog_show_summon">
        <source>outfit_dialog_show_summon</source>
        <translation>Show summon</translation>
    </message>
    <message id="outfit_dialog_random_mount">
        <source>outfit_dialog_random_mount</source>
        <translation>Random mount</translation>
    </message>
    <message id="outfit_dialog_show_socket">
        <source>outfit_dialog_show_socket</source>
        <translation>Show display stand</translation>
    </message>
    <message id="outfit_dialog_first_addon">
        <source>outfit_dialog_first_addon</source>
        <translation>First add-on</translation>
    </message>
    <message id="outfit_dialog_second_addon">
        <source>outfit_dialog_second_addon</source>
        <translation>Second add-on</translation>
    </message>
    <message id="outfit_dialog_head">
        <source>outfit_dialog_head</source>
        <translation>Head</translation>
    </message>
    <message id="outfit_dialog_torso">
        <source>outfit_dialog_torso</source>
        <translation>Torso</translation>
    </message>
    <message id="outfit_dialog_legs">
        <source>outfit_dialog_legs</source>
        <translation>Legs</translation>
    </message>
    <message id="outfit_dialog_detail">
        <source>outfit_dialog_detail</source>
        <translation>Detail</translation>
    </message>
    <message id="outfit_dialog_copy">
        <source>outfit_dialog_copy</source>
        <translation>Copy</translation>
    </message>
    <message id="outfit_dialog_paste">
        <source>outfit_dialog_paste</source>
        <translation>Paste</translation>
    </message>
    <message id="outfit_dialog_presets">
        <source>outfit_dialog_presets</source>
        <translation>Presets</translation>
    </message>
    <message id="outfit_dialog_preset_unnamed">
        <source>outfit_dialog_preset_unnamed</source>
        <translation>Preset %1</translation>
    </message>
    <message id="outfit_dialog_preset_save">
        <source>outfit_dialog_preset_save</source>
        <translation>Save</translation>
    </message>
    <message id="outfit_dialog_preset_rename">
        <source>outfit_dialog_preset_rename</source>
        <translation>Rename</translation>
    </message>
    <message id="outfit_dialog_preset_delete">
        <source>outfit_dialog_preset_delete</source>
        <translation>Delete</translation>
    </message>
    <message id="outfit_preset_rename_dialog_caption">
        <source>outfit_preset_rename_dialog_caption</source>
        <translation>Rename Preset</translation>
    </message>
    <message id="configure_boss_podium_dialog_caption">
        <source>configure_boss_podium_dialog_caption</source>
        <translation>Configure Boss Podium</translation>
    </message>
    <message id="configure_boss_podium_show_outfit">
        <source>configure_boss_podium_show_outfit</source>
        <translation>Show boss</translation>
    </message>
    <message id="configure_boss_podium_show_podium">
        <source>configure_boss_podium_show_podium</source>
        <translation>Show podium</translation>
    </message>
    <message id="configure_boss_podium_show_floor">
        <source>configure_boss_podium_show_floor</source>
        <translation>Show floor</translation>
    </message>
    <message id="outfitmemorial_caption">
        <source>outfitmemorial_caption</source>
        <translation>Outfit Memorial</translation>
    </message>
    <message id="outfitmemorial_tab_goldenoutfit">
        <source>outfitmemorial_tab_goldenoutfit</source>
        <translation>Golden Outfit</translation>
    </message>
    <message id="outfitmemorial_tab_tokenoutfit">
        <source>outfitmemorial_tab_tokenoutfit</source>
        <translation>Token Outfit</translation>
    </message>
    <message id="outfitmemorial_goldenoutfit_header">
        <source>outfitmemorial_goldenoutfit_header</source>
        <translation>The golden outfit is granted for a donation of gold. These characters own it:</translation>
    </message>
    <message id="outfitmemorial_goldenoutfit_baseoutfit">
        <source>outfitmemorial_goldenoutfit_baseoutfit</source>
        <translation>Golden outfit for %1 gold:</translation>
    </message>
    <message id="outfitmemorial_goldenoutfit_oneaddonoutfit">
        <source>outfitmemorial_goldenoutfit_oneaddonoutfit</source>
        <translation>With one add-on for %1 gold:</translation>
    </message>
    <message id="outfitmemorial_goldenoutfit_fulloutfit">
        <source>outfitmemorial_goldenoutfit_fulloutfit</source>
        <translation>With both add-ons for %1 gold:</translation>
    </message>
    <message id="outfitmemorial_goldenoutfit_noowner">
        <source>outfitmemorial_goldenoutfit_noowner</source>
        <translation>Nobody owns it yet.</translation>
    </message>
    <message id="outfitmemorial_tokenoutfit_header">
        <source>outfitmemorial_tokenoutfit_header</source>
        <translation>The token outfit is granted for silver and gold tokens. These characters own it:</translation>
    </message>
    <message id="outfitmemorial_tokenoutfit_baseoutfit">
        <source>outfitmemorial_tokenoutfit_baseoutfit</source>
        <translation>Token outfit for %1 silver and %2 gold tokens:</translation>
    </message>
    <message id="outfitmemorial_tokenoutfit_oneaddonoutfit">
        <source>outfitmemorial_tokenoutfit_oneaddonoutfit</source>
        <translation>With one add-on for %1 silver and %2 gold tokens:</translation>
    </message>
    <message id="outfitmemorial_tokenoutfit_fulloutfit">
        <source>outfitmemorial_tokenoutfit_fulloutfit</source>
        <translation>With both add-ons for %1 silver and %2 gold tokens:</translation>
    </message>
    <message id="outfitmemorial_tokenoutfit_noowner">
        <source>outfitmemorial_tokenoutfit_noowner</source>
        <translation>Nobody owns it yet.</translation>
    </message>
    <message id="outfitmemorial_list_entry">
        <source>outfitmemorial_list_entry</source>
        <translation>- %1</translation>
    </message>
    <message id="charinfo_error_no_data">
        <source>charinfo_error_no_data</source>
        <translation>No information is available about this character.</translation>
    </message>
    <message id="charinfo_error_no_permission_for_character">
        <source>charinfo_error_no_permission_for_character</source>
        <translation>You are not allowed to see this character's information.</translation>
    </message>
    <message id="charinfo_error_no_permission_for_inspect">
        <source>charinfo_error_no_permission_for_inspect</source>
        <translation>You are not allowed to inspect this character.</translation>
    </message>
    <message id="charinfo_character_title_context_rest_title">
        <source>charinfo_character_title_context_rest_title</source>
        <translation>Remove title</translation>
    </message>
    <message id="charinfo_character_title_context_set_title">
        <source>charinfo_character_title_context_set_title</source>
        <translation>Set as title</translation>
    </message>
    <message id="charinfo_category_general_stats">
        <source>charinfo_category_general_stats</source>
        <translation>General Stats</translation>
    </message>
    <message id="charinfo_category_combat_stats">
        <source>charinfo_category_combat_stats</source>
        <translation>Combat Stats</translation>
    </message>
    <message id="charinfo_category_deaths">
        <source>charinfo_category_deaths</source>
        <translation>Recent Deaths</translation>
    </message>
    <message id="charinfo_category_kills">
        <source>charinfo_category_kills</source>
        <translation>Recent PvP Kills</translation>
    </message>
    <message id="charinfo_category_achievements">
        <source>charinfo_category_achievements</source>
        <translation>Achievements</translation>
    </message>
    <message id="charinfo_category_items">
        <source>charinfo_category_items</source>
        <translation>Item Summary</translation>
    </message>
    <message id="charinfo_category_outfits">
        <source>charinfo_category_outfits</source>
        <translation>Outfits and Mounts</translation>
    </message>
    <message id="charinfo_category_store_purchases">
        <source>charinfo_category_store_purchases</source>
        <translation>Store Purchases</translation>
    </message>
    <message id="charinfo_category_inspect">
        <source>charinfo_category_inspect</source>
        <translation>Inspect</translation>
    </message>
    <message id="charinfo_category_titles">
        <source>charinfo_category_titles</source>
        <translation>Titles</translation>
    </message>
    <message id="charinfo_vocation_and_level">
        <source>charinfo_vocation_and_level</source>
        <translation>%1, level %2</translation>
    </message>
    <message id="charinfo_loading">
        <source>charinfo_loading</source>
        <translation>Loading...</translation>
    </message>
    <message id="charinfo_xp_boost_button">
        <source>charinfo_xp_boost_button</source>
        <translation>Buy XP Boost</translation>
    </message>
    <message id="charinfo_previous_page">
        <source>charinfo_previous_page</source>
        <translation>Previous</translation>
    </message>
    <message id="charinfo_next_page">
        <source>charinfo_next_page</source>
        <translation>Next</translation>
    </message>
    <message id="charinfo_page_of">
        <source>charinfo_page_of</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message id="charinfo_current_title">
        <source>charinfo_current_title</source>
        <translation>Current title: %1</translation>
    </message>
    <message id="charinfo_prey_slots">
        <source>charinfo_prey_slots</source>
        <translation>Permanent prey slots: %1</translation>
    </message>
    <message id="social_dialog_caption">
        <source>social_dialog_caption</source>
        <translation>Social</translation>
    </message>
    <message id="social_friendlist_tab_caption">
        <source>social_friendlist_tab_caption</source>
        <translation>Friends</translation>
    </message>
    <message id="social_friendsinvites_tab_caption">
        <source>social_friendsinvites_tab_caption</source>
        <translation>Invites</translation>
    </message>
    <message id="social_friendsinvites_tab_tooltip">
        <source>social_friendsinvites_tab_tooltip</source>
        <translation>Friendship invites and the blacklist</translation>
    </message>
    <message id="friends_function_not_available">
        <source>friends_function_not_available</source>
        <translation>The friend system is not available for this character right now.</translation>
    </message>
    <message id="social_accountsearch_tab_caption">
        <source>social_accountsearch_tab_caption</source>
        <translation>Search</translation>
    </message>
    <message id="social_accountsearch_tab_tooltip">
        <source>social_accountsearch_tab_tooltip</source>
        <translation>Find an account by a character's name</translation>
    </message>
    <message id="social_badges_tab_caption">
        <source>social_badges_tab_caption</source>
        <translation>Badges</translation>
    </message>
    <message id="social_friendsconfiguration_tab_caption">
        <source>social_friendsconfiguration_tab_caption</source>
        <translation>Privacy</translation>
    </message>
    <message id="friends_changefriendgroup_contacts">
        <source>friends_changefriendgroup_contacts</source>
        <translation>Move to Contacts</translation>
    </message>
    <message id="friends_changefriendgroup_friends">
        <source>friends_changefriendgroup_friends</source>
        <translation>Move to Friends</translation>
    </message>
    <message id="friends_changefriendgroup_close_friends">
        <source>friends_changefriendgroup_close_friends</source>
        <translation>Move to Close Friends</translation>
    </message>
    <message id="friends_unfriend">
        <source>friends_unfriend</source>
        <translation>End Friendship</translation>
    </message>
    <message id="friends_unfriend_confirmation_title">
        <source>friends_unfriend_confirmation_title</source>
        <translation>End Friendship</translation>
    </message>
    <message id="friends_unfriend_confirmation">
        <source>friends_unfriend_confirmation</source>
        <translation>Do you really want to end your friendship with %1?</translation>
    </message>
    <message id="friends_cancel_invite">
        <source>friends_cancel_invite</source>
        <translation>Cancel Invite</translation>
    </message>
    <message id="friends_accept_invite_contact">
        <source>friends_accept_invite_contact</source>
        <translation>Accept as Contact</translation>
    </message>
    <message id="friends_accept_invite_friend">
        <source>friends_accept_invite_friend</source>
        <translation>Accept as Friend</translation>
    </message>
    <message id="friends_accept_invite_closefriend">
        <source>friends_accept_invite_closefriend</source>
        <translation>Accept as Close Friend</translation>
    </message>
    <message id="friends_decline_invite">
        <source>friends_decline_invite</source>
        <translation>Decline Invite</translation>
    </message>
    <message id="friends_blacklist_inviter">
        <source>friends_blacklist_inviter</source>
        <translation>Decline and Blacklist</translation>
    </message>
    <message id="friends_remove_from_blacklist">
        <source>friends_remove_from_blacklist</source>
        <translation>Remove from Blacklist</translation>
    </message>
    <message id="friends_group_contact">
        <source>friends_group_contact</source>
        <translation>Contact</translation>
    </message>
    <message id="friends_group_friend">
        <source>friends_group_friend</source>
        <translation>Friend</translation>
    </message>
    <message id="friends_group_close_friend">
        <source>friends_group_close_friend</source>
        <translation>Close Friend</translation>
    </message>
    <message id="friends_group_none">
        <source>friends_group_none</source>
        <translation>No Group</translation>
    </message>
    <message id="friends_group_everyone">
        <source>friends_group_everyone</source>
        <translation>Everyone</translation>
    </message>
    <message id="friends_filter_all">
        <source>friends_filter_all</source>
        <translation>All</translation>
    </message>
    <message id="friends_filter_close_friends">
        <source>friends_filter_close_friends</source>
        <translation>Close Friends</translation>
    </message>
    <message id="friends_filter_friends">
        <source>friends_filter_friends</source>
        <translation>Friends</translation>
    </message>
    <message id="friends_filter_contacts">
        <source>friends_filter_contacts</source>
        <translation>Contacts</translation>
    </message>
    <message id="friends_character_details">
        <source>friends_character_details</source>
        <translation>%1, level %2, %3</translation>
    </message>
    <message id="friends_list_empty">
        <source>friends_list_empty</source>
        <translation>No entries.</translation>
    </message>
    <message id="friends_received_invites">
        <source>friends_received_invites</source>
        <translation>Received</translation>
    </message>
    <message id="friends_sent_invites">
        <source>friends_sent_invites</source>
        <translation>Sent</translation>
    </message>
    <message id="friends_blacklist">
        <source>friends_blacklist</source>
        <translation>Blacklist</translation>
    </message>
    <message id="friends_invited_by">
        <source>friends_invited_by</source>
        <translation>Invited by %1</translation>
    </message>
    <message id="friends_search_placeholder">
        <source>friends_search_placeholder</source>
        <translation>Character name</translation>
    </message>
    <message id="friends_search">
        <source>friends_search</source>
        <translation>Search</translation>
    </message>
    <message id="friends_search_hint">
        <source>friends_search_hint</source>
        <translation>Enter the name of a character to find its account.</translation>
    </message>
    <message id="friends_search_loading">
        <source>friends_search_loading</source>
        <translation>Searching...</translation>
    </message>
    <message id="friends_search_no_results">
        <source>friends_search_no_results</source>
        <translation>No account was found for this name.</translation>
    </message>
    <message id="friends_online">
        <source>friends_online</source>
        <translation>Online</translation>
    </message>
    <message id="friends_offline">
        <source>friends_offline</source>
        <translation>Offline</translation>
    </message>
    <message id="friends_premium">
        <source>friends_premium</source>
        <translation>Premium account</translation>
    </message>
    <message id="friends_free">
        <source>friends_free</source>
        <translation>Free account</translation>
    </message>
    <message id="friends_last_login">
        <source>friends_last_login</source>
        <translation>Last login: %1</translation>
    </message>
    <message id="friends_invite">
        <source>friends_invite</source>
        <translation>Invite as Friend</translation>
    </message>
    <message id="friends_add_to_blacklist">
        <source>friends_add_to_blacklist</source>
        <translation>Add to Blacklist</translation>
    </message>
    <message id="friends_badges_all">
        <source>friends_badges_all</source>
        <translation>All</translation>
    </message>
    <message id="friends_badges_locked">
        <source>friends_badges_locked</source>
        <translation>Locked</translation>
    </message>
    <message id="friends_badges_unlocked">
        <source>friends_badges_unlocked</source>
        <translation>Unlocked</translation>
    </message>
    <message id="friends_badges_public">
        <source>friends_badges_public</source>
        <translation>Public</translation>
    </message>
    <message id="friends_badges_hidden">
        <source>friends_badges_hidden</source>
        <translation>Hidden</translation>
    </message>
    <message id="friends_badge_visible">
        <source>friends_badge_visible</source>
        <translation>Visible to others</translation>
    </message>
    <message id="friends_setting_character_info">
        <source>friends_setting_character_info</source>
        <translation>See character</translation>
    </message>
    <message id="friends_setting_account_info">
        <source>friends_setting_account_info</source>
        <translation>See account</translation>
    </message>
    <message id="friends_setting_inspect">
        <source>friends_setting_inspect</source>
        <translation>Inspect</translation>
    </message>
    <message id="all">
        <source>all</source>
        <translation>All</translation>
    </message>
    <message id="spelllist_label_damage_type_none">
        <source>spelllist_label_damage_type_none</source>
        <translation>None</translation>
    </message>
    <message id="spelllist_spell_type_instant">
        <source>spelllist_spell_type_instant</source>
        <translation>Instant</translation>
    </message>
    <message id="spelllist_spell_type_rune">
        <source>spelllist_spell_type_rune</source>
        <translation>Rune</translation>
    </message>
    <message id="spelllist_configure_tooltip">
        <source>spelllist_configure_tooltip</source>
        <translation>Choose which spells the list shows</translation>
    </message>
    <message id="spelllist_only_current_vocation">
        <source>spelllist_only_current_vocation</source>
        <translation>Only Current Vocation</translation>
    </message>
    <message id="spelllist_only_current_level">
        <source>spelllist_only_current_level</source>
        <translation>Only Current Level</translation>
    </message>
    <message id="spelllist_show_only_known_spells">
        <source>spelllist_show_only_known_spells</source>
        <translation>Only Known Spells</translation>
    </message>
    <message id="spelllist_all_vocations">
        <source>spelllist_all_vocations</source>
        <translation>All Vocations</translation>
    </message>
    <message id="spelllist_all_spell_groups">
        <source>spelllist_all_spell_groups</source>
        <translation>All Spell Groups</translation>
    </message>
    <message id="spelllist_premium_only">
        <source>spelllist_premium_only</source>
        <translation>Premium Spells</translation>
    </message>
    <message id="spelllist_free_account">
        <source>spelllist_free_account</source>
        <translation>Free Account Spells</translation>
    </message>
    <message id="spelllist_label_spell_group">
        <source>spelllist_label_spell_group</source>
        <translation>Group:</translation>
    </message>
    <message id="spelllist_label_spell_type">
        <source>spelllist_label_spell_type</source>
        <translation>Type:</translation>
    </message>
    <message id="spelllist_label_damage_type">
        <source>spelllist_label_damage_type</source>
        <translation>Damage Type:</translation>
    </message>
    <message id="spelllist_label_spell_vocations">
        <source>spelllist_label_spell_vocations</source>
        <translation>Vocations:</translation>
    </message>
    <message id="spelllist_label_spell_cooldown">
        <source>spelllist_label_spell_cooldown</source>
        <translation>Cooldown:</translation>
    </message>
    <message id="spelllist_label_spell_mana_soulpoints">
        <source>spelllist_label_spell_mana_soulpoints</source>
        <translation>Mana/Soul:</translation>
    </message>
    <message id="spelllist_label_spell_min_level">
        <source>spelllist_label_spell_min_level</source>
        <translation>Level:</translation>
    </message>
    <message id="spelllist_label_spell_premium">
        <source>spelllist_label_spell_premium</source>
        <translation>Premium:</translation>
    </message>
    <message id="spelllist_label_spell_price">
        <source>spelllist_label_spell_price</source>
        <translation>Price:</translation>
    </message>
    <message id="spelllist_tooltip_spell_group">
        <source>spelllist_tooltip_spell_group</source>
        <translation>The spell groups share their cooldowns</translation>
    </message>
    <message id="spelllist_tooltip_spell_cooldown">
        <source>spelllist_tooltip_spell_cooldown</source>
        <translation>Cooldown of the spell, then of its groups</translation>
    </message>
    <message id="spelllist_tooltip_spell_mana_soulpoints">
        <source>spelllist_tooltip_spell_mana_soulpoints</source>
        <translation>Mana and soul points a cast costs</translation>
    </message>
    <message id="spelllistwidget_lenshelp_caption">
        <source>spelllistwidget_lenshelp_caption</source>
        <translation>Spell List</translation>
    </message>
    <message id="spelllistwidget_lenshelp">
        <source>spelllistwidget_lenshelp</source>
        <translation>Lists the spells of the game. Drag a spell onto an action bar to cast it from there.</translation>
    </message>
    <message id="vip_offline">
        <source>vip_offline</source>
        <translation>Offline</translation>
    </message>
    <message id="vip_online">
        <source>vip_online</source>
        <translation>Online</translation>
    </message>
    <message id="vip_pending">
        <source>vip_pending</source>
        <translation>Pending</translation>
    </message>
    <message id="vip_exerciseweapon_training">
        <source>vip_exerciseweapon_training</source>
        <translation>Training</translation>
    </message>
    <message id="vip_entry_tooltip">
        <source>vip_entry_tooltip</source>
        <translation>Double-click to write to %1; right-click for more</translation>
    </message>
    <message id="vip_configure_tooltip">
        <source>vip_configure_tooltip</source>
        <translation>Add VIPs and groups, sort and filter the list</translation>
    </message>
    <message id="vip_ungrouped_group_name">
        <source>vip_ungrouped_group_name</source>
        <translation>No Group</translation>
    </message>
    <message id="add_new_vip_caption">
        <source>add_new_vip_caption</source>
        <translation>Add to VIP List</translation>
    </message>
    <message id="add_new_vip_text">
        <source>add_new_vip_text</source>
        <translation>Enter the name of the character to add:</translation>
    </message>
    <message id="add_new_vip_group_caption">
        <source>add_new_vip_group_caption</source>
        <translation>Add VIP Group (%1 left)</translation>
    </message>
    <message id="add_new_vip_group_text">
        <source>add_new_vip_group_text</source>
        <translation>Enter the name of the new group:</translation>
    </message>
    <message id="edit_vip_group_caption">
        <source>edit_vip_group_caption</source>
        <translation>Edit VIP Group</translation>
    </message>
    <message id="edit_vip_group_text">
        <source>edit_vip_group_text</source>
        <translation>Enter the new name of the group:</translation>
    </message>
    <message id="no_more_userdefined_groups_caption">
        <source>no_more_userdefined_groups_caption</source>
        <translation>No More Groups</translation>
    </message>
    <message id="no_more_userdefined_groups_text">
        <source>no_more_userdefined_groups_text</source>
        <translation>You cannot create any more VIP groups.</translation>
    </message>
    <message id="vip_widget_lenshelp">
        <source>vip_widget_lenshelp</source>
        <translation>Lists your VIPs with their online state. Right-click for the list's options.</translation>
    </message>
    <message id="chartrade_duepayment_caption">
        <source>chartrade_duepayment_caption</source>
        <translation>Character Auction Payments Due</translation>
    </message>
    <message id="chartrade_duepayment_info">
        <source>chartrade_duepayment_info</source>
        <translation>Payments for character auctions are due on your account. Please settle them on the website before they are due.</translation>
    </message>
    <message id="chartrade_duepayment_entry">
        <source>chartrade_duepayment_entry</source>
        <translation>%1: %2 due by %3</translation>
    </message>
    <message id="chartrade_duepayment_donotremindagain">
        <source>chartrade_duepayment_donotremindagain</source>
        <translation>Do not remind me again today</translation>
    </message>
    <message id="returner_reward_notification_caption">
        <source>returner_reward_notification_caption</source>
        <translation>Welcome Back</translation>
    </message>
    <message id="returner_reward_notification_text">
        <source>returner_reward_notification_text</source>
        <translation>&lt;b&gt;Welcome back, adventurer!&lt;/b&gt;&lt;br&gt;It has been a while since your last visit. A small reward waits for you in the game to help you find your feet again.</translation>
    </message>
    <message id="continue">
        <source>continue</source>
        <translation>Continue</translation>
    </message>
    <message id="charinfo_account_offline">
        <source>charinfo_account_offline</source>
        <translation>Offline</translation>
    </message>
    <message id="charinfo_account_online">
        <source>charinfo_account_online</source>
        <translation>Online</translation>
    </message>
    <message id="charinfo_account_onlinestatus">
        <source>charinfo_account_onlinestatus</source>
        <translation>Status</translation>
    </message>
    <message id="charinfo_account_status">
        <source>charinfo_account_status</source>
        <translation>Account</translation>
    </message>
    <message id="charinfo_account_status_free">
        <source>charinfo_account_status_free</source>
        <translation>Free Account</translation>
    </message>
    <message id="charinfo_account_status_premium">
        <source>charinfo_account_status_premium</source>
        <translation>Premium Account</translation>
    </message>
    <message id="charinfo_achievement_filter_all">
        <source>charinfo_achievement_filter_all</source>
        <translation>All</translation>
    </message>
    <message id="charinfo_achievement_filter_discovered">
        <source>charinfo_achievement_filter_discovered</source>
        <translation>Discovered</translation>
    </message>
    <message id="charinfo_achievement_filter_locked">
        <source>charinfo_achievement_filter_locked</source>
        <translation>Locked</translation>
    </message>
    <message id="charinfo_achievement_name_secret">
        <source>charinfo_achievement_name_secret</source>
        <translation>%1 (secret)</translation>
    </message>
    <message id="charinfo_achievement_points">
        <source>charinfo_achievement_points</source>
        <translation>Achievement Points: %1</translation>
    </message>
    <message id="charinfo_achievement_points_grade1">
        <source>charinfo_achievement_points_grade1</source>
        <translation>Grade 1: %1</translation>
    </message>
    <message id="charinfo_achievement_points_grade2">
        <source>charinfo_achievement_points_grade2</source>
        <translation>Grade 2: %1</translation>
    </message>
    <message id="charinfo_achievement_points_grade3">
        <source>charinfo_achievement_points_grade3</source>
        <translation>Grade 3: %1</translation>
    </message>
    <message id="charinfo_achievement_points_grade4">
        <source>charinfo_achievement_points_grade4</source>
        <translation>Grade 4: %1</translation>
    </message>
    <message id="charinfo_achievement_points_tooltip">
        <source>charinfo_achievement_points_tooltip</source>
        <translation>Every achievement earns points by its grade.</translation>
    </message>
    <message id="charinfo_achievement_progressbar_text">
        <source>charinfo_achievement_progressbar_text</source>
        <translation>%1 / %2</translation>
    </message>
    <message id="charinfo_achievement_regular">
        <source>charinfo_achievement_regular</source>
        <translation>Regular</translation>
    </message>
    <message id="charinfo_achievement_secret">
        <source>charinfo_achievement_secret</source>
        <translation>Secret</translation>
    </message>
    <message id="charinfo_achievement_sorting">
        <source>charinfo_achievement_sorting</source>
        <translation>Sort by</translation>
    </message>
    <message id="charinfo_achievement_sorting_alphabetically">
        <source>charinfo_achievement_sorting_alphabetically</source>
        <translation>Name</translation>
    </message>
    <message id="charinfo_achievement_sorting_grade">
        <source>charinfo_achievement_sorting_grade</source>
        <translation>Grade</translation>
    </message>
    <message id="charinfo_achievement_sorting_unlockdate">
        <source>charinfo_achievement_sorting_unlockdate</source>
        <translation>Unlock Date</translation>
    </message>
    <message id="charinfo_armor_value">
        <source>charinfo_armor_value</source>
        <translation>Armour</translation>
    </message>
    <message id="charinfo_armor_value_tooltip">
        <source>charinfo_armor_value_tooltip</source>
        <translation>The armour of the equipment worn.</translation>
    </message>
    <message id="charinfo_attack_value">
        <source>charinfo_attack_value</source>
        <translation>Attack</translation>
    </message>
    <message id="charinfo_attack_value_tooltip">
        <source>charinfo_attack_value_tooltip</source>
        <translation>The attack value of the weapon or spell in use, and its damage type.</translation>
    </message>
    <message id="charinfo_badges_header">
        <source>charinfo_badges_header</source>
        <translation>Badges</translation>
    </message>
    <message id="charinfo_blessings">
        <source>charinfo_blessings</source>
        <translation>Blessings</translation>
    </message>
    <message id="charinfo_blessings_number">
        <source>charinfo_blessings_number</source>
        <translation>%1 / %2</translation>
    </message>
    <message id="charinfo_blessings_tooltip">
        <source>charinfo_blessings_tooltip</source>
        <translation>Open the blessings.</translation>
    </message>
    <message id="charinfo_character_title_all">
        <source>charinfo_character_title_all</source>
        <translation>All</translation>
    </message>
    <message id="charinfo_character_title_available_caption">
        <source>charinfo_character_title_available_caption</source>
        <translation>Available Titles</translation>
    </message>
    <message id="charinfo_character_title_clear_tooltip">
        <source>charinfo_character_title_clear_tooltip</source>
        <translation>Take off the current title</translation>
    </message>
    <message id="charinfo_character_title_current_caption">
        <source>charinfo_character_title_current_caption</source>
        <translation>Current Title</translation>
    </message>
    <message id="charinfo_character_title_locked">
        <source>charinfo_character_title_locked</source>
        <translation>Locked</translation>
    </message>
    <message id="charinfo_character_title_no_title">
        <source>charinfo_character_title_no_title</source>
        <translation>No title chosen</translation>
    </message>
    <message id="charinfo_character_title_permanent">
        <source>charinfo_character_title_permanent</source>
        <translation>Permanent</translation>
    </message>
    <message id="charinfo_character_title_table_permanent_header">
        <source>charinfo_character_title_table_permanent_header</source>
        <translation>Permanent</translation>
    </message>
    <message id="charinfo_character_title_table_unlocked_header">
        <source>charinfo_character_title_table_unlocked_header</source>
        <translation>Unlocked</translation>
    </message>
    <message id="charinfo_character_title_temporarily_disabled">
        <source>charinfo_character_title_temporarily_disabled</source>
        <translation>(temporarily disabled)</translation>
    </message>
    <message id="charinfo_character_title_temporary">
        <source>charinfo_character_title_temporary</source>
        <translation>Temporary</translation>
    </message>
    <message id="charinfo_character_title_unlocked">
        <source>charinfo_character_title_unlocked</source>
        <translation>Unlocked</translation>
    </message>
    <message id="charinfo_concoctions_header">
        <source>charinfo_concoctions_header</source>
        <translation>Active Concoctions</translation>
    </message>
    <message id="charinfo_damage_increase_tooltip">
        <source>charinfo_damage_increase_tooltip</source>
        <translation>The equipment raises the %1 damage taken.</translation>
    </message>
    <message id="charinfo_damage_reduction">
        <source>charinfo_damage_reduction</source>
        <translation>Damage Reduction</translation>
    </message>
    <message id="charinfo_damage_reduction_header_tooltip">
        <source>charinfo_damage_reduction_header_tooltip</source>
        <translation>How the equipment worn changes the damage taken, by type.</translation>
    </message>
    <message id="charinfo_damage_reduction_none_tooltip">
        <source>charinfo_damage_reduction_none_tooltip</source>
        <translation>The equipment changes no damage taken.</translation>
    </message>
    <message id="charinfo_damage_reduction_tooltip">
        <source>charinfo_damage_reduction_tooltip</source>
        <translation>The equipment lowers the %1 damage taken.</translation>
    </message>
    <message id="charinfo_datetime_header">
        <source>charinfo_datetime_header</source>
        <translation>Date</translation>
    </message>
    <message id="charinfo_deathdescription_header">
        <source>charinfo_deathdescription_header</source>
        <translation>Death</translation>
    </message>
    <message id="charinfo_defense_value">
        <source>charinfo_defense_value</source>
        <translation>Defence</translation>
    </message>
    <message id="charinfo_defense_value_tooltip">
        <source>charinfo_defense_value_tooltip</source>
        <translation>The defence of the weapon and shield worn.</translation>
    </message>
    <message id="charinfo_items_amount_caption">
        <source>charinfo_items_amount_caption</source>
        <translation>Amount: %1</translation>
    </message>
    <message id="charinfo_items_depot">
        <source>charinfo_items_depot</source>
        <translation>Depot</translation>
    </message>
    <message id="charinfo_items_inbox">
        <source>charinfo_items_inbox</source>
        <translation>Inbox</translation>
    </message>
    <message id="charinfo_items_inventory">
        <source>charinfo_items_inventory</source>
        <translation>Inventory</translation>
    </message>
    <message id="charinfo_items_layout_grid">
        <source>charinfo_items_layout_grid</source>
        <translation>Grid</translation>
    </message>
    <message id="charinfo_items_layout_list">
        <source>charinfo_items_layout_list</source>
        <translation>List</translation>
    </message>
    <message id="charinfo_items_stash">
        <source>charinfo_items_stash</source>
        <translation>Stash</translation>
    </message>
    <message id="charinfo_items_storeinbox">
        <source>charinfo_items_storeinbox</source>
        <translation>Store Inbox</translation>
    </message>
    <message id="charinfo_kill_arena">
        <source>charinfo_kill_arena</source>
        <translation>Arena</translation>
    </message>
    <message id="charinfo_kill_assisted">
        <source>charinfo_kill_assisted</source>
        <translation>Assisted</translation>
    </message>
    <message id="charinfo_kill_guildwar">
        <source>charinfo_kill_guildwar</source>
        <translation>Guild War</translation>
    </message>
    <message id="charinfo_kill_justified">
        <source>charinfo_kill_justified</source>
        <translation>Justified</translation>
    </message>
    <message id="charinfo_kill_unjustified">
        <source>charinfo_kill_unjustified</source>
        <translation>Unjustified</translation>
    </message>
    <message id="charinfo_killdescription_header">
        <source>charinfo_killdescription_header</source>
        <translation>Kill</translation>
    </message>
    <message id="charinfo_loyaltytitle">
        <source>charinfo_loyaltytitle</source>
        <translation>Loyalty Title</translation>
    </message>
    <message id="charinfo_mitigation_percent_tooltip">
        <source>charinfo_mitigation_percent_tooltip</source>
        <translation>The share of damage the character's shielding and equipment absorb.</translation>
    </message>
    <message id="charinfo_mounts_sourcefilter_all">
        <source>charinfo_mounts_sourcefilter_all</source>
        <translation>All</translation>
    </message>
    <message id="charinfo_mounts_sourcefilter_quest">
        <source>charinfo_mounts_sourcefilter_quest</source>
        <translation>Quest</translation>
    </message>
    <message id="charinfo_mounts_sourcefilter_store">
        <source>charinfo_mounts_sourcefilter_store</source>
        <translation>Store</translation>
    </message>
    <message id="charinfo_no_loyaltytitle">
        <source>charinfo_no_loyaltytitle</source>
        <translation>None</translation>
    </message>
    <message id="charinfo_none">
        <source>charinfo_none</source>
        <translation>None</translation>
    </message>
    <message id="charinfo_outfits_sourcefilter_all">
        <source>charinfo_outfits_sourcefilter_all</source>
        <translation>All</translation>
    </message>
    <message id="charinfo_outfits_sourcefilter_quest">
        <source>charinfo_outfits_sourcefilter_quest</source>
        <translation>Quest</translation>
    </message>
    <message id="charinfo_outfits_sourcefilter_standard">
        <source>charinfo_outfits_sourcefilter_standard</source>
        <translation>Standard</translation>
    </message>
    <message id="charinfo_outfits_sourcefilter_store">
        <source>charinfo_outfits_sourcefilter_store</source>
        <translation>Store</translation>
    </message>
    <message id="charinfo_outfitsmounts_typefilter_mounts">
        <source>charinfo_outfitsmounts_typefilter_mounts</source>
        <translation>Mounts</translation>
    </message>
    <message id="charinfo_outfitsmounts_typefilter_outfits">
        <source>charinfo_outfitsmounts_typefilter_outfits</source>
        <translation>Outfits</translation>
    </message>
    <message id="charinfo_outfitsmounts_typefilter_summonskins">
        <source>charinfo_outfitsmounts_typefilter_summonskins</source>
        <translation>Summon Skins</translation>
    </message>
    <message id="charinfo_pagination_next">
        <source>charinfo_pagination_next</source>
        <translation>Next</translation>
    </message>
    <message id="charinfo_pagination_previous">
        <source>charinfo_pagination_previous</source>
        <translation>Previous</translation>
    </message>
    <message id="charinfo_pagination_text">
        <source>charinfo_pagination_text</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message id="charinfo_special_attack">
        <source>charinfo_special_attack</source>
        <translation>Damage Conversion</translation>
    </message>
    <message id="charinfo_special_attack_none_tooltip">
        <source>charinfo_special_attack_none_tooltip</source>
        <translation>No part of the attack is converted.</translation>
    </message>
    <message id="charinfo_special_attack_tooltip">
        <source>charinfo_special_attack_tooltip</source>
        <translation>This share of the attack deals damage of another type.</translation>
    </message>
    <message id="charinfo_store_available_blessings">
        <source>charinfo_store_available_blessings</source>
        <translation>Blessings bought:</translation>
    </message>
    <message id="charinfo_store_available_house_items">
        <source>charinfo_store_available_house_items</source>
        <translation>House Items</translation>
    </message>
    <message id="charinfo_store_blessings">
        <source>charinfo_store_blessings</source>
        <translation>Blessings</translation>
    </message>
    <message id="charinfo_store_charmexpansion">
        <source>charinfo_store_charmexpansion</source>
        <translation>Charm Expansion</translation>
    </message>
    <message id="charinfo_store_charms">
        <source>charinfo_store_charms</source>
        <translation>Charms</translation>
    </message>
    <message id="charinfo_store_collectiontokens">
        <source>charinfo_store_collectiontokens</source>
        <translation>Instant Reward Access</translation>
    </message>
    <message id="charinfo_store_count_display">
        <source>charinfo_store_count_display</source>
        <translation>%1: %2</translation>
    </message>
    <message id="charinfo_store_dailyreward">
        <source>charinfo_store_dailyreward</source>
        <translation>Daily Reward</translation>
    </message>
    <message id="charinfo_store_dailyrewardxpboost_time">
        <source>charinfo_store_dailyrewardxpboost_time</source>
        <translation>Daily Reward XP Boost</translation>
    </message>
    <message id="charinfo_store_hireling_count">
        <source>charinfo_store_hireling_count</source>
        <translation>Hirelings</translation>
    </message>
    <message id="charinfo_store_hireling_jobs">
        <source>charinfo_store_hireling_jobs</source>
        <translation>Jobs</translation>
    </message>
    <message id="charinfo_store_hireling_outfits">
        <source>charinfo_store_hireling_outfits</source>
        <translation>Hireling Outfits:</translation>
    </message>
    <message id="charinfo_store_hirelings">
        <source>charinfo_store_hirelings</source>
        <translation>Hirelings</translation>
    </message>
    <message id="charinfo_store_house_item_and_count">
        <source>charinfo_store_house_item_and_count</source>
        <translation>%1 (%2)</translation>
    </message>
    <message id="charinfo_store_prey">
        <source>charinfo_store_prey</source>
        <translation>Prey</translation>
    </message>
    <message id="charinfo_store_preyslots">
        <source>charinfo_store_preyslots</source>
        <translation>Permanent Prey Slots</translation>
    </message>
    <message id="charinfo_store_preywildcards">
        <source>charinfo_store_preywildcards</source>
        <translation>Prey Wildcards</translation>
    </message>
    <message id="charinfo_store_storexpboost_time">
        <source>charinfo_store_storexpboost_time</source>
        <translation>Store XP Boost</translation>
    </message>
    <message id="charinfo_store_xpboosts">
        <source>charinfo_store_xpboosts</source>
        <translation>XP Boosts</translation>
    </message>
    <message id="charinfo_summonskins_sourcefilter_all">
        <source>charinfo_summonskins_sourcefilter_all</source>
        <translation>All</translation>
    </message>
    <message id="charinfo_summonskins_sourcefilter_quest">
        <source>charinfo_summonskins_sourcefilter_quest</source>
        <translation>Quest</translation>
    </message>
    <message id="charinfo_summonskins_sourcefilter_standard">
        <source>charinfo_summonskins_sourcefilter_standard</source>
        <translation>Standard</translation>
    </message>
    <message id="huntinganalyser_caption">
        <source>huntinganalyser_caption</source>
        <translation>Hunting Session</translation>
    </message>
    <message id="huntinganalyser_options_tooltip">
        <source>huntinganalyser_options_tooltip</source>
        <translation>Options of the hunting session analyser</translation>
    </message>
    <message id="huntinganalyser_sessionlength">
        <source>huntinganalyser_sessionlength</source>
        <translation>Session</translation>
    </message>
    <message id="huntinganalyser_base_xpgain">
        <source>huntinganalyser_base_xpgain</source>
        <translation>Raw XP Gain</translation>
    </message>
    <message id="huntinganalyser_xpgain">
        <source>huntinganalyser_xpgain</source>
        <translation>XP Gain</translation>
    </message>
    <message id="huntinganalyser_base_xp_per_hour">
        <source>huntinganalyser_base_xp_per_hour</source>
        <translation>Raw XP/h</translation>
    </message>
    <message id="huntinganalyser_xp_per_hour">
        <source>huntinganalyser_xp_per_hour</source>
        <translation>XP/h</translation>
    </message>
    <message id="huntinganalyser_gain">
        <source>huntinganalyser_gain</source>
        <translation>Loot</translation>
    </message>
    <message id="huntinganalyser_waste">
        <source>huntinganalyser_waste</source>
        <translation>Supplies</translation>
    </message>
    <message id="huntinganalyser_gain_waste_sum">
        <source>huntinganalyser_gain_waste_sum</source>
        <translation>Balance</translation>
    </message>
    <message id="damage">
        <source>damage</source>
        <translation>Damage</translation>
    </message>
    <message id="huntinganalyser_dph">
        <source>huntinganalyser_dph</source>
        <translation>Damage/h</translation>
    </message>
    <message id="healing">
        <source>healing</source>
        <translation>Healing</translation>
    </message>
    <message id="huntinganalyser_hph">
        <source>huntinganalyser_hph</source>
        <translation>Healing/h</translation>
    </message>
    <message id="huntinganalyser_killed_monsters">
        <source>huntinganalyser_killed_monsters</source>
        <translation>Killed Monsters</translation>
    </message>
    <message id="huntinganalyser_no_kills">
        <source>huntinganalyser_no_kills</source>
        <translation>None</translation>
    </message>
    <message id="huntinganalyser_looted_items">
        <source>huntinganalyser_looted_items</source>
        <translation>Looted Items</translation>
    </message>
    <message id="huntinganalyser_no_loot">
        <source>huntinganalyser_no_loot</source>
        <translation>None</translation>
    </message>
    <message id="huntinganalyser_lenshelp_caption">
        <source>huntinganalyser_lenshelp_caption</source>
        <translation>Hunting Session</translation>
    </message>
    <message id="huntinganalyser_lenshelp">
        <source>huntinganalyser_lenshelp</source>
        <translation>Sums up your current hunt: how long it runs, the experience gained, the value of the loot and of the supplies used, the damage and healing you dealt, the monsters you killed and the items you looted. Reset the session or save its summary from the menu.</translation>
    </message>
    <message id="huntinganalyser_item">
        <source>huntinganalyser_item</source>
        <translation>%1x %2</translation>
    </message>
    <message id="huntinganalyser_monster">
        <source>huntinganalyser_monster</source>
        <translation>%1x %2</translation>
    </message>
    <message id="huntinganalyser_reset_session">
        <source>huntinganalyser_reset_session</source>
        <translation>Reset Session</translation>
    </message>
    <message id="huntinganalyser_show_base_xp">
        <source>huntinganalyser_show_base_xp</source>
        <translation>Show Raw XP</translation>
    </message>
    <message id="huntinganalyser_copy_data">
        <source>huntinganalyser_copy_data</source>
        <translation>Copy to Clipboard</translation>
    </message>
    <message id="huntinganalyser_save_data_to_file">
        <source>huntinganalyser_save_data_to_file</source>
        <translation>Save as Text File</translation>
    </message>
    <message id="huntinganalyser_save_data_to_json">
        <source>huntinganalyser_save_data_to_json</source>
        <translation>Save as JSON File</translation>
    </message>
    <message id="huntinganalyser_session_time">
        <source>huntinganalyser_session_time</source>
        <translation>Session data: From %1 to %2</translation>
    </message>
    <message id="huntinganalyser_session_start">
        <source>huntinganalyser_session_start</source>
        <translation>Session start</translation>
    </message>
    <message id="huntinganalyser_session_end">
        <source>huntinganalyser_session_end</source>
        <translation>Session end</translation>
    </message>
    <message id="huntinganalyser_session_length">
        <source>huntinganalyser_session_length</source>
        <translation>Session length</translation>
    </message>
    <message id="name">
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message id="Count">
        <source>Count</source>
        <translation>Count</translation>
    </message>
    <message id="huntinganalyser_session_export_file_name">
        <source>huntinganalyser_session_export_file_name</source>
        <translation>huntingsession_%1.%2</translation>
    </message>
    <message id="huntinganalyser_session_saved">
        <source>huntinganalyser_session_saved</source>
        <translation>The hunting session was saved to %1.</translation>
    </message>
    <message id="file_save_failed">
        <source>file_save_failed</source>
        <translation>Could not save %1.</translation>
    </message>
    <message id="damageinput_caption_short">
        <source>damageinput_caption_short</source>
        <translation>Damage Input</translation>
    </message>
    <message id="damageinput_caption">
        <source>damageinput_caption</source>
        <translation>Damage Input</translation>
    </message>
    <message id="damageinput_options_tooltip">
        <source>damageinput_options_tooltip</source>
        <translation>Options of the damage input analyser</translation>
    </message>
    <message id="damageinput_summary_caption">
        <source>damageinput_summary_caption</source>
        <translation>Damage taken</translation>
    </message>
    <message id="damageinput_total">
        <source>damageinput_total</source>
        <translation>Total:</translation>
    </message>
    <message id="damageinput_maximum">
        <source>damageinput_maximum</source>
        <translation>Max DPS:</translation>
    </message>
    <message id="damageinput_graph_damage_label">
        <source>damageinput_graph_damage_label</source>
        <translation>Damage per second</translation>
    </message>
    <message id="damageinput_damagetype_caption">
        <source>damageinput_damagetype_caption</source>
        <translation>Damage Types</translation>
    </message>
    <message id="damageinput_damage_with_percentage">
        <source>damageinput_damage_with_percentage</source>
        <translation>%1 (%2%)</translation>
    </message>
    <message id="damageinput_nodata">
        <source>damageinput_nodata</source>
        <translation>No data</translation>
    </message>
    <message id="damageinput_damagesource_caption">
        <source>damageinput_damagesource_caption</source>
        <translation>Damage Sources</translation>
    </message>
    <message id="damageinput_damage_percentage_only">
        <source>damageinput_damage_percentage_only</source>
        <translation>%1%</translation>
    </message>
    <message id="damageinput_damage_absolute">
        <source>damageinput_damage_absolute</source>
        <translation>%1</translation>
    </message>
    <message id="damageinput_lenshelp">
        <source>damageinput_lenshelp</source>
        <translation>Shows the damage you took: the total, the highest damage in one second, a graph of the recent damage, the damage per type and per attacker. Click an attacker to see its damage per type.</translation>
    </message>
    <message id="damageinput_other_damage_source">
        <source>damageinput_other_damage_source</source>
        <translation>Other</translation>
    </message>
    <message id="damageinput_reset">
        <source>damageinput_reset</source>
        <translation>Reset Data</translation>
    </message>
    <message id="damageinput_show_recent_values">
        <source>damageinput_show_recent_values</source>
        <translation>Show Recent Values</translation>
    </message>
    <message id="damageinput_show_session_values">
        <source>damageinput_show_session_values</source>
        <translation>Show Session Values</translation>
    </message>
    <message id="damageinput_show_graph">
        <source>damageinput_show_graph</source>
        <translation>Show Graph</translation>
    </message>
    <message id="damageinput_show_types_list">
        <source>damageinput_show_types_list</source>
        <translation>Show Damage Types</translation>
    </message>
    <message id="damageinput_show_sources_list">
        <source>damageinput_show_sources_list</source>
        <translation>Show Damage Sources</translation>
    </message>
    <message id="damageinput_copy_data">
        <source>damageinput_copy_data</source>
        <translation>Copy to Clipboard</translation>
    </message>
    <message id="loot_caption">
        <source>loot_caption</source>
        <translation>Loot Analyser</translation>
    </message>
    <message id="waste_caption">
        <source>waste_caption</source>
        <translation>Supply Analyser</translation>
    </message>
    <message id="loot_options_tooltip">
        <source>loot_options_tooltip</source>
        <translation>Options of the loot analyser</translation>
    </message>
    <message id="waste_options_tooltip">
        <source>waste_options_tooltip</source>
        <translation>Options of the supply analyser</translation>
    </message>
    <message id="loot_gold_value">
        <source>loot_gold_value</source>
        <translation>Loot Value</translation>
    </message>
    <message id="waste_gold_value">
        <source>waste_gold_value</source>
        <translation>Supply Value</translation>
    </message>
    <message id="loot_per_hour">
        <source>loot_per_hour</source>
        <translation>Per Hour</translation>
    </message>
    <message id="waste_per_hour">
        <source>waste_per_hour</source>
        <translation>Per Hour</translation>
    </message>
    <message id="loot_item_name_and_value">
        <source>loot_item_name_and_value</source>
        <translation>%1
Value: %2 each, %3 in all</translation>
    </message>
    <message id="waste_item_name_and_value">
        <source>waste_item_name_and_value</source>
        <translation>%1
Value: %2 each, %3 in all</translation>
    </message>
    <message id="loot_target_value">
        <source>loot_target_value</source>
        <translation>Target</translation>
    </message>
    <message id="waste_target_value">
        <source>waste_target_value</source>
        <translation>Target</translation>
    </message>
    <message id="loot_graph_y">
        <source>loot_graph_y</source>
        <translation>Loot per hour</translation>
    </message>
    <message id="waste_graph_y">
        <source>waste_graph_y</source>
        <translation>Supplies per hour</translation>
    </message>
    <message id="loot_lenshelp_caption">
        <source>loot_lenshelp_caption</source>
        <translation>Loot Analyser</translation>
    </message>
    <message id="waste_lenshelp_caption">
        <source>waste_lenshelp_caption</source>
        <translation>Supply Analyser</translation>
    </message>
    <message id="loot_lenshelp">
        <source>loot_lenshelp</source>
        <translation>Shows the value of the items you looted in this session and per hour, and the items of the last hour. With premium a gauge compares the value per hour with your target, and a graph shows the last hour.</translation>
    </message>
    <message id="waste_lenshelp">
        <source>waste_lenshelp</source>
        <translation>Shows the value of the supplies you used in this session and per hour, and the items of the last hour. With premium a gauge compares the value per hour with your target, and a graph shows the last hour.</translation>
    </message>
    <message id="loot_reset">
        <source>loot_reset</source>
        <translation>Reset Loot</translation>
    </message>
    <message id="waste_reset">
        <source>waste_reset</source>
        <translation>Reset Supplies</translation>
    </message>
    <message id="loot_set_gauge_target">
        <source>loot_set_gauge_target</source>
        <translation>Set Gauge Target</translation>
    </message>
    <message id="waste_set_gauge_target">
        <source>waste_set_gauge_target</source>
        <translation>Set Gauge Target</translation>
    </message>
    <message id="loot_show_gauge">
        <source>loot_show_gauge</source>
        <translation>Show Gauge</translation>
    </message>
    <message id="waste_show_gauge">
        <source>waste_show_gauge</source>
        <translation>Show Gauge</translation>
    </message>
    <message id="loot_show_graph">
        <source>loot_show_graph</source>
        <translation>Show Graph</translation>
    </message>
    <message id="waste_show_graph">
        <source>waste_show_graph</source>
        <translation>Show Graph</translation>
    </message>
    <message id="loot_gaugetarget_caption">
        <source>loot_gaugetarget_caption</source>
        <translation>Loot Target</translation>
    </message>
    <message id="waste_gaugetarget_caption">
        <source>waste_gaugetarget_caption</source>
        <translation>Supply Target</translation>
    </message>
    <message id="loot_gaugetarget_description">
        <source>loot_gaugetarget_description</source>
        <translation>Enter the loot value per hour you aim for:</translation>
    </message>
    <message id="waste_gaugetarget_description">
        <source>waste_gaugetarget_description</source>
        <translation>Enter the supply value per hour you aim to stay under:</translation>
    </message>
    <message id="prey_bonus_type_damage_boost">
        <source>prey_bonus_type_damage_boost</source>
        <translation>Damage Boost</translation>
    </message>
    <message id="prey_bonus_type_damage_reduction">
        <source>prey_bonus_type_damage_reduction</source>
        <translation>Damage Reduction</translation>
    </message>
    <message id="prey_bonus_type_bonus_xp">
        <source>prey_bonus_type_bonus_xp</source>
        <translation>Bonus XP</translation>
    </message>
    <message id="prey_bonus_type_improved_loot">
        <source>prey_bonus_type_improved_loot</source>
        <translation>Improved Loot</translation>
    </message>
    <message id="prey_bonus_type_name_none">
        <source>prey_bonus_type_name_none</source>
        <translation>No Bonus</translation>
    </message>
    <message id="prey_bonus_description_damage_boost">
        <source>prey_bonus_description_damage_boost</source>
        <translation>You deal %1% more damage to your prey creature.</translation>
    </message>
    <message id="prey_bonus_description_damage_reduction">
        <source>prey_bonus_description_damage_reduction</source>
        <translation>You take %1% less damage from your prey creature.</translation>
    </message>
    <message id="prey_bonus_description_bonus_xp">
        <source>prey_bonus_description_bonus_xp</source>
        <translation>Killing your prey creature gives %1% more experience.</translation>
    </message>
    <message id="prey_bonus_description_improved_loot">
        <source>prey_bonus_description_improved_loot</source>
        <translation>Your prey creature drops loot %1% more often.</translation>
    </message>
    <message id="prey_bonus_description_name_none">
        <source>prey_bonus_description_name_none</source>
        <translation>This slot has no bonus yet.</translation>
    </message>
    <message id="prey_auto_reroll">
        <source>prey_auto_reroll</source>
        <translation>Automatic Bonus Reroll</translation>
    </message>
    <message id="prey_lock_prey">
        <source>prey_lock_prey</source>
        <translation>Lock Prey</translation>
    </message>
    <message id="prey_auto_extend">
        <source>prey_auto_extend</source>
        <translation>Automatic Extension</translation>
    </message>
    <message id="enabled">
        <source>enabled</source>
        <translation>enabled</translation>
    </message>
    <message id="disabled">
        <source>disabled</source>
        <translation>disabled</translation>
    </message>
    <message id="currency_view_preywildcard_tooltip">
        <source>currency_view_preywildcard_tooltip</source>
        <translation>Prey Wildcards</translation>
    </message>
    <message id="prey_confirm_using_prey_wildcard_caption">
        <source>prey_confirm_using_prey_wildcard_caption</source>
        <translation>Use Prey Wildcards</translation>
    </message>
    <message id="prey_confirm_use_prey_wildcard_not_possible">
        <source>prey_confirm_use_prey_wildcard_not_possible</source>
        <translation>You do not have enough %1 for this.</translation>
    </message>
    <message id="prey_confirm_use_prey_wildcard_last">
        <source>prey_confirm_use_prey_wildcard_last</source>
        <translation>This costs %1 %2, your last ones. Do you want to go on?</translation>
    </message>
    <message id="prey_confirm_use_prey_wildcard">
        <source>prey_confirm_use_prey_wildcard</source>
        <translation>This costs %1 of your %2 %3. Do you want to go on?</translation>
    </message>
    <message id="prey_confirm_list_reroll_caption">
        <source>prey_confirm_list_reroll_caption</source>
        <translation>New Creature List</translation>
    </message>
    <message id="prey_confirm_list_reroll_free">
        <source>prey_confirm_list_reroll_free</source>
        <translation>Your free list reroll is ready. Do you want a new list of creatures now?</translation>
    </message>
    <message id="prey_confirm_list_reroll_not_possible">
        <source>prey_confirm_list_reroll_not_possible</source>
        <translation>You have %1 gold, but a new list costs %2 gold.</translation>
    </message>
    <message id="prey_confirm_list_reroll_normal">
        <source>prey_confirm_list_reroll_normal</source>
        <translation>A new list of creatures costs %1 gold. You have %2 gold. Do you want to go on?</translation>
    </message>
    <message id="prey_confirm_enable_auto_prey_extension_description">
        <source>prey_confirm_enable_auto_prey_extension_description</source>
        <translation>Switch on %1? Each time the prey time runs out, it costs %2 %3.</translation>
    </message>
    <message id="preyhuntingtask_confirm_using_prey_wildcard_caption">
        <source>preyhuntingtask_confirm_using_prey_wildcard_caption</source>
        <translation>Use Prey Wildcards</translation>
    </message>
    <message id="preyhuntingtask_confirm_start_task_caption">
        <source>preyhuntingtask_confirm_start_task_caption</source>
        <translation>Start Hunting Task</translation>
    </message>
    <message id="preyhuntingtask_confirm_start_task">
        <source>preyhuntingtask_confirm_start_task</source>
        <translation>Do you want to start hunting this creature?</translation>
    </message>
    <message id="preyhuntingtask_confirm_cancel_task_caption">
        <source>preyhuntingtask_confirm_cancel_task_caption</source>
        <translation>Cancel Hunting Task</translation>
    </message>
    <message id="preyhuntingtask_confirm_cancel_task">
        <source>preyhuntingtask_confirm_cancel_task</source>
        <translation>Cancelling this hunting task costs %1 gold. You have %2 gold. Do you want to cancel it?</translation>
    </message>
    <message id="prey_need_to_reach_main_caption">
        <source>prey_need_to_reach_main_caption</source>
        <translation>Prey Not Available Yet</translation>
    </message>
    <message id="prey_need_to_reach_main_text">
        <source>prey_need_to_reach_main_text</source>
        <translation>You can use the prey system once your character has reached the main world.</translation>
    </message>
    <message id="prey_information_not_available">
        <source>prey_information_not_available</source>
        <translation>The prey information has not arrived yet. Please try again in a moment.</translation>
    </message>
    <message id="prey_locked">
        <source>prey_locked</source>
        <translation>Locked</translation>
    </message>
    <message id="prey_select_your_prey">
        <source>prey_select_your_prey</source>
        <translation>Select Your Prey</translation>
    </message>
    <message id="prey_selected">
        <source>prey_selected</source>
        <translation>Active Prey</translation>
    </message>
    <message id="prey_inactive">
        <source>prey_inactive</source>
        <translation>Inactive</translation>
    </message>
    <message id="prey_confirm_selection">
        <source>prey_confirm_selection</source>
        <translation>Confirm</translation>
    </message>
    <message id="prey_unlock_permanently">
        <source>prey_unlock_permanently</source>
        <translation>Unlock Permanently</translation>
    </message>
    <message id="prey_unlock_with_premium">
        <source>prey_unlock_with_premium</source>
        <translation>Unlock with Premium</translation>
    </message>
    <message id="prey_list_reroll">
        <source>prey_list_reroll</source>
        <translation>New List</translation>
    </message>
    <message id="prey_choose_prey">
        <source>prey_choose_prey</source>
        <translation>Choose Prey</translation>
    </message>
    <message id="prey_bonus_reroll">
        <source>prey_bonus_reroll</source>
        <translation>New Bonus</translation>
    </message>
    <message id="prey_hover_prey_view_active">
        <source>prey_hover_prey_view_active</source>
        <translation>Time left: %1</translation>
    </message>
    <message id="prey_hover_prey_view_inactive">
        <source>prey_hover_prey_view_inactive</source>
        <translation>This slot has no prey creature.</translation>
    </message>
    <message id="preyhuntingtask_select_your_hunt">
        <source>preyhuntingtask_select_your_hunt</source>
        <translation>Select Your Hunt</translation>
    </message>
    <message id="preyhuntingtask_selected">
        <source>preyhuntingtask_selected</source>
        <translation>Selected Hunt</translation>
    </message>
    <message id="preyhuntingtask_hunting_caption">
        <source>preyhuntingtask_hunting_caption</source>
        <translation>Hunting</translation>
    </message>
    <message id="preyhuntingtask_hunting_completed_caption">
        <source>preyhuntingtask_hunting_completed_caption</source>
        <translation>Hunt Completed</translation>
    </message>
    <message id="preyhuntingtask_exhausted_caption">
        <source>preyhuntingtask_exhausted_caption</source>
        <translation>Exhausted</translation>
    </message>
    <message id="preyhuntingtask_hunt_amount_caption">
        <source>preyhuntingtask_hunt_amount_caption</source>
        <translation>Hunt amount</translation>
    </message>
    <message id="preyhuntingtask_small_amount">
        <source>preyhuntingtask_small_amount</source>
        <translation>Small</translation>
    </message>
    <message id="preyhuntingtask_big_amount">
        <source>preyhuntingtask_big_amount</source>
        <translation>Big</translation>
    </message>
    <message id="preyhuntingtask_start">
        <source>preyhuntingtask_start</source>
        <translation>Start Hunt</translation>
    </message>
    <message id="preyhuntingtask_select_all">
        <source>preyhuntingtask_select_all</source>
        <translation>All Creatures</translation>
    </message>
    <message id="preyhuntingtask_claim_reward">
        <source>preyhuntingtask_claim_reward</source>
        <translation>Claim Reward</translation>
    </message>
    <message id="preyhuntingtask_reward_reroll">
        <source>preyhuntingtask_reward_reroll</source>
        <translation>New Reward</translation>
    </message>
    <message id="preyhuntingtask_cancel">
        <source>preyhuntingtask_cancel</source>
        <translation>Cancel Task</translation>
    </message>
    <message id="prey_preyview_function">
        <source>prey_preyview_function</source>
        <translation>Prey Creatures</translation>
    </message>
    <message id="prey_huntingtask_function">
        <source>prey_huntingtask_function</source>
        <translation>Hunting Tasks</translation>
    </message>
    <message id="prey_get_more_prey_wildcards_tooltip">
        <source>prey_get_more_prey_wildcards_tooltip</source>
        <translation>Get more prey wildcards in the store</translation>
    </message>
    <message id="prey_widget_tooltip_inactive">
        <source>prey_widget_tooltip_inactive</source>
        <translation>This prey slot is not active.</translation>
    </message>
    <message id="prey_widget_tooltip_click_widget">
        <source>prey_widget_tooltip_click_widget</source>
        <translation>Click to open the prey dialog.</translation>
    </message>
    <message id="preywidget_lenshelp_caption">
        <source>preywidget_lenshelp_caption</source>
        <translation>Prey Widget</translation>
    </message>
    <message id="preywidget_lenshelp">
        <source>preywidget_lenshelp</source>
        <translation>Shows your prey creatures and hunting tasks. Click a row to open its tab of the prey dialog.</translation>
    </message>
    <message id="preyhuntingtask_widget_tooltip_exhausted">
        <source>preyhuntingtask_widget_tooltip_exhausted</source>
        <translation>No hunting task is left for this slot today.</translation>
    </message>
    <message id="preyhuntingtask_widget_tooltip_click_widget">
        <source>preyhuntingtask_widget_tooltip_click_widget</source>
        <translation>Click to open the hunting tasks.</translation>
    </message>
    <message id="preyhuntingtask_widget_tooltip_inactive">
        <source>preyhuntingtask_widget_tooltip_inactive</source>
        <translation>No hunt is running in this slot.</translation>
    </message>
    <message id="action_column_header">
        <source>action_column_header</source>
        <translation>Action</translation>
    </message>
    <message id="exaltation_forge_conversion_convert_dust">
        <source>exaltation_forge_conversion_convert_dust</source>
        <translation>Exalted dust into slivers</translation>
    </message>
    <message id="exaltation_forge_conversion_convert_dust_action">
        <source>exaltation_forge_conversion_convert_dust_action</source>
        <translation>Convert</translation>
    </message>
    <message id="exaltation_forge_conversion_convert_dust_button_hover">
        <source>exaltation_forge_conversion_convert_dust_button_hover</source>
        <translation>Turn exalted dust into slivers.</translation>
    </message>
    <message id="exaltation_forge_conversion_convert_dust_button_missing_resources_hover">
        <source>exaltation_forge_conversion_convert_dust_button_missing_resources_hover</source>
        <translation>You do not have enough exalted dust.</translation>
    </message>
    <message id="exaltation_forge_conversion_convert_dust_panel_hover">
        <source>exaltation_forge_conversion_convert_dust_panel_hover</source>
        <translation>Slivers are the stuff exalted cores are made of.</translation>
    </message>
    <message id="exaltation_forge_conversion_convert_slivers">
        <source>exaltation_forge_conversion_convert_slivers</source>
        <translation>Slivers into an exalted core</translation>
    </message>
    <message id="exaltation_forge_conversion_convert_slivers_action">
        <source>exaltation_forge_conversion_convert_slivers_action</source>
        <translation>Convert</translation>
    </message>
    <message id="exaltation_forge_conversion_convert_slivers_button_hover">
        <source>exaltation_forge_conversion_convert_slivers_button_hover</source>
        <translation>Turn slivers into an exalted core.</translation>
    </message>
    <message id="exaltation_forge_conversion_convert_slivers_button_missing_resources_hover">
        <source>exaltation_forge_conversion_convert_slivers_button_missing_resources_hover</source>
        <translation>You do not have enough slivers.</translation>
    </message>
    <message id="exaltation_forge_conversion_convert_slivers_panel_hover">
        <source>exaltation_forge_conversion_convert_slivers_panel_hover</source>
        <translation>Exalted cores improve fusions and pay for transfers.</translation>
    </message>
    <message id="exaltation_forge_conversion_increase_dust_limit">
        <source>exaltation_forge_conversion_increase_dust_limit</source>
        <translation>Raise the dust limit</translation>
    </message>
    <message id="exaltation_forge_conversion_increase_dust_limit_action">
        <source>exaltation_forge_conversion_increase_dust_limit_action</source>
        <translation>Raise</translation>
    </message>
    <message id="exaltation_forge_conversion_increase_dust_limit_button_hover">
        <source>exaltation_forge_conversion_increase_dust_limit_button_hover</source>
        <translation>Spend exalted dust to hold one more.</translation>
    </message>
    <message id="exaltation_forge_conversion_increase_dust_limit_button_missing_resources_hover">
        <source>exaltation_forge_conversion_increase_dust_limit_button_missing_resources_hover</source>
        <translation>You do not have enough exalted dust.</translation>
    </message>
    <message id="exaltation_forge_conversion_increase_dust_limit_maximum_action">
        <source>exaltation_forge_conversion_increase_dust_limit_maximum_action</source>
        <translation>Maximum reached</translation>
    </message>
    <message id="exaltation_forge_conversion_increase_dust_limit_panel_hover">
        <source>exaltation_forge_conversion_increase_dust_limit_panel_hover</source>
        <translation>The most exalted dust you can hold.</translation>
    </message>
    <message id="exaltation_forge_core_cost_label">
        <source>exaltation_forge_core_cost_label</source>
        <translation>Exalted cores</translation>
    </message>
    <message id="exaltation_forge_dialog_caption">
        <source>exaltation_forge_dialog_caption</source>
        <translation>Exaltation Forge</translation>
    </message>
    <message id="exaltation_forge_dust_cost_label">
        <source>exaltation_forge_dust_cost_label</source>
        <translation>Exalted dust</translation>
    </message>
    <message id="exaltation_forge_fusion_dust_cost_hover_text">
        <source>exaltation_forge_fusion_dust_cost_hover_text</source>
        <translation>The exalted dust the fusion costs.</translation>
    </message>
    <message id="exaltation_forge_fusion_dust_cost_to_expensive_hover_text">
        <source>exaltation_forge_fusion_dust_cost_to_expensive_hover_text</source>
        <translation>You do not have enough exalted dust.</translation>
    </message>
    <message id="exaltation_forge_fusion_improve_loss_chance_hover_text">
        <source>exaltation_forge_fusion_improve_loss_chance_hover_text</source>
        <translation>Spend an exalted core on a smaller tier loss.</translation>
    </message>
    <message id="exaltation_forge_fusion_improve_success_chance_hover_text">
        <source>exaltation_forge_fusion_improve_success_chance_hover_text</source>
        <translation>Spend an exalted core on a better success chance.</translation>
    </message>
    <message id="exaltation_forge_fusion_improved_tier_loss">
        <source>exaltation_forge_fusion_improved_tier_loss</source>
        <translation>Lower the tier loss to %1% (1 core)</translation>
    </message>
    <message id="exaltation_forge_fusion_need_to_select_items_hover_text">
        <source>exaltation_forge_fusion_need_to_select_items_hover_text</source>
        <translation>Select two objects first.</translation>
    </message>
    <message id="exaltation_forge_fusion_not_enough_resources_hover_text">
        <source>exaltation_forge_fusion_not_enough_resources_hover_text</source>
        <translation>You do not have enough resources for this fusion.</translation>
    </message>
    <message id="exaltation_forge_fusion_not_item_to_select_hover_text">
        <source>exaltation_forge_fusion_not_item_to_select_hover_text</source>
        <translation>You have no object that can be fused.</translation>
    </message>
    <message id="exaltation_forge_fusion_perform_fusion_hover_text">
        <source>exaltation_forge_fusion_perform_fusion_hover_text</source>
        <translation>Fuse the selected objects.</translation>
    </message>
    <message id="exaltation_forge_fusion_reduce_to_normal_loss_chance_chance_hover_text">
        <source>exaltation_forge_fusion_reduce_to_normal_loss_chance_chance_hover_text</source>
        <translation>Fuse with the normal tier loss.</translation>
    </message>
    <message id="exaltation_forge_fusion_reduce_to_normal_success_chance_hover_text">
        <source>exaltation_forge_fusion_reduce_to_normal_success_chance_hover_text</source>
        <translation>Fuse with the normal success chance.</translation>
    </message>
    <message id="exaltation_forge_fusion_requirements_caption">
        <source>exaltation_forge_fusion_requirements_caption</source>
        <translation>Requirements</translation>
    </message>
    <message id="exaltation_forge_fusion_resource_item_t0_destory_hover_text">
        <source>exaltation_forge_fusion_resource_item_t0_destory_hover_text</source>
        <translation>This object is destroyed if the fusion fails.</translation>
    </message>
    <message id="exaltation_forge_fusion_resource_item_tier_loss_hover_text">
        <source>exaltation_forge_fusion_resource_item_tier_loss_hover_text</source>
        <translation>This object may lose its tier if the fusion fails.</translation>
    </message>
    <message id="exaltation_forge_fusion_select_item_hover_text">
        <source>exaltation_forge_fusion_select_item_hover_text</source>
        <translation>Select this object for the fusion.</translation>
    </message>
    <message id="exaltation_forge_fusion_select_resource_item_caption">
        <source>exaltation_forge_fusion_select_resource_item_caption</source>
        <translation>Select the object to fuse it with</translation>
    </message>
    <message id="exaltation_forge_fusion_success_chance">
        <source>exaltation_forge_fusion_success_chance</source>
        <translation>Success chance: %1%</translation>
    </message>
    <message id="exaltation_forge_fusion_success_chance_improvement">
        <source>exaltation_forge_fusion_success_chance_improvement</source>
        <translation>Raise the chance by %1% (1 core)</translation>
    </message>
    <message id="exaltation_forge_fusion_tier_loss">
        <source>exaltation_forge_fusion_tier_loss</source>
        <translation>Tier loss on failure: %1%</translation>
    </message>
    <message id="exaltation_forge_fusion_what_is_fusion">
        <source>exaltation_forge_fusion_what_is_fusion</source>
        <translation>A fusion joins two objects of the same tier into one object of the next tier. If it fails, the second object may lose its tier or be destroyed.</translation>
    </message>
    <message id="exaltation_forge_gold_cost_label">
        <source>exaltation_forge_gold_cost_label</source>
        <translation>Gold</translation>
    </message>
    <message id="exaltation_forge_info_dialog_caption">
        <source>exaltation_forge_info_dialog_caption</source>
        <translation>Exaltation Forge</translation>
    </message>
    <message id="exaltation_forge_no_item_selected_hover_text">
        <source>exaltation_forge_no_item_selected_hover_text</source>
        <translation>No object selected.</translation>
    </message>
    <message id="exaltation_forge_readonly_mode_hover_area">
        <source>exaltation_forge_readonly_mode_hover_area</source>
        <translation>You are viewing the forge from afar. Visit an exaltation forge to fuse, transfer or convert.</translation>
    </message>
    <message id="exaltation_forge_readonly_mode_hover_button">
        <source>exaltation_forge_readonly_mode_hover_button</source>
        <translation>Only available at an exaltation forge.</translation>
    </message>
    <message id="exaltation_forge_request_transfer_hover_area">
        <source>exaltation_forge_request_transfer_hover_area</source>
        <translation>Transfer the tier.</translation>
    </message>
    <message id="exaltation_forge_select_fusion_item_caption">
        <source>exaltation_forge_select_fusion_item_caption</source>
        <translation>Select an object to fuse</translation>
    </message>
    <message id="exaltation_forge_select_source_and_target_transfer_objects_hover_area">
        <source>exaltation_forge_select_source_and_target_transfer_objects_hover_area</source>
        <translation>Select both objects first.</translation>
    </message>
    <message id="exaltation_forge_select_transfer_items_caption">
        <source>exaltation_forge_select_transfer_items_caption</source>
        <translation>Select the object that gives its tier</translation>
    </message>
    <message id="exaltation_forge_select_transfer_no_source_item_to_select_hover_area">
        <source>exaltation_forge_select_transfer_no_source_item_to_select_hover_area</source>
        <translation>You have no object whose tier can be transferred.</translation>
    </message>
    <message id="exaltation_forge_select_transfer_not_source_item_select_hover_area">
        <source>exaltation_forge_select_transfer_not_source_item_select_hover_area</source>
        <translation>Select the object that gives its tier first.</translation>
    </message>
    <message id="exaltation_forge_select_transfer_not_target_item_to_select_hover_area">
        <source>exaltation_forge_select_transfer_not_target_item_to_select_hover_area</source>
        <translation>You have no object that can receive this tier.</translation>
    </message>
    <message id="exaltation_forge_select_transfer_source_item_hover_area">
        <source>exaltation_forge_select_transfer_source_item_hover_area</source>
        <translation>Select this object to give its tier.</translation>
    </message>
    <message id="exaltation_forge_select_transfer_target_item_hover_area">
        <source>exaltation_forge_select_transfer_target_item_hover_area</source>
        <translation>Select this object to receive the tier.</translation>
    </message>
    <message id="exaltation_forge_select_transfer_target_items_caption">
        <source>exaltation_forge_select_transfer_target_items_caption</source>
        <translation>Select the object that receives it</translation>
    </message>
    <message id="exaltation_forge_selected_source_transfer_object_hover_area">
        <source>exaltation_forge_selected_source_transfer_object_hover_area</source>
        <translation>This object is destroyed by the transfer.</translation>
    </message>
    <message id="exaltation_forge_transfe_dust_cost_to_expensive_hover_text">
        <source>exaltation_forge_transfe_dust_cost_to_expensive_hover_text</source>
        <translation>You do not have enough exalted dust.</translation>
    </message>
    <message id="exaltation_forge_transfe_exalted_core_cost_to_expensive_hover_text">
        <source>exaltation_forge_transfe_exalted_core_cost_to_expensive_hover_text</source>
        <translation>You do not have an exalted core.</translation>
    </message>
    <message id="exaltation_forge_transfer_dust_costs_hover_area">
        <source>exaltation_forge_transfer_dust_costs_hover_area</source>
        <translation>The exalted dust the transfer costs.</translation>
    </message>
    <message id="exaltation_forge_transfer_exalted_core_costs_hover_area">
        <source>exaltation_forge_transfer_exalted_core_costs_hover_area</source>
        <translation>The transfer costs one exalted core.</translation>
    </message>
    <message id="exaltation_forge_transfer_requirements_caption">
        <source>exaltation_forge_transfer_requirements_caption</source>
        <translation>Requirements</translation>
    </message>
    <message id="exaltation_forge_transfer_resources_need_objects_hover_area">
        <source>exaltation_forge_transfer_resources_need_objects_hover_area</source>
        <translation>You do not have enough resources for this transfer.</translation>
    </message>
    <message id="exaltation_forge_transfer_target_tier">
        <source>exaltation_forge_transfer_target_tier</source>
        <translation>The target receives tier %1.</translation>
    </message>
    <message id="exaltation_forge_transfer_what_is_transfer">
        <source>exaltation_forge_transfer_what_is_transfer</source>
        <translation>A transfer moves an object's tier, less one, onto another object of the same kind. The source object is destroyed.</translation>
    </message>
    <message id="exaltation_forge_fusion_resource_item_hover_text">
        <source>exaltation_forge_fusion_resource_item_hover_text</source>
        <translation>This object is used up by the fusion.</translation>
    </message>
    <message id="pickitems_caption">
        <source>pickitems_caption</source>
        <translation>Choose Your Reward</translation>
    </message>
    <message id="pickitems_single_weight">
        <source>pickitems_single_weight</source>
        <translation>Weight: %1</translation>
    </message>
    <message id="ounce_short">
        <source>ounce_short</source>
        <translation>oz</translation>
    </message>
    <message id="pickitems_pick_count_tracker">
        <source>pickitems_pick_count_tracker</source>
        <translation>Picked: &lt;font color="%3"&gt;%1 of %2&lt;/font&gt;</translation>
    </message>
    <message id="pickitems_free_capacity">
        <source>pickitems_free_capacity</source>
        <translation>Free capacity: %1</translation>
    </message>
    <message id="pickitems_total_weight">
        <source>pickitems_total_weight</source>
        <translation>Total weight: %1</translation>
    </message>
    <message id="pickitems_exact_amount_tooltip">
        <source>pickitems_exact_amount_tooltip</source>
        <translation>Pick exactly %1 objects.</translation>
    </message>
    <message id="pickitems_too_heavy_tooltip">
        <source>pickitems_too_heavy_tooltip</source>
        <translation>You cannot carry that much.</translation>
    </message>
    <message id="charactertrade_add_highlight">
        <source>charactertrade_add_highlight</source>
        <translation>Highlight %1 (not chosen)</translation>
    </message>
    <message id="charactertrade_add_highlight_tooltip">
        <source>charactertrade_add_highlight_tooltip</source>
        <translation>Choose a highlight</translation>
    </message>
    <message id="charactertrade_add_item_tooltip">
        <source>charactertrade_add_item_tooltip</source>
        <translation>Choose an object</translation>
    </message>
    <message id="charactertrade_auction_end_time_text">
        <source>charactertrade_auction_end_time_text</source>
        <translation>Auction end:</translation>
    </message>
    <message id="charactertrade_auction_start_bid_text">
        <source>charactertrade_auction_start_bid_text</source>
        <translation>Minimum bid:</translation>
    </message>
    <message id="charactertrade_change_auction_end_time">
        <source>charactertrade_change_auction_end_time</source>
        <translation>Choose the end of the auction, between %1 and %2.</translation>
    </message>
    <message id="charactertrade_character_overview_caption">
        <source>charactertrade_character_overview_caption</source>
        <translation>%1, level %2 %3 (%4 world)</translation>
    </message>
    <message id="charactertrade_conditions_hint_text">
        <source>charactertrade_conditions_hint_text</source>
        <translation>Your character can be put up for auction when it meets every condition below.</translation>
    </message>
    <message id="charactertrade_confirm_button_text">
        <source>charactertrade_confirm_button_text</source>
        <translation>Confirm</translation>
    </message>
    <message id="charactertrade_confirmation_hint_text">
        <source>charactertrade_confirmation_hint_text</source>
        <translation>Check the auction once more. Once confirmed, it cannot be undone.</translation>
    </message>
    <message id="charactertrade_dialog_caption">
        <source>charactertrade_dialog_caption</source>
        <translation>Character Auction (Step %1 of 3)</translation>
    </message>
    <message id="charactertrade_edit">
        <source>charactertrade_edit</source>
        <translation>Edit</translation>
    </message>
    <message id="charactertrade_end_time">
        <source>charactertrade_end_time</source>
        <translation>Time:</translation>
    </message>
    <message id="charactertrade_hint_text">
        <source>charactertrade_hint_text</source>
        <translation>Set the minimum bid and the end of the auction, and choose up to four objects and five highlights to show to bidders.</translation>
    </message>
    <message id="charactertrade_remove_highlight_tooltip">
        <source>charactertrade_remove_highlight_tooltip</source>
        <translation>Remove this highlight</translation>
    </message>
    <message id="charactertrade_remove_item_tooltip">
        <source>charactertrade_remove_item_tooltip</source>
        <translation>Remove this object</translation>
    </message>
    <message id="charactertrade_store_items_category">
        <source>charactertrade_store_items_category</source>
        <translation>Store Items</translation>
    </message>
    <message id="charactertrade_store_items_template">
        <source>charactertrade_store_items_template</source>
        <translation>%1x %2</translation>
    </message>
    <message id="charactertrade_tooltip_minimum_bid">
        <source>charactertrade_tooltip_minimum_bid</source>
        <translation>At least %1 coins</translation>
    </message>
    <message id="charactertrade_confirmation_minimum_bid">
        <source>charactertrade_confirmation_minimum_bid</source>
        <translation>{#f0e0b0|Character:} %1, {#f0e0b0|minimum bid:} %2 coins</translation>
    </message>
    <message id="charactertrade_confirmation_auction_end">
        <source>charactertrade_confirmation_auction_end</source>
        <translation>{#f0e0b0|Auction end:} %1</translation>
    </message>
    <message id="charactertrade_confirmation_auction_fee">
        <source>charactertrade_confirmation_auction_fee</source>
        <translation>{#f0e0b0|Auction fee:} %1 coins</translation>
    </message>
    <message id="charactertrade_confirmation_insecure_coins">
        <source>charactertrade_confirmation_insecure_coins</source>
        <translation>{#ffb050|Coins bought with insecure payment methods may be held back.}</translation>
    </message>
    <message id="charactertrade_confirmation_no_refund">
        <source>charactertrade_confirmation_no_refund</source>
        <translation>{#ffb050|The auction fee is not refunded.}</translation>
    </message>
    <message id="charactertrade_confirmation_privacy_warning">
        <source>charactertrade_confirmation_privacy_warning</source>
        <translation>{#ffb050|The character's details will be shown publicly.}</translation>
    </message>
    <message id="add_hokey_preset_caption">
        <source>add_hokey_preset_caption</source>
        <translation>Add Hotkey Preset</translation>
    </message>
    <message id="antialiasingmode_antialiasing">
        <source>antialiasingmode_antialiasing</source>
        <translation>Smooth</translation>
    </message>
    <message id="antialiasingmode_none">
        <source>antialiasingmode_none</source>
        <translation>None</translation>
    </message>
    <message id="antialiasingmode_retro">
        <source>antialiasingmode_retro</source>
        <translation>Sharp pixels</translation>
    </message>
    <message id="colorizelootstyle_compact">
        <source>colorizelootstyle_compact</source>
        <translation>Compact</translation>
    </message>
    <message id="colorizelootstyle_none">
        <source>colorizelootstyle_none</source>
        <translation>None</translation>
    </message>
    <message id="colorizelootstyle_normal">
        <source>colorizelootstyle_normal</source>
        <translation>Normal</translation>
    </message>
    <message id="configbackup_create_directory_failed">
        <source>configbackup_create_directory_failed</source>
        <translation>A folder for the restored files cannot be made: %1</translation>
    </message>
    <message id="configbackup_read_backup_failed">
        <source>configbackup_read_backup_failed</source>
        <translation>The backup file cannot be read: %1</translation>
    </message>
    <message id="configbackup_unpack_failed">
        <source>configbackup_unpack_failed</source>
        <translation>The backup file is damaged or is no backup of this client.</translation>
    </message>
    <message id="configbackup_unsupported_format">
        <source>configbackup_unsupported_format</source>
        <translation>The backup file holds folders; this client does not read such backups.</translation>
    </message>
    <message id="configbackup_write_file_failed">
        <source>configbackup_write_file_failed</source>
        <translation>%1 cannot be restored: %2</translation>
    </message>
    <message id="copy_hokey_preset_caption">
        <source>copy_hokey_preset_caption</source>
        <translation>Copy Hotkey Preset</translation>
    </message>
    <message id="delete_hokey_caption">
        <source>delete_hokey_caption</source>
        <translation>Remove Hotkey Preset</translation>
    </message>
    <message id="delete_hokey_text">
        <source>delete_hokey_text</source>
        <translation>Do you really want to remove the hotkey preset "%1"?</translation>
    </message>
    <message id="graphics_setting_requires_restart_caption">
        <source>graphics_setting_requires_restart_caption</source>
        <translation>Restart Needed</translation>
    </message>
    <message id="graphics_setting_requires_restart_text">
        <source>graphics_setting_requires_restart_text</source>
        <translation>The new graphics settings take effect after the client is started again.</translation>
    </message>
    <message id="howtoruleviolationreport_caption">
        <source>howtoruleviolationreport_caption</source>
        <translation>Reporting Rule Violations</translation>
    </message>
    <message id="howtoruleviolationreport_text">
        <source>howtoruleviolationreport_text</source>
        <translation>To report a player who breaks the rules, open the context menu on the player's name in the chat or on the character in the game window and choose "Report". Describe what happened as exactly as you can.</translation>
    </message>
    <message id="new_hokey_preset_name">
        <source>new_hokey_preset_name</source>
        <translation>Name of the new preset:</translation>
    </message>
    <message id="optionsmenu_action_bars">
        <source>optionsmenu_action_bars</source>
        <translation>Action Bars</translation>
    </message>
    <message id="optionsmenu_action_buttons_hotkeys">
        <source>optionsmenu_action_buttons_hotkeys</source>
        <translation>Action Button Hotkeys</translation>
    </message>
    <message id="optionsmenu_actionbars_allow_tooltip">
        <source>optionsmenu_actionbars_allow_tooltip</source>
        <translation>Allow tooltip</translation>
    </message>
    <message id="optionsmenu_actionbars_buttons_caption">
        <source>optionsmenu_actionbars_buttons_caption</source>
        <translation>Action Buttons Show</translation>
    </message>
    <message id="optionsmenu_actionbars_clear_bottom">
        <source>optionsmenu_actionbars_clear_bottom</source>
        <translation>Clear bottom bar %1</translation>
    </message>
    <message id="optionsmenu_actionbars_clear_caption">
        <source>optionsmenu_actionbars_clear_caption</source>
        <translation>Clear action bars when applying</translation>
    </message>
    <message id="optionsmenu_actionbars_clear_left">
        <source>optionsmenu_actionbars_clear_left</source>
        <translation>Clear left bar %1</translation>
    </message>
    <message id="optionsmenu_actionbars_clear_right">
        <source>optionsmenu_actionbars_clear_right</source>
        <translation>Clear right bar %1</translation>
    </message>
    <message id="optionsmenu_actionbars_show_amount">
        <source>optionsmenu_actionbars_show_amount</source>
        <translation>Show amount</translation>
    </message>
    <message id="optionsmenu_actionbars_show_bottom">
        <source>optionsmenu_actionbars_show_bottom</source>
        <translation>Bottom action bars</translation>
    </message>
    <message id="optionsmenu_actionbars_show_bottom_1">
        <source>optionsmenu_actionbars_show_bottom_1</source>
        <translation>Bottom bar 1</translation>
    </message>
    <message id="optionsmenu_actionbars_show_bottom_2">
        <source>optionsmenu_actionbars_show_bottom_2</source>
        <translation>Bottom bar 2</translation>
    </message>
    <message id="optionsmenu_actionbars_show_bottom_3">
        <source>optionsmenu_actionbars_show_bottom_3</source>
        <translation>Bottom bar 3</translation>
    </message>
    <message id="optionsmenu_actionbars_show_cooldown">
        <source>optionsmenu_actionbars_show_cooldown</source>
        <translation>Show cooldown</translation>
    </message>
    <message id="optionsmenu_actionbars_show_cooldown_number">
        <source>optionsmenu_actionbars_show_cooldown_number</source>
        <translation>Show cooldown number</translation>
    </message>
    <message id="optionsmenu_actionbars_show_hotkey">
        <source>optionsmenu_actionbars_show_hotkey</source>
        <translation>Show hotkey</translation>
    </message>
    <message id="optionsmenu_actionbars_show_left">
        <source>optionsmenu_actionbars_show_left</source>
        <translation>Left action bars</translation>
    </message>
    <message id="optionsmenu_actionbars_show_left_1">
        <source>optionsmenu_actionbars_show_left_1</source>
        <translation>Left bar 1</translation>
    </message>
    <message id="optionsmenu_actionbars_show_left_2">
        <source>optionsmenu_actionbars_show_left_2</source>
        <translation>Left bar 2</translation>
    </message>
    <message id="optionsmenu_actionbars_show_left_3">
        <source>optionsmenu_actionbars_show_left_3</source>
        <translation>Left bar 3</translation>
    </message>
    <message id="optionsmenu_actionbars_show_right">
        <source>optionsmenu_actionbars_show_right</source>
        <translation>Right action bars</translation>
    </message>
    <message id="optionsmenu_actionbars_show_right_1">
        <source>optionsmenu_actionbars_show_right_1</source>
        <translation>Right bar 1</translation>
    </message>
    <message id="optionsmenu_actionbars_show_right_2">
        <source>optionsmenu_actionbars_show_right_2</source>
        <translation>Right bar 2</translation>
    </message>
    <message id="optionsmenu_actionbars_show_right_3">
        <source>optionsmenu_actionbars_show_right_3</source>
        <translation>Right bar 3</translation>
    </message>
    <message id="optionsmenu_actionbars_show_spell_parameters">
        <source>optionsmenu_actionbars_show_spell_parameters</source>
        <translation>Show spell parameters</translation>
    </message>
    <message id="optionsmenu_actionbars_visibility_caption">
        <source>optionsmenu_actionbars_visibility_caption</source>
        <translation>Action Bars Shown</translation>
    </message>
    <message id="optionsmenu_backup_caption">
        <source>optionsmenu_backup_caption</source>
        <translation>Backups</translation>
    </message>
    <message id="optionsmenu_basic_controls_caption">
        <source>optionsmenu_basic_controls_caption</source>
        <translation>Controls and Gameplay</translation>
    </message>
    <message id="optionsmenu_basic_graphics_and_sound_caption">
        <source>optionsmenu_basic_graphics_and_sound_caption</source>
        <translation>Graphics and Sound</translation>
    </message>
    <message id="optionsmenu_basic_options">
        <source>optionsmenu_basic_options</source>
        <translation>Basic Options</translation>
    </message>
    <message id="optionsmenu_battle_sounds">
        <source>optionsmenu_battle_sounds</source>
        <translation>Battle Sounds</translation>
    </message>
    <message id="optionsmenu_battlesounds_creatures_attacks">
        <source>optionsmenu_battlesounds_creatures_attacks</source>
        <translation>Creature attacks</translation>
    </message>
    <message id="optionsmenu_battlesounds_creatures_death">
        <source>optionsmenu_battlesounds_creatures_death</source>
        <translation>Creature deaths</translation>
    </message>
    <message id="optionsmenu_battlesounds_creatures_noises">
        <source>optionsmenu_battlesounds_creatures_noises</source>
        <translation>Creature noises</translation>
    </message>
    <message id="optionsmenu_battlesounds_creatures_volume">
        <source>optionsmenu_battlesounds_creatures_volume</source>
        <translation>Creatures volume</translation>
    </message>
    <message id="optionsmenu_battlesounds_others_attack_spells">
        <source>optionsmenu_battlesounds_others_attack_spells</source>
        <translation>Others attack spells</translation>
    </message>
    <message id="optionsmenu_battlesounds_others_healing_spells">
        <source>optionsmenu_battlesounds_others_healing_spells</source>
        <translation>Others healing spells</translation>
    </message>
    <message id="optionsmenu_battlesounds_others_spells">
        <source>optionsmenu_battlesounds_others_spells</source>
        <translation>Others spells</translation>
    </message>
    <message id="optionsmenu_battlesounds_others_support_spells">
        <source>optionsmenu_battlesounds_others_support_spells</source>
        <translation>Others support spells</translation>
    </message>
    <message id="optionsmenu_battlesounds_others_volume">
        <source>optionsmenu_battlesounds_others_volume</source>
        <translation>Others' volume</translation>
    </message>
    <message id="optionsmenu_battlesounds_others_weapons">
        <source>optionsmenu_battlesounds_others_weapons</source>
        <translation>Others weapons</translation>
    </message>
    <message id="optionsmenu_battlesounds_own_attack_spells">
        <source>optionsmenu_battlesounds_own_attack_spells</source>
        <translation>Own attack spells</translation>
    </message>
    <message id="optionsmenu_battlesounds_own_healing_spells">
        <source>optionsmenu_battlesounds_own_healing_spells</source>
        <translation>Own healing spells</translation>
    </message>
    <message id="optionsmenu_battlesounds_own_spells">
        <source>optionsmenu_battlesounds_own_spells</source>
        <translation>Own spells</translation>
    </message>
    <message id="optionsmenu_battlesounds_own_support_spells">
        <source>optionsmenu_battlesounds_own_support_spells</source>
        <translation>Own support spells</translation>
    </message>
    <message id="optionsmenu_battlesounds_own_volume">
        <source>optionsmenu_battlesounds_own_volume</source>
        <translation>Own volume</translation>
    </message>
    <message id="optionsmenu_battlesounds_own_weapons">
        <source>optionsmenu_battlesounds_own_weapons</source>
        <translation>Own weapons</translation>
    </message>
    <message id="optionsmenu_button_bar">
        <source>optionsmenu_button_bar</source>
        <translation>Button Bar</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_analytics">
        <source>optionsmenu_buttonbar_button_analytics</source>
        <translation>Analysers</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_battle">
        <source>optionsmenu_buttonbar_button_battle</source>
        <translation>Battle List</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_bestiarytracker">
        <source>optionsmenu_buttonbar_button_bestiarytracker</source>
        <translation>Bestiary Tracker</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_bossslots_dialog">
        <source>optionsmenu_buttonbar_button_bossslots_dialog</source>
        <translation>Boss Slots</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_bosstiary_dialog">
        <source>optionsmenu_buttonbar_button_bosstiary_dialog</source>
        <translation>Bosstiary</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_compendium">
        <source>optionsmenu_buttonbar_button_compendium</source>
        <translation>Compendium</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_cyclopedia">
        <source>optionsmenu_buttonbar_button_cyclopedia</source>
        <translation>Cyclopedia</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_dailyreward">
        <source>optionsmenu_buttonbar_button_dailyreward</source>
        <translation>Daily Reward</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_exaltation_forge_dialog">
        <source>optionsmenu_buttonbar_button_exaltation_forge_dialog</source>
        <translation>Exaltation Forge</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_highscores">
        <source>optionsmenu_buttonbar_button_highscores</source>
        <translation>Highscores</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_imbuement_tracker_widget">
        <source>optionsmenu_buttonbar_button_imbuement_tracker_widget</source>
        <translation>Imbuement Tracker</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_lenshelp">
        <source>optionsmenu_buttonbar_button_lenshelp</source>
        <translation>Lens Help</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_party">
        <source>optionsmenu_buttonbar_button_party</source>
        <translation>Party</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_prey">
        <source>optionsmenu_buttonbar_button_prey</source>
        <translation>Prey Dialog</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_preywidget">
        <source>optionsmenu_buttonbar_button_preywidget</source>
        <translation>Prey Widget</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_quests">
        <source>optionsmenu_buttonbar_button_quests</source>
        <translation>Quest Log</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_questtracker">
        <source>optionsmenu_buttonbar_button_questtracker</source>
        <translation>Quest Tracker</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_skill_wheel_dialog">
        <source>optionsmenu_buttonbar_button_skill_wheel_dialog</source>
        <translation>Skill Wheel</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_skills">
        <source>optionsmenu_buttonbar_button_skills</source>
        <translation>Skills</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_social">
        <source>optionsmenu_buttonbar_button_social</source>
        <translation>Social</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_spells">
        <source>optionsmenu_buttonbar_button_spells</source>
        <translation>Spell List</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_tournament">
        <source>optionsmenu_buttonbar_button_tournament</source>
        <translation>Tournament</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_tournament_leaderboard">
        <source>optionsmenu_buttonbar_button_tournament_leaderboard</source>
        <translation>Tournament Leaderboard</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_unjustified">
        <source>optionsmenu_buttonbar_button_unjustified</source>
        <translation>Unjustified Points</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_vip">
        <source>optionsmenu_buttonbar_button_vip</source>
        <translation>VIP List</translation>
    </message>
    <message id="optionsmenu_buttonbar_hidden_caption">
        <source>optionsmenu_buttonbar_hidden_caption</source>
        <translation>Hidden Buttons</translation>
    </message>
    <message id="optionsmenu_buttonbar_hide">
        <source>optionsmenu_buttonbar_hide</source>
        <translation>Hide</translation>
    </message>
    <message id="optionsmenu_buttonbar_move_down">
        <source>optionsmenu_buttonbar_move_down</source>
        <translation>Move Down</translation>
    </message>
    <message id="optionsmenu_buttonbar_move_up">
        <source>optionsmenu_buttonbar_move_up</source>
        <translation>Move Up</translation>
    </message>
    <message id="optionsmenu_buttonbar_show">
        <source>optionsmenu_buttonbar_show</source>
        <translation>Show</translation>
    </message>
    <message id="optionsmenu_buttonbar_shown_caption">
        <source>optionsmenu_buttonbar_shown_caption</source>
        <translation>Shown Buttons</translation>
    </message>
    <message id="optionsmenu_caption">
        <source>optionsmenu_caption</source>
        <translation>Options</translation>
    </message>
    <message id="optionsmenu_confirm_options_import_caption">
        <source>optionsmenu_confirm_options_import_caption</source>
        <translation>Import Options</translation>
    </message>
    <message id="optionsmenu_confirm_options_import_text">
        <source>optionsmenu_confirm_options_import_text</source>
        <translation>The imported options replace your current options and the settings of your characters. Do you want to continue?</translation>
    </message>
    <message id="optionsmenu_console">
        <source>optionsmenu_console</source>
        <translation>Console</translation>
    </message>
    <message id="optionsmenu_console_private_messages_in_new_tab">
        <source>optionsmenu_console_private_messages_in_new_tab</source>
        <translation>Open new private messages in a new tab</translation>
    </message>
    <message id="optionsmenu_console_show_event_messages">
        <source>optionsmenu_console_show_event_messages</source>
        <translation>Show event messages</translation>
    </message>
    <message id="optionsmenu_console_show_info_messages">
        <source>optionsmenu_console_show_info_messages</source>
        <translation>Show info messages</translation>
    </message>
    <message id="optionsmenu_console_show_levels">
        <source>optionsmenu_console_show_levels</source>
        <translation>Show levels</translation>
    </message>
    <message id="optionsmenu_console_show_status_messages">
        <source>optionsmenu_console_show_status_messages</source>
        <translation>Show status messages</translation>
    </message>
    <message id="optionsmenu_console_show_status_messages_of_others">
        <source>optionsmenu_console_show_status_messages_of_others</source>
        <translation>Show status messages of others</translation>
    </message>
    <message id="optionsmenu_console_show_timestamps">
        <source>optionsmenu_console_show_timestamps</source>
        <translation>Show timestamps</translation>
    </message>
    <message id="optionsmenu_console_show_timestamps_seconds">
        <source>optionsmenu_console_show_timestamps_seconds</source>
        <translation>Show timestamps seconds</translation>
    </message>
    <message id="optionsmenu_controls">
        <source>optionsmenu_controls</source>
        <translation>Controls</translation>
    </message>
    <message id="optionsmenu_controls_control_scheme">
        <source>optionsmenu_controls_control_scheme</source>
        <translation>Control scheme</translation>
    </message>
    <message id="optionsmenu_controls_ctrl_to_drag_stacks">
        <source>optionsmenu_controls_ctrl_to_drag_stacks</source>
        <translation>Hold Ctrl to drag whole stacks</translation>
    </message>
    <message id="optionsmenu_controls_default_keyboard_delay">
        <source>optionsmenu_controls_default_keyboard_delay</source>
        <translation>Use the default keyboard delay</translation>
    </message>
    <message id="optionsmenu_controls_keyboard_delay">
        <source>optionsmenu_controls_keyboard_delay</source>
        <translation>Keyboard delay (ms)</translation>
    </message>
    <message id="optionsmenu_controls_loot_scheme">
        <source>optionsmenu_controls_loot_scheme</source>
        <translation>Loot with</translation>
    </message>
    <message id="optionsmenu_controls_rotate_with_alt">
        <source>optionsmenu_controls_rotate_with_alt</source>
        <translation>Alt and the walk keys</translation>
    </message>
    <message id="optionsmenu_controls_rotate_with_ctrl">
        <source>optionsmenu_controls_rotate_with_ctrl</source>
        <translation>Ctrl and the walk keys</translation>
    </message>
    <message id="optionsmenu_controls_rotate_with_shift">
        <source>optionsmenu_controls_rotate_with_shift</source>
        <translation>Shift and the walk keys</translation>
    </message>
    <message id="optionsmenu_controls_rotation_caption">
        <source>optionsmenu_controls_rotation_caption</source>
        <translation>Turn on the spot with</translation>
    </message>
    <message id="optionsmenu_controlscheme_classic">
        <source>optionsmenu_controlscheme_classic</source>
        <translation>Classic controls</translation>
    </message>
    <message id="optionsmenu_controlscheme_leftsmartclick">
        <source>optionsmenu_controlscheme_leftsmartclick</source>
        <translation>Left smart click</translation>
    </message>
    <message id="optionsmenu_controlscheme_legacy">
        <source>optionsmenu_controlscheme_legacy</source>
        <translation>Legacy controls</translation>
    </message>
    <message id="optionsmenu_default_hotkeys">
        <source>optionsmenu_default_hotkeys</source>
        <translation>Default Hotkeys</translation>
    </message>
    <message id="optionsmenu_effects">
        <source>optionsmenu_effects</source>
        <translation>Effects</translation>
    </message>
    <message id="optionsmenu_effects_ambient_light">
        <source>optionsmenu_effects_ambient_light</source>
        <translation>Ambient light</translation>
    </message>
    <message id="optionsmenu_effects_attenuation_clouds_indoor">
        <source>optionsmenu_effects_attenuation_clouds_indoor</source>
        <translation>Light under clouds and indoors</translation>
    </message>
    <message id="optionsmenu_effects_level_separator">
        <source>optionsmenu_effects_level_separator</source>
        <translation>Floor separator</translation>
    </message>
    <message id="optionsmenu_effects_light">
        <source>optionsmenu_effects_light</source>
        <translation>Show light effects</translation>
    </message>
    <message id="optionsmenu_effects_software_renderer_note">
        <source>optionsmenu_effects_software_renderer_note</source>
        <translation>The software renderer draws no light.</translation>
    </message>
    <message id="optionsmenu_engine_tooltip_auto">
        <source>optionsmenu_engine_tooltip_auto</source>
        <translation>The client currently draws with %1.</translation>
    </message>
    <message id="optionsmenu_engine_tooltip_disabled">
        <source>optionsmenu_engine_tooltip_disabled</source>
        <translation>Not available on this computer:</translation>
    </message>
    <message id="optionsmenu_engine_tooltip_help">
        <source>optionsmenu_engine_tooltip_help</source>
        <translation>Changing the renderer can help when the game window is drawn wrongly or slowly. The change takes effect after a restart.</translation>
    </message>
    <message id="optionsmenu_export_all_options">
        <source>optionsmenu_export_all_options</source>
        <translation>Export All Options</translation>
    </message>
    <message id="optionsmenu_export_all_options_dialog_caption">
        <source>optionsmenu_export_all_options_dialog_caption</source>
        <translation>Export All Options</translation>
    </message>
    <message id="optionsmenu_export_minimap">
        <source>optionsmenu_export_minimap</source>
        <translation>Export Minimap</translation>
    </message>
    <message id="optionsmenu_export_minimap_dialog_caption">
        <source>optionsmenu_export_minimap_dialog_caption</source>
        <translation>Export Minimap</translation>
    </message>
    <message id="optionsmenu_file_export_error_caption">
        <source>optionsmenu_file_export_error_caption</source>
        <translation>Export Failed</translation>
    </message>
    <message id="optionsmenu_file_export_success_caption">
        <source>optionsmenu_file_export_success_caption</source>
        <translation>Export Complete</translation>
    </message>
    <message id="optionsmenu_file_export_success_text">
        <source>optionsmenu_file_export_success_text</source>
        <translation>The backup was written.</translation>
    </message>
    <message id="optionsmenu_file_import_error_caption">
        <source>optionsmenu_file_import_error_caption</source>
        <translation>Import Failed</translation>
    </message>
    <message id="optionsmenu_file_import_info_caption">
        <source>optionsmenu_file_import_info_caption</source>
        <translation>Import Complete</translation>
    </message>
    <message id="optionsmenu_file_import_info_text">
        <source>optionsmenu_file_import_info_text</source>
        <translation>The backup was restored. Its graphics settings take effect after the client is started again.</translation>
    </message>
    <message id="optionsmenu_file_import_success_caption">
        <source>optionsmenu_file_import_success_caption</source>
        <translation>Import Complete</translation>
    </message>
    <message id="optionsmenu_file_import_success_text">
        <source>optionsmenu_file_import_success_text</source>
        <translation>The backup was restored.</translation>
    </message>
    <message id="optionsmenu_file_selection_all">
        <source>optionsmenu_file_selection_all</source>
        <translation>All files (*)</translation>
    </message>
    <message id="optionsmenu_file_selection_zip">
        <source>optionsmenu_file_selection_zip</source>
        <translation>Backups (*.zip)</translation>
    </message>
    <message id="optionsmenu_game_window">
        <source>optionsmenu_game_window</source>
        <translation>Game Window</translation>
    </message>
    <message id="optionsmenu_gameplay">
        <source>optionsmenu_gameplay</source>
        <translation>Gameplay</translation>
    </message>
    <message id="optionsmenu_gameplay_allow_all_to_inspect">
        <source>optionsmenu_gameplay_allow_all_to_inspect</source>
        <translation>Allow everyone to inspect your character</translation>
    </message>
    <message id="optionsmenu_gameplay_auto_chase_off">
        <source>optionsmenu_gameplay_auto_chase_off</source>
        <translation>Do not chase the attacked creature</translation>
    </message>
    <message id="optionsmenu_gameplay_quick_loot_all_corpses">
        <source>optionsmenu_gameplay_quick_loot_all_corpses</source>
        <translation>Quick loot all corpses on a field</translation>
    </message>
    <message id="optionsmenu_gamewindow_show_boosted_creature_messages">
        <source>optionsmenu_gamewindow_show_boosted_creature_messages</source>
        <translation>Show boosted creature messages</translation>
    </message>
    <message id="optionsmenu_gamewindow_show_frames">
        <source>optionsmenu_gamewindow_show_frames</source>
        <translation>Show frames</translation>
    </message>
    <message id="optionsmenu_gamewindow_show_frames_pvp">
        <source>optionsmenu_gamewindow_show_frames_pvp</source>
        <translation>Show frames PvP</translation>
    </message>
    <message id="optionsmenu_gamewindow_show_hotkey_usage_messages">
        <source>optionsmenu_gamewindow_show_hotkey_usage_messages</source>
        <translation>Show hotkey usage messages</translation>
    </message>
    <message id="optionsmenu_gamewindow_show_loot_messages">
        <source>optionsmenu_gamewindow_show_loot_messages</source>
        <translation>Show loot messages</translation>
    </message>
    <message id="optionsmenu_gamewindow_show_messages">
        <source>optionsmenu_gamewindow_show_messages</source>
        <translation>Show messages</translation>
    </message>
    <message id="optionsmenu_gamewindow_show_offline_training_messages">
        <source>optionsmenu_gamewindow_show_offline_training_messages</source>
        <translation>Show offline training messages</translation>
    </message>
    <message id="optionsmenu_gamewindow_show_others_spells">
        <source>optionsmenu_gamewindow_show_others_spells</source>
        <translation>Show others' spells</translation>
    </message>
    <message id="optionsmenu_gamewindow_show_own_spells">
        <source>optionsmenu_gamewindow_show_own_spells</source>
        <translation>Show own spells</translation>
    </message>
    <message id="optionsmenu_gamewindow_show_potion_messages">
        <source>optionsmenu_gamewindow_show_potion_messages</source>
        <translation>Show potion messages</translation>
    </message>
    <message id="optionsmenu_gamewindow_show_private_messages">
        <source>optionsmenu_gamewindow_show_private_messages</source>
        <translation>Show private messages</translation>
    </message>
    <message id="optionsmenu_gamewindow_show_store_messages">
        <source>optionsmenu_gamewindow_show_store_messages</source>
        <translation>Show store messages</translation>
    </message>
    <message id="optionsmenu_gamewindow_show_target_frame">
        <source>optionsmenu_gamewindow_show_target_frame</source>
        <translation>Show target frame</translation>
    </message>
    <message id="optionsmenu_gamewindow_show_target_highlight">
        <source>optionsmenu_gamewindow_show_target_highlight</source>
        <translation>Show target highlight</translation>
    </message>
    <message id="optionsmenu_gamewindow_show_textual_effects">
        <source>optionsmenu_gamewindow_show_textual_effects</source>
        <translation>Show textual effects</translation>
    </message>
    <message id="optionsmenu_graphics">
        <source>optionsmenu_graphics</source>
        <translation>Graphics</translation>
    </message>
    <message id="optionsmenu_graphics_antialiasing">
        <source>optionsmenu_graphics_antialiasing</source>
        <translation>Antialiasing</translation>
    </message>
    <message id="optionsmenu_graphics_borderless_window">
        <source>optionsmenu_graphics_borderless_window</source>
        <translation>Borderless window</translation>
    </message>
    <message id="optionsmenu_graphics_current_frame_rate">
        <source>optionsmenu_graphics_current_frame_rate</source>
        <translation>Current frame rate: %1</translation>
    </message>
    <message id="optionsmenu_graphics_fps_limit">
        <source>optionsmenu_graphics_fps_limit</source>
        <translation>Frame rate limit</translation>
    </message>
    <message id="optionsmenu_graphics_no_fps_limit">
        <source>optionsmenu_graphics_no_fps_limit</source>
        <translation>No frame rate limit</translation>
    </message>
    <message id="optionsmenu_graphics_renderer">
        <source>optionsmenu_graphics_renderer</source>
        <translation>Renderer</translation>
    </message>
    <message id="optionsmenu_graphics_scale_even_multiples">
        <source>optionsmenu_graphics_scale_even_multiples</source>
        <translation>Scale the game window only by even multiples</translation>
    </message>
    <message id="optionsmenu_graphics_vsync">
        <source>optionsmenu_graphics_vsync</source>
        <translation>Vertical synchronisation</translation>
    </message>
    <message id="optionsmenu_help">
        <source>optionsmenu_help</source>
        <translation>Help</translation>
    </message>
    <message id="optionsmenu_help_about">
        <source>optionsmenu_help_about</source>
        <translation>About</translation>
    </message>
    <message id="optionsmenu_help_caption">
        <source>optionsmenu_help_caption</source>
        <translation>Help</translation>
    </message>
    <message id="optionsmenu_help_compendium">
        <source>optionsmenu_help_compendium</source>
        <translation>Compendium</translation>
    </message>
    <message id="optionsmenu_help_faq">
        <source>optionsmenu_help_faq</source>
        <translation>Frequently Asked Questions</translation>
    </message>
    <message id="optionsmenu_help_help_channel">
        <source>optionsmenu_help_help_channel</source>
        <translation>Help Channel</translation>
    </message>
    <message id="optionsmenu_help_lens_help">
        <source>optionsmenu_help_lens_help</source>
        <translation>Lens Help</translation>
    </message>
    <message id="optionsmenu_help_manual">
        <source>optionsmenu_help_manual</source>
        <translation>Manual</translation>
    </message>
    <message id="optionsmenu_help_rule_violations">
        <source>optionsmenu_help_rule_violations</source>
        <translation>How to Report Rule Violations</translation>
    </message>
    <message id="optionsmenu_hotkeys_add_custom">
        <source>optionsmenu_hotkeys_add_custom</source>
        <translation>Add Hotkey</translation>
    </message>
    <message id="optionsmenu_hotkeys_add_preset">
        <source>optionsmenu_hotkeys_add_preset</source>
        <translation>Add</translation>
    </message>
    <message id="optionsmenu_hotkeys_auto_switch_preset">
        <source>optionsmenu_hotkeys_auto_switch_preset</source>
        <translation>Switch the preset with the character</translation>
    </message>
    <message id="optionsmenu_hotkeys_chat_mode_on">
        <source>optionsmenu_hotkeys_chat_mode_on</source>
        <translation>Chat on (unchecked: chat off)</translation>
    </message>
    <message id="optionsmenu_hotkeys_copy_preset">
        <source>optionsmenu_hotkeys_copy_preset</source>
        <translation>Copy</translation>
    </message>
    <message id="optionsmenu_hotkeys_filter">
        <source>optionsmenu_hotkeys_filter</source>
        <translation>Filter</translation>
    </message>
    <message id="optionsmenu_hotkeys_preset">
        <source>optionsmenu_hotkeys_preset</source>
        <translation>Preset</translation>
    </message>
    <message id="optionsmenu_hotkeys_remove_preset">
        <source>optionsmenu_hotkeys_remove_preset</source>
        <translation>Remove</translation>
    </message>
    <message id="optionsmenu_hotkeys_rename_preset">
        <source>optionsmenu_hotkeys_rename_preset</source>
        <translation>Rename</translation>
    </message>
    <message id="optionsmenu_hud">
        <source>optionsmenu_hud</source>
        <translation>HUD</translation>
    </message>
    <message id="optionsmenu_hud_arc_width">
        <source>optionsmenu_hud_arc_width</source>
        <translation>Arc width</translation>
    </message>
    <message id="optionsmenu_hud_creature_caption">
        <source>optionsmenu_hud_creature_caption</source>
        <translation>Other Creatures</translation>
    </message>
    <message id="optionsmenu_hud_creature_hud_enabled">
        <source>optionsmenu_hud_creature_hud_enabled</source>
        <translation>Show the HUD</translation>
    </message>
    <message id="optionsmenu_hud_creature_npc_show_icon">
        <source>optionsmenu_hud_creature_npc_show_icon</source>
        <translation>Show the icons of NPCs</translation>
    </message>
    <message id="optionsmenu_hud_creature_show_health">
        <source>optionsmenu_hud_creature_show_health</source>
        <translation>Show health</translation>
    </message>
    <message id="optionsmenu_hud_creature_show_marks">
        <source>optionsmenu_hud_creature_show_marks</source>
        <translation>Show marks</translation>
    </message>
    <message id="optionsmenu_hud_creature_show_name">
        <source>optionsmenu_hud_creature_show_name</source>
        <translation>Show name</translation>
    </message>
    <message id="optionsmenu_hud_player_caption">
        <source>optionsmenu_hud_player_caption</source>
        <translation>Own Character</translation>
    </message>
    <message id="optionsmenu_hud_player_hud_enabled">
        <source>optionsmenu_hud_player_hud_enabled</source>
        <translation>Show the HUD</translation>
    </message>
    <message id="optionsmenu_hud_player_hud_show_arcs">
        <source>optionsmenu_hud_player_hud_show_arcs</source>
        <translation>Show arcs</translation>
    </message>
    <message id="optionsmenu_hud_player_hud_show_bars">
        <source>optionsmenu_hud_player_hud_show_bars</source>
        <translation>Show bars</translation>
    </message>
    <message id="optionsmenu_hud_player_show_health">
        <source>optionsmenu_hud_player_show_health</source>
        <translation>Show health</translation>
    </message>
    <message id="optionsmenu_hud_player_show_mana">
        <source>optionsmenu_hud_player_show_mana</source>
        <translation>Show mana</translation>
    </message>
    <message id="optionsmenu_hud_player_show_marks">
        <source>optionsmenu_hud_player_show_marks</source>
        <translation>Show marks</translation>
    </message>
    <message id="optionsmenu_hud_player_show_name">
        <source>optionsmenu_hud_player_show_name</source>
        <translation>Show name</translation>
    </message>
    <message id="optionsmenu_import_all_options">
        <source>optionsmenu_import_all_options</source>
        <translation>Import All Options</translation>
    </message>
    <message id="optionsmenu_import_all_options_dialog_caption">
        <source>optionsmenu_import_all_options_dialog_caption</source>
        <translation>Import All Options</translation>
    </message>
    <message id="optionsmenu_import_flash_minimap">
        <source>optionsmenu_import_flash_minimap</source>
        <translation>Import Minimap Export File</translation>
    </message>
    <message id="optionsmenu_import_flash_minimap_caption">
        <source>optionsmenu_import_flash_minimap_caption</source>
        <translation>Choose the Minimap Export File</translation>
    </message>
    <message id="optionsmenu_import_flash_minimap_filter">
        <source>optionsmenu_import_flash_minimap_filter</source>
        <translation>Minimap exports (*.xml)</translation>
    </message>
    <message id="optionsmenu_import_older_client_caption">
        <source>optionsmenu_import_older_client_caption</source>
        <translation>Files of Older Clients</translation>
    </message>
    <message id="optionsmenu_import_standalone_config">
        <source>optionsmenu_import_standalone_config</source>
        <translation>Import Older Client Configuration</translation>
    </message>
    <message id="optionsmenu_import_standalone_config_caption">
        <source>optionsmenu_import_standalone_config_caption</source>
        <translation>Choose the Older Client's Configuration</translation>
    </message>
    <message id="optionsmenu_import_standalone_config_filter">
        <source>optionsmenu_import_standalone_config_filter</source>
        <translation>Configuration files (*.cfg)</translation>
    </message>
    <message id="optionsmenu_import_standalone_minimap">
        <source>optionsmenu_import_standalone_minimap</source>
        <translation>Import Older Client Automap</translation>
    </message>
    <message id="optionsmenu_import_standalone_minimap_caption">
        <source>optionsmenu_import_standalone_minimap_caption</source>
        <translation>Choose the Older Client's Automap Folder</translation>
    </message>
    <message id="optionsmenu_individual_hotkeys">
        <source>optionsmenu_individual_hotkeys</source>
        <translation>Custom Hotkeys</translation>
    </message>
    <message id="optionsmenu_interface">
        <source>optionsmenu_interface</source>
        <translation>Interface</translation>
    </message>
    <message id="optionsmenu_interface_animated_cursor">
        <source>optionsmenu_interface_animated_cursor</source>
        <translation>Animated cursor</translation>
    </message>
    <message id="optionsmenu_interface_big_cursor">
        <source>optionsmenu_interface_big_cursor</source>
        <translation>Big cursor</translation>
    </message>
    <message id="optionsmenu_interface_colorize_loot">
        <source>optionsmenu_interface_colorize_loot</source>
        <translation>Colour loot by value</translation>
    </message>
    <message id="optionsmenu_interface_cooldown_bar">
        <source>optionsmenu_interface_cooldown_bar</source>
        <translation>Cooldown bar</translation>
    </message>
    <message id="optionsmenu_interface_expire_in_containers">
        <source>optionsmenu_interface_expire_in_containers</source>
        <translation>Show expiry in containers</translation>
    </message>
    <message id="optionsmenu_interface_expire_in_inventory">
        <source>optionsmenu_interface_expire_in_inventory</source>
        <translation>Show expiry in the inventory</translation>
    </message>
    <message id="optionsmenu_interface_expire_when_unused">
        <source>optionsmenu_interface_expire_when_unused</source>
        <translation>Show expiry of unused objects</translation>
    </message>
    <message id="optionsmenu_interface_highlight_mouse_target">
        <source>optionsmenu_interface_highlight_mouse_target</source>
        <translation>Highlight mouse target</translation>
    </message>
    <message id="optionsmenu_interface_link_copy_warning">
        <source>optionsmenu_interface_link_copy_warning</source>
        <translation>Warn before copying links</translation>
    </message>
    <message id="optionsmenu_interface_system_cursor">
        <source>optionsmenu_interface_system_cursor</source>
        <translation>System cursor</translation>
    </message>
    <message id="optionsmenu_keys_for_rotation_no_key_warning">
        <source>optionsmenu_keys_for_rotation_no_key_warning</source>
        <translation>No key is chosen for turning your character. You cannot turn without walking until you choose one on the Controls page.</translation>
    </message>
    <message id="optionsmenu_lootscheme_left">
        <source>optionsmenu_lootscheme_left</source>
        <translation>Left click</translation>
    </message>
    <message id="optionsmenu_lootscheme_right">
        <source>optionsmenu_lootscheme_right</source>
        <translation>Right click</translation>
    </message>
    <message id="optionsmenu_lootscheme_shift_right">
        <source>optionsmenu_lootscheme_shift_right</source>
        <translation>Shift and right click</translation>
    </message>
    <message id="optionsmenu_misc">
        <source>optionsmenu_misc</source>
        <translation>Miscellaneous</translation>
    </message>
    <message id="optionsmenu_misc_ask_before_buying">
        <source>optionsmenu_misc_ask_before_buying</source>
        <translation>Ask before buying store products</translation>
    </message>
    <message id="optionsmenu_misc_ask_before_stowing">
        <source>optionsmenu_misc_ask_before_stowing</source>
        <translation>Ask before stowing a container's content</translation>
    </message>
    <message id="optionsmenu_misc_optimize_connection">
        <source>optionsmenu_misc_optimize_connection</source>
        <translation>Optimise connection stability</translation>
    </message>
    <message id="optionsmenu_misc_quick_login">
        <source>optionsmenu_misc_quick_login</source>
        <translation>Quick login</translation>
    </message>
    <message id="optionsmenu_misc_stay_logged_in">
        <source>optionsmenu_misc_stay_logged_in</source>
        <translation>Stay logged in by default</translation>
    </message>
    <message id="optionsmenu_reset_all_options">
        <source>optionsmenu_reset_all_options</source>
        <translation>Reset All Options</translation>
    </message>
    <message id="optionsmenu_reset_all_options_warning">
        <source>optionsmenu_reset_all_options_warning</source>
        <translation>All options except the hotkeys, the sound and the tournament options return to their defaults.</translation>
    </message>
    <message id="optionsmenu_reset_confirmation">
        <source>optionsmenu_reset_confirmation</source>
        <translation>Do you want to continue?</translation>
    </message>
    <message id="optionsmenu_reset_current_page">
        <source>optionsmenu_reset_current_page</source>
        <translation>Reset Page</translation>
    </message>
    <message id="optionsmenu_reset_current_page_caption">
        <source>optionsmenu_reset_current_page_caption</source>
        <translation>Reset Page</translation>
    </message>
    <message id="optionsmenu_reset_current_page_warning">
        <source>optionsmenu_reset_current_page_warning</source>
        <translation>All options of this page return to their defaults.</translation>
    </message>
    <message id="optionsmenu_reset_hotkeys_page_warning">
        <source>optionsmenu_reset_hotkeys_page_warning</source>
        <translation>The hotkeys of the current preset on the pages "%1", "%2" and "%3" return to their defaults.</translation>
    </message>
    <message id="optionsmenu_screenshots">
        <source>optionsmenu_screenshots</source>
        <translation>Screenshots</translation>
    </message>
    <message id="optionsmenu_screenshots_achievement">
        <source>optionsmenu_screenshots_achievement</source>
        <translation>you gain an achievement</translation>
    </message>
    <message id="optionsmenu_screenshots_auto">
        <source>optionsmenu_screenshots_auto</source>
        <translation>Take screenshots automatically</translation>
    </message>
    <message id="optionsmenu_screenshots_bestiaryfull">
        <source>optionsmenu_screenshots_bestiaryfull</source>
        <translation>a bestiary entry is complete</translation>
    </message>
    <message id="optionsmenu_screenshots_bestiarypartly">
        <source>optionsmenu_screenshots_bestiarypartly</source>
        <translation>a bestiary entry advances</translation>
    </message>
    <message id="optionsmenu_screenshots_bosskill">
        <source>optionsmenu_screenshots_bosskill</source>
        <translation>you defeat a boss</translation>
    </message>
    <message id="optionsmenu_screenshots_deathpve">
        <source>optionsmenu_screenshots_deathpve</source>
        <translation>you die by a creature</translation>
    </message>
    <message id="optionsmenu_screenshots_deathpvp">
        <source>optionsmenu_screenshots_deathpvp</source>
        <translation>you die by a player</translation>
    </message>
    <message id="optionsmenu_screenshots_events_caption">
        <source>optionsmenu_screenshots_events_caption</source>
        <translation>Take a Screenshot When</translation>
    </message>
    <message id="optionsmenu_screenshots_giftoflife">
        <source>optionsmenu_screenshots_giftoflife</source>
        <translation>a gift of life saves you</translation>
    </message>
    <message id="optionsmenu_screenshots_levelup">
        <source>optionsmenu_screenshots_levelup</source>
        <translation>you reach a new level</translation>
    </message>
    <message id="optionsmenu_screenshots_lowhitpoints">
        <source>optionsmenu_screenshots_lowhitpoints</source>
        <translation>your hit points run low</translation>
    </message>
    <message id="optionsmenu_screenshots_newmaxdamage">
        <source>optionsmenu_screenshots_newmaxdamage</source>
        <translation>you deal a new highest damage</translation>
    </message>
    <message id="optionsmenu_screenshots_newmaxhealing">
        <source>optionsmenu_screenshots_newmaxhealing</source>
        <translation>you heal a new highest amount</translation>
    </message>
    <message id="optionsmenu_screenshots_only_game_window">
        <source>optionsmenu_screenshots_only_game_window</source>
        <translation>Only game window</translation>
    </message>
    <message id="optionsmenu_screenshots_open_directory">
        <source>optionsmenu_screenshots_open_directory</source>
        <translation>Open Screenshot Folder</translation>
    </message>
    <message id="optionsmenu_screenshots_playerkillassist">
        <source>optionsmenu_screenshots_playerkillassist</source>
        <translation>you help to defeat a player</translation>
    </message>
    <message id="optionsmenu_screenshots_playerkillfull">
        <source>optionsmenu_screenshots_playerkillfull</source>
        <translation>you defeat a player</translation>
    </message>
    <message id="optionsmenu_screenshots_pvpattack">
        <source>optionsmenu_screenshots_pvpattack</source>
        <translation>a player attacks you</translation>
    </message>
    <message id="optionsmenu_screenshots_rewardchest">
        <source>optionsmenu_screenshots_rewardchest</source>
        <translation>you open a reward chest</translation>
    </message>
    <message id="optionsmenu_screenshots_skillup">
        <source>optionsmenu_screenshots_skillup</source>
        <translation>a skill advances</translation>
    </message>
    <message id="optionsmenu_screenshots_trackedloot">
        <source>optionsmenu_screenshots_trackedloot</source>
        <translation>you loot a tracked object</translation>
    </message>
    <message id="optionsmenu_screenshots_use_backlog">
        <source>optionsmenu_screenshots_use_backlog</source>
        <translation>Use backlog</translation>
    </message>
    <message id="optionsmenu_show_advanced_options">
        <source>optionsmenu_show_advanced_options</source>
        <translation>Show Advanced Options</translation>
    </message>
    <message id="optionsmenu_sound">
        <source>optionsmenu_sound</source>
        <translation>Sound</translation>
    </message>
    <message id="optionsmenu_sound_ambience_volume">
        <source>optionsmenu_sound_ambience_volume</source>
        <translation>Ambience volume</translation>
    </message>
    <message id="optionsmenu_sound_anthem">
        <source>optionsmenu_sound_anthem</source>
        <translation>Anthem</translation>
    </message>
    <message id="optionsmenu_sound_eating">
        <source>optionsmenu_sound_eating</source>
        <translation>Eating</translation>
    </message>
    <message id="optionsmenu_sound_events_volume">
        <source>optionsmenu_sound_events_volume</source>
        <translation>Events volume</translation>
    </message>
    <message id="optionsmenu_sound_items_volume">
        <source>optionsmenu_sound_items_volume</source>
        <translation>Items volume</translation>
    </message>
    <message id="optionsmenu_sound_master_volume">
        <source>optionsmenu_sound_master_volume</source>
        <translation>Master volume</translation>
    </message>
    <message id="optionsmenu_sound_move_item">
        <source>optionsmenu_sound_move_item</source>
        <translation>Move item</translation>
    </message>
    <message id="optionsmenu_sound_music_volume">
        <source>optionsmenu_sound_music_volume</source>
        <translation>Music volume</translation>
    </message>
    <message id="optionsmenu_tournament">
        <source>optionsmenu_tournament</source>
        <translation>Tournament</translation>
    </message>
    <message id="optionsmenu_tournament_open_tracking_channel">
        <source>optionsmenu_tournament_open_tracking_channel</source>
        <translation>Open the character tracking channel at login</translation>
    </message>
    <message id="optionsmenu_tournament_show_playtime_indicator">
        <source>optionsmenu_tournament_show_playtime_indicator</source>
        <translation>Show the remaining daily tournament playtime</translation>
    </message>
    <message id="optionsmenu_ui_sounds">
        <source>optionsmenu_ui_sounds</source>
        <translation>Interface Sounds</translation>
    </message>
    <message id="optionsmenu_uisounds_chat">
        <source>optionsmenu_uisounds_chat</source>
        <translation>Chat</translation>
    </message>
    <message id="optionsmenu_uisounds_global_messages">
        <source>optionsmenu_uisounds_global_messages</source>
        <translation>Global messages</translation>
    </message>
    <message id="optionsmenu_uisounds_guild_messages">
        <source>optionsmenu_uisounds_guild_messages</source>
        <translation>Guild messages</translation>
    </message>
    <message id="optionsmenu_uisounds_interactions">
        <source>optionsmenu_uisounds_interactions</source>
        <translation>Interactions</translation>
    </message>
    <message id="optionsmenu_uisounds_npc_messages">
        <source>optionsmenu_uisounds_npc_messages</source>
        <translation>NPC messages</translation>
    </message>
    <message id="optionsmenu_uisounds_party">
        <source>optionsmenu_uisounds_party</source>
        <translation>Party</translation>
    </message>
    <message id="optionsmenu_uisounds_party_messages">
        <source>optionsmenu_uisounds_party_messages</source>
        <translation>Party messages</translation>
    </message>
    <message id="optionsmenu_uisounds_private_messages">
        <source>optionsmenu_uisounds_private_messages</source>
        <translation>Private messages</translation>
    </message>
    <message id="optionsmenu_uisounds_private_messages_without_tab">
        <source>optionsmenu_uisounds_private_messages_without_tab</source>
        <translation>Private messages without a tab</translation>
    </message>
    <message id="optionsmenu_uisounds_raid_messages">
        <source>optionsmenu_uisounds_raid_messages</source>
        <translation>Raid messages</translation>
    </message>
    <message id="optionsmenu_uisounds_system_messages">
        <source>optionsmenu_uisounds_system_messages</source>
        <translation>System messages</translation>
    </message>
    <message id="optionsmenu_uisounds_team_finder_messages">
        <source>optionsmenu_uisounds_team_finder_messages</source>
        <translation>Team finder messages</translation>
    </message>
    <message id="optionsmenu_uisounds_vip">
        <source>optionsmenu_uisounds_vip</source>
        <translation>VIP list</translation>
    </message>
    <message id="optionsmenu_uisounds_volume">
        <source>optionsmenu_uisounds_volume</source>
        <translation>Interface volume</translation>
    </message>
    <message id="rename_hokey_preset_caption">
        <source>rename_hokey_preset_caption</source>
        <translation>Rename Hotkey Preset</translation>
    </message>
    <message id="rename_hokey_preset_text">
        <source>rename_hokey_preset_text</source>
        <translation>New name of the preset:</translation>
    </message>
    <message id="teamfinder_team_settings">
        <source>teamfinder_team_settings</source>
        <translation>Team Settings</translation>
    </message>
    <message id="teamfinder_level_range">
        <source>teamfinder_level_range</source>
        <translation>Level Range</translation>
    </message>
    <message id="teamfidner_set_shared_xp_level_range">
        <source>teamfidner_set_shared_xp_level_range</source>
        <translation>Set the level range in which experience is shared with you</translation>
    </message>
    <message id="teamfinder_vocations">
        <source>teamfinder_vocations</source>
        <translation>Vocations</translation>
    </message>
    <message id="teamfinder_team_size">
        <source>teamfinder_team_size</source>
        <translation>Team Size</translation>
    </message>
    <message id="teamfinder_free_slots">
        <source>teamfinder_free_slots</source>
        <translation>Free Slots</translation>
    </message>
    <message id="teamfinder_start_time">
        <source>teamfinder_start_time</source>
        <translation>Start Time</translation>
    </message>
    <message id="teamfinder_start_time_immediately">
        <source>teamfinder_start_time_immediately</source>
        <translation>Immediately</translation>
    </message>
    <message id="teamfinder_activity_type">
        <source>teamfinder_activity_type</source>
        <translation>Activity Type</translation>
    </message>
    <message id="search">
        <source>search</source>
        <translation>Search</translation>
    </message>
    <message id="teamfinder_activity">
        <source>teamfinder_activity</source>
        <translation>Activity</translation>
    </message>
    <message id="teamfinder_include_party">
        <source>teamfinder_include_party</source>
        <translation>Include my party</translation>
    </message>
    <message id="teamfinder_start_team">
        <source>teamfinder_start_team</source>
        <translation>Start Team</translation>
    </message>
    <message id="teamfinder_upate_team_settings">
        <source>teamfinder_upate_team_settings</source>
        <translation>Update Settings</translation>
    </message>
    <message id="teamfinder_unlist_team">
        <source>teamfinder_unlist_team</source>
        <translation>Unlist Team</translation>
    </message>
    <message id="teamfinder_premium_required">
        <source>teamfinder_premium_required</source>
        <translation>The team finder is available to premium players only.</translation>
    </message>
    <message id="teamfinder_get_premium">
        <source>teamfinder_get_premium</source>
        <translation>Get Premium</translation>
    </message>
    <message id="teamfinder_assembleteam_info">
        <source>teamfinder_assembleteam_info</source>
        <translation>Your team is listed. Players who apply show up in the team list; choose a member's status with the edit button of its row.</translation>
    </message>
    <message id="teamfinder_team">
        <source>teamfinder_team</source>
        <translation>Team</translation>
    </message>
    <message id="teamfinder_composition">
        <source>teamfinder_composition</source>
        <translation>Composition</translation>
    </message>
    <message id="any">
        <source>any</source>
        <translation>any</translation>
    </message>
    <message id="teamfinder_status">
        <source>teamfinder_status</source>
        <translation>Status</translation>
    </message>
    <message id="vocation">
        <source>vocation</source>
        <translation>Vocation</translation>
    </message>
    <message id="teamfinder_leader">
        <source>teamfinder_leader</source>
        <translation>Team Leader</translation>
    </message>
    <message id="teamfinder_no_team">
        <source>teamfinder_no_team</source>
        <translation>No team members yet.</translation>
    </message>
    <message id="teamfinder_state_pending">
        <source>teamfinder_state_pending</source>
        <translation>Applied</translation>
    </message>
    <message id="teamfinder_state_invited">
        <source>teamfinder_state_invited</source>
        <translation>Invited</translation>
    </message>
    <message id="teamfinder_state_accepted">
        <source>teamfinder_state_accepted</source>
        <translation>Accepted</translation>
    </message>
    <message id="teamfinder_state_rejected">
        <source>teamfinder_state_rejected</source>
        <translation>Rejected</translation>
    </message>
    <message id="temfinder_invite">
        <source>temfinder_invite</source>
        <translation>Invite</translation>
    </message>
    <message id="temfinder_reject">
        <source>temfinder_reject</source>
        <translation>Reject</translation>
    </message>
    <message id="temfinder_join">
        <source>temfinder_join</source>
        <translation>Apply to Team</translation>
    </message>
    <message id="temfinder_leave">
        <source>temfinder_leave</source>
        <translation>Withdraw Application</translation>
    </message>
    <message id="teamfinder_filter_teams">
        <source>teamfinder_filter_teams</source>
        <translation>Filter Teams</translation>
    </message>
    <message id="teamfinder_start_time_offest_prefix">
        <source>teamfinder_start_time_offest_prefix</source>
        <translation>up to</translation>
    </message>
    <message id="teamfinder_start_time_offest_sufix">
        <source>teamfinder_start_time_offest_sufix</source>
        <translation>later</translation>
    </message>
    <message id="teamfinder_size">
        <source>teamfinder_size</source>
        <translation>Size</translation>
    </message>
    <message id="teamfinder_no_teams">
        <source>teamfinder_no_teams</source>
        <translation>No teams are listed.</translation>
    </message>
    <message id="teamfinder_no_teams_no_premium">
        <source>teamfinder_no_teams_no_premium</source>
        <translation>Only premium players can look for teams.</translation>
    </message>
    <message id="teamfinder_date_time_local_sever">
        <source>teamfinder_date_time_local_sever</source>
        <translation>%1 (local)
%2 (server)</translation>
    </message>
    <message id="social_jointeam_tab_caption">
        <source>social_jointeam_tab_caption</source>
        <translation>Join Team</translation>
    </message>
    <message id="social_assembleteam_tab_caption">
        <source>social_assembleteam_tab_caption</source>
        <translation>Assemble Team</translation>
    </message>
    <message id="rewardwall_caption">
        <source>rewardwall_caption</source>
        <translation>Reward Wall</translation>
    </message>
    <message id="rewardwall_no_daily_reward_available_caption">
        <source>rewardwall_no_daily_reward_available_caption</source>
        <translation>No Daily Reward Available</translation>
    </message>
    <message id="rewardwall_need_to_reach_main_text">
        <source>rewardwall_need_to_reach_main_text</source>
        <translation>You can collect daily rewards once your character has reached the main land.</translation>
    </message>
    <message id="rewardwall_reward_not_collectable_caption">
        <source>rewardwall_reward_not_collectable_caption</source>
        <translation>Reward Not Collectable</translation>
    </message>
    <message id="rewardwall_for_free_using_shrine">
        <source>rewardwall_for_free_using_shrine</source>
        <translation>You can collect your daily reward for free at a reward shrine.</translation>
    </message>
    <message id="rewardwall_confirm_instant_reward_access_not_possible">
        <source>rewardwall_confirm_instant_reward_access_not_possible</source>
        <translation>You have no instant reward access left. Get more in the store or visit a reward shrine.</translation>
    </message>
    <message id="rewardwall_warning_instant_reward_access_caption">
        <source>rewardwall_warning_instant_reward_access_caption</source>
        <translation>No Instant Reward Access</translation>
    </message>
    <message id="rewardwall_confirm_instant_reward_access_last">
        <source>rewardwall_confirm_instant_reward_access_last</source>
        <translation>Do you want to use your last instant reward access to collect the reward here?</translation>
    </message>
    <message id="rewardwall_confirm_instant_reward_access_plural">
        <source>rewardwall_confirm_instant_reward_access_plural</source>
        <translation>Do you want to use one of your %1 instant reward accesses to collect the reward here?</translation>
    </message>
    <message id="rewardwall_confirm_instant_reward_access_caption">
        <source>rewardwall_confirm_instant_reward_access_caption</source>
        <translation>Use Instant Reward Access</translation>
    </message>
    <message id="rewardwall_reward_streak">
        <source>rewardwall_reward_streak</source>
        <translation>Your reward streak counts the days in a row you collected a reward. It unlocks resting-area bonuses: the first at %1 days, the last free one at %2 days and the last premium one at %3 days.</translation>
    </message>
    <message id="rewardwall_jokers_explanation">
        <source>rewardwall_jokers_explanation</source>
        <translation>%1 keep your streak when you miss a day: one %2 is used up for each day missed. You can hold up to %3.</translation>
    </message>
    <message id="currency_view_daily_reward_joker_tooltip">
        <source>currency_view_daily_reward_joker_tooltip</source>
        <translation>Daily Reward Jokers</translation>
    </message>
    <message id="currency_view_daily_reward_joker_singular_tooltip">
        <source>currency_view_daily_reward_joker_singular_tooltip</source>
        <translation>Daily Reward Joker</translation>
    </message>
    <message id="rewardwall_reward_streak_already_collected_hover_text">
        <source>rewardwall_reward_streak_already_collected_hover_text</source>
        <translation>You have collected today's reward. Your streak is safe until the next server save.</translation>
    </message>
    <message id="rewardwall_reward_streak_expired_hover_text">
        <source>rewardwall_reward_streak_expired_hover_text</source>
        <translation>Your streak has ended. Collecting now costs %1 %2 to keep it.</translation>
    </message>
    <message id="rewardwall_reward_streak_running_hover_text">
        <source>rewardwall_reward_streak_running_hover_text</source>
        <translation>Collect a reward within %1 to keep your streak.</translation>
    </message>
    <message id="rewardwall_reward_streak_uses_jokers">
        <source>rewardwall_reward_streak_uses_jokers</source>
        <translation>Collecting will use %1 %2.</translation>
    </message>
    <message id="rewardwall_reward_streak_running_frozen_hover_text">
        <source>rewardwall_reward_streak_running_frozen_hover_text</source>
        <translation>Your streak is frozen while you are not premium; it goes on where it stopped.</translation>
    </message>
    <message id="rewardwall_reward_streak_never_collected_hover_text">
        <source>rewardwall_reward_streak_never_collected_hover_text</source>
        <translation>Collect your first reward to start a streak.</translation>
    </message>
    <message id="rewardwall_reward_streak_resting_bonuses">
        <source>rewardwall_reward_streak_resting_bonuses</source>
        <translation>The longer your streak, the more bonuses you get in resting areas.</translation>
    </message>
    <message id="rewardwall_resting_area_bonus_locked">
        <source>rewardwall_resting_area_bonus_locked</source>
        <translation> &lt;font color="%1"&gt;(locked)&lt;/font&gt;</translation>
    </message>
    <message id="rewardwall_resting_area_locked_by_premium_count">
        <source>rewardwall_resting_area_locked_by_premium_count</source>
        <translation>Needs &lt;font color="%1"&gt;premium&lt;/font&gt; and a streak of &lt;font color="%2"&gt;%3 days&lt;/font&gt;.</translation>
    </message>
    <message id="rewardwall_resting_area_locked_by_count">
        <source>rewardwall_resting_area_locked_by_count</source>
        <translation>Needs a streak of &lt;font color="%1"&gt;%2 days&lt;/font&gt;.</translation>
    </message>
    <message id="rewardwall_resting_area_active_bonus">
        <source>rewardwall_resting_area_active_bonus</source>
        <translation>Active bonus: </translation>
    </message>
    <message id="rewardwall_resting_area_active_bonuses">
        <source>rewardwall_resting_area_active_bonuses</source>
        <translation>Active bonuses: </translation>
    </message>
    <message id="rewardwall_daily_reward_details">
        <source>rewardwall_daily_reward_details</source>
        <translation>&lt;font color="%1"&gt;Free:&lt;br&gt;%3&lt;/font&gt;&lt;br&gt;&lt;font color="%2"&gt;Premium:&lt;br&gt;%4&lt;/font&gt;</translation>
    </message>
    <message id="rewardwall_daily_pick_item">
        <source>rewardwall_daily_pick_item</source>
        <translation>Pick 1 of: %1</translation>
    </message>
    <message id="rewardwall_daily_pick_items">
        <source>rewardwall_daily_pick_items</source>
        <translation>Pick %1 of: %2</translation>
    </message>
    <message id="rewardwall_daily_reward_xp_boost">
        <source>rewardwall_daily_reward_xp_boost</source>
        <translation>%1 min XP boost</translation>
    </message>
    <message id="rewardwall_daily_prey_wildcard">
        <source>rewardwall_daily_prey_wildcard</source>
        <translation>%1 prey wildcards</translation>
    </message>
    <message id="rewardwall_daily_reward_collected">
        <source>rewardwall_daily_reward_collected</source>
        <translation>You have collected this reward.</translation>
    </message>
    <message id="rewardwall_daily_reward_waiting">
        <source>rewardwall_daily_reward_waiting</source>
        <translation>This reward waits for the days before it.</translation>
    </message>
    <message id="rewardwall_daily_reward_is_unlocking">
        <source>rewardwall_daily_reward_is_unlocking</source>
        <translation>This reward unlocks in %1.</translation>
    </message>
    <message id="rewardwall_daily_reward_unlocked">
        <source>rewardwall_daily_reward_unlocked</source>
        <translation>This reward is ready to collect.</translation>
    </message>
    <message id="rewardwall_daily_reward_shrine_theretfore_free">
        <source>rewardwall_daily_reward_shrine_theretfore_free</source>
        <translation>You are at a reward shrine, so collecting is free.</translation>
    </message>
    <message id="rewardwall_daily_reward_shrine_makes_it_free">
        <source>rewardwall_daily_reward_shrine_makes_it_free</source>
        <translation>At a reward shrine collecting is free; elsewhere it costs one instant reward access.</translation>
    </message>
    <message id="rewardwall_reward_streak_expired">
        <source>rewardwall_reward_streak_expired</source>
        <translation>Your streak has expired. Use %1 to keep it.</translation>
    </message>
    <message id="rewardwall_resting_area_bonuses_header">
        <source>rewardwall_resting_area_bonuses_header</source>
        <translation>Resting-Area Bonuses</translation>
    </message>
    <message id="rewardwall_reward_streak_already_collected">
        <source>rewardwall_reward_streak_already_collected</source>
        <translation>You have collected today's reward.</translation>
    </message>
    <message id="rewardwall_reward_streak_running_was_protected">
        <source>rewardwall_reward_streak_running_was_protected</source>
        <translation>You missed a day, but your streak can still be saved.</translation>
    </message>
    <message id="rewardwall_reward_streak_running">
        <source>rewardwall_reward_streak_running</source>
        <translation>Your streak is running: collect a reward to extend it.</translation>
    </message>
    <message id="rewardwall_reward_streak_protected">
        <source>rewardwall_reward_streak_protected</source>
        <translation>&lt;font color="%1"&gt;Your jokers protect your streak.&lt;/font&gt;</translation>
    </message>
    <message id="rewardwall_reward_streak_not_protected">
        <source>rewardwall_reward_streak_not_protected</source>
        <translation>&lt;font color="%1"&gt;Your streak is not protected by jokers.&lt;/font&gt;</translation>
    </message>
    <message id="rewardwall_reward_streak_already_frozen">
        <source>rewardwall_reward_streak_already_frozen</source>
        <translation>Your streak is frozen.</translation>
    </message>
    <message id="rewardwall_reward_streak_never_collected">
        <source>rewardwall_reward_streak_never_collected</source>
        <translation>You have not collected a daily reward yet.</translation>
    </message>
    <message id="rewardwall_daily_rewards_header">
        <source>rewardwall_daily_rewards_header</source>
        <translation>Daily Rewards</translation>
    </message>
    <message id="rewardwall_premium_rewards_active">
        <source>rewardwall_premium_rewards_active</source>
        <translation>Premium rewards are active for you.</translation>
    </message>
    <message id="rewardwall_get_better_rewards_with_premium">
        <source>rewardwall_get_better_rewards_with_premium</source>
        <translation>Get better rewards with a premium account.</translation>
    </message>
    <message id="rewardwall_get_premium">
        <source>rewardwall_get_premium</source>
        <translation>Premium</translation>
    </message>
    <message id="rewardwall_get_more_instant_reward_access_tooltip">
        <source>rewardwall_get_more_instant_reward_access_tooltip</source>
        <translation>Get more instant reward access in the store</translation>
    </message>
    <message id="rewardwall_history_reward_streak_header">
        <source>rewardwall_history_reward_streak_header</source>
        <translation>Streak</translation>
    </message>
    <message id="rewardwall_history_event_header">
        <source>rewardwall_history_event_header</source>
        <translation>Event</translation>
    </message>
    <message id="rewardwall_history_changed_by_support_tooltip">
        <source>rewardwall_history_changed_by_support_tooltip</source>
        <translation>Changed by customer support</translation>
    </message>
    <message id="depot_search_caption">
        <source>depot_search_caption</source>
        <translation>Depot Search</translation>
    </message>
    <message id="depot_search_refresh_tooltip">
        <source>depot_search_refresh_tooltip</source>
        <translation>Search again</translation>
    </message>
    <message id="depot_search_search_tooltip">
        <source>depot_search_search_tooltip</source>
        <translation>Search by name</translation>
    </message>
    <message id="depot_search_storage_location_tooltip">
        <source>depot_search_storage_location_tooltip</source>
        <translation>Where the objects lie</translation>
    </message>
    <message id="depot_search_storage_location_count_tooltip">
        <source>depot_search_storage_location_count_tooltip</source>
        <translation>%1 objects</translation>
    </message>
    <message id="depot_search_storage_location_count_tooltip_singular">
        <source>depot_search_storage_location_count_tooltip_singular</source>
        <translation>1 object</translation>
    </message>
    <message id="depot_search_retrieve_displayed">
        <source>depot_search_retrieve_displayed</source>
        <translation>Retrieve</translation>
    </message>
    <message id="depot_search_no_containers_tooltip">
        <source>depot_search_no_containers_tooltip</source>
        <translation>Containers cannot be retrieved from here.</translation>
    </message>
    <message id="depot_search_lenshelp_caption">
        <source>depot_search_lenshelp_caption</source>
        <translation>Depot Search</translation>
    </message>
    <message id="depot_search_lenshelp">
        <source>depot_search_lenshelp</source>
        <translation>Pick an object to see where it lies in your depot, inbox and stash, and retrieve it from there.</translation>
    </message>
    <message id="depot_search_depot">
        <source>depot_search_depot</source>
        <translation>Depot</translation>
    </message>
    <message id="depot_search_stash">
        <source>depot_search_stash</source>
        <translation>Stash</translation>
    </message>
    <message id="depot_search_inbox">
        <source>depot_search_inbox</source>
        <translation>Inbox</translation>
    </message>
    <message id="depot_search_category_placeholder">
        <source>depot_search_category_placeholder</source>
        <translation>Category</translation>
    </message>
    <message id="depot_search_name_placeholder">
        <source>depot_search_name_placeholder</source>
        <translation>Search by name</translation>
    </message>
    <message id="depot_search_locker_only">
        <source>depot_search_locker_only</source>
        <translation>Only what I own</translation>
    </message>
    <message id="depot_search_level_up_tooltip">
        <source>depot_search_level_up_tooltip</source>
        <translation>Back to the search</translation>
    </message>
    <message id="All Traders">
        <source>All Traders</source>
        <translation>All Traders</translation>
    </message>
    <message id="managelootcontainer_containers_caption">
        <source>managelootcontainer_containers_caption</source>
        <translation>Loot containers</translation>
    </message>
    <message id="managelootcontainer_select">
        <source>managelootcontainer_select</source>
        <translation>Select</translation>
    </message>
    <message id="managelootcontainer_clear">
        <source>managelootcontainer_clear</source>
        <translation>Clear</translation>
    </message>
    <message id="managelootcontainer_open">
        <source>managelootcontainer_open</source>
        <translation>Open</translation>
    </message>
    <message id="managelootcontainer_fallback">
        <source>managelootcontainer_fallback</source>
        <translation>Use the main backpack when no container fits</translation>
    </message>
    <message id="managelootcontainer_premium_hint">
        <source>managelootcontainer_premium_hint</source>
        <translation>Premium players sort loot into every category.</translation>
    </message>
    <message id="managelootcontainer_get_premium">
        <source>managelootcontainer_get_premium</source>
        <translation>Get Premium</translation>
    </message>
    <message id="managelootcontainer_blacklist">
        <source>managelootcontainer_blacklist</source>
        <translation>Skip List</translation>
    </message>
    <message id="managelootcontainer_whitelist">
        <source>managelootcontainer_whitelist</source>
        <translation>Take List</translation>
    </message>
    <message id="managelootcontainer_blacklist_hint">
        <source>managelootcontainer_blacklist_hint</source>
        <translation>Quick loot leaves the object types on this list behind.</translation>
    </message>
    <message id="managelootcontainer_whitelist_hint">
        <source>managelootcontainer_whitelist_hint</source>
        <translation>Quick loot takes only the object types on this list.</translation>
    </message>
    <message id="managelootcontainer_add">
        <source>managelootcontainer_add</source>
        <translation>Add</translation>
    </message>
    <message id="managelootcontainer_clear_list">
        <source>managelootcontainer_clear_list</source>
        <translation>Clear List</translation>
    </message>
    <message id="managelootcontainer_confirm_clear_whitelist_caption">
        <source>managelootcontainer_confirm_clear_whitelist_caption</source>
        <translation>Clear Take List</translation>
    </message>
    <message id="managelootcontainer_confirm_clear_whitelist_text">
        <source>managelootcontainer_confirm_clear_whitelist_text</source>
        <translation>Remove every object type from the take list?</translation>
    </message>
    <message id="managelootcontainer_confirm_clear_blacklist_caption">
        <source>managelootcontainer_confirm_clear_blacklist_caption</source>
        <translation>Clear Skip List</translation>
    </message>
    <message id="managelootcontainer_confirm_clear_blacklist_text">
        <source>managelootcontainer_confirm_clear_blacklist_text</source>
        <translation>Remove every object type from the skip list?</translation>
    </message>
    <message id="managelootcontainer_invalid_container_caption">
        <source>managelootcontainer_invalid_container_caption</source>
        <translation>Invalid Container</translation>
    </message>
    <message id="managelootcontainer_invalid_container_text">
        <source>managelootcontainer_invalid_container_text</source>
        <translation>Choose a container in your inventory, in an open container or in your depot. Corpses cannot collect loot.</translation>
    </message>
    <message id="impact_caption">
        <source>impact_caption</source>
        <translation>Impact Analyser</translation>
    </message>
    <message id="impact_options_tooltip">
        <source>impact_options_tooltip</source>
        <translation>Options</translation>
    </message>
    <message id="impact_lenshelp">
        <source>impact_lenshelp</source>
        <translation>Shows the damage you dealt and the healing you did, in total, per second and by damage type.</translation>
    </message>
    <message id="impact_total_label">
        <source>impact_total_label</source>
        <translation>Total</translation>
    </message>
    <message id="impact_dps_abbreviation_label">
        <source>impact_dps_abbreviation_label</source>
        <translation>DPS</translation>
    </message>
    <message id="impact_hps_abbreviation_label">
        <source>impact_hps_abbreviation_label</source>
        <translation>HPS</translation>
    </message>
    <message id="impact_max_label">
        <source>impact_max_label</source>
        <translation>Max</translation>
    </message>
    <message id="impact_all_time_max">
        <source>impact_all_time_max</source>
        <translation>All-time max</translation>
    </message>
    <message id="impact_target_label">
        <source>impact_target_label</source>
        <translation>Target</translation>
    </message>
    <message id="impact_typed_damage_caption">
        <source>impact_typed_damage_caption</source>
        <translation>Damage types</translation>
    </message>
    <message id="impact_typed_damage">
        <source>impact_typed_damage</source>
        <translation>%1 (%2%)</translation>
    </message>
    <message id="impact_typed_no_data">
        <source>impact_typed_no_data</source>
        <translation>No data</translation>
    </message>
    <message id="impact_reset">
        <source>impact_reset</source>
        <translation>Reset data</translation>
    </message>
    <message id="impact_reset_all_time">
        <source>impact_reset_all_time</source>
        <translation>Reset all-time maximum</translation>
    </message>
    <message id="impact_show_recent_values">
        <source>impact_show_recent_values</source>
        <translation>Show recent values</translation>
    </message>
    <message id="impact_show_session_values">
        <source>impact_show_session_values</source>
        <translation>Show session values</translation>
    </message>
    <message id="impact_set_dps_target">
        <source>impact_set_dps_target</source>
        <translation>Set DPS target</translation>
    </message>
    <message id="impact_show_dps_gauge">
        <source>impact_show_dps_gauge</source>
        <translation>Show DPS gauge</translation>
    </message>
    <message id="impact_show_dps_graph">
        <source>impact_show_dps_graph</source>
        <translation>Show DPS graph</translation>
    </message>
    <message id="impact_set_hps_target">
        <source>impact_set_hps_target</source>
        <translation>Set HPS target</translation>
    </message>
    <message id="impact_show_hps_gauge">
        <source>impact_show_hps_gauge</source>
        <translation>Show HPS gauge</translation>
    </message>
    <message id="impact_show_hps_graph">
        <source>impact_show_hps_graph</source>
        <translation>Show HPS graph</translation>
    </message>
    <message id="impact_show_damage_types">
        <source>impact_show_damage_types</source>
        <translation>Show damage types</translation>
    </message>
    <message id="impact_dps_target_input_caption">
        <source>impact_dps_target_input_caption</source>
        <translation>DPS Target</translation>
    </message>
    <message id="impact_dps_target_input_description">
        <source>impact_dps_target_input_description</source>
        <translation>Enter the damage per second the gauge compares with:</translation>
    </message>
    <message id="impact_hps_target_input_caption">
        <source>impact_hps_target_input_caption</source>
        <translation>HPS Target</translation>
    </message>
    <message id="impact_hps_target_input_description">
        <source>impact_hps_target_input_description</source>
        <translation>Enter the healing per second the gauge compares with:</translation>
    </message>
    <message id="progress_caption">
        <source>progress_caption</source>
        <translation>Progress Analyser</translation>
    </message>
    <message id="progress_options_tooltip">
        <source>progress_options_tooltip</source>
        <translation>Options</translation>
    </message>
    <message id="progress_base_xp_gain">
        <source>progress_base_xp_gain</source>
        <translation>Raw XP gain</translation>
    </message>
    <message id="progress_base_xp_per_hour_short">
        <source>progress_base_xp_per_hour_short</source>
        <translation>Raw XP/h</translation>
    </message>
    <message id="progress_xp_gain">
        <source>progress_xp_gain</source>
        <translation>XP gain</translation>
    </message>
    <message id="progress_xp_per_hour_short">
        <source>progress_xp_per_hour_short</source>
        <translation>XP/h</translation>
    </message>
    <message id="progress_time_to_next_level">
        <source>progress_time_to_next_level</source>
        <translation>Next level in</translation>
    </message>
    <message id="progress_xp_needed_for_next_level">
        <source>progress_xp_needed_for_next_level</source>
        <translation>%1 XP needed for the next level</translation>
    </message>
    <message id="progress_percent_to_next_level">
        <source>progress_percent_to_next_level</source>
        <translation>%1% of the level reached</translation>
    </message>
    <message id="progress_xp_per_hour_current">
        <source>progress_xp_per_hour_current</source>
        <translation>Current XP/h</translation>
    </message>
    <message id="progress_base_xp_per_hour_current">
        <source>progress_base_xp_per_hour_current</source>
        <translation>Current raw XP/h</translation>
    </message>
    <message id="progress_xp_per_hour_target">
        <source>progress_xp_per_hour_target</source>
        <translation>Target XP/h</translation>
    </message>
    <message id="progress_xp_graph_x">
        <source>progress_xp_graph_x</source>
        <translation>Minutes</translation>
    </message>
    <message id="progress_xp_graph_y">
        <source>progress_xp_graph_y</source>
        <translation>XP/h</translation>
    </message>
    <message id="progress_lenshelp_caption">
        <source>progress_lenshelp_caption</source>
        <translation>Progress Analyser</translation>
    </message>
    <message id="progress_lenshelp">
        <source>progress_lenshelp</source>
        <translation>Shows the experience you gained, your experience per hour and the time until your next level.</translation>
    </message>
    <message id="progress_gaugetarget_caption">
        <source>progress_gaugetarget_caption</source>
        <translation>XP Target</translation>
    </message>
    <message id="progress_gaugetarget_description">
        <source>progress_gaugetarget_description</source>
        <translation>Enter the experience per hour the gauge compares with:</translation>
    </message>
    <message id="progress_reset">
        <source>progress_reset</source>
        <translation>Reset data</translation>
    </message>
    <message id="progress_show_base_xp">
        <source>progress_show_base_xp</source>
        <translation>Show raw XP</translation>
    </message>
    <message id="progress_set_gauge_target">
        <source>progress_set_gauge_target</source>
        <translation>Set XP/h target</translation>
    </message>
    <message id="progress_show_gauge">
        <source>progress_show_gauge</source>
        <translation>Show XP/h gauge</translation>
    </message>
    <message id="progress_show_graph">
        <source>progress_show_graph</source>
        <translation>Show XP/h graph</translation>
    </message>
    <message id="loottracker_caption">
        <source>loottracker_caption</source>
        <translation>Loot Tracker</translation>
    </message>
    <message id="loottracker_configure_tooltip">
        <source>loottracker_configure_tooltip</source>
        <translation>Set the value from which items are tracked automatically</translation>
    </message>
    <message id="loottracker_item_value">
        <source>loottracker_item_value</source>
        <translation>Value</translation>
    </message>
    <message id="loottracker_drops">
        <source>loottracker_drops</source>
        <translation>Drops</translation>
    </message>
    <message id="loottracker_tracked_since">
        <source>loottracker_tracked_since</source>
        <translation>Since</translation>
    </message>
    <message id="loottracker_monster_loot">
        <source>loottracker_monster_loot</source>
        <translation>%1</translation>
    </message>
    <message id="loottracker_drop_time">
        <source>loottracker_drop_time</source>
        <translation>%1</translation>
    </message>
    <message id="loottracker_track_new">
        <source>loottracker_track_new</source>
        <translation>Track new item</translation>
    </message>
    <message id="loottracker_lenshelp_caption">
        <source>loottracker_lenshelp_caption</source>
        <translation>Loot Tracker</translation>
    </message>
    <message id="loottracker_lenshelp">
        <source>loottracker_lenshelp</source>
        <translation>Lists the items you track, how often each dropped and who dropped it lately. Track an item on its page in the cyclopedia.</translation>
    </message>
    <message id="loottracker_remove_tracked">
        <source>loottracker_remove_tracked</source>
        <translation>Stop tracking this item</translation>
    </message>
    <message id="loottracker_remove_all_tracked">
        <source>loottracker_remove_all_tracked</source>
        <translation>Stop tracking all items</translation>
    </message>
    <message id="loottracker_valueinput_caption">
        <source>loottracker_valueinput_caption</source>
        <translation>Automatic Tracking</translation>
    </message>
    <message id="loottracker_valueinput_description">
        <source>loottracker_valueinput_description</source>
        <translation>Track every item worth more than this many gold coins:</translation>
    </message>
    <message id="partyhunt_caption">
        <source>partyhunt_caption</source>
        <translation>Party Hunt Analyser</translation>
    </message>
    <message id="partyhunt_loot_type_label">
        <source>partyhunt_loot_type_label</source>
        <translation>Loot type</translation>
    </message>
    <message id="partyhunt_loot_type_leader">
        <source>partyhunt_loot_type_leader</source>
        <translation>Leader prices</translation>
    </message>
    <message id="partyhunt_loot_type_market">
        <source>partyhunt_loot_type_market</source>
        <translation>Market prices</translation>
    </message>
    <message id="partyhunt_balance_details_tooltip">
        <source>partyhunt_balance_details_tooltip</source>
        <translation>Loot: %1, supplies: %2</translation>
    </message>
    <message id="partyhunt_balance_tooltip">
        <source>partyhunt_balance_tooltip</source>
        <translation>Loot minus supplies</translation>
    </message>
    <message id="partyhunt_over_limit_tooltip">
        <source>partyhunt_over_limit_tooltip</source>
        <translation>The values are too large to show in full</translation>
    </message>
    <message id="partyhunt_lenshelp_caption">
        <source>partyhunt_lenshelp_caption</source>
        <translation>Party Hunt Analyser</translation>
    </message>
    <message id="partyhunt_lenshelp">
        <source>partyhunt_lenshelp</source>
        <translation>Shows the shared hunt of your party as the server counts it: each member's loot, supplies, balance, damage and healing.</translation>
    </message>
    <message id="partyhunt_rest_for_group">
        <source>partyhunt_rest_for_group</source>
        <translation>Reset for the party</translation>
    </message>
    <message id="partyhunt_set_loot_type_market">
        <source>partyhunt_set_loot_type_market</source>
        <translation>Use market prices</translation>
    </message>
    <message id="partyhunt_set_loot_type_leader">
        <source>partyhunt_set_loot_type_leader</source>
        <translation>Use leader prices</translation>
    </message>
    <message id="partyhunt_rest_local">
        <source>partyhunt_rest_local</source>
        <translation>Reset</translation>
    </message>
    <message id="create_tournament_character">
        <source>create_tournament_character</source>
        <translation>Create a tournament character</translation>
    </message>
    <message id="redeem">
        <source>redeem</source>
        <translation>Redeem</translation>
    </message>
    <message id="save">
        <source>save</source>
        <translation>Save</translation>
    </message>
    <message id="tournament_cant_buy_ticket_reason_already_bought">
        <source>tournament_cant_buy_ticket_reason_already_bought</source>
        <translation>You already hold a ticket for this tournament.</translation>
    </message>
    <message id="tournament_cant_buy_ticket_reason_balance_gold">
        <source>tournament_cant_buy_ticket_reason_balance_gold</source>
        <translation>You do not have enough gold.</translation>
    </message>
    <message id="tournament_cant_buy_ticket_reason_balance_marokcoins">
        <source>tournament_cant_buy_ticket_reason_balance_marokcoins</source>
        <translation>You do not have enough coins.</translation>
    </message>
    <message id="tournament_cant_buy_ticket_reason_character">
        <source>tournament_cant_buy_ticket_reason_character</source>
        <translation>You need a tournament character of this type.</translation>
    </message>
    <message id="tournament_cant_buy_ticket_reason_level">
        <source>tournament_cant_buy_ticket_reason_level</source>
        <translation>Your character's level is too low.</translation>
    </message>
    <message id="tournament_cant_buy_ticket_reason_premium">
        <source>tournament_cant_buy_ticket_reason_premium</source>
        <translation>You need a premium account.</translation>
    </message>
    <message id="tournament_characters_function">
        <source>tournament_characters_function</source>
        <translation>Characters</translation>
    </message>
    <message id="tournament_current_phase_caption">
        <source>tournament_current_phase_caption</source>
        <translation>Current Phase</translation>
    </message>
    <message id="tournament_dialog_caption">
        <source>tournament_dialog_caption</source>
        <translation>Tournament</translation>
    </message>
    <message id="tournament_info_function">
        <source>tournament_info_function</source>
        <translation>Information</translation>
    </message>
    <message id="tournament_information_anchor_reward">
        <source>tournament_information_anchor_reward</source>
        <translation>Rewards</translation>
    </message>
    <message id="tournament_information_anchor_rule_set">
        <source>tournament_information_anchor_rule_set</source>
        <translation>Rules</translation>
    </message>
    <message id="tournament_information_anchor_score_set">
        <source>tournament_information_anchor_score_set</source>
        <translation>Scores</translation>
    </message>
    <message id="tournament_information_buy_pending_ticket_button">
        <source>tournament_information_buy_pending_ticket_button</source>
        <translation>Ticket pending</translation>
    </message>
    <message id="tournament_information_buy_ticket_button">
        <source>tournament_information_buy_ticket_button</source>
        <translation>Buy Ticket</translation>
    </message>
    <message id="tournament_information_character_claim_rewards">
        <source>tournament_information_character_claim_rewards</source>
        <translation>Claim</translation>
    </message>
    <message id="tournament_information_character_claim_rewards_tooltip">
        <source>tournament_information_character_claim_rewards_tooltip</source>
        <translation>Claim the ticked reward items.</translation>
    </message>
    <message id="tournament_information_character_completed_tournaments_label">
        <source>tournament_information_character_completed_tournaments_label</source>
        <translation>Completed tournaments:</translation>
    </message>
    <message id="tournament_information_character_confirm_claim_reward">
        <source>tournament_information_character_confirm_claim_reward</source>
        <translation>Do you want to send the ticked reward items to %1?</translation>
    </message>
    <message id="tournament_information_character_confirm_claim_reward_caption">
        <source>tournament_information_character_confirm_claim_reward_caption</source>
        <translation>Claim Rewards</translation>
    </message>
    <message id="tournament_information_character_current_ticket_state">
        <source>tournament_information_character_current_ticket_state</source>
        <translation>Ticket: %1</translation>
    </message>
    <message id="tournament_information_character_highest_rank">
        <source>tournament_information_character_highest_rank</source>
        <translation>%1 (%2, %3)</translation>
    </message>
    <message id="tournament_information_character_highest_rank_label">
        <source>tournament_information_character_highest_rank_label</source>
        <translation>Highest rank:</translation>
    </message>
    <message id="tournament_information_character_information_regular">
        <source>tournament_information_character_information_regular</source>
        <translation>Regular Tournament Character</translation>
    </message>
    <message id="tournament_information_character_information_restricted">
        <source>tournament_information_character_information_restricted</source>
        <translation>Restricted Store Tournament Character</translation>
    </message>
    <message id="tournament_information_character_no_highest_rank">
        <source>tournament_information_character_no_highest_rank</source>
        <translation>none</translation>
    </message>
    <message id="tournament_information_character_no_rewards">
        <source>tournament_information_character_no_rewards</source>
        <translation>No rewards</translation>
    </message>
    <message id="tournament_information_character_not_created">
        <source>tournament_information_character_not_created</source>
        <translation>You have no tournament character of this type yet.</translation>
    </message>
    <message id="tournament_information_character_total_deaths_label">
        <source>tournament_information_character_total_deaths_label</source>
        <translation>Deaths:</translation>
    </message>
    <message id="tournament_information_character_total_playtime_label">
        <source>tournament_information_character_total_playtime_label</source>
        <translation>Playtime:</translation>
    </message>
    <message id="tournament_information_character_total_rewards_label">
        <source>tournament_information_character_total_rewards_label</source>
        <translation>Rewards:</translation>
    </message>
    <message id="tournament_information_configure_ticket_button">
        <source>tournament_information_configure_ticket_button</source>
        <translation>Configure Ticket</translation>
    </message>
    <message id="tournament_information_redeem_ticket_button">
        <source>tournament_information_redeem_ticket_button</source>
        <translation>Redeem Voucher</translation>
    </message>
    <message id="tournament_information_rule_daily_playtime_caption">
        <source>tournament_information_rule_daily_playtime_caption</source>
        <translation>Daily playtime</translation>
    </message>
    <message id="tournament_information_rule_death_penalty_modifier_caption">
        <source>tournament_information_rule_death_penalty_modifier_caption</source>
        <translation>Death penalty</translation>
    </message>
    <message id="tournament_information_rule_entire_playtime_caption">
        <source>tournament_information_rule_entire_playtime_caption</source>
        <translation>Total playtime</translation>
    </message>
    <message id="tournament_information_rule_experience_multiplier_caption">
        <source>tournament_information_rule_experience_multiplier_caption</source>
        <translation>Experience</translation>
    </message>
    <message id="tournament_information_rule_house_auction_durations_caption">
        <source>tournament_information_rule_house_auction_durations_caption</source>
        <translation>House auction days</translation>
    </message>
    <message id="tournament_information_rule_loot_probability_caption">
        <source>tournament_information_rule_loot_probability_caption</source>
        <translation>Loot probability</translation>
    </message>
    <message id="tournament_information_rule_no_limit">
        <source>tournament_information_rule_no_limit</source>
        <translation>no limit</translation>
    </message>
    <message id="tournament_information_rule_playtime_reduction_on_active_battlesign">
        <source>tournament_information_rule_playtime_reduction_on_active_battlesign</source>
        <translation>Playtime counts only in battle</translation>
    </message>
    <message id="tournament_information_rule_pvp_type_caption">
        <source>tournament_information_rule_pvp_type_caption</source>
        <translation>PvP type</translation>
    </message>
    <message id="tournament_information_rule_rent_percentage_caption">
        <source>tournament_information_rule_rent_percentage_caption</source>
        <translation>House rent</translation>
    </message>
    <message id="tournament_information_rule_shared_experience_active">
        <source>tournament_information_rule_shared_experience_active</source>
        <translation>Shared experience</translation>
    </message>
    <message id="tournament_information_rule_skill_multiplier_caption">
        <source>tournament_information_rule_skill_multiplier_caption</source>
        <translation>Skill training</translation>
    </message>
    <message id="tournament_information_rule_skill_multiplier_description">
        <source>tournament_information_rule_skill_multiplier_description</source>
        <translation>Applies to every skill and to magic level.</translation>
    </message>
    <message id="tournament_information_rule_spawn_rate_multiplier_caption">
        <source>tournament_information_rule_spawn_rate_multiplier_caption</source>
        <translation>Spawn rate</translation>
    </message>
    <message id="tournament_information_server_type_caption">
        <source>tournament_information_server_type_caption</source>
        <translation>Tournament Ticket</translation>
    </message>
    <message id="tournament_information_table_rank_column">
        <source>tournament_information_table_rank_column</source>
        <translation>Rank</translation>
    </message>
    <message id="tournament_information_table_reward_column">
        <source>tournament_information_table_reward_column</source>
        <translation>Reward</translation>
    </message>
    <message id="tournament_information_table_rule_column">
        <source>tournament_information_table_rule_column</source>
        <translation>Rule</translation>
    </message>
    <message id="tournament_information_table_score_column">
        <source>tournament_information_table_score_column</source>
        <translation>Score</translation>
    </message>
    <message id="tournament_information_table_setting_column">
        <source>tournament_information_table_setting_column</source>
        <translation>Setting</translation>
    </message>
    <message id="tournament_information_voucher_win_probability">
        <source>tournament_information_voucher_win_probability</source>
        <translation>Chance to win a ticket voucher:</translation>
    </message>
    <message id="tournament_information_voucher_win_probability_tooltip">
        <source>tournament_information_voucher_win_probability_tooltip</source>
        <translation>Every participant without a reward has this chance to win a ticket voucher.</translation>
    </message>
    <message id="tournament_information_voucher_win_probability_percentage">
        <source>tournament_information_voucher_win_probability_percentage</source>
        <translation>%1%</translation>
    </message>
    <message id="tournament_leaderboard_character_column_title">
        <source>tournament_leaderboard_character_column_title</source>
        <translation>Character</translation>
    </message>
    <message id="tournament_leaderboard_configuration_caption">
        <source>tournament_leaderboard_configuration_caption</source>
        <translation>Leaderboard</translation>
    </message>
    <message id="tournament_leaderboard_function">
        <source>tournament_leaderboard_function</source>
        <translation>Leaderboard</translation>
    </message>
    <message id="tournament_leaderboard_no_data">
        <source>tournament_leaderboard_no_data</source>
        <translation>There is no leaderboard to show.</translation>
    </message>
    <message id="tournament_leaderboard_no_search_results_caption">
        <source>tournament_leaderboard_no_search_results_caption</source>
        <translation>Not Found</translation>
    </message>
    <message id="tournament_leaderboard_no_search_results_text">
        <source>tournament_leaderboard_no_search_results_text</source>
        <translation>No character of that name is on this leaderboard.</translation>
    </message>
    <message id="tournament_leaderboard_rank_column_title">
        <source>tournament_leaderboard_rank_column_title</source>
        <translation>Rank</translation>
    </message>
    <message id="tournament_leaderboard_refreshtext">
        <source>tournament_leaderboard_refreshtext</source>
        <translation>Refresh in %1 s</translation>
    </message>
    <message id="tournament_leaderboard_score_column_title">
        <source>tournament_leaderboard_score_column_title</source>
        <translation>Score</translation>
    </message>
    <message id="tournament_leaderboard_selectworld_caption">
        <source>tournament_leaderboard_selectworld_caption</source>
        <translation>World:</translation>
    </message>
    <message id="tournament_leaderboard_showme_button_title">
        <source>tournament_leaderboard_showme_button_title</source>
        <translation>Show Me</translation>
    </message>
    <message id="tournament_leaderboard_world_info">
        <source>tournament_leaderboard_world_info</source>
        <translation>%1 (%2)</translation>
    </message>
    <message id="tournament_message_dialog_caption">
        <source>tournament_message_dialog_caption</source>
        <translation>Tournament</translation>
    </message>
    <message id="tournament_phase_date">
        <source>tournament_phase_date</source>
        <translation>from %1</translation>
    </message>
    <message id="tournament_phase_finished">
        <source>tournament_phase_finished</source>
        <translation>(Finished)</translation>
    </message>
    <message id="tournament_phase_running">
        <source>tournament_phase_running</source>
        <translation>(Running)</translation>
    </message>
    <message id="tournament_ticket_configuration_caption">
        <source>tournament_ticket_configuration_caption</source>
        <translation>Ticket Configuration</translation>
    </message>
    <message id="tournament_ticket_configuration_character_name">
        <source>tournament_ticket_configuration_character_name</source>
        <translation>Character:</translation>
    </message>
    <message id="tournament_ticket_configuration_late_registration_tooltip">
        <source>tournament_ticket_configuration_late_registration_tooltip</source>
        <translation>The tournament is running already: your character starts later than the others.</translation>
    </message>
    <message id="tournament_ticket_configuration_late_registration_warning">
        <source>tournament_ticket_configuration_late_registration_warning</source>
        <translation>Late registration</translation>
    </message>
    <message id="tournament_ticket_configuration_region_select">
        <source>tournament_ticket_configuration_region_select</source>
        <translation>Region:</translation>
    </message>
    <message id="tournament_ticket_configuration_server_type">
        <source>tournament_ticket_configuration_server_type</source>
        <translation>Tournament type:</translation>
    </message>
    <message id="tournament_ticket_configuration_start_location_select">
        <source>tournament_ticket_configuration_start_location_select</source>
        <translation>Starting location:</translation>
    </message>
    <message id="tournament_ticket_configuration_vocation_select">
        <source>tournament_ticket_configuration_vocation_select</source>
        <translation>Vocation:</translation>
    </message>
    <message id="tournament_ticket_purchase_state_any_ticket">
        <source>tournament_ticket_purchase_state_any_ticket</source>
        <translation>ticket bought</translation>
    </message>
    <message id="tournament_ticket_purchase_state_no_ticket">
        <source>tournament_ticket_purchase_state_no_ticket</source>
        <translation>no ticket</translation>
    </message>
    <message id="tournament_ticket_purchase_state_other_ticket">
        <source>tournament_ticket_purchase_state_other_ticket</source>
        <translation>ticket for the other type</translation>
    </message>
    <message id="tournament_widget_caption_ownrank">
        <source>tournament_widget_caption_ownrank</source>
        <translation>Own Rank</translation>
    </message>
    <message id="tournament_widget_caption_top10">
        <source>tournament_widget_caption_top10</source>
        <translation>Top 10</translation>
    </message>
    <message id="tournament_widget_own_rank">
        <source>tournament_widget_own_rank</source>
        <translation>Show own rank</translation>
    </message>
    <message id="tournament_widget_top10">
        <source>tournament_widget_top10</source>
        <translation>Show top 10</translation>
    </message>
    <message id="tournament_widget_config_tooltip">
        <source>tournament_widget_config_tooltip</source>
        <translation>Choose the ranks shown</translation>
    </message>
    <message id="tournament_widget_lenshelp_caption">
        <source>tournament_widget_lenshelp_caption</source>
        <translation>Tournament Leaderboard</translation>
    </message>
    <message id="tournament_widget_lenshelp">
        <source>tournament_widget_lenshelp</source>
        <translation>The ranks around your own character, or the ten best ones, while the tournament runs.</translation>
    </message>
    <message id="tournament_widget_score_tooltip">
        <source>tournament_widget_score_tooltip</source>
        <translation>Score: %1</translation>
    </message>
    <message id="mitigation_multiplier">
        <source>mitigation_multiplier</source>
        <translation>Damage Mitigation</translation>
    </message>
    <message id="mitigation_multiplier_short">
        <source>mitigation_multiplier_short</source>
        <translation>Mitigation</translation>
    </message>
    <message id="perk_description_AugFocusSpells_special">
        <source>perk_description_AugFocusSpells_special</source>
        <translation>(for each focus spell)</translation>
    </message>
    <message id="perk_description_AugSharpshooter_level1_special_long">
        <source>perk_description_AugSharpshooter_level1_special_long</source>
        <translation>Extra effect:</translation>
    </message>
    <message id="perk_description_AugSwiftFoot_level1_special_long">
        <source>perk_description_AugSwiftFoot_level1_special_long</source>
        <translation>; with an extra effect of stage 1</translation>
    </message>
    <message id="perk_description_AugSwiftFoot_level2_special_long">
        <source>perk_description_AugSwiftFoot_level2_special_long</source>
        <translation>; with an extra effect of stage 2</translation>
    </message>
    <message id="perk_description_AvatarOfVocation">
        <source>perk_description_AvatarOfVocation</source>
        <translation>Fixed: %1&lt;br&gt;By level: %2&lt;br&gt;By level: %3&lt;br&gt;By level: %4</translation>
    </message>
    <message id="perk_description_BallisticMastery">
        <source>perk_description_BallisticMastery</source>
        <translation>Values of this perk: %1, %2.</translation>
    </message>
    <message id="perk_description_BattleHealing">
        <source>perk_description_BattleHealing</source>
        <translation>Values of this perk: %1, %2.</translation>
    </message>
    <message id="perk_description_BattleInstinct">
        <source>perk_description_BattleInstinct</source>
        <translation>Values of this perk: %1, %2, %3, %4.</translation>
    </message>
    <message id="perk_description_BeamMastery">
        <source>perk_description_BeamMastery</source>
        <translation>By level: %1&lt;br&gt;Fixed: %2&lt;br&gt;Fixed: %3&lt;br&gt;By level: %4&lt;br&gt;By level: %5</translation>
    </message>
    <message id="perk_description_BlessingOfTheGrove">
        <source>perk_description_BlessingOfTheGrove</source>
        <translation>By level: %1&lt;br&gt;By level: %2</translation>
    </message>
    <message id="perk_description_CombatMastery">
        <source>perk_description_CombatMastery</source>
        <translation>By level: %1&lt;br&gt;By level: %2</translation>
    </message>
    <message id="perk_description_DivineEmpowerment">
        <source>perk_description_DivineEmpowerment</source>
        <translation>By level: %1&lt;br&gt;By level: %2</translation>
    </message>
    <message id="perk_description_DivineGrenade">
        <source>perk_description_DivineGrenade</source>
        <translation>By level: %1</translation>
    </message>
    <message id="perk_description_DrainBody">
        <source>perk_description_DrainBody</source>
        <translation>By level: %1&lt;br&gt;By level: %2</translation>
    </message>
    <message id="perk_description_ExecutionersThrow">
        <source>perk_description_ExecutionersThrow</source>
        <translation>By level: %1&lt;br&gt;By level: %2&lt;br&gt;Fixed: %3&lt;br&gt;By level: %4</translation>
    </message>
    <message id="perk_description_FocusMastery">
        <source>perk_description_FocusMastery</source>
        <translation>Values of this perk: %1, %2.</translation>
    </message>
    <message id="perk_description_GiftOfLife">
        <source>perk_description_GiftOfLife</source>
        <translation>By level: %1&lt;br&gt;Fixed: %2&lt;br&gt;By level: %3</translation>
    </message>
    <message id="perk_description_HealingLink">
        <source>perk_description_HealingLink</source>
        <translation>Values of this perk: %1.</translation>
    </message>
    <message id="perk_description_PositionalTactics">
        <source>perk_description_PositionalTactics</source>
        <translation>Values of this perk: %1, %2, %3.</translation>
    </message>
    <message id="perk_description_RunicMastery">
        <source>perk_description_RunicMastery</source>
        <translation>Values of this perk: %1, %2, %3.</translation>
    </message>
    <message id="perk_description_SkillBonusAxeClubSword">
        <source>perk_description_SkillBonusAxeClubSword</source>
        <translation>Raises the axe, club and sword skills by one for each full tile.</translation>
    </message>
    <message id="perk_description_TwinBursts">
        <source>perk_description_TwinBursts</source>
        <translation>By level: %1&lt;br&gt;Fixed: %2&lt;br&gt;By level: %3</translation>
    </message>
    <message id="perk_description_augmentation_affected_area">
        <source>perk_description_augmentation_affected_area</source>
        <translation>Larger affected area</translation>
    </message>
    <message id="perk_description_augmentation_boosted_effect">
        <source>perk_description_augmentation_boosted_effect</source>
        <translation>Boosted effect</translation>
    </message>
    <message id="perk_description_augmentation_chain_length_plural">
        <source>perk_description_augmentation_chain_length_plural</source>
        <translation>Chain length +%1 targets</translation>
    </message>
    <message id="perk_description_augmentation_chain_length_singular">
        <source>perk_description_augmentation_chain_length_singular</source>
        <translation>Chain length +%1 target</translation>
    </message>
    <message id="perk_description_augmentation_cooldown">
        <source>perk_description_augmentation_cooldown</source>
        <translation>Cooldown %1 s</translation>
    </message>
    <message id="perk_description_augmentation_critical_damage">
        <source>perk_description_augmentation_critical_damage</source>
        <translation>Critical damage +%1%</translation>
    </message>
    <message id="perk_description_augmentation_duration">
        <source>perk_description_augmentation_duration</source>
        <translation>Longer duration</translation>
    </message>
    <message id="perk_description_augmentation_life_leech">
        <source>perk_description_augmentation_life_leech</source>
        <translation>Life leech +%1%</translation>
    </message>
    <message id="perk_description_augmentation_mana_costs">
        <source>perk_description_augmentation_mana_costs</source>
        <translation>Mana cost %1</translation>
    </message>
    <message id="perk_description_augmentation_mana_leech">
        <source>perk_description_augmentation_mana_leech</source>
        <translation>Mana leech +%1%</translation>
    </message>
    <message id="perk_description_augmentation_mean_damage">
        <source>perk_description_augmentation_mean_damage</source>
        <translation>Higher mean damage</translation>
    </message>
    <message id="perk_description_augmentation_mean_healing">
        <source>perk_description_augmentation_mean_healing</source>
        <translation>Higher mean healing</translation>
    </message>
    <message id="perk_description_augmentation_sap_strength">
        <source>perk_description_augmentation_sap_strength</source>
        <translation>Stronger sapping</translation>
    </message>
    <message id="perk_description_augmentation_secondary_group_cooldown">
        <source>perk_description_augmentation_secondary_group_cooldown</source>
        <translation>%1 group cooldown %2 s</translation>
    </message>
    <message id="perk_description_augmentation_skill_increase">
        <source>perk_description_augmentation_skill_increase</source>
        <translation>Raises the %1skill by %2%</translation>
    </message>
    <message id="perk_description_short_AvatarOfVocation">
        <source>perk_description_short_AvatarOfVocation</source>
        <translation>Grows stronger with each level of its quarter.</translation>
    </message>
    <message id="perk_description_short_BeamMastery">
        <source>perk_description_short_BeamMastery</source>
        <translation>Grows stronger with each level of its quarter.</translation>
    </message>
    <message id="perk_description_short_BlessingOfTheGrove">
        <source>perk_description_short_BlessingOfTheGrove</source>
        <translation>Grows stronger with each level of its quarter.</translation>
    </message>
    <message id="perk_description_short_CombatMastery">
        <source>perk_description_short_CombatMastery</source>
        <translation>Grows stronger with each level of its quarter.</translation>
    </message>
    <message id="perk_description_short_DivineEmpowerment">
        <source>perk_description_short_DivineEmpowerment</source>
        <translation>Grows stronger with each level of its quarter.</translation>
    </message>
    <message id="perk_description_short_DivineGrenade">
        <source>perk_description_short_DivineGrenade</source>
        <translation>Grows stronger with each level of its quarter.</translation>
    </message>
    <message id="perk_description_short_DrainBody">
        <source>perk_description_short_DrainBody</source>
        <translation>Grows stronger with each level of its quarter.</translation>
    </message>
    <message id="perk_description_short_ExecutionersThrow">
        <source>perk_description_short_ExecutionersThrow</source>
        <translation>Grows stronger with each level of its quarter.</translation>
    </message>
    <message id="perk_description_short_GiftOfLife">
        <source>perk_description_short_GiftOfLife</source>
        <translation>Grows stronger with each level of its quarter.</translation>
    </message>
    <message id="perk_description_short_TwinBursts">
        <source>perk_description_short_TwinBursts</source>
        <translation>Grows stronger with each level of its quarter.</translation>
    </message>
    <message id="perk_name_AugFocusSpells">
        <source>perk_name_AugFocusSpells</source>
        <translation>Focus Spells</translation>
    </message>
    <message id="perk_name_AvatarOfLight">
        <source>perk_name_AvatarOfLight</source>
        <translation>Avatar of Light</translation>
    </message>
    <message id="perk_name_AvatarOfNature">
        <source>perk_name_AvatarOfNature</source>
        <translation>Avatar of Nature</translation>
    </message>
    <message id="perk_name_AvatarOfSteel">
        <source>perk_name_AvatarOfSteel</source>
        <translation>Avatar of Steel</translation>
    </message>
    <message id="perk_name_AvatarOfStorm">
        <source>perk_name_AvatarOfStorm</source>
        <translation>Avatar of Storm</translation>
    </message>
    <message id="perk_name_BallisticMastery">
        <source>perk_name_BallisticMastery</source>
        <translation>Ballistic Mastery</translation>
    </message>
    <message id="perk_name_BattleHealing">
        <source>perk_name_BattleHealing</source>
        <translation>Battle Healing</translation>
    </message>
    <message id="perk_name_BattleInstinct">
        <source>perk_name_BattleInstinct</source>
        <translation>Battle Instinct</translation>
    </message>
    <message id="perk_name_BeamMastery">
        <source>perk_name_BeamMastery</source>
        <translation>Beam Mastery</translation>
    </message>
    <message id="perk_name_BlessingOfTheGrove">
        <source>perk_name_BlessingOfTheGrove</source>
        <translation>Blessing of the Grove</translation>
    </message>
    <message id="perk_name_CombatMastery">
        <source>perk_name_CombatMastery</source>
        <translation>Combat Mastery</translation>
    </message>
    <message id="perk_name_DivineEmpowerment">
        <source>perk_name_DivineEmpowerment</source>
        <translation>Divine Empowerment</translation>
    </message>
    <message id="perk_name_DivineGrenade">
        <source>perk_name_DivineGrenade</source>
        <translation>Divine Grenade</translation>
    </message>
    <message id="perk_name_DrainBody">
        <source>perk_name_DrainBody</source>
        <translation>Drain Body</translation>
    </message>
    <message id="perk_name_ExecutionersThrow">
        <source>perk_name_ExecutionersThrow</source>
        <translation>Executioner's Throw</translation>
    </message>
    <message id="perk_name_FocusMastery">
        <source>perk_name_FocusMastery</source>
        <translation>Focus Mastery</translation>
    </message>
    <message id="perk_name_GiftOfLife">
        <source>perk_name_GiftOfLife</source>
        <translation>Gift of Life</translation>
    </message>
    <message id="perk_name_HealingLink">
        <source>perk_name_HealingLink</source>
        <translation>Healing Link</translation>
    </message>
    <message id="perk_name_LifeLeech">
        <source>perk_name_LifeLeech</source>
        <translation>Life Leech</translation>
    </message>
    <message id="perk_name_ManaLeech">
        <source>perk_name_ManaLeech</source>
        <translation>Mana Leech</translation>
    </message>
    <message id="perk_name_PositionalTactics">
        <source>perk_name_PositionalTactics</source>
        <translation>Positional Tactics</translation>
    </message>
    <message id="perk_name_ResistanceEarth">
        <source>perk_name_ResistanceEarth</source>
        <translation>Earth Resistance</translation>
    </message>
    <message id="perk_name_ResistanceEnergy">
        <source>perk_name_ResistanceEnergy</source>
        <translation>Energy Resistance</translation>
    </message>
    <message id="perk_name_ResistanceFire">
        <source>perk_name_ResistanceFire</source>
        <translation>Fire Resistance</translation>
    </message>
    <message id="perk_name_ResistanceHolyDeath">
        <source>perk_name_ResistanceHolyDeath</source>
        <translation>Holy and Death Resistance</translation>
    </message>
    <message id="perk_name_ResistanceIce">
        <source>perk_name_ResistanceIce</source>
        <translation>Ice Resistance</translation>
    </message>
    <message id="perk_name_RunicMastery">
        <source>perk_name_RunicMastery</source>
        <translation>Runic Mastery</translation>
    </message>
    <message id="perk_name_SkillBonusAxeClubSword">
        <source>perk_name_SkillBonusAxeClubSword</source>
        <translation>Axe, Club and Sword Skill</translation>
    </message>
    <message id="perk_name_SkillBonusDistance">
        <source>perk_name_SkillBonusDistance</source>
        <translation>Distance Skill</translation>
    </message>
    <message id="perk_name_SkillBonusMagic">
        <source>perk_name_SkillBonusMagic</source>
        <translation>Magic Level</translation>
    </message>
    <message id="perk_name_TwinBursts">
        <source>perk_name_TwinBursts</source>
        <translation>Twin Bursts</translation>
    </message>
    <message id="perk_name_prefix_augmentation">
        <source>perk_name_prefix_augmentation</source>
        <translation>%1 Augmentation</translation>
    </message>
    <message id="perk_name_prefix_augmentation_short">
        <source>perk_name_prefix_augmentation_short</source>
        <translation>Aug. %1</translation>
    </message>
    <message id="perk_split_name_ResistanceHolyDeath_death">
        <source>perk_split_name_ResistanceHolyDeath_death</source>
        <translation>Death Resistance</translation>
    </message>
    <message id="perk_split_name_ResistanceHolyDeath_holy">
        <source>perk_split_name_ResistanceHolyDeath_holy</source>
        <translation>Holy Resistance</translation>
    </message>
    <message id="reset">
        <source>reset</source>
        <translation>Reset</translation>
    </message>
    <message id="skill_wheel_dialog_aug_count1">
        <source>skill_wheel_dialog_aug_count1</source>
        <translation>Stage 1</translation>
    </message>
    <message id="skill_wheel_dialog_aug_count2">
        <source>skill_wheel_dialog_aug_count2</source>
        <translation>Stage 2</translation>
    </message>
    <message id="skill_wheel_dialog_augmentation1_active">
        <source>skill_wheel_dialog_augmentation1_active</source>
        <translation>Stage 1 (active)</translation>
    </message>
    <message id="skill_wheel_dialog_augmentation1_inactive">
        <source>skill_wheel_dialog_augmentation1_inactive</source>
        <translation>Stage 1 (inactive)</translation>
    </message>
    <message id="skill_wheel_dialog_augmentation2_active">
        <source>skill_wheel_dialog_augmentation2_active</source>
        <translation>Stage 2 (active)</translation>
    </message>
    <message id="skill_wheel_dialog_augmentation2_inactive">
        <source>skill_wheel_dialog_augmentation2_inactive</source>
        <translation>Stage 2 (inactive)</translation>
    </message>
    <message id="skill_wheel_dialog_button_decreas">
        <source>skill_wheel_dialog_button_decreas</source>
        <translation>-1</translation>
    </message>
    <message id="skill_wheel_dialog_button_decreas_max">
        <source>skill_wheel_dialog_button_decreas_max</source>
        <translation>Clear</translation>
    </message>
    <message id="skill_wheel_dialog_button_increase">
        <source>skill_wheel_dialog_button_increase</source>
        <translation>+1</translation>
    </message>
    <message id="skill_wheel_dialog_button_increase_max">
        <source>skill_wheel_dialog_button_increase_max</source>
        <translation>Fill</translation>
    </message>
    <message id="skill_wheel_dialog_caption">
        <source>skill_wheel_dialog_caption</source>
        <translation>Skill Wheel</translation>
    </message>
    <message id="skill_wheel_dialog_caption_information">
        <source>skill_wheel_dialog_caption_information</source>
        <translation>Information</translation>
    </message>
    <message id="skill_wheel_dialog_caption_name_postfix">
        <source>skill_wheel_dialog_caption_name_postfix</source>
        <translation> of %1</translation>
    </message>
    <message id="skill_wheel_dialog_caption_selection">
        <source>skill_wheel_dialog_caption_selection</source>
        <translation>Selection</translation>
    </message>
    <message id="skill_wheel_dialog_how_augmentatios_unlock_info">
        <source>skill_wheel_dialog_how_augmentatios_unlock_info</source>
        <translation>The first full tile with this perk unlocks stage 1 of the augmentation, the second one stage 2.</translation>
    </message>
    <message id="skill_wheel_dialog_inspecting_info">
        <source>skill_wheel_dialog_inspecting_info</source>
        <translation>This is another character's wheel; it cannot be changed.</translation>
    </message>
    <message id="skill_wheel_dialog_large_perk">
        <source>skill_wheel_dialog_large_perk</source>
        <translation>Large Perk</translation>
    </message>
    <message id="skill_wheel_dialog_large_perk_effect_values_format">
        <source>skill_wheel_dialog_large_perk_effect_values_format</source>
        <translation>&lt;font color="%2"&gt;%1&lt;/font&gt; / &lt;font color="%4"&gt;%3&lt;/font&gt; / &lt;font color="%6"&gt;%5&lt;/font&gt;</translation>
    </message>
    <message id="skill_wheel_dialog_medim_perk_more_than_once_info">
        <source>skill_wheel_dialog_medim_perk_more_than_once_info</source>
        <translation>The effect adds up for every full tile that carries this perk.</translation>
    </message>
    <message id="skill_wheel_dialog_medium_perk">
        <source>skill_wheel_dialog_medium_perk</source>
        <translation>Medium Perk</translation>
    </message>
    <message id="skill_wheel_dialog_mitigation_perk_info">
        <source>skill_wheel_dialog_mitigation_perk_info</source>
        <translation>Damage mitigation lowers the damage the character takes.</translation>
    </message>
    <message id="skill_wheel_dialog_more_information">
        <source>skill_wheel_dialog_more_information</source>
        <translation>More Information</translation>
    </message>
    <message id="skill_wheel_dialog_name_dummy">
        <source>skill_wheel_dialog_name_dummy</source>
        <translation>Unknown</translation>
    </message>
    <message id="skill_wheel_dialog_no_change_because_no_premium">
        <source>skill_wheel_dialog_no_change_because_no_premium</source>
        <translation>The wheel can only be changed this way with a premium account.</translation>
    </message>
    <message id="skill_wheel_dialog_no_changes">
        <source>skill_wheel_dialog_no_changes</source>
        <translation>There are no changes to save.</translation>
    </message>
    <message id="skill_wheel_dialog_no_increase_because_max">
        <source>skill_wheel_dialog_no_increase_because_max</source>
        <translation>The tile is full.</translation>
    </message>
    <message id="skill_wheel_dialog_no_increase_because_no_skill_points">
        <source>skill_wheel_dialog_no_increase_because_no_skill_points</source>
        <translation>No promotion points are left.</translation>
    </message>
    <message id="skill_wheel_dialog_no_premim_info">
        <source>skill_wheel_dialog_no_premim_info</source>
        <translation>Without a premium account, points cannot be removed from the wheel.</translation>
    </message>
    <message id="skill_wheel_dialog_no_reduction_because_dependent">
        <source>skill_wheel_dialog_no_reduction_because_dependent</source>
        <translation>Other tiles with points depend on this tile.</translation>
    </message>
    <message id="skill_wheel_dialog_no_reduction_because_zero">
        <source>skill_wheel_dialog_no_reduction_because_zero</source>
        <translation>The tile holds no points.</translation>
    </message>
    <message id="skill_wheel_dialog_perk_level_0">
        <source>skill_wheel_dialog_perk_level_0</source>
        <translation>Locked</translation>
    </message>
    <message id="skill_wheel_dialog_perk_level_1">
        <source>skill_wheel_dialog_perk_level_1</source>
        <translation>Level 1</translation>
    </message>
    <message id="skill_wheel_dialog_perk_level_2">
        <source>skill_wheel_dialog_perk_level_2</source>
        <translation>Level 2</translation>
    </message>
    <message id="skill_wheel_dialog_perk_level_3">
        <source>skill_wheel_dialog_perk_level_3</source>
        <translation>Level 3</translation>
    </message>
    <message id="skill_wheel_dialog_perk_percent_bonus_effect_format">
        <source>skill_wheel_dialog_perk_percent_bonus_effect_format</source>
        <translation>+%1%</translation>
    </message>
    <message id="skill_wheel_dialog_resistance">
        <source>skill_wheel_dialog_resistance</source>
        <translation>Resistance</translation>
    </message>
    <message id="skill_wheel_dialog_right_click_fill_hint">
        <source>skill_wheel_dialog_right_click_fill_hint</source>
        <translation>Right click on a tile fills it.</translation>
    </message>
    <message id="skill_wheel_dialog_right_click_fillorreset_hint">
        <source>skill_wheel_dialog_right_click_fillorreset_hint</source>
        <translation>Right click on a tile fills it, or empties a full one.</translation>
    </message>
    <message id="skill_wheel_dialog_small_perk">
        <source>skill_wheel_dialog_small_perk</source>
        <translation>Small Perk</translation>
    </message>
    <message id="skill_wheel_dialog_small_perk_per_point">
        <source>skill_wheel_dialog_small_perk_per_point</source>
        <translation>Each point grants:</translation>
    </message>
    <message id="skill_wheel_dialog_unlock_large_perk_extra_damage_healing_info">
        <source>skill_wheel_dialog_unlock_large_perk_extra_damage_healing_info</source>
        <translation>Each quarter also adds to damage and healing: +%1 at level 1, +%2 at level 2, +%3 at level 3.</translation>
    </message>
    <message id="skill_wheel_dialog_unlock_large_perk_info">
        <source>skill_wheel_dialog_unlock_large_perk_info</source>
        <translation>A quarter's large perk reaches level 1 at %1 points, level 2 at %2 and level 3 at %3.</translation>
    </message>
    <message id="skill_wheel_dialog_unlock_medium_perk_info">
        <source>skill_wheel_dialog_unlock_medium_perk_info</source>
        <translation>The medium perk works once its tile is full.</translation>
    </message>
    <message id="skill_wheel_dialog_why_no_increase">
        <source>skill_wheel_dialog_why_no_increase</source>
        <translation>No points can be added.</translation>
    </message>
    <message id="skill_wheel_dialog_why_no_reduction">
        <source>skill_wheel_dialog_why_no_reduction</source>
        <translation>No points can be removed.</translation>
    </message>
    <message id="skill_wheel_skill_promotion_points_captions">
        <source>skill_wheel_skill_promotion_points_captions</source>
        <translation>Promotion Points:</translation>
    </message>
    <message id="skill_wheel_skill_promotion_points_header_tooltip">
        <source>skill_wheel_skill_promotion_points_header_tooltip</source>
        <translation>The promotion points spent on the wheel, of all the character owns.</translation>
    </message>
    <message id="skill_wheel_warning_closing_without_saving">
        <source>skill_wheel_warning_closing_without_saving</source>
        <translation>The wheel has changes that are not saved. Save them now?</translation>
    </message>
    <message id="skill_wheel_warning_closing_without_saving_title">
        <source>skill_wheel_warning_closing_without_saving_title</source>
        <translation>Unsaved Changes</translation>
    </message>
    <message id="skill_wheel_warning_no_skill_wheel">
        <source>skill_wheel_warning_no_skill_wheel</source>
        <translation>The skill wheel opens from character level %1.</translation>
    </message>
    <message id="skill_wheel_warning_no_skill_wheel_show_preview_part">
        <source>skill_wheel_warning_no_skill_wheel_show_preview_part</source>
        <translation> Press %1 to see a preview of your vocation's wheel.</translation>
    </message>
    <message id="spell_name_exana_amp_res">
        <source>spell_name_exana_amp_res</source>
        <translation>Mage's Boon VIII</translation>
    </message>
    <message id="spell_name_exeta_amp_res">
        <source>spell_name_exeta_amp_res</source>
        <translation>Mage's Boon VII</translation>
    </message>
    <message id="spell_name_exevo_gran_flam_hur">
        <source>spell_name_exevo_gran_flam_hur</source>
        <translation>Greater Fire Blast</translation>
    </message>
    <message id="spell_name_exevo_gran_frigo_hur">
        <source>spell_name_exevo_gran_frigo_hur</source>
        <translation>Greater Ice Blast</translation>
    </message>
    <message id="spell_name_exevo_mas_san">
        <source>spell_name_exevo_mas_san</source>
        <translation>Holy Blast</translation>
    </message>
    <message id="spell_name_exevo_tera_hur">
        <source>spell_name_exevo_tera_hur</source>
        <translation>Earth Blast</translation>
    </message>
    <message id="spell_name_exevo_vis_hur">
        <source>spell_name_exevo_vis_hur</source>
        <translation>Energy Blast</translation>
    </message>
    <message id="spell_name_exori_gran">
        <source>spell_name_exori_gran</source>
        <translation>Knight's Strike VII</translation>
    </message>
    <message id="spell_name_exori_gran_con">
        <source>spell_name_exori_gran_con</source>
        <translation>Paladin's Greater Strike</translation>
    </message>
    <message id="spell_name_exori_kor">
        <source>spell_name_exori_kor</source>
        <translation>Knight's Crippling</translation>
    </message>
    <message id="spell_name_exori_mas">
        <source>spell_name_exori_mas</source>
        <translation>Knight's Strike V</translation>
    </message>
    <message id="spell_name_exori_min">
        <source>spell_name_exori_min</source>
        <translation>Knight's Strike I</translation>
    </message>
    <message id="spell_name_exura_gran_ico">
        <source>spell_name_exura_gran_ico</source>
        <translation>Knight's Heal</translation>
    </message>
    <message id="spell_name_exura_gran_mas_res">
        <source>spell_name_exura_gran_mas_res</source>
        <translation>Greater Heal</translation>
    </message>
    <message id="spell_name_exura_gran_sio">
        <source>spell_name_exura_gran_sio</source>
        <translation>Greater Heal Player</translation>
    </message>
    <message id="spell_name_exura_sio">
        <source>spell_name_exura_sio</source>
        <translation>Heal Player</translation>
    </message>
    <message id="spell_name_utamo_tempo_san">
        <source>spell_name_utamo_tempo_san</source>
        <translation>Paladin's Focus I</translation>
    </message>
    <message id="spell_name_utamo_vita">
        <source>spell_name_utamo_vita</source>
        <translation>Mage's Boon I</translation>
    </message>
    <message id="spell_name_utito_tempo_san">
        <source>spell_name_utito_tempo_san</source>
        <translation>Paladin's Focus II</translation>
    </message>
    <message id="spell_name_exura">
        <source>spell_name_exura</source>
        <translation>Minor Heal</translation>
    </message>
    <message id="spell_name_exura_gran">
        <source>spell_name_exura_gran</source>
        <translation>Lesser Heal</translation>
    </message>
    <message id="spell_name_exura_vita">
        <source>spell_name_exura_vita</source>
        <translation>Heal</translation>
    </message>
    <message id="spell_name_adura_gran">
        <source>spell_name_adura_gran</source>
        <translation>Healing Rune</translation>
    </message>
    <message id="spell_name_adura_vita">
        <source>spell_name_adura_vita</source>
        <translation>Greater Healing Rune</translation>
    </message>
    <message id="spell_name_utani_hur">
        <source>spell_name_utani_hur</source>
        <translation>Greater Boon</translation>
    </message>
    <message id="spell_name_adori_min_vis">
        <source>spell_name_adori_min_vis</source>
        <translation>Energy Attack Rune I</translation>
    </message>
    <message id="spell_name_adori_vis">
        <source>spell_name_adori_vis</source>
        <translation>Energy Attack Rune III</translation>
    </message>
    <message id="spell_name_utevo_res">
        <source>spell_name_utevo_res</source>
        <translation>Creature Call</translation>
    </message>
    <message id="spell_name_utevo_lux">
        <source>spell_name_utevo_lux</source>
        <translation>Minor Boon</translation>
    </message>
    <message id="spell_name_utevo_gran_lux">
        <source>spell_name_utevo_gran_lux</source>
        <translation>Boon</translation>
    </message>
    <message id="spell_name_adeta_sio">
        <source>spell_name_adeta_sio</source>
        <translation>Support Rune I</translation>
    </message>
    <message id="spell_name_adevo_ina">
        <source>spell_name_adevo_ina</source>
        <translation>Support Rune IV</translation>
    </message>
    <message id="spell_name_adori_flam">
        <source>spell_name_adori_flam</source>
        <translation>Fire Attack Rune II</translation>
    </message>
    <message id="spell_name_adori_mas_flam">
        <source>spell_name_adori_mas_flam</source>
        <translation>Fire Attack Rune V</translation>
    </message>
    <message id="spell_name_adevo_mas_flam">
        <source>spell_name_adevo_mas_flam</source>
        <translation>Fire Attack Rune III</translation>
    </message>
    <message id="spell_name_adevo_mas_hur">
        <source>spell_name_adevo_mas_hur</source>
        <translation>Mage's Attack Rune</translation>
    </message>
    <message id="spell_name_exevo_flam_hur">
        <source>spell_name_exevo_flam_hur</source>
        <translation>Fire Blast</translation>
    </message>
    <message id="spell_name_exiva">
        <source>spell_name_exiva</source>
        <translation>Seek Player</translation>
    </message>
    <message id="spell_name_adori_gran_mort">
        <source>spell_name_adori_gran_mort</source>
        <translation>Death Attack Rune</translation>
    </message>
    <message id="spell_name_exevo_vis_lux">
        <source>spell_name_exevo_vis_lux</source>
        <translation>Greater Energy Blast</translation>
    </message>
    <message id="spell_name_exevo_gran_vis_lux">
        <source>spell_name_exevo_gran_vis_lux</source>
        <translation>Great Energy Beam</translation>
    </message>
    <message id="spell_name_exevo_gran_mas_flam">
        <source>spell_name_exevo_gran_mas_flam</source>
        <translation>Fire Focus Strike</translation>
    </message>
    <message id="spell_name_adevo_grav_flam">
        <source>spell_name_adevo_grav_flam</source>
        <translation>Fire Attack Rune I</translation>
    </message>
    <message id="spell_name_adevo_grav_pox">
        <source>spell_name_adevo_grav_pox</source>
        <translation>Minor Earth Attack Rune</translation>
    </message>
    <message id="spell_name_adevo_grav_vis">
        <source>spell_name_adevo_grav_vis</source>
        <translation>Energy Attack Rune II</translation>
    </message>
    <message id="spell_name_adevo_mas_grav_flam">
        <source>spell_name_adevo_mas_grav_flam</source>
        <translation>Fire Attack Rune VI</translation>
    </message>
    <message id="spell_name_exana_pox">
        <source>spell_name_exana_pox</source>
        <translation>Minor Recovery</translation>
    </message>
    <message id="spell_name_adito_grav">
        <source>spell_name_adito_grav</source>
        <translation>Support Rune II</translation>
    </message>
    <message id="spell_name_adana_pox">
        <source>spell_name_adana_pox</source>
        <translation>Recovery Rune</translation>
    </message>
    <message id="spell_name_adevo_mas_grav_pox">
        <source>spell_name_adevo_mas_grav_pox</source>
        <translation>Supreme Earth Attack Rune</translation>
    </message>
    <message id="spell_name_adevo_mas_grav_vis">
        <source>spell_name_adevo_mas_grav_vis</source>
        <translation>Energy Attack Rune VI</translation>
    </message>
    <message id="spell_name_exura_gran_san">
        <source>spell_name_exura_gran_san</source>
        <translation>Paladin's Greater Heal</translation>
    </message>
    <message id="spell_name_utevo_res_ina">
        <source>spell_name_utevo_res_ina</source>
        <translation>Greater Creature Call</translation>
    </message>
    <message id="spell_name_utani_gran_hur">
        <source>spell_name_utani_gran_hur</source>
        <translation>Mage's Boon VI</translation>
    </message>
    <message id="spell_name_exevo_pan">
        <source>spell_name_exevo_pan</source>
        <translation>Druid's Conjuring</translation>
    </message>
    <message id="spell_name_utana_vid">
        <source>spell_name_utana_vid</source>
        <translation>Mage's Boon V</translation>
    </message>
    <message id="spell_name_exevo_con_flam">
        <source>spell_name_exevo_con_flam</source>
        <translation>Paladin's Conjuring</translation>
    </message>
    <message id="spell_name_adevo_res_flam">
        <source>spell_name_adevo_res_flam</source>
        <translation>Fire Attack Rune IV</translation>
    </message>
    <message id="spell_name_exevo_con">
        <source>spell_name_exevo_con</source>
        <translation>Paladin's Lesser Conjuring</translation>
    </message>
    <message id="spell_name_adana_ani">
        <source>spell_name_adana_ani</source>
        <translation>Druid's Greater Attack Rune</translation>
    </message>
    <message id="spell_name_adevo_mas_vis">
        <source>spell_name_adevo_mas_vis</source>
        <translation>Energy Attack Rune V</translation>
    </message>
    <message id="spell_name_exevo_gran_mas_tera">
        <source>spell_name_exevo_gran_mas_tera</source>
        <translation>Earth Focus Strike</translation>
    </message>
    <message id="spell_name_exori_ico">
        <source>spell_name_exori_ico</source>
        <translation>Knight's Strike II</translation>
    </message>
    <message id="spell_name_exori_gran_ico">
        <source>spell_name_exori_gran_ico</source>
        <translation>Knight's Blast</translation>
    </message>
    <message id="spell_name_utevo_vis_lux">
        <source>spell_name_utevo_vis_lux</source>
        <translation>Sorcerer's Boon</translation>
    </message>
    <message id="spell_name_exani_tera">
        <source>spell_name_exani_tera</source>
        <translation>Lesser Boon</translation>
    </message>
    <message id="spell_name_adori_tera">
        <source>spell_name_adori_tera</source>
        <translation>Lesser Earth Attack Rune</translation>
    </message>
    <message id="spell_name_adito_tera">
        <source>spell_name_adito_tera</source>
        <translation>Support Rune III</translation>
    </message>
    <message id="spell_name_exori">
        <source>spell_name_exori</source>
        <translation>Knight's Strike VI</translation>
    </message>
    <message id="spell_name_exani_hur">
        <source>spell_name_exani_hur</source>
        <translation>Rise or Descend</translation>
    </message>
    <message id="spell_name_adana_mort">
        <source>spell_name_adana_mort</source>
        <translation>Support Rune V</translation>
    </message>
    <message id="spell_name_adevo_grav_tera">
        <source>spell_name_adevo_grav_tera</source>
        <translation>Mage's Greater Attack Rune</translation>
    </message>
    <message id="spell_name_exori_mort">
        <source>spell_name_exori_mort</source>
        <translation>Death Strike</translation>
    </message>
    <message id="spell_name_exori_vis">
        <source>spell_name_exori_vis</source>
        <translation>Energy Strike</translation>
    </message>
    <message id="spell_name_exori_flam">
        <source>spell_name_exori_flam</source>
        <translation>Fire Strike</translation>
    </message>
    <message id="spell_name_exana_ina">
        <source>spell_name_exana_ina</source>
        <translation>Mage's Boon IV</translation>
    </message>
    <message id="spell_name_adevo_mas_pox">
        <source>spell_name_adevo_mas_pox</source>
        <translation>Earth Attack Rune</translation>
    </message>
    <message id="spell_name_exevo_gran_mort">
        <source>spell_name_exevo_gran_mort</source>
        <translation>Half-Hour Boon</translation>
    </message>
    <message id="spell_name_exeta_res">
        <source>spell_name_exeta_res</source>
        <translation>Mage's Boon II</translation>
    </message>
    <message id="spell_name_adevo_grav_vita">
        <source>spell_name_adevo_grav_vita</source>
        <translation>Druid's Attack Rune</translation>
    </message>
    <message id="spell_name_exori_hur">
        <source>spell_name_exori_hur</source>
        <translation>Knight's Strike IV</translation>
    </message>
    <message id="spell_name_exeta_con">
        <source>spell_name_exeta_con</source>
        <translation>Paladin's Greater Conjuring</translation>
    </message>
    <message id="spell_name_exori_con">
        <source>spell_name_exori_con</source>
        <translation>Paladin's Strike</translation>
    </message>
    <message id="spell_name_exori_frigo">
        <source>spell_name_exori_frigo</source>
        <translation>Ice Strike</translation>
    </message>
    <message id="spell_name_exori_tera">
        <source>spell_name_exori_tera</source>
        <translation>Earth Strike</translation>
    </message>
    <message id="spell_name_adori_frigo">
        <source>spell_name_adori_frigo</source>
        <translation>Ice Attack Rune</translation>
    </message>
    <message id="spell_name_adori_mas_frigo">
        <source>spell_name_adori_mas_frigo</source>
        <translation>Greater Ice Attack Rune</translation>
    </message>
    <message id="spell_name_adori_mas_tera">
        <source>spell_name_adori_mas_tera</source>
        <translation>Greater Earth Attack Rune</translation>
    </message>
    <message id="spell_name_adori_mas_vis">
        <source>spell_name_adori_mas_vis</source>
        <translation>Energy Attack Rune IV</translation>
    </message>
    <message id="spell_name_exevo_gran_mas_frigo">
        <source>spell_name_exevo_gran_mas_frigo</source>
        <translation>Ice Focus Strike</translation>
    </message>
    <message id="spell_name_exevo_gran_mas_vis">
        <source>spell_name_exevo_gran_mas_vis</source>
        <translation>Energy Focus Strike</translation>
    </message>
    <message id="spell_name_exevo_frigo_hur">
        <source>spell_name_exevo_frigo_hur</source>
        <translation>Ice Blast</translation>
    </message>
    <message id="spell_name_exori_san">
        <source>spell_name_exori_san</source>
        <translation>Greater Holy Strike</translation>
    </message>
    <message id="spell_name_exura_ico">
        <source>spell_name_exura_ico</source>
        <translation>Knight's Lesser Heal</translation>
    </message>
    <message id="spell_name_exura_san">
        <source>spell_name_exura_san</source>
        <translation>Paladin's Heal</translation>
    </message>
    <message id="spell_name_utito_mas_sio">
        <source>spell_name_utito_mas_sio</source>
        <translation>Knight's Free Boon</translation>
    </message>
    <message id="spell_name_utamo_mas_sio">
        <source>spell_name_utamo_mas_sio</source>
        <translation>Mage's Free Boon I</translation>
    </message>
    <message id="spell_name_utura_mas_sio">
        <source>spell_name_utura_mas_sio</source>
        <translation>Mage's Free Boon II</translation>
    </message>
    <message id="spell_name_utori_mas_sio">
        <source>spell_name_utori_mas_sio</source>
        <translation>Mage's Free Boon III</translation>
    </message>
    <message id="spell_name_adori_san">
        <source>spell_name_adori_san</source>
        <translation>Holy Attack Rune</translation>
    </message>
    <message id="spell_name_utani_tempo_hur">
        <source>spell_name_utani_tempo_hur</source>
        <translation>Mage's Boon III</translation>
    </message>
    <message id="spell_name_utamo_tempo">
        <source>spell_name_utamo_tempo</source>
        <translation>Mage's Focus</translation>
    </message>
    <message id="spell_name_utito_tempo">
        <source>spell_name_utito_tempo</source>
        <translation>Knight's Focus</translation>
    </message>
    <message id="spell_name_utori_flam">
        <source>spell_name_utori_flam</source>
        <translation>Greater Fire Strike</translation>
    </message>
    <message id="spell_name_utori_mort">
        <source>spell_name_utori_mort</source>
        <translation>Greater Death Strike</translation>
    </message>
    <message id="spell_name_utori_vis">
        <source>spell_name_utori_vis</source>
        <translation>Greater Energy Strike</translation>
    </message>
    <message id="spell_name_utori_kor">
        <source>spell_name_utori_kor</source>
        <translation>Mage's Strike</translation>
    </message>
    <message id="spell_name_utori_pox">
        <source>spell_name_utori_pox</source>
        <translation>Greater Earth Strike</translation>
    </message>
    <message id="spell_name_utori_san">
        <source>spell_name_utori_san</source>
        <translation>Holy Strike</translation>
    </message>
    <message id="spell_name_exana_kor">
        <source>spell_name_exana_kor</source>
        <translation>Lesser Recovery</translation>
    </message>
    <message id="spell_name_exana_flam">
        <source>spell_name_exana_flam</source>
        <translation>Sorcerer's Recovery I</translation>
    </message>
    <message id="spell_name_exana_vis">
        <source>spell_name_exana_vis</source>
        <translation>Sorcerer's Recovery II</translation>
    </message>
    <message id="spell_name_exana_mort">
        <source>spell_name_exana_mort</source>
        <translation>Sorcerer's Recovery III</translation>
    </message>
    <message id="spell_name_exori_moe_ico">
        <source>spell_name_exori_moe_ico</source>
        <translation>Knight's Strike III</translation>
    </message>
    <message id="spell_name_exori_amp_vis">
        <source>spell_name_exori_amp_vis</source>
        <translation>Energy Special Strike</translation>
    </message>
    <message id="spell_name_exori_gran_flam">
        <source>spell_name_exori_gran_flam</source>
        <translation>Fire Special Strike</translation>
    </message>
    <message id="spell_name_exori_gran_vis">
        <source>spell_name_exori_gran_vis</source>
        <translation>Greater Energy Special Strike</translation>
    </message>
    <message id="spell_name_exori_gran_frigo">
        <source>spell_name_exori_gran_frigo</source>
        <translation>Ice Special Strike</translation>
    </message>
    <message id="spell_name_exori_gran_tera">
        <source>spell_name_exori_gran_tera</source>
        <translation>Earth Special Strike</translation>
    </message>
    <message id="spell_name_exori_max_flam">
        <source>spell_name_exori_max_flam</source>
        <translation>Ultimate Fire Strike</translation>
    </message>
    <message id="spell_name_exori_max_vis">
        <source>spell_name_exori_max_vis</source>
        <translation>Ultimate Energy Strike</translation>
    </message>
    <message id="spell_name_exori_max_frigo">
        <source>spell_name_exori_max_frigo</source>
        <translation>Ultimate Ice Strike</translation>
    </message>
    <message id="spell_name_exori_max_tera">
        <source>spell_name_exori_max_tera</source>
        <translation>Ultimate Earth Strike</translation>
    </message>
    <message id="spell_name_utura">
        <source>spell_name_utura</source>
        <translation>Recovery</translation>
    </message>
    <message id="spell_name_utura_gran">
        <source>spell_name_utura_gran</source>
        <translation>Greater Recovery</translation>
    </message>
    <message id="spell_name_exura_dis">
        <source>spell_name_exura_dis</source>
        <translation>Beginner's Heal</translation>
    </message>
    <message id="spell_name_exevo_dis_flam_hur">
        <source>spell_name_exevo_dis_flam_hur</source>
        <translation>Beginner's Fire Blast</translation>
    </message>
    <message id="spell_name_adori_dis_min_vis">
        <source>spell_name_adori_dis_min_vis</source>
        <translation>Beginner's Energy Attack Rune</translation>
    </message>
    <message id="spell_name_exori_min_flam">
        <source>spell_name_exori_min_flam</source>
        <translation>Novice Fire Strike</translation>
    </message>
    <message id="spell_name_exori_infir_tera">
        <source>spell_name_exori_infir_tera</source>
        <translation>Novice Earth Strike</translation>
    </message>
    <message id="spell_name_exevo_infir_frigo_hur">
        <source>spell_name_exevo_infir_frigo_hur</source>
        <translation>Novice Ice Blast</translation>
    </message>
    <message id="spell_name_exura_infir">
        <source>spell_name_exura_infir</source>
        <translation>Novice Heal</translation>
    </message>
    <message id="spell_name_exura_infir_ico">
        <source>spell_name_exura_infir_ico</source>
        <translation>Knight's Novice Heal</translation>
    </message>
    <message id="spell_name_exevo_infir_con">
        <source>spell_name_exevo_infir_con</source>
        <translation>Novice Conjuring</translation>
    </message>
    <message id="spell_name_exori_infir_vis">
        <source>spell_name_exori_infir_vis</source>
        <translation>Novice Energy Strike</translation>
    </message>
    <message id="spell_name_exevo_infir_flam_hur">
        <source>spell_name_exevo_infir_flam_hur</source>
        <translation>Novice Fire Blast</translation>
    </message>
    <message id="spell_name_utevo_gran_res_eq">
        <source>spell_name_utevo_gran_res_eq</source>
        <translation>Knight's Ten-Minute Boon</translation>
    </message>
    <message id="spell_name_utevo_gran_res_sac">
        <source>spell_name_utevo_gran_res_sac</source>
        <translation>Mage's Ten-Minute Boon I</translation>
    </message>
    <message id="spell_name_utevo_gran_res_ven">
        <source>spell_name_utevo_gran_res_ven</source>
        <translation>Mage's Ten-Minute Boon II</translation>
    </message>
    <message id="spell_name_utevo_gran_res_dru">
        <source>spell_name_utevo_gran_res_dru</source>
        <translation>Mage's Ten-Minute Boon III</translation>
    </message>
    <message id="spell_name_exura_med_ico">
        <source>spell_name_exura_med_ico</source>
        <translation>Knight's Greater Heal</translation>
    </message>
    <message id="spell_name_exura_max_vita">
        <source>spell_name_exura_max_vita</source>
        <translation>Supreme Heal</translation>
    </message>
    <message id="spell_name_exori_moe">
        <source>spell_name_exori_moe</source>
        <translation>Sorcerer's Crippling</translation>
    </message>
    <message id="spell_name_exana_vita">
        <source>spell_name_exana_vita</source>
        <translation>Mage's Boon IX</translation>
    </message>
    <message id="spell_name_exiva_moe_res">
        <source>spell_name_exiva_moe_res</source>
        <translation>Supreme Boon</translation>
    </message>
    <message id="spell_name_exevo_tempo_mas_san">
        <source>spell_name_exevo_tempo_mas_san</source>
        <translation>Paladin's Blast</translation>
    </message>
    <message id="spell_name_exevo_max_mort">
        <source>spell_name_exevo_max_mort</source>
        <translation>Great Death Beam</translation>
    </message>
    <message id="spell_name_exori_amp_kor">
        <source>spell_name_exori_amp_kor</source>
        <translation>Knight's Strike VIII</translation>
    </message>
    <message id="spell_name_exevo_ulus_tera">
        <source>spell_name_exevo_ulus_tera</source>
        <translation>Burst of Nature I</translation>
    </message>
    <message id="spell_name_exevo_ulus_frigo">
        <source>spell_name_exevo_ulus_frigo</source>
        <translation>Burst of Nature II</translation>
    </message>
    <message id="spell_name_uteta_res_eq">
        <source>spell_name_uteta_res_eq</source>
        <translation>Knight's Two-Hour Boon</translation>
    </message>
    <message id="spell_name_uteta_res_sac">
        <source>spell_name_uteta_res_sac</source>
        <translation>Mage's Two-Hour Boon I</translation>
    </message>
    <message id="spell_name_uteta_res_ven">
        <source>spell_name_uteta_res_ven</source>
        <translation>Mage's Two-Hour Boon II</translation>
    </message>
    <message id="spell_name_uteta_res_dru">
        <source>spell_name_uteta_res_dru</source>
        <translation>Mage's Two-Hour Boon III</translation>
    </message>
    <message id="spell_name_utevo_grav_san">
        <source>spell_name_utevo_grav_san</source>
        <translation>Paladin's Boon</translation>
    </message>
</context>
</TS>
