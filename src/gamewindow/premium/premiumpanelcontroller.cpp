/*
 * Keeps the premium messages and selects those named by the server's last trigger. The constructor
 * builds a map from feature value to message; each trigger then looks its features up there and
 * fills the triggered list in the same order. The premium time storage separately drives the day
 * count of the renewal message, which is shared between the map and its own member.
 */
#include "gamewindow/premium/premiumpanelcontroller.h"

#include "game/igamesession.h"
#include "game/premiummessage.h"
#include "game/premiumprotocolmessagehandler.h"
#include "game/premiumtimestorage.h"

#include <algorithm>
#include <limits>

namespace marok::gamewindow {

TPremiumPanelController::TPremiumPanelController(std::shared_ptr<marok::game::TPremiumTimeStorage> pPremiumTimeStorage,
                                                 QObject* pParent)
    : m_pPremiumTimeStorage(std::move(pPremiumTimeStorage))
    , m_premiumMessages(game::createPremiumMessages(false))
    , m_pRenewPremiumMessage(std::make_shared<game::TPremiumMessageRenewPremium>(false))
{
    setParent(pParent);
    // Puts the typed message in the map under its feature value, replacing any entry there, so
    // that a day count set through the member also shows in the map and in triggered lists.
    m_premiumMessages[quint8(game::EPremiumFeature::TRIGGER_RENEW_PREMIUM)] = m_pRenewPremiumMessage;
    if (m_pPremiumTimeStorage)
        connect(m_pPremiumTimeStorage.get(), &game::TPremiumTimeStorage::premiumTimeChanged, this,
                &TPremiumPanelController::onPremiumTimeChanged);
    // Sets the day count once at the start, since the signal reports only later changes; without a
    // storage it is 0.
    onPremiumTimeChanged();
}

TPremiumPanelController::~TPremiumPanelController() = default;

QList<QObject*> TPremiumPanelController::triggeredMessages() const
{
    QList<QObject*> messages;
    for (const auto& pMessage : m_triggeredMessages)
        messages.push_back(pMessage.get());
    return messages;
}

void TPremiumPanelController::connectToGameSession(const std::shared_ptr<marok::game::IGameSession>& pGameSession)
{
    // Comes before the null check, so that passing no session also ends the previous session's
    // triggers.
    m_sessionConnections.disconnectAll();
    TGameActionPanelController::connectToGameSession(pGameSession);
    if (!pGameSession)
        return;
    if (const auto pHandler = pGameSession->getPremiumProtocolMessageHandler())
        m_sessionConnections.addConnection(connect(pHandler.get(),
                                                   &game::TPremiumProtocolMessageHandler::newPremiumFeatureList, this,
                                                   &TPremiumPanelController::onNewPremiumFeatureList));
}

void TPremiumPanelController::onNewPremiumFeatureList(
    const std::vector<marok::game::EPremiumFeature>& PremiumFeatureList)
{
    m_triggeredMessages.clear();
    for (const game::EPremiumFeature feature : PremiumFeatureList) {
        // A feature without a message is skipped: three features with one unknown give two
        // messages. An empty list clears the panel's messages and is still signalled.
        const auto found = m_premiumMessages.find(quint8(feature));
        if (found != m_premiumMessages.end())
            m_triggeredMessages.push_back(found->second);
    }
    Q_EMIT triggeredMessagesChanged();
}

void TPremiumPanelController::onPremiumTimeChanged()
{
    const quint32 days = m_pPremiumTimeStorage ? m_pPremiumTimeStorage->remainingPremiumDays() : 0;
    // Capped before the conversion to a signed number: 3000000000 days become 2147483647 instead
    // of a negative count.
    m_pRenewPremiumMessage->setRemainingDays(
        qint32(std::min<quint32>(days, quint32(std::numeric_limits<qint32>::max()))));
    Q_EMIT remainingPremiumDaysChanged();
}

}  // namespace marok::gamewindow
