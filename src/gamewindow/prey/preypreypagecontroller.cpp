/*
 * Turns the session's prey storage into a list of panels for the view and turns the player's
 * requests into published game actions. showDialogTab rebuilds the panels and storage connections
 * from the pointers that connectToGameSession stored, so the session has to be set first. A
 * request from a panel records its slot id and opens a confirmation; accepting that confirmation
 * runs the matching onConfirm method, which publishes the action for the recorded slot. Storage
 * and player data signals are passed on as the page's own change signals, upon which the view
 * reads the properties again.
 */
#include "gamewindow/prey/preypreypagecontroller.h"

#include "game/igamesession.h"
#include "game/playerdata.h"
#include "gameactions/dialogactions.h"
#include "gamewindow/framework/smoothfiltering.h"
#include "gamewindow/prey/preydisplay.h"
#include "gamewindow/prey/preyrenderinfo.h"
#include "prey/preydata.h"
#include "prey/preystorage.h"
#include "shared/text/multilengthnumbertext.h"
#include "store/storegameactions.h"

#include <QLoggingCategory>

#include <utility>

namespace marok::gamewindow {

namespace {

Q_LOGGING_CATEGORY(preyPageLog, "marok.gamewindow.prey.page")

constexpr int LIST_REROLL_ACTION = 204;
// The action constants are the type ids that publishPreyAction puts into TGameActionPreySystem;
// the extension changes use a different action class and need none.
constexpr int BONUS_REROLL_ACTION = 206;
constexpr int CHOOSE_PREY_ACTION = 208;

// Looked up on every call rather than cached, so the text follows the translation installed at
// that moment.
QString currencyName()
{
    return qtTrId("currency_view_preywildcard_tooltip");
}

}  // namespace

TPreyPreyPageController::TPreyPreyPageController(std::shared_ptr<config::TClientOptions> pClientOptions,
                                                 QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent)
    : IDialogTabPage(pParent)
    , m_pClientOptions(std::move(pClientOptions))
    , m_bonusRerollConfirmation(pEngine, pParentItem)
    , m_listRerollConfirmation(pEngine, pParentItem)
    , m_choosePreyConfirmation(pEngine, pParentItem)
    , m_autoRerollConfirmation(pEngine, pParentItem)
    , m_lockPreyConfirmation(pEngine, pParentItem)
{
    using Self = TPreyPreyPageController;
    using M = TMessageDialogController;
    // Pairs each dialog with the one method its acceptance runs. These connections are made once
    // and last as long as the page, unlike the panel and storage connections, which are remade
    // with every showDialogTab.
    const std::pair<M*, void (Self::*)()> confirmations[] = {
        {&m_bonusRerollConfirmation, &Self::onConfirmBonusReroll},
        {&m_listRerollConfirmation, &Self::onConfirmListReroll},
        {&m_choosePreyConfirmation, &Self::onConfirmChoosePrey},
        {&m_autoRerollConfirmation, &Self::onConfirmEnableAutoRerollBonus},
        {&m_lockPreyConfirmation, &Self::onConfirmEnableLockPrey},
    };
    for (const auto& [pConfirmation, confirmed] : confirmations) {
        pConfirmation->m_CloseDialogOnButtonClick = true;
        m_acceptConnections.addConnection(connect(pConfirmation, &M::acceptClicked, this, confirmed));
    }
    // A single shot with interval 0 fires when control is back in the event loop, so several list
    // changes within one call lead to one onListChangeTimeout.
    m_listChangeTimer.setSingleShot(true);
    m_listChangeTimer.setInterval(0);
    connect(&m_listChangeTimer, &QTimer::timeout, this, &Self::onListChangeTimeout);
    m_freeListRerollTimer.setInterval(FREE_LIST_REROLL_TICK_MILLISECONDS);
    connect(&m_freeListRerollTimer, &QTimer::timeout, this, &Self::onAdvanceTimeUntilFreeListReroll);
}

// The panels are QObject children of the page and are deleted by the base destructor, after the
// page's own members are gone; the storage is shared and can outlive the page. Both sets of
// connections are therefore cut here, while the page is still whole.
TPreyPreyPageController::~TPreyPreyPageController()
{
    m_panelConnections.disconnectAll();
    m_storageConnections.disconnectAll();
}

// Stores pointers only: panels and signal connections for the new session appear with the next
// showDialogTab. A null session clears the storage and player data too, after which the getters
// fall back to their unknown, false or zero answers.
void TPreyPreyPageController::connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
    m_pPreyStorage = m_pGameSession ? m_pGameSession->getPreyStorage() : nullptr;
    m_pPlayerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
}

