/*
 * Sets up a game session for tests in one of several wirings, chosen by two options. With neither
 * option set, the parent double does all the setup. Otherwise the setup steps run here one by one,
 * so that the protocol queue can be connected at a different point and the action handlers can be
 * swapped for recorders. A recorder only adds its label to the shared action log, which lets a
 * test see where an action was routed. A live session also connects the client message senders,
 * and the bytes sent during a callback can be collected.
 */
#include "wiredsession.h"

namespace marok::test {
namespace {

// Defines a subclass that inherits the base's constructors and overrides only the action entry
// point. The action itself is ignored: the log gets the label, so it shows which receiver was
// reached and in what order, not what the action contained. The label must be a string literal
// because QStringLiteral needs one.
#define MAROK_RECORDING_ACTION_RECEIVER(Twin, Namespace, Base, Label)                                                  \
    class Twin : public Namespace::Base                                                                                \
    {                                                                                                                  \
    public:                                                                                                            \
        using Namespace::Base::Base;                                                                                   \
        void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction>) override                               \
        {                                                                                                              \
            actionLog() << QStringLiteral(Label);                                                                      \
        }                                                                                                              \
    };

// Each label names one receiver in the log, so the labels have to stay distinct for a test to tell
// receivers apart. The protocol queue gets a twin as well, since it also takes game actions.
MAROK_RECORDING_ACTION_RECEIVER(TRecordingCreaturesActions, marok::creatures, TCreaturesGameActionHandler, "creatures")
MAROK_RECORDING_ACTION_RECEIVER(TRecordingPlayerActions, marok::game, TPlayerGameActionHandler, "player")
MAROK_RECORDING_ACTION_RECEIVER(TRecordingGenericActions, marok::input, TGenericGameActionHandler, "generic")
MAROK_RECORDING_ACTION_RECEIVER(TRecordingContainerActions, marok::container, TContainerGameActionHandler, "container")
MAROK_RECORDING_ACTION_RECEIVER(TRecordingWorldMapActions, marok::worldmap, TWorldMapGameActionHandler, "worldMap")
MAROK_RECORDING_ACTION_RECEIVER(TRecordingUseWithActions, marok::input, TUseWithGameActionHandler, "useWith")
MAROK_RECORDING_ACTION_RECEIVER(TRecordingChatActions, marok::chat, TChatGameActionHandler, "chat")
MAROK_RECORDING_ACTION_RECEIVER(TRecordingVipActions, marok::creatures, TVipGameActionHandler, "vip")
MAROK_RECORDING_ACTION_RECEIVER(TRecordingPlayerTradeActions, marok::trade, TPlayerTradeGameActionHandler,
                                "playerTrade")
MAROK_RECORDING_ACTION_RECEIVER(TRecordingStoreActions, marok::store, TStoreGameActionHandler, "store")
MAROK_RECORDING_ACTION_RECEIVER(TRecordingPreyActions, marok::prey, TPreyGameActionHandler, "prey")
MAROK_RECORDING_ACTION_RECEIVER(TRecordingBattleListActions, marok::creatures, TBattleListGameActionHandler,
                                "battleList")
MAROK_RECORDING_ACTION_RECEIVER(TRecordingDailyRewardActions, marok::dailyreward, TDailyRewardGameActionHandler,
                                "dailyReward")
MAROK_RECORDING_ACTION_RECEIVER(TRecordingQuestLogActions, marok::questlog, TQuestLogGameActionHandler, "questLog")
MAROK_RECORDING_ACTION_RECEIVER(TRecordingQuickLootActions, marok::quickloot, TQuickLootGameActionHandler, "quickLoot")
MAROK_RECORDING_ACTION_RECEIVER(TRecordingExivaOptionsActions, marok::exivaoptions, TExivaOptionsGameActionHandler,
                                "exivaOptions")
MAROK_RECORDING_ACTION_RECEIVER(TRecordingMarketActions, marok::market, TMarketGameActionHandler, "market")
MAROK_RECORDING_ACTION_RECEIVER(TRecordingExaltationActions, marok::exaltation, TExaltationGameActionHandler,
                                "exaltation")
MAROK_RECORDING_ACTION_RECEIVER(TRecordingSkillWheelActions, marok::skillwheel, TSkillWheelGameActionHandler,
                                "skillWheel")
MAROK_RECORDING_ACTION_RECEIVER(TRecordingQueue, marok::protocol, TProtocolMessageQueue, "queue")
MAROK_RECORDING_ACTION_RECEIVER(TRecordingGatherAllActions, marok::input, TGatherAllGameActionHandler, "gatherAll")

#undef MAROK_RECORDING_ACTION_RECEIVER

}  // namespace

TWiredSession::TWiredSession(const TGameSessionServices& services, TWiredSessionOptions options)
    : TGameSessionDouble(services)
    , m_options(options)
{
}

TWiredSession::~TWiredSession() = default;

