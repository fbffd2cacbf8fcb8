/*
 * Game actions open, close and promote battle lists here, and each list that opens is bound to the
 * one shared row model, which takes a new snapshot from the session's provider every frame.
 * Opening runs in a fixed order: pick a free number, mark that number's stored options, build the
 * list, connect it, check premium, and only then hand it to the base class, which owns it. Two raw
 * pointers follow the primary and the party list, so every path that closes lists must clear them
 * and announce the widget as hidden.
 */
#include "gamewindow/battlelist/battlelistcontrollerstorage.h"

#include "config/sidebaroptions.h"
#include "creatures/battlelistrenderprovider.h"
#include "game/characterconfigurationmanager.h"
#include "game/igamesession.h"
#include "game/premiumtimestorage.h"
#include "gameactions/interfaceactions.h"
#include "gameactions/messageactions.h"
#include "gamewindow/battlelist/battlelistcontroller.h"
#include "gamewindow/sidebar/sidebarmanager.h"

namespace marok::gamewindow {

namespace {

// The range is checked on the 64-bit value before the cast, so a negative or too large request
// cannot wrap into some other sidebar's number. For example, -1 becomes NO_SIDEBAR_ID, while 0
// stays 0.
TSidebarID battleListSidebarIdOf(qint64 requested)
{
    return requested >= 0 && requested <= NO_SIDEBAR_ID ? static_cast<TSidebarID>(requested) : NO_SIDEBAR_ID;
}

}  // namespace

const QColor TBattleListControllerStorage::STATUS_LINE_LIMIT_COLOUR(240, 240, 240);
const QColor TBattleListControllerStorage::STATUS_LINE_PREMIUM_COLOUR(24, 114, 195);

TBattleListControllerStorage::TBattleListControllerStorage(
    std::shared_ptr<TSidebarManager> pSidebarManager, QQuickItem* pGameWindowQuickItem,
    std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper)
    : TInstancedWidgetStorage(std::move(pSidebarManager), pGameWindowQuickItem)
    , m_pMouseMapper(std::move(pMouseMapper))
{
    // onBattleListClosed is reached through a queued connection, which copies the argument into an
    // event. Qt can do that only for a type registered under the name used in the signal's
    // signature.
    qRegisterMetaType<TBattleListID>("marok::gamewindow::TBattleListID");
}

// Lists are closed here rather than left to the base class: the base owns them, but its destructor
// runs after m_model is gone, and each list was built with a pointer to that model. The call
// resolves to this class's own closeAllInstances, as virtual calls in a destructor do.
TBattleListControllerStorage::~TBattleListControllerStorage()
{
    m_storageConnections.disconnectAll();
    closeAllInstances(false);
}

// The cast relies on createBattleList being what fills this storage, with lists of this one type.
// A number that is not open gives null.
TBattleListController* TBattleListControllerStorage::battleList(TBattleListID battleListId) const
{
    return static_cast<TBattleListController*>(openWidget(battleListId));
}

void TBattleListControllerStorage::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    m_storageConnections.disconnectAll();
    // Closing comes before the session and options pointers are replaced, so the lists save while
    // their old session is still the current one.
    closeAllInstances(true);
    m_pGameSession = pGameSession;
    // Without a session or a configuration manager the options become null, and the methods below
    // that edit stored options then skip that work.
    const auto pConfiguration = m_pGameSession ? m_pGameSession->getCharacterConfigurationManager() : nullptr;
    m_pSidebarOptions = pConfiguration ? pConfiguration->getSidebarOptions() : nullptr;
    if (m_pGameSession)
        m_storageConnections.addConnection(connect(m_pGameSession.get(), &game::IGameSession::loginRampUpFinished, this,
                                                   &TBattleListControllerStorage::onLoginRampUpFinished));
    for (const auto& [battleListId, pList] : openWidgets())
        pList->connectToGameSession(m_pGameSession);
}

// The pointers do not own their lists, so they are reset as soon as the base class has closed
// everything. A widget is reported hidden only if its list was open.
void TBattleListControllerStorage::closeAllInstances(bool saveFirst)
{
    TInstancedWidgetStorage::closeAllInstances(saveFirst);
    if (m_pPrimaryList != nullptr) {
        m_pPrimaryList = nullptr;
        Q_EMIT widgetHidden(WIDGET_BATTLE_LIST);
    }
    if (m_pPartyList != nullptr) {
        m_pPartyList = nullptr;
        Q_EMIT widgetHidden(WIDGET_PARTY_LIST);
    }
}