void TPreyPreyPageController::clearPreyList()
{
    // The view hears of the new list only after the event loop turns; until then the old panels
    // it shows stay alive.
    m_retiredPanels.append(std::exchange(m_preyList, {}));
    // A pending timeout covers this change as well, because the retired panels are appended to the
    // same list until it fires.
    if (!m_listChangeTimer.isActive())
        m_listChangeTimer.start();
}

void TPreyPreyPageController::onListChangeTimeout()
{
    replaceQmlObjectList(m_retiredPanels, [this] { Q_EMIT preyListChanged(); });
}

// Rebuilds the whole tab on each call, in a fixed order: cut the old connections, retire the old
// panels, build the new ones, then announce the values. Without a session or storage it stops
// after the retiring, which leaves the panel list empty.
void TPreyPreyPageController::showDialogTab()
{
    m_bonusRerollConfirmation.closeDialog();
    m_listRerollConfirmation.closeDialog();
    // Old connections go before new ones are made; otherwise a second show would deliver each
    // storage signal twice.
    m_storageConnections.disconnectAll();
    m_panelConnections.disconnectAll();
    // The new panels are appended below before the event loop can run the timer, so the view is
    // told once, when the list is complete.
    clearPreyList();
    if (!m_pGameSession || !m_pPreyStorage)
        return;

    using Self = TPreyPreyPageController;
    using R = TPreyRenderInfo;
    const auto pClock = m_pGameSession->getClockService();
    for (const auto& pPreyData : m_pPreyStorage->getPreys()) {
        if (!pPreyData) {
            // One broken slot leaves the others usable.
            qCWarning(preyPageLog) << "The prey storage holds a slot without data; it is left out";
            continue;
        }
        // The page is the parent and so owns the panel; the connections below are kept in
        // m_panelConnections so that the next show can cut them while the retired panel still
        // exists.
        auto* pPanel = new TPreyRenderInfo(pPreyData, pClock, this);
        m_panelConnections.addConnection(connect(pPanel, &R::publishGameAction, this, &Self::publishGameAction));
        m_panelConnections.addConnection(connect(pPanel, &R::requestBonusReroll, this, &Self::onRequestBonusReroll));
        m_panelConnections.addConnection(connect(pPanel, &R::requestListReroll, this, &Self::onRequestListReroll));
        m_panelConnections.addConnection(connect(pPanel, &R::requestChoosePrey, this, &Self::onRequestChoosePrey));
        m_panelConnections.addConnection(
            connect(pPanel, &R::requestChangeAutoExtendType, this, &Self::onRequestChangeAutoExtendType));
        m_preyList.append(pPanel);
    }
    if (!m_listChangeTimer.isActive())
        m_listChangeTimer.start();

    using S = prey::TPreyStorage;
    S* pStorage = m_pPreyStorage.get();
    m_storageConnections.addConnection(
        connect(pStorage, &S::preyWildcardAmountChanged, this, &Self::preyWildcardAmountChanged));
    m_storageConnections.addConnection(
        connect(pStorage, &S::listRerollPriceChanged, this, &Self::listRerollPriceChanged));
    // Whether a list reroll is affordable depends on gold from the player data and on the price
    // from the storage, so both sources feed the same signal. The wildcard checks rely on the
    // storage's own "possible" flags instead.
    if (m_pPlayerData)
        m_storageConnections.addConnection(connect(m_pPlayerData.get(), &game::TPlayerData::playerDataChanged, this,
                                                   &Self::listRerollTooExpensiveChanged));
    m_storageConnections.addConnection(
        connect(pStorage, &S::listRerollPriceChanged, this, &Self::listRerollTooExpensiveChanged));
    m_storageConnections.addConnection(
        connect(pStorage, &S::bonusRerollPriceChanged, this, &Self::bonusRerollPriceChanged));
    m_storageConnections.addConnection(
        connect(pStorage, &S::bonusRerollPossibleChanged, this, &Self::bonusRerollTooExpensiveChanged));
    m_storageConnections.addConnection(
        connect(pStorage, &S::choosePreyPriceChanged, this, &Self::choosePreyPriceChanged));
    m_storageConnections.addConnection(
        connect(pStorage, &S::choosePreyPossibleChanged, this, &Self::choosePreyTooExpensiveChanged));

    // Values may have changed while nothing was connected, or may come from another storage, so
    // each property is announced once without waiting for a storage signal.
    Q_EMIT preyWildcardAmountChanged();
    Q_EMIT listRerollPriceChanged();
    Q_EMIT listRerollTooExpensiveChanged();
    Q_EMIT bonusRerollPriceChanged();
    Q_EMIT bonusRerollTooExpensiveChanged();
    Q_EMIT choosePreyPriceChanged();
    Q_EMIT choosePreyTooExpensiveChanged();

    m_freeListRerollTimer.start();
    // Refreshes the countdowns at once; the timer's first tick comes only after a full interval of
    // 7000 ms.
    onAdvanceTimeUntilFreeListReroll();
}

