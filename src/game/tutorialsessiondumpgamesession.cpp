/*
 * Plays a recorded session as the tutorial, with optional hints fetched over the network.
 * initialize builds the base session, then connects the tutorial's handlers and starts the fetch;
 * start switches tutorial mode on. Each call of processPlayback picks its way by m_hintsResolved
 * and m_pHintsProcessor, which the outcome of the fetch sets. Both disconnected and
 * connectionError lead to onDisconnected, which switches tutorial mode off again.
 */
#include "game/tutorialsessiondumpgamesession.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/outfitappearanceinstance.h"
#include "creatures/creature.h"
#include "effects/effectgameactionhandler.h"
#include "effects/effectssessionpart.h"
#include "game/gameactionrouter.h"
#include "game/gamesessionmetainfo.h"
#include "gameactions/tutorialactions.h"
#include "protocol/protocolmessagequeue.h"
#include "sessiondump/sessiondumpplayer.h"
#include "shared/network/jsondocumenthttppostsender.h"
#include "tutorial/sessiondumphints.h"
#include "tutorial/sessiondumphintsprocessor.h"
#include "tutorial/tutorialhintsfetcher.h"
#include "tutorial/tutorialprogressuploader.h"
#include "tutorial/tutorialsessiondumpgameactionhandler.h"

#include <QDebug>

#include <stdexcept>

