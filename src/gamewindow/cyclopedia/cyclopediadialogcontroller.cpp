/*
 * Runs the cyclopedia dialog as a set of tab controllers of which at most one is current, and
 * keeps a bounded history of pages for going back. Openings from game actions first capture the
 * current page, then rebuild the dialog and select the requested object; switches inside the open
 * dialog capture the page and go straight to switchToTab. That method is where the current tab
 * changes, and closing uses it too, with the state that has no tab. Calls into tabs that may throw
 * go through runGuarded, so one failing page does not stop the rest. Balances shown in the frame
 * are read from the session on demand.
 */
#include "gamewindow/cyclopedia/cyclopediadialogcontroller.h"

#include "bossbestiary/bosstiarystorage.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/monsterbonuseffectstorage.h"
#include "cyclopedia/monsterracestorage.h"
#include "game/igamesession.h"
#include "game/playerdata.h"
#include "gameactions/cyclopediaactions.h"
#include "gameactions/marketactions.h"
#include "gamewindow/cyclopedia/bossslotsdialogcontroller.h"
#include "gamewindow/cyclopedia/bosstiarydialogcontroller.h"
#include "gamewindow/cyclopedia/characterachievements.h"
#include "gamewindow/cyclopedia/characterinfodialogcontroller.h"
#include "gamewindow/cyclopedia/characterinfolists.h"
#include "gamewindow/cyclopedia/housesinfodialogcontroller.h"
#include "gamewindow/cyclopedia/iteminfodialogcontroller.h"
#include "gamewindow/cyclopedia/monsterbonuseffectsdialogcontroller.h"
#include "gamewindow/cyclopedia/monsterdialogcontroller.h"
#include "gamewindow/cyclopediamap/cyclopediamapdialogcontroller.h"
#include "qmlcomponents/registerqmltypes.h"
#include "shared/text/multilengthnumbertext.h"
#include "shared/text/numbertext.h"
#include "uihelpers/staticmonsters.h"

#include <QtDebug>

#include <exception>
#include <limits>