// Stops only the countdown ticks. Panels and storage connections stay in place, so prices keep
// updating until the next show replaces them.
void TPreyPreyPageController::hideDialogTab()
{
    m_freeListRerollTimer.stop();
}

void TPreyPreyPageController::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    static_cast<void>(pGameAction);
}

QString TPreyPreyPageController::preyWildcards() const
{
    return m_pPreyStorage ? preyAmountText(qint64(m_pPreyStorage->getPreyWildcardAmount())) : qtTrId("dummy_unknown");
}

QString TPreyPreyPageController::listRerollPrice() const
{
    if (!m_pPreyStorage)
        return qtTrId("dummy_unknown");
    return marok::shared::formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
        static_cast<quint32>(m_pPreyStorage->getListRerollPrice()));
}

// Bank and inventory gold count together, for example 300 in the bank and 200 carried make 500.
// Without player data the sum is 0.
quint64 TPreyPreyPageController::totalGold() const
{
    return m_pPlayerData ? m_pPlayerData->getBankGoldBalance() + m_pPlayerData->getInventoryGoldBalance() : 0;
}

bool TPreyPreyPageController::listRerollTooExpensive() const
{
    // Missing data counts as affordable here, but onRequestListReroll makes the same check and
    // then asks nothing.
    if (!m_pPlayerData || !m_pPreyStorage)
        return false;
    // A negative price is raised to 0 before the cast, since -1 as quint64 would be a huge number
    // and no player could pay it. The comparison is strict: 500 gold is enough for a price of 500,
    // 499 is not.
    return totalGold() < static_cast<quint64>(std::max(0, m_pPreyStorage->getListRerollPrice()));
}

QString TPreyPreyPageController::bonusRerollPrice() const
{
    return m_pPreyStorage ? preyAmountText(qint64(m_pPreyStorage->getBonusRerollPrice())) : qtTrId("dummy_unknown");
}

bool TPreyPreyPageController::bonusRerollTooExpensive() const
{
    // Without storage the answer is false, not true; askForWildcards then returns before showing a
    // question.
    return m_pPreyStorage ? !m_pPreyStorage->isBonusRerollPossible() : false;
}

QString TPreyPreyPageController::choosePreyPrice() const
{
    return m_pPreyStorage ? preyAmountText(qint64(m_pPreyStorage->getChoosePreyPrice())) : qtTrId("dummy_unknown");
}

bool TPreyPreyPageController::choosePreyTooExpensive() const
{
    return m_pPreyStorage ? !m_pPreyStorage->isChoosePreyPossible() : false;
}

bool TPreyPreyPageController::clientSettingSmoothFiltering() const
{
    return gamewindow::clientSettingSmoothFiltering(m_pClientOptions);
}

