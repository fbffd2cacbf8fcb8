// What the session's wiring costs: decoded server messages dispatched through a fully wired
// session's queue to the protocol message handlers, beside the same handler operations called
// directly with the same messages. The handlers' own work is left out on both sides, so the
// difference is the queue and its signals.
#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearancesmanager.h"
#include "appearances/appearancetypesets.h"
#include "chat/chatprotocolmessagehandler.h"
#include "config/clientoptions.h"
#include "creatures/creatureprotocolmessagehandler.h"
#include "creatures/creaturessessionpart.h"
#include "creatures/creaturestorage.h"
#include "cyclopedia/itempricestorage.h"
#include "effects/effectprotocolmessagehandler.h"
#include "effects/effectssessionpart.h"
#include "game/gamesessionbase.h"
#include "game/gamesessionmetainfo.h"
#include "game/passiveabilityinfostorage.h"
#include "game/playerprotocolmessagehandler.h"
#include "game/spellinfostorage.h"
#include "input/keyboardshortcuthandler.h"
#include "network/gameservernetworkpacketrawdataprocessor.h"
#include "protobuf/protocol/envelopes.pb.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/gameserver_creature_updates.pb.h"
#include "protobuf/protocol/gameserver_light_effects.pb.h"
#include "protobuf/protocol/gameserver_player_data.pb.h"
#include "protobuf/protocol/gameserver_worldmap.pb.h"
#include "protocol/gameserverreceiveroad.h"
#include "protocol/protocolmessagequeue.h"
#include "shared/clock/clockservice.h"
#include "shared/files/filesystemhelper.h"
#include "shared/product/marokclipboardhelper.h"
#include "shared/product/marokfilesystemhelper.h"
#include "shared/product/marokurltools.h"
#include "sound/soundcontroller.h"
#include "worldmap/worldmapprotocolmessagehandler.h"
#include "worldmap/worldmapsessionpart.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include "qtbenchmarkmain.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using namespace marok::protobuf::protocol;

// Used on both sides: fullMap writes one extra byte after this id, and decode lists the id in
// sets.cumulative. Change it in one place alone and the byte 25 no longer belongs to the object
// before it.
constexpr quint16 CUMULATIVE_TYPE = 3031;
// 18 * 14 * 8 = 2016 fields.
constexpr int FIELDS_PER_FULL_MAP = 18 * 14 * 8;
// Must stay a multiple of the five messages smallMessages writes: 10000 / 5 = 2000 rounds. With
// another value the division rounds down and the size check in mixedStream throws.
constexpr int MIXED_MESSAGES = 10000;
// The moved creatures have the ids from this one up to 0x40000031, 50 in a row. TWiredSession
// creates exactly these, and smallMessages picks among them with round % MOVED_CREATURES.
constexpr quint32 FIRST_MOVED_CREATURE_ID = 0x40000000u;
constexpr quint32 MOVED_CREATURES = 50;