namespace marok::gamewindow {

namespace {

// The tab a kept page belongs to, by the context's alternative.
constexpr TCyclopediaDialogController::DialogTab TAB_OF_CONTEXT[] = {
    TCyclopediaDialogController::ItemInfo,     TCyclopediaDialogController::Monsters,
    TCyclopediaDialogController::BonusEffects, TCyclopediaDialogController::Map,
    TCyclopediaDialogController::Houses,       TCyclopediaDialogController::CharacterInfo,
    TCyclopediaDialogController::Bosstiary,    TCyclopediaDialogController::BossSlots,
};
// requestBack indexes the table with which(), so each context type needs its entry at the same
// position: which() 3 gives Map. The assert compares only the lengths; after reordering the
// variant's types the table has to be reordered by hand.
static_assert(std::size(TAB_OF_CONTEXT) == boost::mpl::size<TCyclopediaDialogContext::types>::value);

QString unknownText()
{
    return qtTrId("dummy_unknown");
}

}  // namespace

const QUrl TCyclopediaDialogController::DIALOG_URL(QStringLiteral("qrc:/qml/CyclopediaDialog.qml"));

TCyclopediaDialogController::TCyclopediaDialogController(
    QQmlEngine* pEngine, QQuickItem* pParentItem,
    std::shared_ptr<marok::appearances::TAppearancesManager> pAppearancesManager,
    std::shared_ptr<marok::config::TClientOptions> pClientOptions,
    std::shared_ptr<marok::input::TMouseInputToGameActionMapper> pMouseMapper)
    : TDialogControllerBase(pEngine, pParentItem)
    , m_pItemInfo(std::make_unique<TItemInfoDialogController>(std::move(pAppearancesManager), pClientOptions))
    , m_pMonsters(std::make_unique<TMonsterDialogController>(pClientOptions, pEngine, pParentItem))
    , m_pCharacterInfo(std::make_unique<TCharacterInfoDialogController>(pEngine, pParentItem, pClientOptions))
    , m_pBonusEffects(std::make_unique<TMonsterBonusEffectsDialogController>(pEngine, pParentItem))
    , m_pMap(std::make_unique<TCyclopediaMapDialogController>(std::move(pMouseMapper), pEngine, pParentItem))
    , m_pHouses(std::make_unique<THousesInfoDialogController>(pEngine, pParentItem))
    , m_pBosstiary(std::make_unique<TBosstiaryDialogController>(pEngine, pParentItem))
    , m_pBossSlots(std::make_unique<TBossSlotsDialogController>(pEngine, pParentItem))
{
    // Signal to signal: what a tab publishes leaves through this controller's own
    // publishGameAction, so receivers connect here and need not know the tabs.
    connect(m_pItemInfo.get(), &TItemInfoDialogController::publishGameAction, this,
            &TCyclopediaDialogController::publishGameAction);
    connect(m_pBonusEffects.get(), &TMonsterBonusEffectsDialogController::publishGameAction, this,
            &TCyclopediaDialogController::publishGameAction);
    connect(m_pMonsters.get(), &TMonsterDialogController::publishGameAction, this,
            &TCyclopediaDialogController::publishGameAction);
    connect(m_pCharacterInfo.get(), &TCharacterInfoDialogController::publishGameAction, this,
            &TCyclopediaDialogController::publishGameAction);
    connect(m_pMap.get(), &TCyclopediaMapDialogController::publishGameAction, this,
            &TCyclopediaDialogController::publishGameAction);
    connect(m_pHouses.get(), &THousesInfoDialogController::publishGameAction, this,
            &TCyclopediaDialogController::publishGameAction);
    // A jump from one tab to another: the monsters tab only asks, and the switch runs here, where
    // the page being left can be kept.
    connect(m_pMonsters.get(), &TMonsterDialogController::itemInfoDialogRequested, this,
            &TCyclopediaDialogController::onSwitchToItemInfoDialogRequested);
}

TCyclopediaDialogController::~TCyclopediaDialogController()
{
    // Clearing and closing come before the resets below: closeDialog hides the current tab and
    // empties storages of the session, so it needs both the tab controllers and m_pGameSession
    // still in place.
    clearNavigationBacklog();
    closeDialog();
    m_pGameSession.reset();
    m_pBossSlots.reset();
    m_pBosstiary.reset();
    m_pHouses.reset();
    m_pMap.reset();
    m_pBonusEffects.reset();
    m_pCharacterInfo.reset();
    m_pMonsters.reset();
    m_pItemInfo.reset();
    m_sessionConnections.disconnectAll();
}

void TCyclopediaDialogController::connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession)
{
    // Kept pages describe what the old session showed, so they must not be restored under the new
    // one.
    clearNavigationBacklog();
    // Still the old session: its caches are the ones to reset.
    closeDialog();
    // The casts give the list one element type, as the controllers are unrelated classes to the
    // compiler here. The tabs receive the session, or null, before it is moved into the member
    // further down; moving it earlier would hand them an empty pointer.
    for (ICyclopediaDialogTab* pTab :
         {static_cast<ICyclopediaDialogTab*>(m_pItemInfo.get()), static_cast<ICyclopediaDialogTab*>(m_pMonsters.get()),
          static_cast<ICyclopediaDialogTab*>(m_pCharacterInfo.get()),
          static_cast<ICyclopediaDialogTab*>(m_pBonusEffects.get()), static_cast<ICyclopediaDialogTab*>(m_pMap.get()),
          static_cast<ICyclopediaDialogTab*>(m_pHouses.get()), static_cast<ICyclopediaDialogTab*>(m_pBosstiary.get()),
          static_cast<ICyclopediaDialogTab*>(m_pBossSlots.get())})
        pTab->connectToGameSession(pGameSession);
    // Dropped before the new connections are added, otherwise signals of the old session's objects
    // would go on reaching this dialog.
    m_sessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (m_pGameSession) {
        if (const auto pPlayerData = m_pGameSession->getPlayerData())
            m_sessionConnections.addConnection(connect(pPlayerData.get(), &marok::game::TPlayerData::playerDataChanged,
                                                       this, &TCyclopediaDialogController::goldBalanceChanged));
        if (const auto pBonusEffects = m_pGameSession->getMonsterBonusEffectStorage())
            m_sessionConnections.addConnection(
                connect(pBonusEffects.get(), &marok::cyclopedia::TMonsterBonusEffectStorage::bonusPointsChanged, this,
                        &TCyclopediaDialogController::monsterBonusPointsChanged));
        if (const auto pHandler = m_pGameSession->getCyclopediaProtocolMessageHandler())
            m_sessionConnections.addConnection(connect(
                pHandler.get(), &marok::cyclopedia::TCyclopediaProtocolMessageHandler::requestCloseCyclopediaDialog,
                this, &TCyclopediaDialogController::closeDialog));
    }
    // Sent without a session as well, so that bound views read the balances again and fall back to
    // the unknown text or zero instead of keeping the last character's numbers.
    Q_EMIT goldBalanceChanged();
    Q_EMIT monsterBonusPointsChanged();
}

