/*
 * Decides when the premium panel is visible, which messages it lists and when its maximise button
 * blinks. A new session or the end of tutorial mode shows it if shouldShowPanel agrees, and a game
 * action toggles it for accounts with premium time. Incoming feature lists pick messages from a
 * map filled once in the constructor, while the premium time storage feeds the day count of the
 * renewal message. Connect the storage before the session: shouldShowPanel reads it, and a later
 * storage change updates the day count but does not show or hide the panel.
 */
#include "gamewindow/panels/premiumpanelcontroller.h"

#include "game/igamesession.h"
#include "game/premiummessage.h"
#include "game/premiumprotocolmessagehandler.h"
#include "game/premiumtimestorage.h"
#include "gameactions/tutorialactions.h"
#include "store/storeprotocolmessagehandler.h"

#include <QQuickItem>

#include <algorithm>
#include <limits>

namespace marok::gamewindow {

namespace premiumpanelcontroller {
// Shows or hides the panel, as the hotkey asks.
constexpr int TOGGLE_PREMIUM_PANEL_ACTION = 71;
// A store deep link with this value leads where the panel's reminder leads already.
constexpr int UNREMARKABLE_DEEPLINK_VALUE = 1;
}  // namespace premiumpanelcontroller

TPremiumPanelController::TPremiumPanelController(QObject* pParent)
    : m_premiumMessages(game::createPremiumMessages(false))
    , m_pRenewPremiumMessage(std::make_shared<game::TPremiumMessageRenewPremium>(false))
{
    setParent(pParent);
    // Puts the same object into the map that m_pRenewPremiumMessage points to, so the days set in
    // onPremiumTimeChanged reach the message that the panel lists.
    m_premiumMessages[quint8(game::EPremiumFeature::TRIGGER_RENEW_PREMIUM)] = m_pRenewPremiumMessage;
    // One run ends one highlight; highlightFor gives the duration anew at each start.
    m_highlightTimer.setSingleShot(true);
    m_highlightTimer.setInterval(DEEPLINK_HIGHLIGHT_MILLISECONDS);
    connect(&m_highlightTimer, &QTimer::timeout, this, &TPremiumPanelController::stopHighlight);
}

TPremiumPanelController::~TPremiumPanelController()
{
    QObject::disconnect(m_premiumTimeConnection);
    m_sessionConnections.disconnectAll();
    // The base deletes the item; it must not call back into a half-destroyed panel.
    QObject::disconnect(m_visibleConnection);
}

// False without a storage, although shouldShowPanel returns true then. The toggle action therefore
// still works while no storage is connected.
bool TPremiumPanelController::isFreeAccount() const
{
    return m_pPremiumTimeStorage && !m_pPremiumTimeStorage->hasPremiumTime();
}

bool TPremiumPanelController::shouldShowPanel() const
{
    if (!m_pPremiumTimeStorage || isFreeAccount())
        return true;
    // With an end date, 3 remaining days show the panel and 4 do not. Premium without an end never
    // asks for a reminder.
    return m_pPremiumTimeStorage->isPremium() && !m_pPremiumTimeStorage->isPremiumWithoutEndTime()
        && m_pPremiumTimeStorage->remainingPremiumDays() <= REMINDER_DAYS;
}

void TPremiumPanelController::setPanelQuickItem(QQuickItem* pPanelQuickItem)
{
    TGameActionPanelController::setPanelQuickItem(pPanelQuickItem);
    if (pPanelQuickItem != nullptr)
        m_visibleConnection = connect(pPanelQuickItem, &QQuickItem::visibleChanged, this,
                                      &TPremiumPanelController::onIsVisibleChanged);
    // Hidden only after the connection stands, so that a visibility change made here is already
    // reported through isVisibleChanged.
    hidePanel();
}

void TPremiumPanelController::destroyPanelQuickItem()
{
    // Cut before the base takes the item down, so that its last visibility changes do not reach
    // onIsVisibleChanged.
    QObject::disconnect(m_visibleConnection);
    TGameActionPanelController::destroyPanelQuickItem();
}

void TPremiumPanelController::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    setGameSession(pGameSession);
}

void TPremiumPanelController::setGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    // Drops the handlers of the previous session first; otherwise their messages would keep
    // arriving beside those of the new one.
    m_sessionConnections.disconnectAll();
    TGameActionPanelController::connectToGameSession(pGameSession);
    // Without a session the panel is hidden whatever the premium time says.
    if (!m_pGameSession) {
        hidePanel();
        return;
    }
    if (const auto pHandler = m_pGameSession->getPremiumProtocolMessageHandler())
        m_sessionConnections.addConnection(connect(pHandler.get(),
                                                   &game::TPremiumProtocolMessageHandler::newPremiumFeatureList, this,
                                                   &TPremiumPanelController::onNewPremiumFeatureList));
    if (const auto pHandler = m_pGameSession->getStoreProtocolMessageHandler())
        m_sessionConnections.addConnection(connect(pHandler.get(),
                                                   &store::TStoreProtocolMessageHandler::storeButtonDeeplinkChanged,
                                                   this, &TPremiumPanelController::onStoreDeeplinkChanged));
    if (shouldShowPanel())
        minimizeAndShow();
}