// Builds a packet body with the low byte of each number first. The writing methods return the
// object itself, so a chain of calls appends from left to right.
class TBytes
{
public:
    TBytes& u8(unsigned value)
    {
        // The mask lets the wider writers pass a value without cutting it first: u16(3031), which
        // is 0x0BD7, appends D7 and then 0B.
        m_bytes.append(static_cast<char>(value & 0xFF));
        return *this;
    }
    TBytes& u16(unsigned value) { return u8(value).u8(value >> 8); }
    TBytes& u32(unsigned value) { return u16(value & 0xFFFF).u16(value >> 16); }
    // Low half first, as in u32: 123456789 (0x075BCD15) becomes 15 CD 5B 07 00 00 00 00.
    TBytes& u64(quint64 value) { return u32(unsigned(value & 0xFFFFFFFFu)).u32(unsigned(value >> 32)); }
    TBytes& coordinate(unsigned x, unsigned y, unsigned z) { return u16(x).u16(y).u8(z); }
    TBytes& text(const QByteArray& latin1)
    {
        // The length goes in front and nothing marks the end: "Mirelda" is 07 00 and seven bytes.
        // Only the low 16 bits of the length are written, so a text may have at most 65535 bytes.
        u16(unsigned(latin1.size()));
        m_bytes.append(latin1);
        return *this;
    }
    const QByteArray& bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// A full map: every field with a ground tile, a stack of coins and a plain object.
QByteArray fullMap()
{
    TBytes bytes;
    bytes.u8(100).coordinate(100, 100, 7);
    // Nine bytes a field, so with the six bytes written above the body has 6 + 2016 * 9 = 18150
    // bytes.
    for (int i = 0; i < FIELDS_PER_FULL_MAP; ++i)
        bytes.u16(102).u16(CUMULATIVE_TYPE).u8(25).u16(2148).u16(0xFF00);
    return bytes.bytes();
}

// One of each small message, in the order the mixed stream repeats them.
QByteArray smallMessages(unsigned round)
{
    // Five messages back to back in one body, with no length or separator between them. A field of
    // the wrong width therefore shifts the reading of everything after it. The statement id, the
    // creature, its x and its health value vary with the round; the rest is constant.
    TBytes bytes;
    // A statement with an id carries the recently-traded flag before the level.
    bytes.u8(170).u32(round + 1).text("Mirelda").u8(0).u16(120).u8(1).coordinate(100, 100, 7);
    bytes.text("anyone for the northern caves?");
    // The cycles of 50 creatures and 7 columns share no factor, so a creature is sent to a new
    // field each time: creature 0 goes to x 100 in round 0 and 101 in round 50. This holds when
    // the stream is replayed too: its last round is 1950, with x 104, and then comes 100 again.
    bytes.u8(109)
        .u16(0xFFFF)
        .u32(FIRST_MOVED_CREATURE_ID + round % MOVED_CREATURES)
        .coordinate(100 + round % 7, 100, 7);
    // The creature just moved. The modulus is 101, so the value takes both ends of 0 to 100.
    bytes.u8(140).u32(FIRST_MOVED_CREATURE_ID + round % MOVED_CREATURES).u8(round % 101);
    // This statement and the next write one message, the fourth of the round. TWiredSession takes
    // it by that position, at(3), so a message put in before it would change what the session is
    // primed with.
    bytes.u8(160).u32(900).u32(1000).u32(40000).u64(123456789).u16(120).u8(42).u16(100).u16(0).u16(0).u16(100);
    bytes.u32(500).u32(600).u8(100).u16(2520).u16(220).u16(360).u16(0).u16(0).u8(0).u32(0).u32(0);
    bytes.u8(131).coordinate(100, 100, 7).u8(3).u8(12).u8(0);
    return bytes.bytes();
}

// Decodes packets with the real receive road and keeps every envelope it dispatches.
std::vector<marok::protobuf::TGameserverMessagePointer> decode(const std::vector<QByteArray>& bodies)
{
    // A queue of its own, apart from any session's, so decoding reaches no handler and changes no
    // storage.
    auto pQueue = std::make_shared<marok::protocol::TProtocolMessageQueue>();
    std::vector<marok::protobuf::TGameserverMessagePointer> messages;
    // Connected without a receiver object, the lambda runs directly in the emitting thread, so
    // messages are appended in the order the queue emits them.
    QObject::connect(
        pQueue.get(), &marok::protocol::TProtocolMessageQueue::receivedMessage,
        [&messages](const marok::protobuf::TGameserverMessagePointer& pMessage) { messages.push_back(pMessage); });
    marok::appearances::TAppearanceTypeSets sets;
    sets.cumulative = {CUMULATIVE_TYPE};
    marok::protocol::TGameserverReceiveRoad road(*pQueue, nullptr, sets);
    for (const QByteArray& body : bodies) {
        marok::network::TGameserverNetworkPacket packet;
        // The bodies from TBytes are bare messages; the length in front of them is added here.
        packet.payload =
            marok::network::TGameserverNetworkPacketRawDataProcessor(nullptr, nullptr).addInnerLength(body);
        road.handleNetworkPacket(packet);
        // Checked after each packet, so that a refused body ends the program instead of leaving a
        // shorter stream to be timed.
        if (road.isStopped())
            throw std::runtime_error("benchmark packet was refused");
    }
    return messages;
}

// A session built as a playback builds itself: storages, handlers, then the queue's wiring.
class TBenchmarkSession : public marok::game::TGameSessionBase
{
public:
    using TGameSessionBase::TGameSessionBase;

    void initialize(const std::shared_ptr<marok::game::TGameSessionMetaInfo>& pMetaInfo) override
    {
        TGameSessionBase::initialize(pMetaInfo);
        createStorages(pMetaInfo);
        createProtocolMessageHandlers();
        connectProtocolMessageQueue();
    }
    // Nothing is started or read from a network: messages enter this session through
    // enqueueGameserverMessage on its queue or through direct calls to the handlers below.
    void start() override { }
    void stop() override { }
    void processNetwork() override { }

