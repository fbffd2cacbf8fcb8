/*
 * Keeps the bars of one place in step with the client options: a bar exists while both its own
 * show option and the place's show-all option are on, and is destroyed otherwise. A toggle action
 * or the lock button merely changes an option; the options' change signal then leads back to
 * restoreLastAktionBarConfiguration, which creates or removes bars. The session and the
 * scroll-saving flag are remembered here, so that a bar made later starts with the same state as
 * its neighbours. Game actions go on to the existing bars, and the actions they publish are passed
 * outwards.
 */
#include "gamewindow/actionbars/actionbarmanager.h"

#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "gameactions/interfaceactions.h"
#include "gamewindow/actionbars/actionbarcontroller.h"
#include "input/hotkeyactiontable.h"

#include <QtDebug>

#include <algorithm>
#include <stdexcept>

namespace marok::gamewindow {

namespace {

// Together these give bars 1 to 9, with place p holding bars 3p+1 to 3p+3. The bar controller's
// swap tests against 9 directly, so changing either number means changing that test too.
constexpr int ACTION_BARS_PER_PLACE = 3;
constexpr int PLACE_COUNT = 3;

// Each place's show-all option follows the show options of its three bars.
config::EClientOption showAllOption(int position)
{
    // Takes the place's last bar and steps one option further: place 0 uses bar 3, place 1 bar 6
    // and place 2 bar 9. This relies on each show-all option directly following that bar's show
    // option in EClientOption.
    return config::EClientOption(input::optionForActionBarId(quint32((position + 1) * ACTION_BARS_PER_PLACE)) + 1);
}

config::EClientOption lockOption(int position)
{
    // The place number is itself the option number, so the lock options of places 0, 1 and 2 must
    // stay the first three values of EClientOption, in that order.
    return config::EClientOption(position);
}

config::EClientOption showOption(quint32 actionBarId)
{
    const int option = input::optionForActionBarId(actionBarId);
    // A negative result means the bar number has no option. Turning it into an EClientOption would
    // address an option that does not exist.
    if (option < 0)
        throw std::invalid_argument("ActionbarID is not manged by any TActionBarManager");
    return config::EClientOption(option);
}

}  // namespace

TActionBarManager::TActionBarManager(QQuickItem* pContainerItem, QQmlEngine* pEngine, QQuickItem* pGameWindowQuickItem,
                                     std::shared_ptr<config::TClientOptions> pClientOptions,
                                     std::shared_ptr<chat::TChatModeManager> pChatModeManager,
                                     std::shared_ptr<input::TEventFilterManager> pEventFilterManager,
                                     game::TSpellInfoStorage* pSpellInfoStorage,
                                     game::TPassiveAbilityInfoStorage* pPassiveAbilityInfoStorage, int position)
    : m_pContainerItem(pContainerItem)
    , m_pEngine(pEngine)
    , m_pGameWindowQuickItem(pGameWindowQuickItem)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pChatModeManager(std::move(pChatModeManager))
    , m_pEventFilterManager(std::move(pEventFilterManager))
    , m_pSpellInfoStorage(pSpellInfoStorage)
    , m_pPassiveAbilityInfoStorage(pPassiveAbilityInfoStorage)
    , m_position(position)
    , m_vertical(position == 1 || position == 2)
{
    // Tested before the connections are made and the container item is given this pointer, so a
    // throw leaves no item referring to a manager that was never completed.
    if (position < 0 || position >= PLACE_COUNT)
        throw std::invalid_argument("Position is not a valid action bar position");
    if (m_pClientOptions) {
        // The constructor makes no bars; they appear when restoreLastAktionBarConfiguration first
        // runs, by a direct call or through this signal. lockedChanged is emitted for each such
        // change, whether or not the lock itself differs.
        m_connections.addConnection(connect(m_pClientOptions.get(), &config::TClientOptions::actionBarsOptionsChanged,
                                            this, &TActionBarManager::lockedChanged));
        m_connections.addConnection(connect(m_pClientOptions.get(), &config::TClientOptions::actionBarsOptionsChanged,
                                            this, &TActionBarManager::restoreLastAktionBarConfiguration));
    }
    if (m_pContainerItem)
        m_pContainerItem->setProperty("controller", QVariant::fromValue<QObject*>(this));
}

TActionBarManager::~TActionBarManager()
{
    // QML must lose its pointer before the object goes. The connections are cut next, so a change
    // of options during the teardown cannot create bars again, and the bars are released before
    // the session.
    if (m_pContainerItem)
        m_pContainerItem->setProperty("controller", QVariant::fromValue<QObject*>(nullptr));
    m_connections.disconnectAll();
    m_actionBars.clear();
    m_pGameSession.reset();
}

bool TActionBarManager::managesActionBar(quint32 actionBarId, int position)
{
    // Bars 1 to 3 give place 0, 4 to 6 place 1 and 7 to 9 place 2. The lower bound is tested first
    // because 0 minus 1 would wrap around in unsigned arithmetic.
    return actionBarId >= 1 && actionBarId <= quint32(PLACE_COUNT * ACTION_BARS_PER_PLACE)
        && int(actionBarId - 1) / ACTION_BARS_PER_PLACE == position;
}

quint32 TActionBarManager::actionBarIdForClientOption(int optionId)
{
    // Here 0 means that the option belongs to no bar, as bar numbers start at 1.
    const quint32 actionBarId = input::actionBarIdForOption(optionId);
    if (actionBarId == 0)
        throw std::invalid_argument("ClientOption is not manged by any TActionBarManager");
    return actionBarId;
}

bool TActionBarManager::isLocked() const
{
    return m_pClientOptions && m_pClientOptions->getBoolOption(lockOption(m_position));
}

TActionBarController* TActionBarManager::actionBar(int actionBarId) const
{
    const auto bar = std::find_if(m_actionBars.begin(), m_actionBars.end(),
                                  [actionBarId](const auto& pBar) { return pBar->getActionBarId() == actionBarId; });
    // Null also for a bar of this place that is currently hidden, since hidden bars do not exist.
    return bar == m_actionBars.end() ? nullptr : bar->get();
}

void TActionBarManager::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    // Kept for bars that are created later; createActionBar connects them to it.
    m_pGameSession = pGameSession;
    for (const auto& pBar : m_actionBars)
        pBar->connectToGameSession(pGameSession);
}