void TCyclopediaDialogController::setPremiumTimeStorage(
    const std::shared_ptr<marok::game::TPremiumTimeStorage>& pPremiumTimeStorage)
{
    m_pItemInfo->setPremiumTimeStorage(pPremiumTimeStorage);
    m_pBonusEffects->setPremiumTimeStorage(pPremiumTimeStorage);
    m_pCharacterInfo->setPremiumTimeStorage(pPremiumTimeStorage);
}

void TCyclopediaDialogController::createDialogItem()
{
    createDialogItemFromUrl(DIALOG_URL);
}

QObject* TCyclopediaDialogController::itemInfoDialogController() const
{
    return m_pItemInfo.get();
}

QObject* TCyclopediaDialogController::monstersDialogController() const
{
    return m_pMonsters.get();
}

QObject* TCyclopediaDialogController::characterInfoDialogController() const
{
    return m_pCharacterInfo.get();
}

QObject* TCyclopediaDialogController::bonusEffectsDialogController() const
{
    return m_pBonusEffects.get();
}

QObject* TCyclopediaDialogController::mapDialogController() const
{
    return m_pMap.get();
}

QObject* TCyclopediaDialogController::housesDialogController() const
{
    return m_pHouses.get();
}

QObject* TCyclopediaDialogController::bosstiaryDialogController() const
{
    return m_pBosstiary.get();
}

QObject* TCyclopediaDialogController::bossSlotsDialogController() const
{
    return m_pBossSlots.get();
}

// Takes a plain int, so numbers outside the enum are allowed and give null, as does
// NoTabInitialState. switchToTab, captureCurrentTabFor and requestTabSwitch all rely on that null
// to recognise "no tab". A new tab needs a case here, or it can never be shown.
ICyclopediaDialogTab* TCyclopediaDialogController::tabController(int tab) const
{
    switch (tab) {
    case ItemInfo:
        return m_pItemInfo.get();
    case Monsters:
        return m_pMonsters.get();
    case BonusEffects:
        return m_pBonusEffects.get();
    case Map:
        return m_pMap.get();
    case CharacterInfo:
        return m_pCharacterInfo.get();
    case Houses:
        return m_pHouses.get();
    case Bosstiary:
        return m_pBosstiary.get();
    case BossSlots:
        return m_pBossSlots.get();
    default:
        return nullptr;
    }
}

// Null both without a session and when the session has no player data; the balance getters check
// for it on each call.
std::shared_ptr<marok::game::TPlayerData> TCyclopediaDialogController::playerData() const
{
    return m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
}

QString TCyclopediaDialogController::bankGoldBalanceString() const
{
    const auto pPlayerData = playerData();
    // A missing player and an empty account look different: the first gives the unknown text, the
    // second a formatted zero.
    return pPlayerData ? marok::shared::formatNumberWithThousandSeparators(quint64(pPlayerData->getBankGoldBalance()))
                       : unknownText();
}

QString TCyclopediaDialogController::inventoryGoldBalanceString() const
{
    const auto pPlayerData = playerData();
    return pPlayerData
        ? marok::shared::formatNumberWithThousandSeparators(quint64(pPlayerData->getInventoryGoldBalance()))
        : unknownText();
}

qlonglong TCyclopediaDialogController::totalGoldBalance() const
{
    const auto pPlayerData = playerData();
    if (!pPlayerData)
        return 0;
    // The total is unsigned but the property is signed, so larger values are capped. A total of
    // 9223372036854775808 comes back as 9223372036854775807; a bare cast would turn it negative.
    constexpr auto largest = quint64(std::numeric_limits<qlonglong>::max());
    const quint64 total = pPlayerData->getTotalGoldBalance();
    return qlonglong(total > largest ? largest : total);
}

