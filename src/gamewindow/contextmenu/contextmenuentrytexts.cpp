/*
 * Turns a game action into the translated text of its menu entry. The action's type id is looked
 * up in two static tables, first the labels without an argument, then those that take a name read
 * from the action by casting it to its concrete type. An id found in neither table reaches a
 * switch that chooses a label from the action's state, adds a shortcut text, or falls back to a
 * text with the bare id. The tables hold translation ids and not translated text, so each call
 * translates anew with the translator installed at that time.
 */
#include "gamewindow/contextmenu/contextmenuentrytexts.h"

#include "chat/chatchannelidentifier.h"
#include "chat/chatgameactions.h"
#include "gameactions/chatactions.h"
#include "gameactions/combatactions.h"
#include "gameactions/creatureactions.h"
#include "gameactions/gameactioncontext.h"
#include "gameactions/lootactions.h"
#include "gameactions/socialactions.h"

#include <QHash>

namespace marok::gamewindow {

namespace {

// The labels that need nothing of the action but its type.
const QHash<int, const char*>& plainLabels()
{
    // Built once, on the first call. The keys are type ids, and several may share a label, as 9
    // and 10 do. Should an id be listed twice, the later row silently wins. The values are string
    // literals, so the stored pointers stay valid for the whole run.
    static const QHash<int, const char*> labels{
        {3, "context_use"},
        {4, "context_use_with"},
        {9, "context_look"},
        {10, "context_look"},
        {11, "context_inspect_object"},
        {20, "context_wrap"},
        {21, "context_unwrap"},
        {22, "context_rotate"},
        {23, "context_configure_show_off_socket"},
        {25, "context_browsefield"},
        {26, "context_open"},
        {27, "context_open_new_window"},
        {28, "context_open_parent_container"},
        {29, "context_move_up"},
        {33, "context_attack"},
        {34, "context_stop_attack"},
        {35, "context_follow"},
        {36, "context_stop_follow"},
        {38, "context_copy_name"},
        {59, "context_copy_name"},
        {45, "context_close_chat"},
        {47, "context_clear_chat"},
        {48, "context_show_server_messages"},
        {49, "context_hide_server_messages"},
        {50, "context_mute_chat_channel"},
        {51, "context_unmute_chat_channel"},
        {52, "context_show_as_secondary_chat"},
        {54, "context_hide_as_secondary_chat"},
        {56, "context_save_channel"},
        {57, "context_select_all"},
        {58, "context_copy_message"},
        {61, "context_invite_to_channel"},
        {64, "context_mount"},
        {65, "context_dismount"},
        {70, "context_talk"},
        {82, "context_open_prey_dialog"},
        {83, "context_invite"},
        {84, "context_exclude"},
        {86, "context_create_mark"},
        {87, "context_edit_mark"},
        {89, "context_delete_mark"},
        {102, "context_select_outfit"},
        {114, "context_leave_party"},
        {122, "context_add_vip"},
        {127, "context_add_vip_group"},
        {132, "context_sort_vip_by_name"},
        {133, "context_sort_vip_by_icon"},
        {134, "context_sort_vip_by_status"},
        {135, "context_hide_offline_vips"},
        {136, "context_show_offline_vips"},
        {137, "context_show_vip_groups"},
        {138, "context_hide_vip_groups"},
        {141, "context_copy_selection"},
        {144, "context_trade"},
        {148, "context_report_statement"},
        {149, "context_report_name"},
        {150, "context_report_bot"},
        {151, "context_report_hireling_name"},
        {153, "context_report_text"},
        {156, "context_thank_player"},
        {163, "context_recently_traded"},
        {167, "context_edit_guild_message"},
        {168, "context_show_join_leave_messages"},
        {169, "context_hide_join_leave_messages"},
        {171, "context_report_coordinate"},
        {172, "context_report_typo"},
        {246, "context_open_in_cyclopedia"},
        {253, "managelootcontainer_caption"},
        {259, "context_add_to_loot_blackwhitelist"},
        {260, "context_remove_from_loot_blackwhitelist"},
        {268, "context_stash_stow_type"},
        {269, "context_stash_stow_container_content"},
        {271, "context_stash_open_stow_stack_dialog"},
        {273, "context_stash_open_retrieve_dialog"},
        {275, "context_trade_via_market"},
        {304, "context_gather_all_coop_loot"},
    };
    // Returned by reference because the caller compares an iterator from one call with the end
    // from another; both must belong to the same container.
    return labels;
}

// The labels with the name the action carries as their argument.
const QHash<int, const char*>& namedLabels()
{
    // The translations of these ids need a %1 for the name; without one, QString::arg prints a
    // warning and leaves the text as it is. An id that is also in the plain table never gets here,
    // since that table is searched first.
    static const QHash<int, const char*> labels{
        {13, "context_invite_to_inspect_player"},
        {14, "context_ask_to_inspect"},
        {15, "context_allow_inspect_player"},
        {16, "context_inspect_player"},
        {17, "context_revoke_inspect_player"},
        {44, "context_message_to"},
        {53, "context_select_as_secondary_chat"},
        {109, "context_join_aggression"},
        {110, "context_invite_to_party"},
        {111, "context_join_party"},
        {112, "context_revoke_party_invitation"},
        {113, "context_pass_party_leadership"},
        {123, "context_add_player_to_vip"},
        {124, "context_remove_vip"},
        {125, "context_edit_vip"},
        {129, "context_remove_vip_group"},
        {130, "context_edit_vip_group"},
        {161, "context_ignore"},
        {162, "context_unignore"},
        {264, "context_add_vip_to_exiva_whitelist"},
        {265, "context_remove_vip_from_exiva_whitelist"},
    };
    return labels;
}

// The player, creature, channel, VIP or group name the action carries; empty when it carries none.
QString carriedName(const marok::gameactions::IGameAction& action)
{
    using namespace marok::gameactions;
    // The type id plays no part here: the first cast that succeeds supplies the name. A new action
    // type in the named table therefore also needs a cast in this chain, unless its class derives
    // from one already tested.
    if (const auto* pCreature = dynamic_cast<const TGameActionCreatureWithName*>(&action))
        return pCreature->getName();
    // The channel pointer may be null, and the entry then shows its label with an empty name
    // instead of crashing.
    if (const auto* pChannel = dynamic_cast<const TGameActionChatChannel*>(&action))
        return pChannel->getChannel() ? pChannel->getChannel()->getName() : QString();
    if (const auto* pVip = dynamic_cast<const TGameActionVip*>(&action))
        return pVip->getName();
    if (const auto* pGroup = dynamic_cast<const TGameActionVipGroup*>(&action))
        return pGroup->getName();
    if (const auto* pIgnore = dynamic_cast<const TGameActionIgnoreName*>(&action))
        return pIgnore->getName();
    if (const auto* pUnignore = dynamic_cast<const TGameActionUnignoreName*>(&action))
        return pUnignore->getName();
    // An empty name still goes through arg, so the %1 in the label disappears and does not show up
    // in the menu.
    return QString();
}

// Looks at where the action points: a world-map location gives "context_loot_all", any other kind
// of location gives "context_loot".
const char* quickLootLabel(const marok::gameactions::IGameAction& action)
{
    const auto* pQuickLoot = dynamic_cast<const marok::gameactions::TGameActionQuickLoot*>(&action);
    // The tests run from left to right, so a failed cast or a missing location ends the expression
    // before anything is dereferenced, and the result is the plain loot label.
    const bool onMapField = pQuickLoot != nullptr && pQuickLoot->getLocation()
        && pQuickLoot->getLocation()->getType()
            == marok::gameactions::IGameActionContext::WorldMapCoordinateWithStackPosition;
    return onMapField ? "context_loot_all" : "context_loot";
}

// Any nonzero enabled value gives the "on" label; zero, or an action of another class, gives
// "off".
const char* sharedExperienceLabel(const marok::gameactions::IGameAction& action)
{
    const auto* pShared = dynamic_cast<const marok::gameactions::TGameActionSetSharedExperience*>(&action);
    return pShared != nullptr && pShared->getEnabled() != 0 ? "context_shared_exp_on" : "context_shared_exp_off";
}

}  // namespace

TContextMenuEntryText entryTextForGameAction(const std::shared_ptr<marok::gameactions::IGameAction>& pGameAction)
{
    // A null action gives two empty strings, not the "Unknown Game Action" text, which needs a
    // type to print.
    if (!pGameAction)
        return {};
    const int type = pGameAction->getType();
    // For example, type 9 is found here and returns the translation of "context_look" without
    // reading anything more from the action.
    if (const auto plain = plainLabels().constFind(type); plain != plainLabels().constEnd())
        return {qtTrId(plain.value()), QString()};
    // For example, type 110 yields "context_invite_to_party" with its %1 replaced by the carried
    // name. There is a single arg call, so a "%1" inside a player's name is not expanded again.
    if (const auto named = namedLabels().constFind(type); named != namedLabels().constEnd())
        return {qtTrId(named.value()).arg(carriedName(*pGameAction)), QString()};
    // Only ids in neither table arrive here. Adding one of these ids to a table would bypass its
    // case and with it the look at the action's state.
    switch (type) {
    case marok::gameactions::TGameActionQuickLoot::TYPE_ID:
        return {qtTrId(quickLootLabel(*pGameAction)), QString()};
    case marok::gameactions::TGameActionSetSharedExperience::TYPE_ID:
        return {qtTrId(sharedExperienceLabel(*pGameAction)), QString()};
    // The one case that also fills the shortcut text.
    case 225:
        return {qtTrId("context_buy_hireling_name_or_sex_change"), qtTrId("context_store_dialog")};
    default:
        // Deliberately visible and untranslated: a type such as 999 reads "Unknown Game Action
        // (999)" in the menu.
        return {QStringLiteral("Unknown Game Action (%1)").arg(type), QString()};
    }
}

}  // namespace marok::gamewindow