// Searches the current panels only, so a retired panel is never returned. The result is null when
// no panel has the id, and callers have to check for that.
TPreyRenderInfo* TPreyPreyPageController::panelOf(prey::TPreyId preyId) const
{
    for (QObject* pObject : m_preyList) {
        // The static cast holds because showDialogTab appends nothing but TPreyRenderInfo objects
        // to this list.
        auto* pPanel = static_cast<TPreyRenderInfo*>(pObject);
        if (pPanel->preyId() == preyId)
            return pPanel;
    }
    return nullptr;
}

void TPreyPreyPageController::getMorePreyWildcardsClicked()
{
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionOpenStore>(
        store::TStoreOpenParameters::openByOfferType(0, PREY_STORE_OFFER_WILDCARDS)));
}

// Shared by the two wildcard requests. pendingId refers to the caller's member, which the matching
// onConfirm method reads later, so it has to belong to the same confirmation as the dialog passed
// in.
void TPreyPreyPageController::askForWildcards(TMessageDialogController& confirmation, prey::TPreyId& pendingId,
                                              prey::TPreyId preyId, const QString& priceText, int price, bool possible)
{
    pendingId = preyId;
    if (!m_pPreyStorage)
        return;
    const QString caption = qtTrId("prey_confirm_using_prey_wildcard_caption");
    // When the price cannot be paid, the dialog gets cancel buttons instead of yes and no.
    if (!possible) {
        showPreyMessage(confirmation, caption,
                        qtTrId("prey_confirm_use_prey_wildcard_not_possible").arg(currencyName()),
                        createCancelButtons());
        return;
    }
    // Spending the exact balance has its own text: price 5 with 5 wildcards uses the "last"
    // wording, which takes no balance, while price 5 with 8 shows both numbers.
    const QString text = price == m_pPreyStorage->getPreyWildcardAmount()
        ? qtTrId("prey_confirm_use_prey_wildcard_last").arg(priceText, currencyName())
        : qtTrId("prey_confirm_use_prey_wildcard").arg(priceText, preyWildcards(), currencyName());
    showPreyMessage(confirmation, caption, text, createYesNoButtons());
}

void TPreyPreyPageController::onRequestBonusReroll(marok::prey::TPreyId PreyId)
{
    const bool hasStorage = m_pPreyStorage != nullptr;
    askForWildcards(m_bonusRerollConfirmation, m_pendingBonusRerollId, PreyId, bonusRerollPrice(),
                    hasStorage ? m_pPreyStorage->getBonusRerollPrice() : 0,
                    hasStorage && m_pPreyStorage->isBonusRerollPossible());
}

void TPreyPreyPageController::onRequestChoosePrey(marok::prey::TPreyId PreyId)
{
    const bool hasStorage = m_pPreyStorage != nullptr;
    askForWildcards(m_choosePreyConfirmation, m_pendingChoosePreyId, PreyId, choosePreyPrice(),
                    hasStorage ? m_pPreyStorage->getChoosePreyPrice() : 0,
                    hasStorage && m_pPreyStorage->isChoosePreyPossible());
}

// Picks one of three questions, and the order of the tests matters: a free reroll is checked
// before the gold, so a player with 300 gold and a price of 500 can still confirm a free one.
void TPreyPreyPageController::onRequestListReroll(marok::prey::TPreyId PreyId)
{
    m_pendingListRerollId = PreyId;
    if (!m_pPreyStorage || !m_pPlayerData)
        return;
    const QString goldText = preyAmountText(totalGold());
    const QString priceText = preyAmountText(qint64(m_pPreyStorage->getListRerollPrice()));
    const QString caption = qtTrId("prey_confirm_list_reroll_caption");
    const TPreyRenderInfo* pPanel = panelOf(PreyId);
    if (pPanel && pPanel->hasFreeListReroll())
        showPreyMessage(m_listRerollConfirmation, caption, qtTrId("prey_confirm_list_reroll_free"),
                        createYesNoButtons());
    else if (listRerollTooExpensive())
        showPreyMessage(m_listRerollConfirmation, caption,
                        qtTrId("prey_confirm_list_reroll_not_possible").arg(goldText, priceText),
                        createCancelButtons());
    else
        showPreyMessage(m_listRerollConfirmation, caption,
                        qtTrId("prey_confirm_list_reroll_normal").arg(priceText, goldText), createYesNoButtons());
}