// Keeps the storage for lists opened later, which receive it in createBattleList, and passes it on
// to those already open.
void TBattleListControllerStorage::setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
    for (const auto& [battleListId, pList] : openWidgets())
        static_cast<TBattleListController*>(pList.get())->setPremiumTimeStorage(m_pPremiumTimeStorage);
}

// As long as no storage has been set, the answer is no premium.
bool TBattleListControllerStorage::hasPremium() const
{
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

// Without a provider the model gets an empty snapshot, which removes all its rows.
void TBattleListControllerStorage::updateEveryFrame(::shared::TMilliseconds)
{
    const auto pProvider = m_pGameSession ? m_pGameSession->getBattleListRenderProvider() : nullptr;
    m_model.setEntries(pProvider ? pProvider->createDrawCommands() : std::vector<creatures::TBattleListDrawCommand>());
}

void TBattleListControllerStorage::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    switch (pGameAction->getType()) {
    case gameactions::TGameActionToggleWidget::TYPE_ID: {
        const auto* pToggle = dynamic_cast<const gameactions::TGameActionToggleWidget*>(pGameAction.get());
        if (pToggle == nullptr)
            return;
        const TSidebarID sidebarId = battleListSidebarIdOf(pToggle->getSidebarId());
        if (pToggle->getWidgetType() == WIDGET_BATTLE_LIST) {
            // The toggle closes the list if it is open. Otherwise it opens one without asking for
            // a particular number.
            if (m_pPrimaryList != nullptr)
                m_pPrimaryList->onRequestClose();
            else
                createBattleList(sidebarId, NO_BATTLE_LIST_ID, true, false);
        } else if (pToggle->getWidgetType() == WIDGET_PARTY_LIST) {
            if (m_pPartyList != nullptr)
                m_pPartyList->onRequestClose();
            else
                createBattleList(sidebarId, NO_BATTLE_LIST_ID, false, true);
        }
        break;
    }
    case gameactions::TGameActionOpenSecondaryBattleListInSpecificSidebar::TYPE_ID:
        if (const auto* pOpen = dynamic_cast<const gameactions::TGameActionOpenSecondaryBattleListInSpecificSidebar*>(
                pGameAction.get()))
            createBattleList(battleListSidebarIdOf(pOpen->getSidebarId()), pOpen->getBattleListId(), false, false);
        break;
    case gameactions::TGameActionMakeBattleListPrimary::TYPE_ID:
        if (const auto* pMake = dynamic_cast<const gameactions::TGameActionMakeBattleListPrimary*>(pGameAction.get())) {
            // The bound is tested before narrowing, so a larger number is ignored instead of being
            // cut down to the number of another list.
            if (pMake->getBattleListId() <= NO_BATTLE_LIST_ID)
                makeBattleListPrimary(static_cast<TBattleListID>(pMake->getBattleListId()));
        }
        break;
    default:
        break;
    }
}

// With 0, 1 and 3 open, a request for 3 gives 2 and a request for 7 gives 7. If all numbers were
// taken the result would be MAX_OPEN_BATTLE_LISTS, so createBattleList checks the limit first.
TBattleListID TBattleListControllerStorage::chooseBattleListId(TBattleListID requestedId) const
{
    if (requestedId < MAX_OPEN_BATTLE_LISTS && openWidget(requestedId) == nullptr)
        return requestedId;
    TBattleListID battleListId = 0;
    while (battleListId < MAX_OPEN_BATTLE_LISTS && openWidget(battleListId) != nullptr)
        ++battleListId;
    return battleListId;
}

void TBattleListControllerStorage::publishStatusLine(const char* textId, const QColor& colour)
{
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionSetStatusLine>(qtTrId(textId), colour));
}

