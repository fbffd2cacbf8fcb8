// The session's wiring to its message queue: which handler and part receives each server
// message, in which order, and which of them send which client messages.
#include "bossbestiary/bossbestiarysessionpart.h"
#include "chat/chatsessionpart.h"
#include "container/containersessionpart.h"
#include "creatures/creaturessessionpart.h"
#include "cyclopedia/cyclopediasessionpart.h"
#include "dailyreward/dailyrewardsessionpart.h"
#include "effects/effectssessionpart.h"
#include "exaltation/exaltationsessionpart.h"
#include "exivaoptions/exivaoptionssessionpart.h"
#include "friends/friendssessionpart.h"
#include "game/blessingsprotocolmessagehandler.h"
#include "game/edittextprotocolmessagehandler.h"
#include "game/gameprotocolmessagehandler.h"
#include "game/gamesessionbase.h"
#include "game/gatherallprotocolmessagehandler.h"
#include "game/genericgameactionhandler.h"
#include "game/playergameactionhandler.h"
#include "game/playerprotocolmessagehandler.h"
#include "game/premiumprotocolmessagehandler.h"
#include "game/servermodaldialogprotocolmessagehandler.h"
#include "game/usewithgameactionhandler.h"
#include "highscores/highscoressessionpart.h"
#include "imbuing/imbuingsessionpart.h"
#include "market/marketsessionpart.h"
#include "minimap/minimapprotocolmessagehandler.h"
#include "news/newsprotocolmessagehandler.h"
#include "prey/preysessionpart.h"
#include "protocol/protocolmessagequeue.h"
#include "protocol/queuewiring.h"
#include "questlog/questlogsessionpart.h"
#include "quickloot/quicklootsessionpart.h"
#include "reporting/reportingsessionpart.h"
#include "screenshot/screenshotsessionpart.h"
#include "skillwheel/skillwheelsessionpart.h"
#include "sound/soundprotocolmessagehandler.h"
#include "store/storesessionpart.h"
#include "teamfinder/teamfindersessionpart.h"
#include "tournament/tournamentsessionpart.h"
#include "trade/tradesessionpart.h"
#include "tutorial/tutorialsessionpart.h"
#include "worldmap/worldmapsessionpart.h"

