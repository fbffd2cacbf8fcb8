// The session's game-action routing: which of its components receive the actions published in
// it, in which order, and which publish.
#include "game/gamesessionbase.h"

#include "bossbestiary/bossbestiaryprotocolmessagehandler.h"
#include "bossbestiary/bossbestiarysessionpart.h"
#include "chat/chatgameactionhandler.h"
#include "chat/chatprotocolmessagehandler.h"
#include "chat/chatsessionpart.h"
#include "container/containergameactionhandler.h"
#include "container/containersessionpart.h"
#include "creatures/battlelistgameactionhandler.h"
#include "creatures/battlelistrenderprovider.h"
#include "creatures/creaturesgameactionhandler.h"
#include "creatures/creaturessessionpart.h"
#include "creatures/vipgameactionhandler.h"
#include "creatures/vipstorage.h"
#include "cyclopedia/cyclopediasessionpart.h"
#include "dailyreward/dailyrewardgameactionhandler.h"
#include "dailyreward/dailyrewardprotocolmessagehandler.h"
#include "dailyreward/dailyrewardsessionpart.h"
#include "effects/effectssessionpart.h"
#include "effects/effectstorage.h"
#include "exaltation/exaltationgameactionhandler.h"
#include "exaltation/exaltationprotocolmessagehandler.h"
#include "exaltation/exaltationsessionpart.h"
#include "exivaoptions/exivaoptionsgameactionhandler.h"
#include "exivaoptions/exivaoptionsprotocolmessagehandler.h"
#include "exivaoptions/exivaoptionssessionpart.h"
#include "friends/friendssessionpart.h"
#include "game/characterconfigurationmanager.h"
#include "game/gameactionrouter.h"
#include "game/gatherallgameactionhandler.h"
#include "game/genericgameactionhandler.h"
#include "game/playerdata.h"
#include "game/playergameactionhandler.h"
#include "game/playerprotocolmessagehandler.h"
#include "game/usewithgameactionhandler.h"
#include "highscores/highscoressessionpart.h"
#include "imbuing/imbuingsessionpart.h"
#include "market/marketgameactionhandler.h"
#include "market/marketsessionpart.h"
#include "prey/preygameactionhandler.h"
#include "prey/preysessionpart.h"
#include "protocol/protocolmessagequeue.h"
#include "protocol/queuewiring.h"
#include "questlog/questloggameactionhandler.h"
#include "questlog/questlogsessionpart.h"
#include "quickloot/quicklootgameactionhandler.h"
#include "quickloot/quicklootsessionpart.h"
#include "reporting/reportingsessionpart.h"
#include "reporting/ruleviolationprotocolmessagehandler.h"
#include "screenshot/screenshotprotocolmessagehandler.h"
#include "screenshot/screenshotsessionpart.h"
#include "skillwheel/skillwheelgameactionhandler.h"
#include "skillwheel/skillwheelprotocolmessagehandler.h"
#include "skillwheel/skillwheelsessionpart.h"
#include "store/storegameactionhandler.h"
#include "store/storesessionpart.h"
#include "teamfinder/teamfindersessionpart.h"
#include "tournament/tournamentprotocolmessagehandler.h"
#include "tournament/tournamentsessionpart.h"
#include "trade/playertradegameactionhandler.h"
#include "trade/tradesessionpart.h"
#include "tutorial/tutorialprotocolmessagehandler.h"
#include "tutorial/tutorialsessionpart.h"
#include "worldmap/worldmapgameactionhandler.h"
#include "worldmap/worldmapprotocolmessagehandler.h"
#include "worldmap/worldmapsessionpart.h"