void TBattleListControllerStorage::createBattleList(TSidebarID sidebarId, TBattleListID requestedId, bool isPrimary,
                                                    bool isPartyView)
{
    if (requestedId == DEFAULT_PRIMARY_BATTLE_LIST_ID)
        isPrimary = true;
    if (openWidgets().size() >= MAX_OPEN_BATTLE_LISTS) {
        publishStatusLine(isPartyView ? "battlelist_party_can_not_open_more" : "battlelist_can_not_open_more",
                          STATUS_LINE_LIMIT_COLOUR);
        return;
    }
    const TBattleListID battleListId = chooseBattleListId(requestedId);
    // The stored entry is marked before the list is built and connected, because the list takes
    // its primary and party flags from its options, not from these arguments.
    if (m_pSidebarOptions) {
        if (isPrimary)
            m_pSidebarOptions->makePrimaryBattleList(battleListId);
        else if (isPartyView)
            m_pSidebarOptions->makePartyViewBattleList(battleListId);
    }
    QQmlEngine* pEngine = m_pSidebarManager ? m_pSidebarManager->qmlEngine() : nullptr;
    auto pList = std::make_unique<TBattleListController>(battleListId, m_pMouseMapper, &m_model, m_pGameWindowQuickItem,
                                                         pEngine);
    // Queued: the list is deleted after its own signal has returned.
    connect(pList.get(), &TBattleListController::battleListClosed, this,
            &TBattleListControllerStorage::onBattleListClosed, Qt::QueuedConnection);
    connect(pList.get(), &TBattleListController::publishGameAction, this,
            &TBattleListControllerStorage::publishGameAction);
    pList->connectToGameSession(m_pGameSession);
    pList->setPremiumTimeStorage(m_pPremiumTimeStorage);
    // Lists that the login restores keep their stored size.
    if (m_pGameSession && m_pGameSession->isLoginRampUpFinished())
        pList->maximize();
    // The list's own flag decides, so a list opened as secondary passes if its options say
    // primary. A party list that is not primary needs premium too. On refusal the list has not
    // been adopted yet, so returning destroys it.
    if (!pList->isPrimary() && !hasPremium()) {
        pList->removeThisBattleListOptionsIfNotSpecialBattleList();
        publishStatusLine("battlelist_need_premium", STATUS_LINE_PREMIUM_COLOUR);
        return;
    }
    // Ownership moves to the base class, and the raw pointer it returns is what the two members
    // keep. The flags are tested separately, as one list may carry both.
    auto* pKept = static_cast<TBattleListController*>(adoptInstance(battleListId, sidebarId, std::move(pList)));
    if (pKept->isPrimary()) {
        m_pPrimaryList = pKept;
        Q_EMIT widgetVisible(WIDGET_BATTLE_LIST);
    }
    if (pKept->isPartyView()) {
        m_pPartyList = pKept;
        Q_EMIT widgetVisible(WIDGET_PARTY_LIST);
    }
}

void TBattleListControllerStorage::onBattleListClosed(TBattleListID BattleListID)
{
    // The signal arrives later through the event loop, when the list may already have been closed
    // another way, for instance by a session change.
    TBattleListController* pList = battleList(BattleListID);
    if (pList == nullptr)
        return;
    if (pList == m_pPrimaryList) {
        m_pPrimaryList = nullptr;
        Q_EMIT widgetHidden(WIDGET_BATTLE_LIST);
    }
    if (pList == m_pPartyList) {
        m_pPartyList = nullptr;
        Q_EMIT widgetHidden(WIDGET_PARTY_LIST);
    }
    // The members are cleared above, before the list goes, so that handlers of widgetHidden do not
    // find it there any more.
    closeInstanceQuietly(BattleListID);
    Q_EMIT instanceRemoved(BattleListID);
}

// Edits a copy of the options and rewrites the flag in each entry, which leaves one primary: with
// 0 primary and 4 chosen, 0 becomes false and 4 true. If the chosen number has no stored entry,
// the previous primary is put back and nothing is written.
void TBattleListControllerStorage::makeBattleListPrimary(TBattleListID battleListId)
{
    TBattleListController* pNewPrimary = battleList(battleListId);
    if (!m_pSidebarOptions || pNewPrimary == nullptr)
        return;
    TBattleListController* pPrevious = m_pPrimaryList;
    m_pPrimaryList = nullptr;
    Q_EMIT widgetHidden(WIDGET_BATTLE_LIST);
    config::TBattleListsOptions battleLists = m_pSidebarOptions->getBattleListsOptions();
    for (auto& [storedId, options] : battleLists)
        options.isPrimary = storedId == battleListId;
    m_pPrimaryList = battleLists.count(battleListId) != 0 ? pNewPrimary : pPrevious;
    Q_EMIT widgetVisible(WIDGET_BATTLE_LIST);
    if (m_pPrimaryList == pNewPrimary)
        m_pSidebarOptions->setBattleListsOptions(battleLists);
}

void TBattleListControllerStorage::onLoginRampUpFinished()
{
    if (!m_pSidebarOptions)
        return;
    config::TBattleListsOptions battleLists = m_pSidebarOptions->getBattleListsOptions();
    for (auto entry = battleLists.begin(); entry != battleLists.end();) {
        // Primary and party entries stay even when their lists are closed. With 0 primary but
        // closed, 3 plain and closed and 5 plain and open, only 3 is dropped.
        const bool keep = openWidget(entry->first) != nullptr || entry->second.isPrimary || entry->second.isPartyView;
        // Erasing invalidates the current iterator, so the loop goes on from the one erase
        // returns.
        entry = keep ? std::next(entry) : battleLists.erase(entry);
    }
    m_pSidebarOptions->setBattleListsOptions(battleLists);
}

}  // namespace marok::gamewindow
