/*
 * Drives a game session from both ends in tests: decoded server messages go in through receive(),
 * and what comes out is seen as bytes from bytesSentDuring() or, with recording on, as labels in
 * actionLog(). The options given at construction decide how the session is wired, and they stay
 * fixed for its lifetime. The accessors hand out the live handlers, providers and storages held by
 * the base session and its parts, so a test can call a receiver directly or compare pointers. Many
 * of them dereference a part without checking it, so the session has to be built before they are
 * called.
 */
#pragma once

// A session whose game-action receivers (and the queue's share of them) can be recording
// twins, and which can initialize like a live session: building everything first, then the
// queue's receive and send connections, then the router's. Its members are open to the tests.
#include "gamesessiondouble.h"

#include "clientmessagebytes.h"

#include "chat/chatgameactionhandler.h"
#include "chat/chatsessionpart.h"
#include "chat/genericchatgameactionprovider.h"
#include "container/containergameactionhandler.h"
#include "container/containersessionpart.h"
#include "creatures/battlelistgameactionhandler.h"
#include "creatures/creaturesgameactionhandler.h"
#include "creatures/creaturessessionpart.h"
#include "creatures/genericobjectgameactionprovider.h"
#include "creatures/vipgameactionhandler.h"
#include "dailyreward/dailyrewardgameactionhandler.h"
#include "dailyreward/dailyrewardsessionpart.h"
#include "effects/effectssessionpart.h"
#include "exaltation/exaltationgameactionhandler.h"
#include "exaltation/exaltationsessionpart.h"
#include "exivaoptions/exivaoptionsgameactionhandler.h"
#include "exivaoptions/exivaoptionssessionpart.h"
#include "game/gatherallgameactionhandler.h"
#include "game/genericgameactionhandler.h"
#include "game/playergameactionhandler.h"
#include "game/usewithgameactionhandler.h"
#include "market/marketgameactionhandler.h"
#include "market/marketsessionpart.h"
#include "prey/preygameactionhandler.h"
#include "prey/preysessionpart.h"
#include "protobuf/protocol/envelopes.pb.h"
#include "protocol/protocolmessagequeue.h"
#include "questlog/questloggameactionhandler.h"
#include "questlog/questlogsessionpart.h"
#include "quickloot/quicklootgameactionhandler.h"
#include "quickloot/quicklootsessionpart.h"
#include "renderer/nextframeupdater.h"
#include "skillwheel/skillwheelgameactionhandler.h"
#include "skillwheel/skillwheelsessionpart.h"
#include "store/storegameactionhandler.h"
#include "store/storesessionpart.h"
#include "trade/playertradegameactionhandler.h"
#include "trade/tradesessionpart.h"
#include "worldmap/worldmapgameactionhandler.h"
#include "worldmap/worldmapsessionpart.h"

#include <QByteArray>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

// What the wired session overrides, and the recording twins it installs, are compiled once in
// wiredsession.cpp: made inline here, every test source that wires a session compiled them.
namespace marok::test {

// The receivers a game action reached, by label, in order.
inline QStringList& actionLog()
{
    // A local static of an inline function is one object for the whole program, so twins compiled
    // in another source append to the very list a test reads. Nothing here empties it: entries of
    // an earlier test in the same process stay until someone clears the list.
    static QStringList log;
    return log;
}

// The two switches are independent. As the struct is an aggregate, {true} asks for live wiring
// alone, {false, true} for recording alone, and {} for neither.
struct TWiredSessionOptions
{
    // Builds everything first and then makes the live session's send connections too.
    bool live = false;
    // Replaces the 21 game-action receivers by recording twins before the router is wired.
    bool recordActions = false;
};

// The accessors are const, yet they return shared pointers to mutable objects, so a const session
// still lets a test change what it holds. A returned pointer also keeps its object alive after the
// session is gone.
class TWiredSession : public TGameSessionDouble
{
public:
    // The options are taken by value, so changing the caller's struct afterwards has no effect on
    // this session.
    TWiredSession(const TGameSessionServices& services, TWiredSessionOptions options);
    ~TWiredSession() override;