QString TCyclopediaDialogController::totalGoldBalanceString() const
{
    const auto pPlayerData = playerData();
    // Formats the unsigned total directly, so the cap of totalGoldBalance does not apply to the
    // text.
    return pPlayerData ? marok::shared::formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
               quint64(pPlayerData->getTotalGoldBalance()))
                       : unknownText();
}

QString TCyclopediaDialogController::monsterBonusPointsString() const
{
    const auto pStorage = m_pGameSession ? m_pGameSession->getMonsterBonusEffectStorage() : nullptr;
    // Without a storage this shows a zero, not the unknown text the gold strings use.
    return pStorage ? marok::shared::formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
               qint32(pStorage->getBonusPoints()))
                    : QStringLiteral("0");
}

void TCyclopediaDialogController::showDialog(DialogTab Tab)
{
    // Starts from a closed dialog even if one is open: the old tab is hidden and the caches are
    // emptied. It also sets the current tab to none, so a page that is to be kept must be captured
    // before this call.
    closeDialog();
    for (const int resource : {CHARM_POINTS_RESOURCE, BANK_GOLD_RESOURCE, INVENTORY_GOLD_RESOURCE})
        Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionRequestResourceBalance>(quint32(resource)));
    // A view that does not load leaves the dialog closed: no shield stays behind.
    if (!runGuarded("load its view", [this] { createDialogItem(); })) {
        // The base class has not shown anything yet at this point; closing again undoes what a
        // partial load may have set up.
        closeDialog();
        return;
    }
    // The tab comes last, so that its showDialogTab runs when the view exists and the dialog is
    // up.
    TDialogControllerBase::showDialog();
    switchToTab(Tab);
}

void TCyclopediaDialogController::captureNavigationBacklogContextIfNeedAndShowDialog(DialogTab NewTab)
{
    // Must precede showDialog, whose first step closes the dialog and leaves no current tab to
    // capture from.
    captureCurrentTabFor(NewTab);
    showDialog(NewTab);
}

void TCyclopediaDialogController::closeDialog()
{
    // Hides the tab before its data is cleared below. On a closed dialog there is no tab to hide,
    // so calling this twice is harmless, though dialogTabChanged is emitted again. The backlog
    // stays untouched, because showDialog closes too and would otherwise lose the page captured a
    // moment before.
    switchToTab(NoTabInitialState);
    if (m_pGameSession) {
        // Quietly: nobody shows them while the dialog is closed, and the next opening asks again.
        if (const auto pRaces = m_pGameSession->getMonsterRaceStorage())
            pRaces->clearRaceData();
        if (const auto pBonusEffects = m_pGameSession->getMonsterBonusEffectStorage())
            pBonusEffects->reset();
    }
    TDialogControllerBase::closeDialog();
}

void TCyclopediaDialogController::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    switch (pGameAction->getType()) {
    case gameactions::TGameActionOpenCyclopedia::TYPE_ID:
        // The type id checked by the case is what makes this static_cast valid.
        openFromAction(static_cast<const gameactions::TGameActionOpenCyclopedia&>(*pGameAction));
        break;
    case CLOSE_CYCLOPEDIA_ACTION:
        // Closing by action ends the visit, so the history goes with it; closeDialog alone would
        // keep it.
        clearNavigationBacklog();
        closeDialog();
        break;
    default:
        break;
    }
    // Both tabs get every non-null action, the two handled above included, and only after those
    // have run: on an open action they already find the new tab selected. Separate guards let the
    // second tab receive it even if the first throws.
    runGuarded("hand the map tab a game action", [&] { m_pMap->handleGameAction(pGameAction); });
    runGuarded("hand the bosstiary tab a game action", [&] { m_pBosstiary->handleGameAction(pGameAction); });
}

void TCyclopediaDialogController::requestClose()
{
    clearNavigationBacklog();
    closeDialog();
}

void TCyclopediaDialogController::requestTabSwitch(DialogTab NewTab)
{
    // Also refuses NoTabInitialState, so a tab switch cannot be used to close the dialog.
    if (tabController(NewTab) == nullptr) {
        qWarning() << "The cyclopedia has no tab" << int(NewTab) << "to switch to";
        return;
    }
    // Choosing the current tab again neither hides and shows it nor adds a page to the history.
    if (NewTab == m_dialogTab)
        return;
    captureCurrentTabFor(NewTab);
    switchToTab(NewTab);
}