// Asks before switching to a paid extension and switches off without asking. Nothing happens when
// the slot already has the requested type, so no question appears for a change without effect.
void TPreyPreyPageController::onRequestChangeAutoExtendType(marok::prey::TPreyId PreyId,
                                                            marok::prey::EPreyAutomaticExtendType AutoExtendType)
{
    const TPreyRenderInfo* pPanel = panelOf(PreyId);
    if (!pPanel) {
        qCWarning(preyPageLog) << "No prey slot" << PreyId << "to change the extension of";
        return;
    }
    if (pPanel->preyData().getAutomaticExtendType() == AutoExtendType)
        return;
    const QString caption = qtTrId("prey_confirm_using_prey_wildcard_caption");
    const char* const descriptionId = "prey_confirm_enable_auto_prey_extension_description";
    // The page offers an extension whatever the wildcards; the server refuses what cannot be paid.
    switch (AutoExtendType) {
    case prey::EPreyAutomaticExtendType::BONUS_REROLL:
        // The two extension types have separate ids and dialogs, so the accepted dialog alone
        // tells which type to publish.
        m_pendingAutoRerollId = PreyId;
        showPreyMessage(m_autoRerollConfirmation, caption,
                        qtTrId(descriptionId).arg(qtTrId("prey_auto_reroll"), bonusRerollPrice(), currencyName()),
                        createYesNoButtons());
        break;
    case prey::EPreyAutomaticExtendType::LOCK_PREY:
        m_pendingLockPreyId = PreyId;
        showPreyMessage(m_lockPreyConfirmation, caption,
                        qtTrId(descriptionId).arg(qtTrId("prey_lock_prey"), choosePreyPrice(), currencyName()),
                        createYesNoButtons());
        break;
    // Any value other than the two paid types is published as NOT_EXTENDING, not passed through as
    // received.
    default:
        publishExtendType(PreyId, prey::EPreyAutomaticExtendType::NOT_EXTENDING);
        break;
    }
}

// Drops the action when the session was cleared while a question was still open.
void TPreyPreyPageController::publishPreyAction(int typeId, prey::TPreyId preyId)
{
    if (!m_pGameSession)
        return;
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionPreySystem>(typeId, preyId));
}

// Makes no session check itself; the two extension confirmations do that before they call it.
void TPreyPreyPageController::publishExtendType(prey::TPreyId preyId, prey::EPreyAutomaticExtendType type)
{
    Q_EMIT publishGameAction(
        std::make_shared<gameactions::TGameActionChangeAutoPreyExtendType>(preyId, static_cast<quint32>(type)));
}

// Uses the slot of the latest request to this dialog: after bonus requests for slots 0 and then 2,
// yes rerolls slot 2, whatever the other dialogs were asked in between.
void TPreyPreyPageController::onConfirmBonusReroll()
{
    publishPreyAction(BONUS_REROLL_ACTION, m_pendingBonusRerollId);
}

void TPreyPreyPageController::onConfirmListReroll()
{
    publishPreyAction(LIST_REROLL_ACTION, m_pendingListRerollId);
}

void TPreyPreyPageController::onConfirmChoosePrey()
{
    publishPreyAction(CHOOSE_PREY_ACTION, m_pendingChoosePreyId);
}

void TPreyPreyPageController::onConfirmEnableAutoRerollBonus()
{
    if (m_pGameSession)
        publishExtendType(m_pendingAutoRerollId, prey::EPreyAutomaticExtendType::BONUS_REROLL);
}

void TPreyPreyPageController::onConfirmEnableLockPrey()
{
    if (m_pGameSession)
        publishExtendType(m_pendingLockPreyId, prey::EPreyAutomaticExtendType::LOCK_PREY);
}

// The page keeps no countdown value. It emits each panel's change signal on the panel's behalf,
// which makes bindings read the remaining time again.
void TPreyPreyPageController::onAdvanceTimeUntilFreeListReroll()
{
    for (QObject* pObject : m_preyList)
        Q_EMIT static_cast<TPreyRenderInfo*>(pObject)->timeUntilFreeListRerollChanged();
}

}  // namespace marok::gamewindow