    void initialize(const std::shared_ptr<marok::game::TGameSessionMetaInfo>& pMetaInfo) override;

    // As the live session's override: the base's receivers, then every send connection.
    void connectProtocolMessageQueue() override;

    // Puts the updater in the base's own member, so base code reading that member sees the
    // replacement. Whoever copied the earlier pointer keeps using the earlier updater, so the call
    // belongs before such copies are made. Null is stored as it comes.
    void setNextFrameUpdater(std::shared_ptr<marok::renderer::TNextFrameUpdater> pUpdater)
    {
        m_pNextFrameUpdater = std::move(pUpdater);
    }

    using TGameSessionBase::createGameActionHandlers;

    // Dispatches one decoded server message through the session's queue.
    template <typename Body>
    void receive(const Body& body)
    {
        // Body has to be a message type that declares a nested extension named `extension` on the
        // envelope, with its generated field number constant; other types do not compile.
        auto pEnvelope = std::make_shared<marok::protobuf::protocol::GameserverMessage>();
        // The extension's field number doubles as the message type, so type and payload cannot
        // disagree: a body whose extension has number 12 travels as type 12. The number must
        // therefore also be a value of the type enum.
        pEnvelope->set_type(
            static_cast<marok::protobuf::protocol::GAMESERVER_MESSAGE_TYPE>(Body::kExtensionFieldNumber));
        *pEnvelope->MutableExtension(Body::extension) = body;
        // The envelope holds a copy of the body, so the caller may change or reuse its message
        // after this call. The queue is dereferenced unchecked and must exist by now.
        getProtocolMessageQueue()->enqueueGameserverMessage(pEnvelope);
    }

    // The bytes the client translator writes for every client message sent while `act` runs,
    // in order.
    std::vector<QByteArray> bytesSentDuring(const std::function<void()>& act);