    // This and the accessors below hand the direct benchmarks the session's own handlers. They
    // dereference without a check, so call them after initialize.
    marok::creatures::TCreatureProtocolMessageHandler& creatureHandler() const
    {
        return *m_pCreaturesPart->getProtocolMessageHandler();
    }
    marok::worldmap::TWorldmapProtocolMessageHandler& worldmapHandler() const
    {
        return *m_pWorldMapPart->getProtocolMessageHandler();
    }
    marok::effects::TEffectProtocolMessageHandler& effectHandler() const
    {
        return *m_pEffectsPart->getProtocolMessageHandler();
    }
    marok::chat::TChatProtocolMessageHandler& chatHandler() const { return *getChatProtocolMessageHandler(); }
    marok::game::TPlayerProtocolMessageHandler& playerHandler() const { return *m_pPlayerProtocolMessageHandler; }
};

// The client-wide services and a fully wired session over them, with a sound controller.
struct TWiredSession
{
    TWiredSession()
    {
        auto pAppearancesManager = std::make_shared<marok::appearances::TAppearancesManager>();
        pSession = std::make_shared<TBenchmarkSession>(
            std::make_shared<marok::shared::TMarokFileSystemHelper>(QDir(baseDirectory.path()),
                                                                    std::make_shared<::shared::TFileSystemHelper>()),
            pAppearancesManager, std::make_shared<marok::appearances::TAppearanceInstanceFactory>(pAppearancesManager),
            std::make_shared<marok::config::TClientOptions>(), std::make_shared<marok::shared::TMarokClipboardHelper>(),
            std::make_shared<marok::shared::TMarokUrlTools>(), std::make_shared<::shared::TClockService>(),
            std::make_shared<marok::cyclopedia::TItemPriceStorage>(),
            std::make_shared<marok::sound::TSoundController>(),
            std::make_shared<marok::input::TKeyboardShortcutHandler>(), &spellInfoStorage, &passiveAbilityInfoStorage);
        // Has to come before the first enqueue, because initialize connects the queue to the
        // handlers.
        pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
        // The map and the creatures the stream moves and hurts, known before it starts as a
        // server sends them.
        pSession->getProtocolMessageQueue()->enqueueGameserverMessage(decode({fullMap()}).at(0));
        for (quint32 id = 0; id < MOVED_CREATURES; ++id)
            pSession->getCreatureStorage()->createCreature(FIRST_MOVED_CREATURE_ID + id);
        // The first player data ends the login ramp-up; the measured ones are later ones.
        pSession->getProtocolMessageQueue()->enqueueGameserverMessage(decode({smallMessages(0)}).at(3));
    }

