/*
 * Builds the lists of actions offered in the VIP widget. The methods build on each other: the list
 * for a VIP starts with the widget's own actions, goes on with those for the group and ends with
 * those for the character, and the order of the pushes is the order of the list. The storages and
 * the premium provider may each be null, in which case the actions that depend on them are left
 * out or fall back to a default. Nothing is carried out here; the caller gets action objects.
 */
#include "chat/vipwidgetgameactionprovider.h"

#include "chat/chatgameactions.h"
#include "creatures/vipstorage.h"
#include "exivaoptions/exivaoptionsstorage.h"
#include "gameactions/clipboardactions.h"
#include "gameactions/contextmenuactions.h"
#include "gameactions/reportactions.h"
#include "gameactions/socialactions.h"
#include "shared/player/premiumstatusprovider.h"

namespace marok::creatures {

namespace {

// These numbers are handed on unchanged inside the actions: 132 to 138 in the sort and filter
// actions, 149 in the report and the last two in the whitelist action.
constexpr int SORT_BY_NAME = 132;
constexpr int SORT_BY_ICON = 133;
constexpr int SORT_BY_STATUS = 134;
constexpr int HIDE_OFFLINE_VIPS = 135;
constexpr int SHOW_OFFLINE_VIPS = 136;
constexpr int SHOW_VIP_GROUPS = 137;
constexpr int HIDE_VIP_GROUPS = 138;
constexpr int VIP_REPORT_NAME = 149;
constexpr int ADD_TO_EXIVA_WHITELIST = 264;
constexpr int REMOVE_FROM_EXIVA_WHITELIST = 265;

}  // namespace

// Leaves both storages null, which the methods below allow for.
TVipWidgetGameActionProvider::TVipWidgetGameActionProvider() = default;

TVipWidgetGameActionProvider::TVipWidgetGameActionProvider(
    std::shared_ptr<TVipStorage> pVipStorage,
    std::shared_ptr<marok::exivaoptions::TExivaOptionsStorage> pExivaOptionsStorage)
    : m_pVipStorage(std::move(pVipStorage))
    , m_pExivaOptionsStorage(std::move(pExivaOptionsStorage))
{
}

TVipWidgetGameActionProvider::~TVipWidgetGameActionProvider() = default;

void TVipWidgetGameActionProvider::setWorldType(int worldType)
{
    m_worldType = worldType;
}

// Arrives separately from the constructor's storages. Until it is set, the player is treated as
// not premium and no group actions are offered.
void TVipWidgetGameActionProvider::setPremiumTimeStorage(
    std::shared_ptr<marok::game::IPremiumStatusProvider> pPremiumTimeStorage)
{
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
}

marok::gameactions::TGameActions TVipWidgetGameActionProvider::getWidgetGameActions(bool offlineHidden,
                                                                                    bool groupsHidden) const
{
    using namespace marok::gameactions;
    TGameActions actions;
    actions.push_back(std::make_shared<TGameActionContextMenu>());
    actions.push_back(std::make_shared<TGameActionOpenAddVipDialog>());
    for (const int sort : {SORT_BY_NAME, SORT_BY_ICON, SORT_BY_STATUS})
        actions.push_back(std::make_shared<TGameActionSortFilterVipList>(sort));
    // Each switch offers the opposite of the current state. With offline VIPs shown and groups
    // hidden, the list carries 135 to hide the former and 137 to show the latter.
    actions.push_back(
        std::make_shared<TGameActionSortFilterVipList>(offlineHidden ? SHOW_OFFLINE_VIPS : HIDE_OFFLINE_VIPS));
    actions.push_back(std::make_shared<TGameActionSortFilterVipList>(groupsHidden ? SHOW_VIP_GROUPS : HIDE_VIP_GROUPS));
    return actions;
}

// Adds to the caller's list and leaves what is already in it. Without premium it adds nothing;
// with premium, adding a group is offered even when no group is given.
void TVipWidgetGameActionProvider::appendVipGroupGameActions(marok::gameactions::TGameActions& actions,
                                                             const QString& groupName) const
{
    using namespace marok::gameactions;
    if (!m_pPremiumTimeStorage || !m_pPremiumTimeStorage->isPremium())
        return;
    actions.push_back(std::make_shared<TGameActionOpenAddVipGroupDialog>());
    // The order of the tests matters: the storage is checked before it is asked, and it is not
    // asked about an empty name. A group that is not editable gets neither removal nor editing.
    if (groupName.isEmpty() || !m_pVipStorage || !m_pVipStorage->getVipGroupByName(groupName).editable)
        return;
    actions.push_back(std::make_shared<TGameActionRemoveVipGroup>(groupName));
    actions.push_back(std::make_shared<TGameActionOpenEditVipGroupDialog>(groupName));
}

// Gives only the group part, without the widget's actions, so the list is empty for a player
// without premium.
marok::gameactions::TGameActions TVipWidgetGameActionProvider::getVipGroupGameActions(const QString& groupName) const
{
    marok::gameactions::TGameActions actions;
    appendVipGroupGameActions(actions, groupName);
    return actions;
}

// With premium, an editable group and an online VIP on an optional PvP world, the list holds 7
// widget, 3 group and 6 character actions, 16 in all.
marok::gameactions::TGameActions TVipWidgetGameActionProvider::getVipGameActions(const QString& name,
                                                                                 const QString& groupName,
                                                                                 bool offlineHidden,
                                                                                 bool groupsHidden) const
{
    using namespace marok::gameactions;
    TGameActions actions = getWidgetGameActions(offlineHidden, groupsHidden);
    appendVipGroupGameActions(actions, groupName);
    // An empty name means that no VIP is meant, so the list ends with the widget and group
    // actions.
    if (name.isEmpty())
        return actions;
    actions.push_back(std::make_shared<TGameActionCopyCreatureNameToClipboard>(name));
    actions.push_back(std::make_shared<TGameActionRemoveVip>(name));
    actions.push_back(std::make_shared<TGameActionOpenEditVipDialog>(name));
    if (m_pVipStorage) {
        const EVipState state = m_pVipStorage->getVipDataByName(name).state;
        // A message is offered only in these two states. Without a storage the state is unknown
        // and the action is left out.
        if (state == VIP_STATE_ONLINE || state == VIP_STATE_INITIAL_LOGIN)
            actions.push_back(std::make_shared<TGameActionOpenMessageToChatChannel>(name));
    }
    actions.push_back(std::make_shared<TGameActionReportCharacter>(VIP_REPORT_NAME, name));
    if (m_worldType == WORLD_TYPE_OPTIONAL_PVP) {
        // Without the options storage the name counts as not whitelisted, so adding it is what
        // gets offered. Exactly one of the two actions appears, and only on this world type.
        const bool whitelisted = m_pExivaOptionsStorage
            && m_pExivaOptionsStorage->getCharacterWhitelist().count(name) != 0;
        actions.push_back(
            std::make_shared<TGameActionVip>(name, whitelisted ? REMOVE_FROM_EXIVA_WHITELIST : ADD_TO_EXIVA_WHITELIST));
    }
    return actions;
}

}  // namespace marok::creatures