void TActionBarManager::updateWithTimestamp(qint64 now)
{
    for (const auto& pBar : m_actionBars)
        pBar->updateWithTimestamp(now);
}

void TActionBarManager::restoreLastAktionBarConfiguration()
{
    if (!m_pClientOptions)
        return;
    // Show-all off removes the place's bars but leaves their own show options alone, so the same
    // selection returns when it is switched on again.
    const bool showAll = m_pClientOptions->getBoolOption(showAllOption(m_position));
    for (int index = 0; index < ACTION_BARS_PER_PLACE; ++index) {
        // For place 1 this runs through bars 4, 5 and 6. Creating an existing bar and removing an
        // absent one both do nothing, so the loop can run after each change of options without
        // disturbing bars that stay.
        const auto actionBarId = quint32(m_position * ACTION_BARS_PER_PLACE + index + 1);
        if (showAll && m_pClientOptions->getBoolOption(showOption(actionBarId)))
            createActionBar(actionBarId);
        else
            removeActionBar(actionBarId);
    }
}

void TActionBarManager::onActionBarsOptionsChanged()
{
    restoreLastAktionBarConfiguration();
}

void TActionBarManager::createActionBar(quint32 actionBarId)
{
    if (!managesActionBar(actionBarId, m_position) || actionBar(int(actionBarId)) != nullptr || !m_pContainerItem)
        return;
    auto* pBarContainer = m_pContainerItem->findChild<QQuickItem*>(QStringLiteral("actionBarContainer"));
    // Without the container in the QML item there is nowhere to put a bar; a later change of
    // options tries again.
    if (pBarContainer == nullptr)
        return;
    std::shared_ptr<TActionBarController> pBar;
    // A bar whose QML cannot be made is logged and left out, and the remaining bars of the place
    // are still handled.
    try {
        pBar = std::make_shared<TActionBarController>(
            quint8(actionBarId), m_vertical, lockOption(m_position), m_pClientOptions, m_pChatModeManager,
            m_pEventFilterManager, m_pSpellInfoStorage, m_pPassiveAbilityInfoStorage, BUTTONS_PER_BAR, m_pEngine,
            pBarContainer, m_pGameWindowQuickItem);
    } catch (const std::exception& error) {
        qWarning() << "Action bar" << actionBarId << "cannot be shown:" << error.what();
        return;
    }
    // Connected before the bar gets its session, so an action it publishes while connecting is not
    // lost. The saving flag is likewise set before the session arrives.
    connect(pBar.get(), &TActionBarController::publishGameAction, this, &TActionBarManager::publishGameAction);
    m_actionBars.push_back(pBar);
    pBar->setFirstVisibleButtonIdCanBeSaved(m_firstVisibleButtonIdCanBeSaved);
    pBar->connectToGameSession(m_pGameSession);
    Q_EMIT numberOfActionBarsChanged();
}