    QTemporaryDir baseDirectory;
    marok::game::TSpellInfoStorage spellInfoStorage;
    marok::game::TPassiveAbilityInfoStorage passiveAbilityInfoStorage;
    // Declared last so that it is destroyed first: the session was given the plain addresses of
    // the two storages above and works in the temporary directory.
    std::shared_ptr<TBenchmarkSession> pSession;
};

void reportPerMessage(benchmark::State& state, std::int64_t messagesPerIteration)
{
    // kIsRate divides by the elapsed seconds and kInvert turns the result over, which leaves
    // nanoseconds per message. A million messages in 0.5 s: 0.001 / 0.5 = 0.002, inverted 500.
    // Call it after the timing loop, when the iteration count is complete.
    state.counters["ns_per_message"] = benchmark::Counter(double(state.iterations() * messagesPerIteration) / 1e9,
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FullMapThroughTheSessionQueue(benchmark::State& state)
{
    TWiredSession wired;
    const auto pFullMap = decode({fullMap()}).at(0);
    const auto pQueue = wired.pSession->getProtocolMessageQueue();
    // No event loop runs between iterations, so what is timed is the work done before
    // enqueueGameserverMessage returns. A receiver connected with a queued connection would drop
    // out of the measurement.
    for (auto _ : state)
        pQueue->enqueueGameserverMessage(pFullMap);
    reportPerMessage(state, 1);
}
BENCHMARK(BM_FullMapThroughTheSessionQueue);

void BM_FullMapDirectHandlerCall(benchmark::State& state)
{
    TWiredSession wired;
    const auto pFullMap = decode({fullMap()}).at(0);
    // A reference into the envelope, which pFullMap has to keep alive through the loop. The lookup
    // is done once here, so the loop times the handler alone.
    const GameserverMessageFullMap& body = pFullMap->GetExtension(GameserverMessageFullMap::extension);
    marok::worldmap::TWorldmapProtocolMessageHandler& handler = wired.pSession->worldmapHandler();
    for (auto _ : state) {
        handler.handleFullMapMessage(body);
        // Makes the compiler treat the handler's writes to memory as observed, so they are not
        // optimized away.
        benchmark::ClobberMemory();
    }
    reportPerMessage(state, 1);
}
BENCHMARK(BM_FullMapDirectHandlerCall);

std::vector<marok::protobuf::TGameserverMessagePointer> mixedStream()
{
    std::vector<QByteArray> bodies;
    for (unsigned round = 0; round < MIXED_MESSAGES / 5; ++round)
        bodies.push_back(smallMessages(round));
    auto messages = decode(bodies);
    // Both mixed benchmarks divide by MIXED_MESSAGES, so a different count would falsify their
    // time per message.
    if (messages.size() != MIXED_MESSAGES)
        throw std::runtime_error("the mixed stream did not decode into 10,000 messages");
    return messages;
}

void BM_MixedStreamThroughTheSessionQueue(benchmark::State& state)
{
    TWiredSession wired;
    const auto messages = mixedStream();
    const auto pQueue = wired.pSession->getProtocolMessageQueue();
    // One iteration is the whole stream, and the session is not reset between iterations: the same
    // statement ids, moves and health values arrive again on top of the state the last pass left.
    for (auto _ : state) {
        for (const auto& pMessage : messages)
            pQueue->enqueueGameserverMessage(pMessage);
    }
    reportPerMessage(state, MIXED_MESSAGES);
}
// The unit applies to the time of one iteration, which is 10,000 messages; ns_per_message is the
// figure to compare.
BENCHMARK(BM_MixedStreamThroughTheSessionQueue)->Unit(benchmark::kMicrosecond);

// The same receivers the wiring gives each message, called with the body the queue would pass.
void BM_MixedStreamDirectHandlerCalls(benchmark::State& state)
{
    TWiredSession wired;
    const auto messages = mixedStream();
    TBenchmarkSession& session = *wired.pSession;
    for (auto _ : state) {
        for (const auto& pMessage : messages) {
            // The choice by type and the extension lookup are inside the timing here, unlike in
            // the full-map benchmark. A message added to smallMessages needs a case here, or the
            // default throws.
            switch (pMessage->type()) {
            case GAMESERVER_MESSAGE_TYPE_TALK:
                session.chatHandler().handleTalkMessage(pMessage->GetExtension(GameserverMessageTalk::extension));
                break;
            case GAMESERVER_MESSAGE_TYPE_MOVECREATURE:
                session.creatureHandler().handleMoveCreatureMessage(
                    pMessage->GetExtension(GameserverMessageMoveCreature::extension));
                break;
            case GAMESERVER_MESSAGE_TYPE_CREATUREHEALTH:
                session.creatureHandler().handleCreatureHealthMessage(
                    pMessage->GetExtension(GameserverMessageCreatureHealth::extension));
                break;
            case GAMESERVER_MESSAGE_TYPE_PLAYERDATACURRENT:
                session.playerHandler().handlePlayerDataCurrentMessage(
                    pMessage->GetExtension(GameserverMessagePlayerDataCurrent::extension));
                break;
            case GAMESERVER_MESSAGE_TYPE_GRAPHICALEFFECTS:
                session.effectHandler().handleGraphicalEffectsMessage(
                    pMessage->GetExtension(GameserverMessageGraphicalEffects::extension));
                break;
            default:
                throw std::runtime_error("unexpected message in the mixed stream");
            }
        }
        benchmark::ClobberMemory();
    }
    reportPerMessage(state, MIXED_MESSAGES);
}
BENCHMARK(BM_MixedStreamDirectHandlerCalls)->Unit(benchmark::kMicrosecond);

}  // namespace

// The BENCHMARK lines only register functions during static initialization; their bodies run from
// this main, once the application exists. Sessions are therefore built inside the benchmark
// functions and not at namespace scope.
MAROK_BENCHMARK_MAIN_WITH_QT_APPLICATION()
