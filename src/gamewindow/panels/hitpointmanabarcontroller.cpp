/*
 * Copies the player's hit points and mana from the session into ints for QML, and mirrors one
 * client option into the panel's visibility. The two paths are independent: player data is
 * followed per session, while the option is followed for the controller's whole life. Values are
 * signalled only when they differ from the stored ones.
 */
#include "gamewindow/panels/hitpointmanabarcontroller.h"

#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "game/igamesession.h"
#include "game/playerdata.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/contextmenu/contextmenuentryitem.h"

#include <algorithm>
#include <limits>

namespace marok::gamewindow {

namespace hitpointmanabarcontroller_detail {

// Server values are unsigned; the bars read ints and never see a wrapped negative one.
int clampedBarValue(quint32 value)
{
    // The comparison happens while the value is still unsigned: 150 passes unchanged, and
    // 3000000000 becomes 2147483647.
    return static_cast<int>(std::min<quint32>(value, static_cast<quint32>(std::numeric_limits<int>::max())));
}

// Stores the value when it differs and says whether it did.
bool storeBarValue(int& stored, quint32 value)
{
    // Clamping comes before comparing, so a step from 3000000000 to 4000000000 counts as no
    // change.
    const int clamped = clampedBarValue(value);
    if (stored == clamped)
        return false;
    stored = clamped;
    return true;
}

}  // namespace hitpointmanabarcontroller_detail

THitpointManabarController::THitpointManabarController(std::shared_ptr<config::TClientOptions> pClientOptions)
    : m_pClientOptions(std::move(pClientOptions))
{
    // Without options the panel stays at its default, visible.
    if (!m_pClientOptions)
        return;
    m_optionsConnection = connect(m_pClientOptions.get(), &config::TClientOptions::statusPanelEnabledChanged, this,
                                  &THitpointManabarController::onStatusPanelEnabledChanged);
    // The connection reports only later changes, so the current setting is read once here.
    onStatusPanelEnabledChanged();
}

THitpointManabarController::~THitpointManabarController()
{
    // QObject's own destructor would disconnect too, but only after the members these slots use
    // are gone.
    m_SessionConnections.disconnectAll();
    disconnect(m_optionsConnection);
}

void THitpointManabarController::setGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    // Must come first, or the previous player's data would keep triggering updates.
    m_SessionConnections.disconnectAll();
    m_pGameSession = pGameSession;
    if (m_pGameSession) {
        if (const auto pPlayerData = m_pGameSession->getPlayerData())
            m_SessionConnections.addConnection(connect(pPlayerData.get(), &game::TPlayerData::playerDataChanged, this,
                                                       &THitpointManabarController::onPlayerDataChanged));
        // Fills the bars at once instead of waiting for the first change.
        onPlayerDataChanged();
    }
    if (m_pClientOptions)
        onStatusPanelEnabledChanged();
}

void THitpointManabarController::onPlayerDataChanged()
{
    namespace detail = hitpointmanabarcontroller_detail;
    const auto pPlayerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    if (!pPlayerData)
        return;
    // Values are stored and signalled one by one. Going from 100/100 to 150/150, a handler of
    // currentHitpointsChanged still reads a maximum of 100.
    if (detail::storeBarValue(m_currentHitpoints, pPlayerData->getCurrentHitpoints()))
        Q_EMIT currentHitpointsChanged();
    if (detail::storeBarValue(m_maxHitpoints, pPlayerData->getMaxHitpoints()))
        Q_EMIT maxHitpointsChanged();
    if (detail::storeBarValue(m_currentMana, pPlayerData->getCurrentMana()))
        Q_EMIT currentManaChanged();
    if (detail::storeBarValue(m_maxMana, pPlayerData->getMaxMana()))
        Q_EMIT maxManaChanged();
}

void THitpointManabarController::onStatusPanelEnabledChanged()
{
    // Unchecked, so callers make sure that the options exist.
    m_visible = m_pClientOptions->getBoolOption(config::EClientOption::StatusPanelEnabled);
    Q_EMIT visibilityChanged();
}

void THitpointManabarController::requestContextMenu()
{
    const auto& pMenu = contextMenuControllerInstance;
    if (!pMenu || !m_pGameSession || !m_pClientOptions)
        return;
    // The menu is a shared instance and may still hold another caller's entries.
    pMenu->clearEntries();
    const std::pair<const char*, config::EClientOption> switches[] = {
        {"optionsmenu_statusbar_enabled", config::EClientOption::StatusBarEnabled},
        {"optionsmenu_statuspanel_enabled", config::EClientOption::StatusPanelEnabled},
    };
    for (const auto& [textId, option] : switches) {
        TContextMenuEntryItem* pEntry = pMenu->addEntry(qtTrId(textId));
        pEntry->setCheckable(true);
        pEntry->setChecked(m_pClientOptions->getBoolOption(option));
        // The options outlive the menu's entries; the entry reads the option when it fires.
        const std::weak_ptr<config::TClientOptions> pWeakOptions = m_pClientOptions;
        // With the entry as context, the connection ends with it. Nothing captures this
        // controller, so the entry works without it.
        connect(pEntry, &TContextMenuEntryItem::triggered, pEntry, [pWeakOptions, option = option] {
            if (const auto pOptions = pWeakOptions.lock())
                pOptions->setBoolOption(option, !pOptions->getBoolOption(option));
        });
    }
    pMenu->showContextMenu();
}

}  // namespace marok::gamewindow