namespace marok::game {

using marok::protocol::connectReceiver;
using marok::protocol::connectSender;
using marok::protocol::requireBuilt;

// Joins the session's message queue to the components on both sides: one method attaches the
// receivers of server messages, another the senders of client messages. Both mix rows for the
// session's own handlers with calls to the feature parts, which are handed the queue to do their
// own wiring. On the receiving side the order is behaviour, because an earlier row gets a shared
// message earlier. The queue, the parts and most handlers must exist beforehand. The sound and
// minimap handlers may be absent; the minimap one can also come later or be replaced, so its
// connection is kept and remade separately.
void TGameSessionBase::connectProtocolMessageQueue()
{
    // Checked before anything is connected, so a call that comes too early throws and leaves no
    // half-made wiring behind.
    if (!m_pProtocolMessageQueue)
        throw std::logic_error("m_pProtocolMessageQueue was not initialized yet");
    // A borrowed pointer for the rows below; the parts get the same queue by reference. The method
    // is meant to run once per queue: the plain connect that follows would add a second connection
    // if it ran again, and the login ramp-up slot would then be called twice for one message.
    auto* pQueue = m_pProtocolMessageQueue.get();
    using Q = marok::protocol::TProtocolMessageQueue;
    // Made first, so the end of the login ramp-up is seen before any other receiver runs.
    m_loginRampUpConnection = connect(pQueue, &Q::receivedPlayerDataCurrentMessage, this,
                                      &TGameSessionBase::onMessageAtEndOfLoginRampUpReceived);
    // Several features receive some messages (the login, resource balances, message dialogs,
    // death): they reach them in the order below, so the parts are attached in that order and
    // the session's own handlers between them.
    m_pEffectsPart->connectProtocolMessageQueue(*pQueue);
    // The parts are used without a check, unlike the session's own handlers, which go through
    // requireBuilt. Each of them has to be set before this method is called.
    m_pChatPart->connectProtocolMessageQueue(*pQueue);
    m_pWorldMapPart->connectProtocolMessageQueue(*pQueue);
    m_pCreaturesPart->connectProtocolMessageQueue(*pQueue);
    {
        // The player handler comes after the effects, chat, world map and creatures parts and
        // before the remaining ones. Whatever these four do with a message they share with it is
        // done before the player handler sees that message.
        auto* pReceiver = requireBuilt(m_pPlayerProtocolMessageHandler, "m_pPlayerProtocolMessageHandler");
        using R = marok::game::TPlayerProtocolMessageHandler;
        // This message has a second receiver in this method, the premium handler, whose row comes
        // much later. The player handler has therefore processed the basic data by the time the
        // premium handler gets it.
        connectReceiver(pQueue, &Q::receivedPlayerDataBasicMessage, pReceiver, &R::handlePlayerDataBasicMessage);
        // The same message also marks the end of the login ramp-up. The session's slot for that
        // was connected first, so it runs before this handler.
        connectReceiver(pQueue, &Q::receivedPlayerDataCurrentMessage, pReceiver, &R::handlePlayerDataCurrentMessage);
        connectReceiver(pQueue, &Q::receivedPlayerSkillsMessage, pReceiver, &R::handlePlayerSkillsMessage);
        connectReceiver(pQueue, &Q::receivedPlayerStateMessage, pReceiver, &R::handlePlayerStateMessage);
        connectReceiver(pQueue, &Q::receivedCreatureSpeedMessage, pReceiver, &R::handleCreatureSpeedMessage);
        connectReceiver(pQueue, &Q::receivedSnapBackMessage, pReceiver, &R::handleSnapBackMessage);
        connectReceiver(pQueue, &Q::receivedStopMessage, pReceiver, &R::handleStopMessage);
        // Tactics travel through two objects: the server's message arrives here at the protocol
        // message handler, while the client's own setting leaves from the player game action
        // handler in connectClientMessageSenders.
        connectReceiver(pQueue, &Q::receivedSetTacticsMessage, pReceiver, &R::handleSetTacticsMessage);
        connectReceiver(pQueue, &Q::receivedOutfitMessage, pReceiver, &R::handleOutfitMessage);
        connectReceiver(pQueue, &Q::receivedConfigureBossPodiumMessage, pReceiver,
                        &R::handleConfigureBossPodiumMessage);
        connectReceiver(pQueue, &Q::receivedSpellDelayMessage, pReceiver, &R::handleSpellDelayMessage);
        connectReceiver(pQueue, &Q::receivedSpellGroupDelayMessage, pReceiver, &R::handleSpellGroupDelayMessage);
        connectReceiver(pQueue, &Q::receivedMultiUseDelayMessage, pReceiver, &R::handleMultiUseDelayMessage);
        // Not the same message as the blessings dialog, which has its own handler further down.
        // This one goes to the player handler.
        connectReceiver(pQueue, &Q::receivedBlessingsMessage, pReceiver, &R::handleBlessingsMessage);
        connectReceiver(pQueue, &Q::receivedSwitchPresetMessage, pReceiver, &R::handleSwitchPresetMessage);
        connectReceiver(pQueue, &Q::receivedLoginSuccessMessage, pReceiver, &R::handleLoginSuccessMessage);
        connectReceiver(pQueue, &Q::receivedResourceBalanceMessage, pReceiver, &R::handleResourceBalanceMessage);
        connectReceiver(pQueue, &Q::receivedHirelingNameChangeMessage, pReceiver, &R::handleHirelingNameChangeMessage);
        connectReceiver(pQueue, &Q::receivedPlayerDataTournamentMessage, pReceiver,
                        &R::handlePlayerDataTournamentMessage);
        // Connected well before the tournament part, so the player handler gets the tournament
        // information ahead of any receiver which that part attaches for it.
        connectReceiver(pQueue, &Q::receivedTournamentInformationMessage, pReceiver,
                        &R::handleTournamentInformationMessage);
        connectReceiver(pQueue, &Q::receivedPassiveAbilityDataMessage, pReceiver, &R::handlePassiveAbilityDataMessage);
        // The player's walking, turning and stopping leave in every kind of session.
        connectSender(pReceiver, &R::sendGoNorth, pQueue, &Q::sendGoNorth);
        // The roles are turned round in these rows: the handler that received above is now the
        // source and the queue the target. There are fifteen of them: eight directions and a path
        // for walking, four directions for turning, and stop and cancel.
        connectSender(pReceiver, &R::sendGoEast, pQueue, &Q::sendGoEast);
        connectSender(pReceiver, &R::sendGoSouth, pQueue, &Q::sendGoSouth);
        connectSender(pReceiver, &R::sendGoWest, pQueue, &Q::sendGoWest);
        connectSender(pReceiver, &R::sendStop, pQueue, &Q::sendStop);
        // Cancel and stop are separate signals with separate messages, so neither row can stand in
        // for the other.
        connectSender(pReceiver, &R::sendCancel, pQueue, &Q::sendCancel);
        connectSender(pReceiver, &R::sendGoNorthEast, pQueue, &Q::sendGoNorthEast);
        connectSender(pReceiver, &R::sendGoSouthEast, pQueue, &Q::sendGoSouthEast);
        connectSender(pReceiver, &R::sendGoSouthWest, pQueue, &Q::sendGoSouthWest);
        connectSender(pReceiver, &R::sendGoNorthWest, pQueue, &Q::sendGoNorthWest);
        connectSender(pReceiver, &R::sendGoPath, pQueue, &Q::sendGoPath);
        // Turning has only the four straight directions, while walking above also has the four
        // diagonals.
        connectSender(pReceiver, &R::sendRotateNorth, pQueue, &Q::sendRotateNorth);
        connectSender(pReceiver, &R::sendRotateEast, pQueue, &Q::sendRotateEast);
        connectSender(pReceiver, &R::sendRotateSouth, pQueue, &Q::sendRotateSouth);
        connectSender(pReceiver, &R::sendRotateWest, pQueue, &Q::sendRotateWest);
    }
    {
        auto* pReceiver = requireBuilt(m_pGameProtocolMessageHandler, "m_pGameProtocolMessageHandler");
        using R = marok::game::TGameProtocolMessageHandler;
        // The login message passes through three of the session's own handlers in this method:
        // player first, then this one, then news. Swapping the blocks would change that sequence.
        connectReceiver(pQueue, &Q::receivedLoginSuccessMessage, pReceiver, &R::handleLoginSuccessMessage);
        connectReceiver(pQueue, &Q::receivedSessionEndInformationMessage, pReceiver,
                        &R::handleSessionEndInformationMessage);
        connectReceiver(pQueue, &Q::receivedSessionDumpStartMessage, pReceiver, &R::handleSessionDumpStartMessage);
        connectReceiver(pQueue, &Q::receivedInspectionListMessage, pReceiver, &R::handleInspectionListMessage);
        connectReceiver(pQueue, &Q::receivedSpellDataModificationMessage, pReceiver,
                        &R::handleSpellDataModificationMessage);
    }
    // These four parts sit between the game handler and the modal dialog handler. A part makes its
    // connections during the call, so moving a line moves that part's place for all the messages
    // it shares with others.
    m_pContainerPart->connectProtocolMessageQueue(*pQueue);
    m_pMarketPart->connectProtocolMessageQueue(*pQueue);
    m_pTradePart->connectProtocolMessageQueue(*pQueue);
    m_pQuestLogPart->connectProtocolMessageQueue(*pQueue);
    {
        auto* pReceiver = requireBuilt(m_pServerModalDialogProtocolMessageHandler,
                                       "m_pServerModalDialogProtocolMessageHandler");
        using R = marok::game::TServerModalDialogProtocolMessageHandler;
        // The answer to this dialog leaves from the same handler, through the
        // sendAnswerModalDialog row in connectClientMessageSenders.
        connectReceiver(pQueue, &Q::receivedShowModalDialogMessage, pReceiver, &R::handleShowModalDialogMessage);
    }
    m_pReportingPart->connectProtocolMessageQueue(*pQueue);
    {
        auto* pReceiver = requireBuilt(m_pEditTextProtocolMessageHandler, "m_pEditTextProtocolMessageHandler");
        using R = marok::game::TEditTextProtocolMessageHandler;
        // Three kinds of editing arrive at this handler, text, list and guild message, and each
        // has its counterpart among the senders. A fourth kind would need a row in both methods.
        connectReceiver(pQueue, &Q::receivedEditTextMessage, pReceiver, &R::handleEditTextMessage);
        connectReceiver(pQueue, &Q::receivedEditListMessage, pReceiver, &R::handleEditListMessage);
        connectReceiver(pQueue, &Q::receivedEditGuildMessageMessage, pReceiver, &R::handleEditGuildMessageMessage);
    }
    m_pStorePart->connectProtocolMessageQueue(*pQueue);
    {
        auto* pReceiver = requireBuilt(m_pNewsProtocolMessageHandler, "m_pNewsProtocolMessageHandler");
        using R = marok::news::TNewsProtocolMessageHandler;
        // Last of the session's own three login rows, so the player and game handlers have dealt
        // with the login before news does.
        connectReceiver(pQueue, &Q::receivedLoginSuccessMessage, pReceiver, &R::handleLoginSuccessMessage);
        connectReceiver(pQueue, &Q::receivedShowGameNewsMessage, pReceiver, &R::handleShowGameNewsMessage);
    }
    {
        auto* pReceiver = requireBuilt(m_pPremiumProtocolMessageHandler, "m_pPremiumProtocolMessageHandler");
        using R = marok::game::TPremiumProtocolMessageHandler;
        // Second receiver of the basic player data, behind the player handler.
        connectReceiver(pQueue, &Q::receivedPlayerDataBasicMessage, pReceiver, &R::handlePlayerDataBasicMessage);
        connectReceiver(pQueue, &Q::receivedPremiumTriggerMessage, pReceiver, &R::handlePremiumTriggerMessage);
    }
    m_pTutorialPart->connectProtocolMessageQueue(*pQueue);
    m_pPreyPart->connectProtocolMessageQueue(*pQueue);
    m_pImbuingPart->connectProtocolMessageQueue(*pQueue);
    {
        auto* pReceiver = requireBuilt(m_pBlessingsProtocolMessageHandler, "m_pBlessingsProtocolMessageHandler");
        using R = marok::game::TBlessingsProtocolMessageHandler;
        // Only the dialog's content comes here. The same handler also sends sendBlessingsDialog,
        // so both directions of the dialog meet in one object.
        connectReceiver(pQueue, &Q::receivedBlessingsDialogMessage, pReceiver, &R::handleBlessingsDialogMessage);
    }
    m_pDailyRewardPart->connectProtocolMessageQueue(*pQueue);
    m_pCyclopediaPart->connectProtocolMessageQueue(*pQueue);
    m_pQuickLootPart->connectProtocolMessageQueue(*pQueue);
    m_pExivaOptionsPart->connectProtocolMessageQueue(*pQueue);
    m_pFriendsPart->connectProtocolMessageQueue(*pQueue);
    m_pScreenshotPart->connectProtocolMessageQueue(*pQueue);
    m_pTournamentPart->connectProtocolMessageQueue(*pQueue);
    m_pHighscoresPart->connectProtocolMessageQueue(*pQueue);
    {
        // The same object as in the earlier block for the game handler, fetched again for one more
        // message. Its row stands after the highscores part and before the team finder part, which
        // fixes its place should one of the parts receive the outfit memorial message too.
        auto* pReceiver = requireBuilt(m_pGameProtocolMessageHandler, "m_pGameProtocolMessageHandler");
        using R = marok::game::TGameProtocolMessageHandler;
        connectReceiver(pQueue, &Q::receivedOutfitMemorialMessage, pReceiver, &R::handleOutfitMemorialMessage);
    }
    m_pTeamFinderPart->connectProtocolMessageQueue(*pQueue);
    m_pBossBestiaryPart->connectProtocolMessageQueue(*pQueue);
    m_pExaltationPart->connectProtocolMessageQueue(*pQueue);
    // The one conditional row: without a sound controller there is no receiver, and
    // SoundTrigger messages reach nobody.
    if (auto* pReceiver = m_pSoundProtocolMessageHandler.get()) {
        using R = marok::sound::TSoundProtocolMessageHandler;
        // The handler is looked for once, while the wiring is made. One that is set afterwards
        // gets no row from this method, unlike a minimap handler, which has a method of its own
        // for connecting later.
        connectReceiver(pQueue, &Q::receivedSoundTriggerMessage, pReceiver, &R::handleSoundTriggerMessage);
    }
    m_pSkillWheelPart->connectProtocolMessageQueue(*pQueue);
    // A minimap handler made before the wiring receives the cyclopedia map data after every
    // other receiver, as one made afterwards does.
    if (m_pMinimapProtocolMessageHandler)
        connectMinimapProtocolMessageHandler();
}

// Attaches the sources of client messages to the queue, each signal to the queue member of the
// same name. The sequence does not mirror the receiving side: imbuing comes before prey here, for
// example, and after it there. The effects, tutorial and screenshot parts are attached as
// receivers but have no call in this method.
void TGameSessionBase::connectClientMessageSenders()
{
    // Obtained anew rather than taken over from connectProtocolMessageQueue, so this method does
    // not depend on a pointer left behind by the other one.
    auto* pQueue = requireBuilt(m_pProtocolMessageQueue, "m_pProtocolMessageQueue");
    using Q = marok::protocol::TProtocolMessageQueue;
    {
        auto* pSender = requireBuilt(m_pGenericGameActionHandler, "m_pGenericGameActionHandler");
        using S = marok::input::TGenericGameActionHandler;
        connectSender(pSender, &S::sendToggleWrapState, pQueue, &Q::sendToggleWrapState);
        connectSender(pSender, &S::sendTurnObject, pQueue, &Q::sendTurnObject);
        connectSender(pSender, &S::sendConfigureShowOffSocket, pQueue, &Q::sendConfigureShowOffSocket);
        connectSender(pSender, &S::sendUseObject, pQueue, &Q::sendUseObject);
        connectSender(pSender, &S::sendLook, pQueue, &Q::sendLook);
        connectSender(pSender, &S::sendBrowseField, pQueue, &Q::sendBrowseField);
        connectSender(pSender, &S::sendMoveObject, pQueue, &Q::sendMoveObject);
        connectSender(pSender, &S::sendQuitGame, pQueue, &Q::sendQuitGame);
        connectSender(pSender, &S::sendThankYou, pQueue, &Q::sendThankYou);
        // The one row of this block that does not end at the queue. The signal goes to the session
        // itself, hence the plain connect with this as the target, and no client message leaves
        // through it.
        connect(pSender, &S::showCharacterSelectionDialog, this, &IGameSession::showCharacterSelectionDialog);
        connectSender(pSender, &S::sendRequestResourceBalance, pQueue, &Q::sendRequestResourceBalance);
        connectSender(pSender, &S::sendTeleport, pQueue, &Q::sendTeleport);
    }
    // The creatures part is attached in two steps, these senders now and its VIP senders after the
    // trade part, much as its handlers are spread out in the action routing.
    m_pCreaturesPart->connectCreaturesGameActionSenders(*pQueue);
    // Declared outside the block because the handler is needed once more below, for the tactics
    // row after the use-with senders.
    auto* pPlayerActions = requireBuilt(m_pPlayerGameActionHandler, "m_pPlayerGameActionHandler");
    {
        using S = TPlayerGameActionHandler;
        connectSender(pPlayerActions, &S::sendMount, pQueue, &Q::sendMount);
        connectSender(pPlayerActions, &S::sendGetOutfit, pQueue, &Q::sendGetOutfit);
        connectSender(pPlayerActions, &S::sendSetOutfit, pQueue, &Q::sendSetOutfit);
        connectSender(pPlayerActions, &S::sendSetBossConfiguration, pQueue, &Q::sendSetBossConfiguration);
        connectSender(pPlayerActions, &S::sendInspectPlayer, pQueue, &Q::sendInspectPlayer);
        connectSender(pPlayerActions, &S::sendSetHirelingName, pQueue, &Q::sendSetHirelingName);
    }
    m_pContainerPart->connectClientMessageSenders(*pQueue);
    m_pWorldMapPart->connectClientMessageSenders(*pQueue);
    {
        // Using one object on another, or on a creature, is sent from here. Plain use of a single
        // object belongs to the generic handler above.
        auto* pSender = requireBuilt(m_pUseWithGameActionHandler, "m_pUseWithGameActionHandler");
        using S = marok::input::TUseWithGameActionHandler;
        connectSender(pSender, &S::sendUseTwoObjects, pQueue, &Q::sendUseTwoObjects);
        connectSender(pSender, &S::sendUseOnCreature, pQueue, &Q::sendUseOnCreature);
    }
    // Kept apart from the handler's other six rows, behind the container, world map and use-with
    // senders.
    connectSender(pPlayerActions, &TPlayerGameActionHandler::sendSetTactics, pQueue, &Q::sendSetTactics);
    // Unlike the part calls around it, this is a method of the session itself and is not handed
    // the queue. The same goes for connectPlayerMovementSenders a little further down.
    connectWorldEnteredReceiver();
    m_pChatPart->connectClientMessageSenders(*pQueue);
    m_pMarketPart->connectClientMessageSenders(*pQueue);
    connectPlayerMovementSenders();
    m_pTradePart->connectClientMessageSenders(*pQueue);
    m_pCreaturesPart->connectVipGameActionSenders(*pQueue);
    m_pQuestLogPart->connectClientMessageSenders(*pQueue);
    // Closes the round trip of a server dialog: the handler that got the show message is the
    // source of the answer, so the two rows must name the same object.
    connectSender(
        requireBuilt(m_pServerModalDialogProtocolMessageHandler, "m_pServerModalDialogProtocolMessageHandler"),
        &TServerModalDialogProtocolMessageHandler::sendAnswerModalDialog, pQueue, &Q::sendAnswerModalDialog);
    m_pReportingPart->connectClientMessageSenders(*pQueue);
    {
        auto* pSender = requireBuilt(m_pEditTextProtocolMessageHandler, "m_pEditTextProtocolMessageHandler");
        using S = TEditTextProtocolMessageHandler;
        // The sending halves of the three edit messages wired in connectProtocolMessageQueue, from
        // the same handler.
        connectSender(pSender, &S::sendEditText, pQueue, &Q::sendEditText);
        connectSender(pSender, &S::sendEditList, pQueue, &Q::sendEditList);
        connectSender(pSender, &S::sendEditGuildMessage, pQueue, &Q::sendEditGuildMessage);
    }
    m_pStorePart->connectClientMessageSenders(*pQueue);
    // The news handler both receives the news and reports it as read, so it needs this row besides
    // its two receiving ones.
    connectSender(requireBuilt(m_pNewsProtocolMessageHandler, "m_pNewsProtocolMessageHandler"),
                  &marok::news::TNewsProtocolMessageHandler::sendMarkGameNewsAsRead, pQueue,
                  &Q::sendMarkGameNewsAsRead);
    // The inspection list from the server is received by this same handler, so the request and the
    // list are wired to one object.
    connectSender(requireBuilt(m_pGameProtocolMessageHandler, "m_pGameProtocolMessageHandler"),
                  &TGameProtocolMessageHandler::sendInspectObject, pQueue, &Q::sendInspectObject);
    m_pImbuingPart->connectClientMessageSenders(*pQueue);
    m_pPreyPart->connectClientMessageSenders(*pQueue);
    connectSender(requireBuilt(m_pBlessingsProtocolMessageHandler, "m_pBlessingsProtocolMessageHandler"),
                  &TBlessingsProtocolMessageHandler::sendBlessingsDialog, pQueue, &Q::sendBlessingsDialog);
    m_pDailyRewardPart->connectClientMessageSenders(*pQueue);
    m_pCyclopediaPart->connectClientMessageSenders(*pQueue);
    m_pQuickLootPart->connectClientMessageSenders(*pQueue);
    m_pExivaOptionsPart->connectClientMessageSenders(*pQueue);
    m_pFriendsPart->connectClientMessageSenders(*pQueue);
    m_pTournamentPart->connectClientMessageSenders(*pQueue);
    m_pHighscoresPart->connectClientMessageSenders(*pQueue);
    m_pTeamFinderPart->connectClientMessageSenders(*pQueue);
    m_pExaltationPart->connectClientMessageSenders(*pQueue);
    m_pBossBestiaryPart->connectClientMessageSenders(*pQueue);
    // This handler has only a sending row: connectProtocolMessageQueue attaches no server message
    // to it, despite its kind of name.
    connectSender(requireBuilt(m_pGatherAllProtocolMessageHandler, "m_pGatherAllProtocolMessageHandler"),
                  &marok::input::TGatherAllProtocolMessageHandler::sendGatherAll, pQueue, &Q::sendGatherAll);
    m_pSkillWheelPart->connectClientMessageSenders(*pQueue);
}

// Builds a new handler from the given marker storage and the session's clock service on each call.
// It neither stores nor connects the result: to receive map data, the handler has to be put in
// m_pMinimapProtocolMessageHandler and connectMinimapProtocolMessageHandler called after that.
std::shared_ptr<marok::minimap::TMinimapProtocolMessageHandler> TGameSessionBase::createMinimapProtocolMessageHandler(
    const std::shared_ptr<marok::minimap::TMinimapMarkerStorage>& pMarkerStorage)
{
    return std::make_shared<marok::minimap::TMinimapProtocolMessageHandler>(pMarkerStorage, m_pClockService);
}

// Brings the connection in line with the current queue and handler, and may be called repeatedly.
// A repeat removes the recorded connection and makes a new one at the end of the order: with
// receivers A, minimap, B on the queue, it leaves A, B, minimap. That is how the final call in
// connectProtocolMessageQueue puts a handler connected early behind the others without delivering
// a message to it twice.
void TGameSessionBase::connectMinimapProtocolMessageHandler()
{
    // A replaced handler that someone else still holds must not go on receiving.
    disconnect(m_minimapProtocolMessageHandlerConnection);
    // Cleared separately because the condition below may fail. The member then holds an empty
    // connection instead of one that has already been removed, and disconnecting an empty one next
    // time does nothing.
    m_minimapProtocolMessageHandlerConnection = {};
    // With either side missing the method ends here, with the old connection gone and no new one
    // made. A handler that exists before the queue is picked up later, when
    // connectProtocolMessageQueue calls this method; one that is set after the wiring needs
    // another call.
    if (m_pProtocolMessageQueue && m_pMinimapProtocolMessageHandler)
        m_minimapProtocolMessageHandlerConnection = connectReceiver(
            m_pProtocolMessageQueue.get(), &marok::protocol::TProtocolMessageQueue::receivedCyclopediaMapDataMessage,
            m_pMinimapProtocolMessageHandler.get(),
            &marok::minimap::TMinimapProtocolMessageHandler::handleCyclopediaMapDataMessage);
}

}  // namespace marok::game
