#include "game/tutorialsessiondumpgamesession.h"

#include "creatures/creature.h"
#include "effects/effectgameactionhandler.h"
#include "effects/effectssessionpart.h"
#include "game/gameactionrouter.h"
#include "game/gamesessionmetainfo.h"
#include "gameactions/tutorialactions.h"
#include "protocol/protocolmessagequeue.h"
#include "sessiondump/sessiondumpplayer.h"

#include <QDebug>

#include <stdexcept>

namespace marok::game {

TTutorialSessiondumpGameSession::~TTutorialSessiondumpGameSession() = default;

void TTutorialSessiondumpGameSession::initialize(const std::shared_ptr<TGameSessionMetaInfo>& pMetaInfo)
{
    TSessiondumpGameSession::initialize(pMetaInfo);
    // The tutorial plays with the settings of no real character.
    m_CharacterId = 0;
    m_pTutorialMetaInfo = std::dynamic_pointer_cast<TTutorialSessiondumpGameSessionMetaInfo>(pMetaInfo);
    if (!m_pTutorialMetaInfo)
        throw std::invalid_argument("wrong type of TGameSessionMetaInfo submitted");
    connect(m_pProtocolMessageQueue.get(), &marok::protocol::TProtocolMessageQueue::receivedPlayerDataBasicMessage,
            this, &TTutorialSessiondumpGameSession::onPlayerDataBasicReceived);
    connect(this, &IGameSession::disconnected, this, &TTutorialSessiondumpGameSession::onDisconnected);
    // A dump that cannot be read ends the tutorial too, with connectionError alone: tutorial
    // mode must not outlive it.
    connect(this, &IGameSession::connectionError, this, &TTutorialSessiondumpGameSession::onDisconnected);
}

void TTutorialSessiondumpGameSession::createGameActionHandlers()
{
    TSessiondumpGameSession::createGameActionHandlers();
    m_pEffectGameActionHandler = std::make_shared<marok::effects::TEffectGameActionHandler>(
        m_pEffectsPart->getEffectStorage(), m_pAppearanceInstanceFactory);
    m_pGameActionRouter->connectGameActionHandler(m_pEffectGameActionHandler);
}

void TTutorialSessiondumpGameSession::start()
{
    TSessiondumpGameSession::start();
    publishTutorialModeEnabled(true);
}

void TTutorialSessiondumpGameSession::onSessiondumpFinished()
{
    Q_EMIT disconnected();
}

void TTutorialSessiondumpGameSession::onDisconnected()
{
    if (!m_tutorialModeEnabled)
        return;
    publishTutorialModeEnabled(false);
}

void TTutorialSessiondumpGameSession::publishTutorialModeEnabled(bool enabled)
{
    m_tutorialModeEnabled = enabled;
    m_pGameActionRouter->getInternalRouter()->handleGameActionInternal(
        std::make_shared<marok::gameactions::TGameActionChangeTutorialModeEnabled>(enabled ? 1u : 0u));
}

void TTutorialSessiondumpGameSession::onPlayerDataBasicReceived(
    const marok::protobuf::protocol::GameserverMessagePlayerDataBasic& Message)
{
    Q_UNUSED(Message)
    const auto pPlayer = getPlayerCreature().lock();
    if (!pPlayer || !m_pTutorialMetaInfo)
        return;
    pPlayer->setName(m_pTutorialMetaInfo->characterName);
}

void TTutorialSessiondumpGameSession::processPlayback()
{
    // A timer slot: a message that cannot be replayed is logged, the next step goes on.
    try {
        if (!m_pSessiondumpPlayer)
            return;
        m_pSessiondumpPlayer->setHoldTimestamp(marok::sessiondump::TSessiondumpPlayer::NO_HOLD);
        m_pSessiondumpPlayer->play();
        m_pSessiondumpPlayer->processSessiondump();
    } catch (const std::exception& error) {
        qCritical() << "Playing the tutorial failed:" << error.what();
    }
}

}  // namespace marok::game