void TPremiumPanelController::connectToPremiumTimeStorage(
    std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    QObject::disconnect(m_premiumTimeConnection);
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
    // Called for a null storage too, which sets the renewal message back to 0 days.
    onPremiumTimeChanged();
    if (m_pPremiumTimeStorage)
        m_premiumTimeConnection = connect(m_pPremiumTimeStorage.get(), &game::TPremiumTimeStorage::premiumTimeChanged,
                                          this, &TPremiumPanelController::onPremiumTimeChanged);
}

void TPremiumPanelController::handleGameAction(std::shared_ptr<gameactions::IGameAction> pGameAction)
{
    TGameActionPanelController::handleGameAction(pGameAction);
    if (!pGameAction)
        return;
    if (pGameAction->getType() == premiumpanelcontroller::TOGGLE_PREMIUM_PANEL_ACTION) {
        // A free account cannot put the reminder away.
        stopHighlight();
        // Comes after stopHighlight, so the key ends the blinking for a free account as well,
        // while the panel stays as it is.
        if (isFreeAccount())
            return;
        if (panelQuickItem() != nullptr && panelQuickItem()->isVisible())
            hidePanel();
        else
            minimizeAndShow();
    } else if (pGameAction->getType() == gameactions::TGameActionChangeTutorialModeEnabled::TYPE_ID) {
        // The cast rests on the type check just above. Entering tutorial mode hides the panel even
        // for free accounts; leaving it brings the panel back only if the reminder is still due.
        if (static_cast<const gameactions::TGameActionChangeTutorialModeEnabled&>(*pGameAction).getEnabled() != 0)
            hidePanel();
        else if (shouldShowPanel())
            minimizeAndShow();
    }
}

void TPremiumPanelController::minimizeAndShow()
{
    setMaximized(false);
    showPanel();
}

void TPremiumPanelController::onNewPremiumFeatureList(const std::vector<game::EPremiumFeature>& PremiumFeatureList)
{
    // The list holds bare pointers into m_premiumMessages, which owns the messages, so entries of
    // that map must outlive their place here. Features without a message are skipped, and a
    // feature named twice is listed twice.
    m_shownMessages.clear();
    for (const game::EPremiumFeature feature : PremiumFeatureList) {
        const auto found = m_premiumMessages.find(quint8(feature));
        if (found != m_premiumMessages.end())
            m_shownMessages.push_back(found->second.get());
    }
    Q_EMIT premiumMessagesChanged();
    highlightFor(MESSAGES_HIGHLIGHT_MILLISECONDS);
}

void TPremiumPanelController::onStoreDeeplinkChanged(const store::TStoreOpenParameters& StoreDeeplink)
{
    if (StoreDeeplink.openType != 0
        && StoreDeeplink.categoryDeeplink != premiumpanelcontroller::UNREMARKABLE_DEEPLINK_VALUE)
        highlightFor(DEEPLINK_HIGHLIGHT_MILLISECONDS);
}

void TPremiumPanelController::highlightFor(int milliseconds)
{
    // A shorter request never cuts a longer run: with 400000 ms left of a deep-link highlight, a
    // 5000 ms request is ignored, but with 2000 ms left it restarts the timer at 5000. A maximised
    // panel does not blink at all.
    if (m_maximized || (m_highlightTimer.isActive() && m_highlightTimer.remainingTime() >= milliseconds))
        return;
    m_highlightTimer.start(milliseconds);
    setHighlight(true);
}

void TPremiumPanelController::stopHighlight()
{
    m_highlightTimer.stop();
    setHighlight(false);
}

void TPremiumPanelController::setHighlight(bool highlight)
{
    // Prolonging a running highlight therefore emits no further signal.
    if (highlight == m_highlight)
        return;
    m_highlight = highlight;
    Q_EMIT highlightMaximizeButtonChanged();
}

void TPremiumPanelController::setMaximized(bool maximized)
{
    if (maximized == m_maximized)
        return;
    m_maximized = maximized;
    Q_EMIT maximziedChanged();
    // Together with the check in highlightFor this keeps the button from blinking while the panel
    // is maximised.
    stopHighlight();
}

void TPremiumPanelController::onPremiumTimeChanged()
{
    const quint32 days = m_pPremiumTimeStorage ? m_pPremiumTimeStorage->remainingPremiumDays() : 0;
    // Capped before the cast, since the message takes a signed count: 3000000000 days become
    // 2147483647 instead of a negative number.
    m_pRenewPremiumMessage->setRemainingDays(
        qint32(std::min<quint32>(days, quint32(std::numeric_limits<qint32>::max()))));
}

void TPremiumPanelController::onIsVisibleChanged()
{
    // Reports false when there is no item.
    Q_EMIT isVisibleChanged(panelQuickItem() != nullptr && panelQuickItem()->isVisible());
}

}  // namespace marok::gamewindow