namespace marok::game {

using marok::protocol::requireBuilt;

// Connects the session's components to one router in two passes: first the 21 receivers of game
// actions, then the 29 publishers. The receiver pass runs its handlers through requireBuilt, and
// the publisher pass leans on that: twelve of them also publish and are passed the second time
// without the check. The objects come from members or from getters of the feature parts, so the
// router, the parts and their handlers have to exist before the call. A feature may receive and
// publish with the same object, with different ones, or do only one of the two.
void TGameSessionBase::connectGameActionRouter()
{
    // An action reaches the receivers in this order, which interleaves the features: so the
    // receivers are listed here, taken from their parts, and not attached part by part.
    TGameActionRouter& router = *m_pGameActionRouter;
    // The getter runs on the part before requireBuilt is entered, so the check covers the handler
    // and not the part: m_pCreaturesPart itself must already be set. The string names the handler,
    // not the getter it came through.
    router.connectGameActionHandler(
        requireBuilt(m_pCreaturesPart->getGameActionHandler(), "m_pCreaturesGameActionHandler"));
    router.connectGameActionHandler(requireBuilt(m_pPlayerGameActionHandler, "m_pPlayerGameActionHandler"));
    // Third among the receivers and yet first among the publishers: the two lists are ordered
    // independently, so a place in one says nothing about the place in the other.
    router.connectGameActionHandler(requireBuilt(m_pGenericGameActionHandler, "m_pGenericGameActionHandler"));
    router.connectGameActionHandler(
        requireBuilt(m_pContainerPart->getGameActionHandler(), "m_pContainerGameActionHandler"));
    // This object only receives. What the world map publishes comes from its protocol message
    // handler, which has its own row in the publisher pass.
    router.connectGameActionHandler(
        requireBuilt(m_pWorldMapPart->getGameActionHandler(), "m_pWorldMapGameActionHandler"));
    router.connectGameActionHandler(requireBuilt(m_pUseWithGameActionHandler, "m_pUseWithGameActionHandler"));
    router.connectGameActionHandler(requireBuilt(m_pChatPart->getGameActionHandler(), "m_pChatGameActionHandler"));
    // The creatures part supplies three receivers, at places 1, 8 and 12. Grouping them would move
    // this one ahead of the player, generic, container, world map, use-with and chat handlers,
    // which now get an action before it.
    router.connectGameActionHandler(
        requireBuilt(m_pCreaturesPart->getVipGameActionHandler(), "m_pVipGameActionHandler"));
    router.connectGameActionHandler(
        requireBuilt(m_pTradePart->getPlayerTradeGameActionHandler(), "m_pPlayerTradeGameActionHandler"));
    // The store, prey, quest log and market parts appear only among the receivers. An action that
    // one of their objects raised would not reach the router through this method without a
    // publisher row of its own.
    router.connectGameActionHandler(
        requireBuilt(m_pStorePart->getStoreGameActionHandler(), "m_pStoreGameActionHandler"));
    router.connectGameActionHandler(requireBuilt(m_pPreyPart->getPreyGameActionHandler(), "m_pPreyGameActionHandler"));
    // Stays behind the trade, store and prey handlers, although it comes from the same part as the
    // first and eighth receivers.
    router.connectGameActionHandler(
        requireBuilt(m_pCreaturesPart->getBattleListGameActionHandler(), "m_pBattleListGameActionHandler"));
    router.connectGameActionHandler(
        requireBuilt(m_pDailyRewardPart->getDailyRewardGameActionHandler(), "m_pDailyRewardGameActionHandler"));
    router.connectGameActionHandler(
        requireBuilt(m_pQuestLogPart->getQuestLogGameActionHandler(), "m_pQuestLogGameActionHandler"));
    router.connectGameActionHandler(
        requireBuilt(m_pQuickLootPart->getQuickLootGameActionHandler(), "m_pQuickLootGameActionHandler"));
    router.connectGameActionHandler(
        requireBuilt(m_pExivaOptionsPart->getExivaOptionsGameActionHandler(), "m_pExivaOptionsGameActionHandler"));
    router.connectGameActionHandler(
        requireBuilt(m_pMarketPart->getMarketGameActionHandler(), "m_pMarketGameActionHandler"));
    router.connectGameActionHandler(
        requireBuilt(m_pExaltationPart->getExaltationGameActionHandler(), "m_pExaltationGameActionHandler"));
    router.connectGameActionHandler(
        requireBuilt(m_pSkillWheelPart->getSkillWheelGameActionHandler(), "m_pSkillWheelGameActionHandler"));
    // The message queue is itself a receiver of actions, the twentieth of 21: nineteen handlers
    // get an action before it and only the gather-all handler after it. Whether a new handler's
    // row goes above or below this one decides whether it acts before or after the queue.
    router.connectGameActionHandler(requireBuilt(m_pProtocolMessageQueue, "m_pProtocolMessageQueue"));
    router.connectGameActionHandler(requireBuilt(m_pGatherAllGameActionHandler, "m_pGatherAllGameActionHandler"));

    // From here on the rows register sources. Handlers already checked as receivers are passed as
    // they are, while the VIP storage and the protocol message handlers turn up for the first time
    // and are checked in their own rows. Moving this pass above the receivers would use the twelve
    // shared handlers before their check.
    router.connectGameActionPublisher(m_pGenericGameActionHandler);
    router.connectGameActionPublisher(m_pUseWithGameActionHandler);
    router.connectGameActionPublisher(m_pPlayerGameActionHandler);
    router.connectGameActionPublisher(m_pCreaturesPart->getGameActionHandler());
    // The VIP list splits the two roles: its game action handler receives, and its storage
    // publishes.
    router.connectGameActionPublisher(requireBuilt(m_pCreaturesPart->getVipStorage(), "m_pVipStorage"));
    router.connectGameActionPublisher(m_pTradePart->getPlayerTradeGameActionHandler());
    router.connectGameActionPublisher(requireBuilt(m_pPlayerProtocolMessageHandler, "m_pPlayerProtocolMessageHandler"));
    router.connectGameActionPublisher(
        requireBuilt(m_pTutorialPart->getTutorialProtocolMessageHandler(), "m_pTutorialProtocolMessageHandler"));
    router.connectGameActionPublisher(m_pChatPart->getGameActionHandler());
    router.connectGameActionPublisher(m_pCreaturesPart->getBattleListGameActionHandler());
    // Daily reward publishes from two objects, this one and its game action handler. Each needs
    // its own row, since a row covers only the actions raised by the object it names.
    router.connectGameActionPublisher(requireBuilt(m_pDailyRewardPart->getDailyRewardProtocolMessageHandler(),
                                                   "m_pDailyRewardProtocolMessageHandler"));
    router.connectGameActionPublisher(m_pDailyRewardPart->getDailyRewardGameActionHandler());
    router.connectGameActionPublisher(
        requireBuilt(m_pCharacterConfigurationManager, "m_pCharacterConfigurationManager"));
    router.connectGameActionPublisher(m_pQuickLootPart->getQuickLootGameActionHandler());
    router.connectGameActionPublisher(requireBuilt(m_pExivaOptionsPart->getExivaOptionsProtocolMessageHandler(),
                                                   "m_pExivaOptionsProtocolMessageHandler"));
    router.connectGameActionPublisher(m_pExivaOptionsPart->getExivaOptionsGameActionHandler());
    router.connectGameActionPublisher(
        requireBuilt(m_pScreenshotPart->getScreenshotProtocolMessageHandler(), "m_pScreenshotProtocolMessageHandler"));
    router.connectGameActionPublisher(m_pPlayerData.get());
    router.connectGameActionPublisher(m_pContainerPart->getGameActionHandler());
    router.connectGameActionPublisher(
        requireBuilt(m_pTournamentPart->getTournamentProtocolMessageHandler(), "m_pTournamentProtocolMessageHandler"));
    router.connectGameActionPublisher(requireBuilt(m_pReportingPart->getRuleViolationProtocolMessageHandler(),
                                                   "m_pRuleViolationProtocolMessageHandler"));
    // Exaltation is divided like the world map: the game action handler is the receiver, the
    // protocol message handler the publisher.
    router.connectGameActionPublisher(
        requireBuilt(m_pExaltationPart->getExaltationProtocolMessageHandler(), "m_pExaltationProtocolMessageHandler"));
    router.connectGameActionPublisher(
        requireBuilt(m_pChatPart->getProtocolMessageHandler(), "m_pChatProtocolMessageHandler"));
    router.connectGameActionPublisher(requireBuilt(m_pBossBestiaryPart->getBossBestiaryProtocolMessageHandler(),
                                                   "m_pBossBestiaryProtocolMessageHandler"));
    router.connectGameActionPublisher(
        requireBuilt(m_pWorldMapPart->getProtocolMessageHandler(), "m_pWorldmapProtocolMessageHandler"));
    // A second battle list source beside the game action handler registered further up. The render
    // provider is not among the receivers.
    router.connectGameActionPublisher(
        requireBuilt(m_pCreaturesPart->getBattleListRenderProvider(), "m_pBattleListRenderProvider"));
    // The effects part takes no actions in; its storage is here as a source only.
    router.connectGameActionPublisher(requireBuilt(m_pEffectsPart->getEffectStorage(), "m_pEffectStorage"));
    router.connectGameActionPublisher(
        requireBuilt(m_pSkillWheelPart->getSkillWheelProtocolMessageHandler(), "m_pSkillWheelProtocolMessageHandler"));
    // Already checked as the nineteenth receiver, so of the two skill wheel sources only the
    // protocol message handler needs requireBuilt.
    router.connectGameActionPublisher(m_pSkillWheelPart->getSkillWheelGameActionHandler());
}

}  // namespace marok::game