void TCyclopediaDialogController::requestOpenManageQuickLootDialog()
{
    // Closed before the action is published, so receivers that run at once find the cyclopedia
    // already gone.
    clearNavigationBacklog();
    closeDialog();
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionSimple>(OPEN_MANAGE_LOOT_CONTAINER_ACTION));
}

void TCyclopediaDialogController::requestBack()
{
    if (m_navigationBacklog.empty())
        return;
    // Copied, because pop_back destroys the stored element while the context is still needed for
    // the restore below.
    const TCyclopediaDialogContext context = m_navigationBacklog.back();
    m_navigationBacklog.pop_back();
    const DialogTab tab = TAB_OF_CONTEXT[context.which()];
    // Calls switchToTab directly, since requestTabSwitch would push the page being left and going
    // back would bounce between two pages. With item and monster pages kept while the map is open,
    // one step back shows the monster page, leaves only the item page, and does not keep the map.
    switchToTab(tab);
    // A page that cannot be restored leaves its tab as it is.
    if (ICyclopediaDialogTab* pTab = tabController(tab))
        runGuarded("restore a page", [&] { pTab->restoreContext(context); });
    Q_EMIT navigationBacklogChanged();
}

void TCyclopediaDialogController::onSwitchToItemInfoDialogRequested(
    marok::appearances::TAppearanceTypeID AppearanceTypeID)
{
    // On the item tab itself only the selection changes: the tab is not shown again and the object
    // shown before is not kept.
    if (m_dialogTab != ItemInfo) {
        captureCurrentTabFor(ItemInfo);
        switchToTab(ItemInfo);
    }
    runGuarded("show an object in the item information",
               [&] { m_pItemInfo->selectSingleAppearanceType(AppearanceTypeID); });
}

void TCyclopediaDialogController::switchToTab(DialogTab tab)
{
    // The old tab is hidden before the new one is shown, and a failure in either is logged without
    // stopping the switch. There is no check for equal tabs: going back to a page of the current
    // tab hides and shows it once.
    if (ICyclopediaDialogTab* pCurrent = tabController(m_dialogTab))
        runGuarded("hide a tab", [pCurrent] { pCurrent->hideDialogTab(); });
    if (ICyclopediaDialogTab* pNew = tabController(tab))
        runGuarded("show a tab", [pNew] { pNew->showDialogTab(); });
    else
        tab = NoTabInitialState;
    // Set after both calls, so a tab that asks for the current tab while being hidden or shown
    // still gets the old one. The signal follows once the value is right.
    m_dialogTab = tab;
    Q_EMIT dialogTabChanged();
}

void TCyclopediaDialogController::captureCurrentTabFor(DialogTab target)
{
    // Moving within a tab is not recorded; only leaving it for another one is.
    if (target == m_dialogTab)
        return;
    ICyclopediaDialogTab* pCurrent = tabController(m_dialogTab);
    if (pCurrent == nullptr)
        return;
    // A default-constructed context already holds its first alternative, so it looks like a real
    // page. It may be pushed only when captureContext has filled it.
    TCyclopediaDialogContext context;
    // A page that cannot say what it shows is not kept.
    if (runGuarded("keep a page", [&] { context = pCurrent->captureContext(); }))
        pushNavigationBacklogContext(std::move(context));
}

void TCyclopediaDialogController::pushNavigationBacklogContext(TCyclopediaDialogContext context)
{
    // Two equal pages in a row would make one step back appear to do nothing. Only the newest
    // entry is compared, so the same page may occur again further down.
    if (!m_navigationBacklog.empty() && m_navigationBacklog.back() == context)
        return;
    m_navigationBacklog.push_back(std::move(context));
    // One entry is added per call, so dropping one from the front is enough to stay within the
    // limit; the oldest page is lost first.
    if (m_navigationBacklog.size() > MAXIMUM_NAVIGATION_BACKLOG)
        m_navigationBacklog.pop_front();
    Q_EMIT navigationBacklogChanged();
}