    std::shared_ptr<marok::renderer::TNextFrameUpdater> nextFrameUpdater() const { return m_pNextFrameUpdater; }
    // Reads through the effects part, so unlike the sound storage next to it, which is the
    // session's own member, it cannot be asked before that part exists.
    std::shared_ptr<marok::effects::TEffectStorage> effectStorage() const { return m_pEffectsPart->getEffectStorage(); }
    std::shared_ptr<marok::sound::TSoundStorage> soundStorage() const { return m_pSoundStorage; }
    std::shared_ptr<marok::input::TGenericChatGameActionProvider> genericChatProvider() const
    {
        return m_pChatPart->getGenericChatGameActionProvider();
    }
    // The party, inspect-player and generic-object providers all hang on the creatures part, as do
    // the creature, VIP and battle list receivers further down.
    std::shared_ptr<marok::creatures::TPartyGameActionProvider> partyProvider() const
    {
        return m_pCreaturesPart->getPartyGameActionProvider();
    }
    std::shared_ptr<marok::creatures::TInspectPlayerGameActionProvider> inspectPlayerProvider() const
    {
        return m_pCreaturesPart->getInspectPlayerGameActionProvider();
    }
    std::shared_ptr<marok::input::TGenericObjectGameActionProvider> genericObjectProvider() const
    {
        return m_pCreaturesPart->getGenericObjectGameActionProvider();
    }
    std::shared_ptr<marok::creatures::TCreaturesGameActionHandler> creaturesActions() const
    {
        return m_pCreaturesPart->getGameActionHandler();
    }
    // The player, use-with and gather-all receivers are members of the session itself; the other
    // receivers are fetched from their parts. The pointer is read at each call, so one taken
    // before a recording twin was installed is not the one returned afterwards.
    std::shared_ptr<marok::game::TPlayerGameActionHandler> playerActions() const { return m_pPlayerGameActionHandler; }
    std::shared_ptr<marok::container::TContainerGameActionHandler> containerActions() const
    {
        return m_pContainerPart->getGameActionHandler();
    }
    std::shared_ptr<marok::worldmap::TWorldMapGameActionHandler> worldMapActions() const
    {
        return m_pWorldMapPart->getGameActionHandler();
    }
    std::shared_ptr<marok::input::TUseWithGameActionHandler> useWithActions() const
    {
        return m_pUseWithGameActionHandler;
    }
    std::shared_ptr<marok::chat::TChatGameActionHandler> chatActions() const
    {
        return m_pChatPart->getGameActionHandler();
    }
    std::shared_ptr<marok::creatures::TVipGameActionHandler> vipActions() const
    {
        return m_pCreaturesPart->getVipGameActionHandler();
    }
    std::shared_ptr<marok::trade::TPlayerTradeGameActionHandler> playerTradeActions() const
    {
        return m_pTradePart->getPlayerTradeGameActionHandler();
    }
    std::shared_ptr<marok::store::TStoreGameActionHandler> storeActions() const
    {
        return m_pStorePart->getStoreGameActionHandler();
    }
    std::shared_ptr<marok::prey::TPreyGameActionHandler> preyActions() const
    {
        return m_pPreyPart->getPreyGameActionHandler();
    }
    std::shared_ptr<marok::creatures::TBattleListGameActionHandler> battleListActions() const
    {
        return m_pCreaturesPart->getBattleListGameActionHandler();
    }
    std::shared_ptr<marok::dailyreward::TDailyRewardGameActionHandler> dailyRewardActions() const
    {
        return m_pDailyRewardPart->getDailyRewardGameActionHandler();
    }
    std::shared_ptr<marok::questlog::TQuestLogGameActionHandler> questLogActions() const
    {
        return m_pQuestLogPart->getQuestLogGameActionHandler();
    }
    std::shared_ptr<marok::quickloot::TQuickLootGameActionHandler> quickLootActions() const
    {
        return m_pQuickLootPart->getQuickLootGameActionHandler();
    }
    std::shared_ptr<marok::exivaoptions::TExivaOptionsGameActionHandler> exivaOptionsActions() const
    {
        return m_pExivaOptionsPart->getExivaOptionsGameActionHandler();
    }
    std::shared_ptr<marok::market::TMarketGameActionHandler> marketActions() const
    {
        return m_pMarketPart->getMarketGameActionHandler();
    }
    std::shared_ptr<marok::exaltation::TExaltationGameActionHandler> exaltationActions() const
    {
        return m_pExaltationPart->getExaltationGameActionHandler();
    }
    std::shared_ptr<marok::input::TGatherAllGameActionHandler> gatherAllActions() const
    {
        return m_pGatherAllGameActionHandler;
    }
    // From here on the accessors return handlers for messages from the server, the opposite
    // direction to the game-action receivers above.
    std::shared_ptr<marok::creatures::TCreatureProtocolMessageHandler> creatureHandler() const
    {
        return m_pCreaturesPart->getProtocolMessageHandler();
    }
    std::shared_ptr<marok::worldmap::TWorldmapProtocolMessageHandler> worldmapHandler() const
    {
        return m_pWorldMapPart->getProtocolMessageHandler();
    }
    std::shared_ptr<marok::exivaoptions::TExivaOptionsProtocolMessageHandler> exivaOptionsHandler() const
    {
        return m_pExivaOptionsPart->getExivaOptionsProtocolMessageHandler();
    }
    std::shared_ptr<marok::input::TGatherAllProtocolMessageHandler> gatherAllHandler() const
    {
        return m_pGatherAllProtocolMessageHandler;
    }

protected:
    // Overriding the creation step opens the gap that recording needs: the twins must be in place
    // before connections are made, since a connection made to the original receiver would not move
    // to its twin.
    void createGameActionHandlers() override;

private:
    // Private because the moment matters: a swap in the middle of a test would leave earlier
    // holders with the old receivers.
    void installRecordingReceivers();

    // Const, so each step of building the session sees the same choice.
    const TWiredSessionOptions m_options;
};

}  // namespace marok::test