// Setting either option bypasses the double's own initialize and calls the base class directly.
// The steps below then have to cover the whole setup, and their order matters because later ones
// use what earlier ones created.
void TWiredSession::initialize(const std::shared_ptr<marok::game::TGameSessionMetaInfo>& pMetaInfo)
{
    if (!m_options.live && !m_options.recordActions) {
        TGameSessionDouble::initialize(pMetaInfo);
        return;
    }
    TGameSessionBase::initialize(pMetaInfo);
    // Swapped in before any handlers are created or connected, so that the later steps find the
    // recording queue and not the one it replaces.
    if (m_options.recordActions)
        m_pProtocolMessageQueue = std::make_shared<TRecordingQueue>();
    createStorages(pMetaInfo);
    createProtocolMessageHandlers();
    // The queue is connected exactly once on either path: here when not live, or after the game
    // action handlers exist when live.
    if (!m_options.live)
        connectProtocolMessageQueue();
    createRenderProviders();
    createSoundProviders();
    createGameActionHandlers();
    if (m_options.live)
        connectProtocolMessageQueue();
    // Comes last, after createGameActionHandlers has put any recorders in place, so the router is
    // connected with the final set of receivers.
    connectGameActionRouter();
}

// Client message senders are added only for a live session; a session that merely records actions
// gets the double's connections alone.
void TWiredSession::connectProtocolMessageQueue()
{
    TGameSessionDouble::connectProtocolMessageQueue();
    if (m_options.live)
        connectClientMessageSenders();
}

// Runs `act` while watching this session's queue, then translates each captured envelope into
// bytes, keeping the order. The result is empty if `act` sent nothing.
std::vector<QByteArray> TWiredSession::bytesSentDuring(const std::function<void()>& act)
{
    std::vector<QByteArray> bytes;
    for (const auto& pEnvelope : clientMessagesSentDuring(*getProtocolMessageQueue(), act))
        bytes.push_back(translatedClientMessage(pEnvelope));
    return bytes;
}

// The double creates its handlers first and the recorders replace them afterwards. In the reverse
// order the recorders could be overwritten.
void TWiredSession::createGameActionHandlers()
{
    TGameSessionDouble::createGameActionHandlers();
    if (m_options.recordActions)
        installRecordingReceivers();
}

// Replaces receivers in two places: those owned by a feature part go through its setter, while the
// player, generic, use-with and gather-all ones are members of the session itself. The parts are
// dereferenced unchecked, so they must exist by now. A new kind of receiver needs both a twin
// above and a line here, or its actions won't show up in the log.
void TWiredSession::installRecordingReceivers()
{
    // The constructor arguments here and below are null because the recording override uses none
    // of them. The number of nulls has to match the base's constructor.
    m_pCreaturesPart->setGameActionHandler(
        std::make_shared<TRecordingCreaturesActions>(nullptr, nullptr, nullptr, nullptr));
    m_pPlayerGameActionHandler = std::make_shared<TRecordingPlayerActions>(nullptr, nullptr);
    m_pGenericGameActionHandler = std::make_shared<TRecordingGenericActions>(nullptr, nullptr, nullptr, nullptr,
                                                                             nullptr);
    m_pContainerPart->setGameActionHandler(
        std::make_shared<TRecordingContainerActions>(nullptr, nullptr, nullptr, nullptr, nullptr));
    m_pWorldMapPart->setGameActionHandler(std::make_shared<TRecordingWorldMapActions>(nullptr));
    m_pUseWithGameActionHandler = std::make_shared<TRecordingUseWithActions>(nullptr);
    m_pChatPart->setGameActionHandler(std::make_shared<TRecordingChatActions>(nullptr, nullptr, nullptr, nullptr));
    // The creatures part holds three separate receivers: its general one, this one and the battle
    // list's. Each has its own setter, so replacing one leaves the others alone.
    m_pCreaturesPart->setVipGameActionHandler(std::make_shared<TRecordingVipActions>(nullptr));
    m_pTradePart->setPlayerTradeGameActionHandler(std::make_shared<TRecordingPlayerTradeActions>(nullptr, nullptr));
    m_pStorePart->setStoreGameActionHandler(std::make_shared<TRecordingStoreActions>(nullptr));
    m_pPreyPart->setPreyGameActionHandler(std::make_shared<TRecordingPreyActions>(nullptr));
    m_pCreaturesPart->setBattleListGameActionHandler(
        std::make_shared<TRecordingBattleListActions>(nullptr, nullptr, nullptr));
    m_pDailyRewardPart->setDailyRewardGameActionHandler(
        std::make_shared<TRecordingDailyRewardActions>(nullptr, nullptr, nullptr));
    m_pQuestLogPart->setQuestLogGameActionHandler(std::make_shared<TRecordingQuestLogActions>(nullptr));
    m_pQuickLootPart->setQuickLootGameActionHandler(
        std::make_shared<TRecordingQuickLootActions>(nullptr, nullptr, nullptr));
    m_pExivaOptionsPart->setExivaOptionsGameActionHandler(
        std::make_shared<TRecordingExivaOptionsActions>(nullptr, nullptr));
    m_pMarketPart->setMarketGameActionHandler(std::make_shared<TRecordingMarketActions>(nullptr));
    m_pExaltationPart->setExaltationGameActionHandler(std::make_shared<TRecordingExaltationActions>(nullptr, nullptr));
    // The last argument is spelled out as an empty weak_ptr because nullptr doesn't convert to
    // one.
    m_pSkillWheelPart->setSkillWheelGameActionHandler(std::make_shared<TRecordingSkillWheelActions>(
        nullptr, nullptr, nullptr, std::weak_ptr<marok::creatures::TCreature>()));
    m_pGatherAllGameActionHandler = std::make_shared<TRecordingGatherAllActions>(nullptr);
}

}  // namespace marok::test