void TCyclopediaDialogController::clearNavigationBacklog()
{
    m_navigationBacklog.clear();
    Q_EMIT navigationBacklogChanged();
}

// Each known tab number captures the current page and reopens the dialog before anything is
// selected, since showDialog clears caches and shows the tab afresh. A selection that throws is
// logged and leaves the dialog open at that tab. Unknown numbers change nothing, not even an open
// dialog.
void TCyclopediaDialogController::openFromAction(const marok::gameactions::TGameActionOpenCyclopedia& action)
{
    const quint32 value = action.getValue();
    switch (action.getTab()) {
    case OPEN_ITEM_INFO:
        captureNavigationBacklogContextIfNeedAndShowDialog(ItemInfo);
        // Zero stands for "no particular object": the tab opens with whatever it shows by itself.
        // The race and house cases use the same rule.
        if (value != 0)
            runGuarded("select an object",
                       [&] { m_pItemInfo->selectSingleAppearanceType(marok::appearances::TAppearanceTypeID(value)); });
        break;
    case OPEN_MONSTERS:
        captureNavigationBacklogContextIfNeedAndShowDialog(Monsters);
        if (value != 0)
            runGuarded("open a race", [&] { m_pMonsters->onMonsterRaceClicked(value); });
        break;
    case OPEN_CHARACTER_INFO:
        captureNavigationBacklogContextIfNeedAndShowDialog(CharacterInfo);
        break;
    case OPEN_BONUS_EFFECTS:
        captureNavigationBacklogContextIfNeedAndShowDialog(BonusEffects);
        break;
    case OPEN_MAP:
        captureNavigationBacklogContextIfNeedAndShowDialog(Map);
        // A default coordinate means that no place was given, and the map is not moved. Otherwise
        // the action's zoom is passed on as the scale factor along with it.
        if (action.getCoordinate() != marok::worldmap::TWorldMapCoordinate())
            runGuarded("centre the map",
                       [&] { m_pMap->centerAtWorldMapCoordinate(action.getCoordinate(), {action.getZoom()}); });
        break;
    case OPEN_HOUSES:
        captureNavigationBacklogContextIfNeedAndShowDialog(Houses);
        if (value != 0)
            runGuarded("show a house", [&] { m_pHouses->makeHouseVisible(value); });
        break;
    case OPEN_BOSSTIARY:
        captureNavigationBacklogContextIfNeedAndShowDialog(Bosstiary);
        // No check for zero here, because showBossInBosstiary does that itself and then leaves the
        // filter alone.
        runGuarded("show a boss", [&] { showBossInBosstiary(value); });
        break;
    case OPEN_BOSS_SLOTS:
        captureNavigationBacklogContextIfNeedAndShowDialog(BossSlots);
        break;
    default:
        break;
    }
}

void TCyclopediaDialogController::showBossInBosstiary(quint32 raceId)
{
    const auto& pSession = m_pBosstiary->gameSession();
    // Uses the session the bosstiary tab holds. No session, id zero or no storage all end in null,
    // and the current filter stays in place.
    const auto pStorage = pSession && raceId != 0 ? pSession->getBosstiaryStorage() : nullptr;
    if (!pStorage)
        return;
    // Starts from a default filter, so settings of an earlier search are replaced, not merged. The
    // range check in front of the cast matters: 70000 cut to 16 bits would become 4464 and look up
    // a different boss.
    marok::bossbestiary::TBosstiaryFilter filter;
    // An id beyond 16 bits names no boss: the search stays empty.
    if (raceId <= std::numeric_limits<quint16>::max())
        filter.searchString = uihelpers::staticBossData(quint16(raceId)).m_name;
    pStorage->setFilter(filter);
}

// Runs one step and turns an exception into a warning and a false result, so it neither leaves a
// Qt slot nor skips the steps that follow. Callers that need the step's outcome test the result;
// the others go on regardless. The text in what completes "could not", so it has to start with a
// verb, as in "hide a tab".
bool TCyclopediaDialogController::runGuarded(const char* what, const std::function<void()>& step)
{
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        qWarning().noquote() << "The cyclopedia could not" << what << "-" << error.what();
    } catch (...) {
        qWarning().noquote() << "The cyclopedia could not" << what << "- an unknown error";
    }
    return false;
}

}  // namespace marok::gamewindow