namespace marok::game {

TTutorialSessiondumpGameSession::~TTutorialSessiondumpGameSession() = default;

void TTutorialSessiondumpGameSession::initialize(const std::shared_ptr<TGameSessionMetaInfo>& pMetaInfo)
{
    // Comes first because the code below, and setUpTutorial after it, dereferences the message
    // queue and the action router without a check.
    TSessiondumpGameSession::initialize(pMetaInfo);
    // The tutorial plays with the settings of no real character.
    m_CharacterId = 0;
    // The cast gives null for another kind of meta information. The throw then comes before the
    // connections below and before setUpTutorial, which reads this member unchecked.
    m_pTutorialMetaInfo = std::dynamic_pointer_cast<TTutorialSessiondumpGameSessionMetaInfo>(pMetaInfo);
    if (!m_pTutorialMetaInfo)
        throw std::invalid_argument("wrong type of TGameSessionMetaInfo submitted");
    connect(m_pProtocolMessageQueue.get(), &marok::protocol::TProtocolMessageQueue::receivedPlayerDataBasicMessage,
            this, &TTutorialSessiondumpGameSession::onPlayerDataBasicReceived);
    connect(this, &IGameSession::disconnected, this, &TTutorialSessiondumpGameSession::onDisconnected);
    // A dump that cannot be read ends the tutorial too, with connectionError alone: tutorial
    // mode must not outlive it.
    connect(this, &IGameSession::connectionError, this, &TTutorialSessiondumpGameSession::onDisconnected);
    setUpTutorial();
}

void TTutorialSessiondumpGameSession::setUpTutorial()
{
    using marok::tutorial::TTutorialSessiondumpGameActionHandler;
    // Created before the action handler, which shares it.
    m_pProgressUploader = std::make_shared<marok::tutorial::TTutorialProgressUploader>(
        m_pTutorialMetaInfo->tutorialProgressUrl, m_pTutorialMetaInfo->clientSessionId,
        m_pTutorialMetaInfo->characterName, nullptr, std::make_unique<::shared::TJsonDocumentHttpPostSender>());
    m_pTutorialGameActionHandler = std::make_shared<TTutorialSessiondumpGameActionHandler>(
        m_pProgressUploader, m_pTutorialMetaInfo->characterName);
    // Both directions are needed: the first connection lets the handler see the session's actions,
    // the second brings the actions it publishes back to the router.
    TInternalGameActionRouter* pRouter = m_pGameActionRouter->getInternalRouter();
    connect(pRouter, &TInternalGameActionRouter::publishGameActionInternal, m_pTutorialGameActionHandler.get(),
            &TTutorialSessiondumpGameActionHandler::handleGameAction);
    connect(m_pTutorialGameActionHandler.get(), &TTutorialSessiondumpGameActionHandler::publishGameAction, pRouter,
            &TInternalGameActionRouter::handleGameActionInternal);

    // A tutorial without a hints document simply plays.
    if (m_pTutorialMetaInfo->hintsUrl.isEmpty()) {
        // Resolved without a processor is the state in which processPlayback plays freely.
        m_hintsResolved = true;
        return;
    }
    using marok::tutorial::TTutorialHintsFetcher;
    m_pHintsFetcher = std::make_shared<TTutorialHintsFetcher>(m_pTutorialMetaInfo->hintsUrl);
    // Both outcomes are connected before start(), so that neither can be missed. One of them has
    // to arrive: until then m_hintsResolved stays false and playback stays held at 0.
    connect(m_pHintsFetcher.get(), &TTutorialHintsFetcher::hintsAvailable, this,
            &TTutorialSessiondumpGameSession::onHintsAvailable);
    connect(m_pHintsFetcher.get(), &TTutorialHintsFetcher::hintsFailed, this,
            &TTutorialSessiondumpGameSession::onHintsFailed);
    m_pHintsFetcher->start();
}

void TTutorialSessiondumpGameSession::onHintsAvailable(std::shared_ptr<marok::tutorial::TSessiondumpHints> pHints)
{
    using marok::tutorial::TSessiondumpHintsProcessor;
    m_hintsResolved = true;
    // The parameter is empty after the move, so the processor below is built from the member. The
    // member is also kept for onPlayerDataBasicReceived, which takes the player's outfit from it.
    m_pHints = std::move(pHints);
    m_pHintsProcessor = std::make_shared<TSessiondumpHintsProcessor>(m_pHints);
    TInternalGameActionRouter* pRouter = m_pGameActionRouter->getInternalRouter();
    connect(pRouter, &TInternalGameActionRouter::publishGameActionInternal, m_pHintsProcessor.get(),
            &TSessiondumpHintsProcessor::handleGameAction);
    connect(m_pHintsProcessor.get(), &TSessiondumpHintsProcessor::publishGameAction, pRouter,
            &TInternalGameActionRouter::handleGameActionInternal);
}

void TTutorialSessiondumpGameSession::onHintsFailed()
{
    // The fetcher has logged why; the dump plays through without hints.
    m_hintsResolved = true;
}

void TTutorialSessiondumpGameSession::createGameActionHandlers()
{
    TSessiondumpGameSession::createGameActionHandlers();
    // Uses the effects part and the appearance factory, so both must exist by the time the
    // handlers are created.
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
    // Also ends tutorial mode, through the connection to onDisconnected made in initialize.
    Q_EMIT disconnected();
}

void TTutorialSessiondumpGameSession::onDisconnected()
{
    // Two signals lead here and a session may emit both; the flag lets the first one publish and
    // turns the second into a no-op. It also covers a session that ends before start has switched
    // the mode on.
    if (!m_tutorialModeEnabled)
        return;
    publishTutorialModeEnabled(false);
}

void TTutorialSessiondumpGameSession::publishTutorialModeEnabled(bool enabled)
{
    // Set before publishing, so that an onDisconnected triggered while the action is being handled
    // already sees the new state and does not publish twice.
    m_tutorialModeEnabled = enabled;
    m_pGameActionRouter->getInternalRouter()->handleGameActionInternal(
        std::make_shared<marok::gameactions::TGameActionChangeTutorialModeEnabled>(enabled ? 1u : 0u));
}

void TTutorialSessiondumpGameSession::onPlayerDataBasicReceived(
    const marok::protobuf::protocol::GameserverMessagePlayerDataBasic& Message)
{
    // The message only tells when to act; name and outfit come from the meta information and the
    // hints.
    Q_UNUSED(Message)
    const auto pPlayer = getPlayerCreature().lock();
    if (!pPlayer || !m_pTutorialMetaInfo)
        return;
    // A tutorial without a login has no name of its own; the recorded one stays.
    if (!m_pTutorialMetaInfo->characterName.isEmpty())
        pPlayer->setName(m_pTutorialMetaInfo->characterName);
    // The name is set by now, so without hints just the outfit stays as recorded.
    if (!m_pHints || !m_pAppearanceInstanceFactory)
        return;
    // The hints name the look type; one the appearances do not draw leaves the recorded outfit.
    try {
        // An instance that is null or of another kind is skipped without a message, while an
        // exception is logged below; in both cases the name set above remains.
        const auto pOutfit = std::dynamic_pointer_cast<marok::appearances::TOutfitAppearanceInstance>(
            m_pHints->createPlayerOutfitInstance(m_pTutorialMetaInfo->characterIsMale, *m_pAppearanceInstanceFactory));
        if (pOutfit)
            pPlayer->setOutfitInstance(pOutfit);
    } catch (const std::exception& error) {
        qWarning().noquote()
            << QStringLiteral("The tutorial's outfit cannot be shown: %1").arg(QString::fromUtf8(error.what()));
    }
}

void TTutorialSessiondumpGameSession::processPlayback()
{
    // A timer slot: a message that cannot be replayed is logged, the next step goes on.
    try {
        if (!m_pSessiondumpPlayer)
            return;
        // Three states: the hints are still pending, a processor steers the player, or there are
        // no hints and the dump runs freely.
        if (!m_hintsResolved) {
            // A hint may stand at 0: nothing plays before the document is there.
            m_pSessiondumpPlayer->setHoldTimestamp(0);
            m_pSessiondumpPlayer->processSessiondump();
        } else if (m_pHintsProcessor) {
            m_pHintsProcessor->processHintStep(*m_pSessiondumpPlayer);
        } else {
            // Lifts the hold at 0 that earlier steps may have left while the hints were pending;
            // without this the dump would never get past it.
            m_pSessiondumpPlayer->setHoldTimestamp(marok::sessiondump::TSessiondumpPlayer::NO_HOLD);
            m_pSessiondumpPlayer->play();
            m_pSessiondumpPlayer->processSessiondump();
        }
    } catch (const std::exception& error) {
        qCritical() << "Playing the tutorial failed:" << error.what();
    }
}

}  // namespace marok::game