void TActionBarManager::removeActionBar(quint32 actionBarId)
{
    const auto bar = std::find_if(m_actionBars.begin(), m_actionBars.end(), [actionBarId](const auto& pBar) {
        return pBar->getActionBarId() == int(actionBarId);
    });
    if (bar == m_actionBars.end())
        return;
    // Erasing may not destroy the bar at once, as handleGameAction can still hold it in its copy
    // of the list. Cutting the link here stops its actions right away.
    disconnect(bar->get(), &TActionBarController::publishGameAction, this, &TActionBarManager::publishGameAction);
    m_actionBars.erase(bar);
    Q_EMIT numberOfActionBarsChanged();
}

void TActionBarManager::onLockButtonClicked()
{
    // Writes the option and emits nothing itself; lockedChanged comes from the options' change
    // signal.
    if (m_pClientOptions)
        m_pClientOptions->setBoolOption(lockOption(m_position), !isLocked());
}

void TActionBarManager::setFirstVisibleButtonIdCanBeSaved(bool CanBeSaved)
{
    m_firstVisibleButtonIdCanBeSaved = CanBeSaved;
    for (const auto& pBar : m_actionBars)
        pBar->setFirstVisibleButtonIdCanBeSaved(CanBeSaved);
}

void TActionBarManager::handleGameAction(std::shared_ptr<gameactions::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    // A slot: a bar number of no place is logged, not thrown.
    try {
        if (pGameAction->getType() == gameactions::TGameActionToggleActionBar::TYPE_ID && m_pClientOptions) {
            const quint32 actionBarId =
                static_cast<const gameactions::TGameActionToggleActionBar&>(*pGameAction).getActionBarId();
            // Looked up before the place is tested, so a number without an option is reported even
            // though it belongs to no place. For bar 5 the managers of places 0 and 2 pass this
            // line and then leave the option alone; place 1 flips it.
            const config::EClientOption option = showOption(actionBarId);
            if (managesActionBar(actionBarId, m_position))
                m_pClientOptions->setBoolOption(option, !m_pClientOptions->getBoolOption(option));
        } else if (pGameAction->getType() == gameactions::TGameActionToggleActionBars::TYPE_ID && m_pClientOptions) {
            const auto& toggle = static_cast<const gameactions::TGameActionToggleActionBars&>(*pGameAction);
            // Group numbers are the same as place numbers, so one manager reacts to a given group.
            if (int(toggle.getGroup()) == m_position) {
                const config::EClientOption option = showAllOption(m_position);
                m_pClientOptions->setBoolOption(option, !m_pClientOptions->getBoolOption(option));
            }
        }
    } catch (const std::invalid_argument& error) {
        qWarning() << "Action bars:" << error.what();
    }
    // Runs over a copy because handling an action may change options and so add or remove bars,
    // which would invalidate iterators into m_actionBars. The copied shared pointers also keep a
    // removed bar alive until its call returns.
    for (const auto& pBar : std::vector<std::shared_ptr<TActionBarController>>(m_actionBars))
        pBar->handleGameAction(pGameAction);
}

}  // namespace marok::gamewindow
