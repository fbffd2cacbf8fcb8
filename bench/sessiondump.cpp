// The session-dump recorder at 2000 messages a second beside serializing the same envelopes
// alone; and playing a 50 MB dump of each encoding from its file into a message queue without
// handlers, beside a bare loop that decodes the same bodies from memory (the translator over a
// buffer for binary bodies, ParseFromArray for envelopes). Then the player: the binary dump
// played through the loader and the player, beside the chain alone (BM_PlayBinaryDump), and a
// playback step with nothing due beside the loader's bare processUntil.
#include "protobuf/protocol/envelopes.pb.h"
#include "protocol/protobufservermessagetranslator.h"
#include "protocol/protocolmessagequeue.h"
#include "sessiondump/clientpartialsessiondump.h"
#include "sessiondump/clientsessiondumprecorder.h"
#include "sessiondump/sessiondumpasyncloader.h"
#include "sessiondump/sessiondumpfactory.h"
#include "sessiondump/sessiondumpplaybackchain.h"
#include "sessiondump/sessiondumpplayer.h"
#include "sessiondump/sessiondumpprocessor.h"
#include "sessiondump/sessiondumpprogressclockservice.h"
#include "shared/clock/clockservice.h"
#include "shared/io/iodevicereader.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include "main/checkoutpaths.h"
#include "qtbenchmarkmain.h"
#include "smokerun.h"

#include <benchmark/benchmark.h>

#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using marok::protobuf::TGameserverMessagePointer;
using namespace marok::sessiondump;

// 50 MiB of recording; a smoke run 1 MiB.
const qint64 DUMP_BYTES = marok::bench::smokeScaled<qint64>(50LL * 1024 * 1024, 1024 * 1024);
constexpr qint64 NANOSECONDS_PER_MESSAGE = 500000;  // 2000 messages a second

// A clock that moves half a millisecond each time it is read for a message.
class TSteppingClock : public ::shared::IClockService
{
public:
    // Two steps make one millisecond here: after one step m_nanoseconds is 500000 and this reads
    // 0, after two it reads 1.
    qint64 currentTimestampMilliseconds() override { return m_nanoseconds / 1000000; }
    qint64 currentTimestampNanoseconds() override { return m_nanoseconds; }
    qint64 currentTimestampMicroseconds() override { return m_nanoseconds / 1000; }
    QDateTime currentDateTime() override
    {
        // The date starts from a fixed base and moves with the counter, so what is recorded
        // doesn't depend on when the benchmark runs.
        return QDateTime::fromMSecsSinceEpoch(1700000000000 + m_nanoseconds / 1000000);
    }
    // Reading the clock doesn't move it; only this does. Callers step once before each message
    // they hand to the recorder.
    void step() { m_nanoseconds += NANOSECONDS_PER_MESSAGE; }

private:
    qint64 m_nanoseconds = 0;
};

// Throws on a file that can't be opened, so that a missing fixture stops the run and isn't
// measured as an empty dump.
QByteArray fixtureBytes(const char* name)
{
    QFile file(marok::test::buildPath(QStringLiteral("tests/sessiondumpkit/") + QString::fromLatin1(name)));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("the session-dump fixtures are missing");
    return file.readAll();
}

// Two views of one dump, filled by two separate passes in play(): the envelopes as the message
// queue delivers them, and the undecoded bodies for the bare decoding loops.
struct TPlayed
{
    std::vector<TGameserverMessagePointer> envelopes;
    std::vector<QByteArray> serverBodies;
};

// Plays a dump, keeping the envelopes it yields and the raw server bodies it holds.
TPlayed play(const QByteArray& dump)
{
    TPlayed played;
    // QBuffer wants a mutable array, so it gets its own handle on the data. QByteArray shares the
    // bytes until one side writes, which makes this cheap.
    QByteArray bytes = dump;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    marok::protocol::TProtocolMessageQueue queue;
    // The lambda writes to played by reference. The queue is declared after played and so goes
    // first, taking the connection with it.
    QObject::connect(&queue, &marok::protocol::TProtocolMessageQueue::receivedMessage, &queue,
                     [&played](const TGameserverMessagePointer& pMessage) { played.envelopes.push_back(pMessage); });
    // With the largest timestamp as the limit every packet counts as due, so one call plays the
    // dump to its end. The chain is a temporary and is gone before the second pass begins.
    TSessiondumpPlaybackChain(buffer, queue).playUntil(std::numeric_limits<qint64>::max());

    // The first pass has used up its buffer, so the raw pass starts from the beginning with a
    // buffer of its own.
    QByteArray again = dump;
    QBuffer rawBuffer(&again);
    rawBuffer.open(QIODevice::ReadOnly);
    const auto pProcessor = std::make_shared<TSessiondumpFactory>()->createLightweightProcessor(
        std::make_shared<marok::shared::TIODeviceReader>(QDataStream::LittleEndian, rawBuffer),
        [&played](const TSessiondumpPacketInfo&, const TSessiondumpMessageInfo& message,
                  const TLightweightSessiondumpMessageProcessor::TMessageRawBytesReaderFunction& readBody) {
            // Bodies are fetched through readBody only for this kind and only when there is
            // something to read; for other messages the callback returns without asking for the
            // bytes.
            if (message.kind == 0x6D && message.bodyLength > 0)
                played.serverBodies.push_back(readBody());
        });
    // Metadata comes first, then open(), then the packets one at a time. The callback above runs
    // as packets are processed, so serverBodies keeps the order of the dump.
    pProcessor->readMetadata();
    pProcessor->open();
    while (pProcessor->hasNextPacket())
        pProcessor->processPacket();
    return played;
}

// The world entry as the client's recorder writes it (encoding 1).
QByteArray recordedWorldEntry()
{
    // The recorder shares this clock, which is how the loop below sets the time of each message:
    // the first is handled at 0.5 ms, the second at 1 ms.
    auto pClock = std::make_shared<TSteppingClock>();
    TClientSessiondumpRecorder recorder(pClock);
    recorder.startRecording({QStringLiteral("Aldric Vane"), QStringLiteral("Loopworld"), 4711});
    for (const TGameserverMessagePointer& pMessage : play(fixtureBytes("world_entry.dmp")).envelopes) {
        pClock->step();
        recorder.handleAnyMessage(pMessage);
    }
    return recorder.createSessiondump();
}

// `dump`'s packets over and over, their times moved on each round, until the file holds
// DUMP_BYTES; the header stays.
QByteArray repeatedToSize(const QByteArray& dump)
{
    // The header is five fixed bytes plus a length stored as a little-endian 16-bit value at
    // offset 3. A stored length of 20 gives a header of 25 bytes.
    const int headerSize = 5 + qFromLittleEndian<quint16>(dump.constData() + 3);
    QByteArray result = dump.left(headerSize);
    // The loop adds a whole round whenever the size is still below DUMP_BYTES, so the result
    // overshoots by less than one dump. Reserving that much up front avoids growing the array on
    // the way.
    result.reserve(int(DUMP_BYTES + dump.size()));
    quint32 roundStart = 0;
    // Needs a dump with at least one packet: a round that appends nothing would leave the size
    // unchanged and the loop would not end.
    while (result.size() < DUMP_BYTES) {
        quint32 last = 0;
        for (int offset = headerSize; offset < dump.size();) {
            // A packet is one byte, a little-endian 32-bit size at offset 1, and then that many
            // bytes. The size leaves out the first five, hence the 5 added here: a stored 95 means
            // a packet of 100 bytes.
            const int packetSize = 5 + int(qFromLittleEndian<quint32>(dump.constData() + offset + 1));
            const int start = result.size();
            result.append(dump.constData() + offset, packetSize);
            // The packet's time is the 32-bit value at offset 6. It is read from the untouched
            // source and written only into the copy, so each round starts again from the original
            // times.
            last = qFromLittleEndian<quint32>(dump.constData() + offset + 6);
            qToLittleEndian<quint32>(roundStart + last, result.data() + start + 6);
            offset += packetSize;
        }
        // The next round begins 50 after the last packet of this one, so times don't jump back at
        // the seam. If the last packet is at 400, the second round is shifted by 450 and the third
        // by 900.
        roundStart += last + 50;
    }
    return result;
}

// A 50 MB dump file of one encoding, written once per run, and the bodies of one round.
struct TLargeDump
{
    // The initializers rely on the member order: path is made from directory, so directory has to
    // be declared before it. The bodies come from a single round, not from the large file, which
    // keeps memory use small.
    explicit TLargeDump(const QByteArray& round)
        : path(directory.filePath(QStringLiteral("large.dmp")))
        , bodies(play(round).serverBodies)
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(repeatedToSize(round)) <= 0)
            throw std::runtime_error("the large dump cannot be written");
        size = file.size();
        rounds = double(size) / double(round.size());
    }

    // Removes itself and the dump file when the object is destroyed, so the path is valid only as
    // long as this TLargeDump lives.
    QTemporaryDir directory;
    QString path;
    std::vector<QByteArray> bodies;
    qint64 size = 0;
    double rounds = 0;
};

const TLargeDump& binaryDump()
{
    // Built on the first call and shared by the benchmarks that ask for it later. They ask before
    // their timed loop starts, so writing the file isn't measured.
    static const TLargeDump dump(fixtureBytes("world_entry.dmp"));
    return dump;
}

const TLargeDump& envelopeDump()
{
    // The same fixture sent through the recorder first, so both large dumps start from the same
    // messages and differ in how the bodies are encoded.
    static const TLargeDump dump(recordedWorldEntry());
    return dump;
}

void playFile(benchmark::State& state, const TLargeDump& dump)
{
    qint64 messages = 0;
    for (auto _ : state) {
        // File, queue and chain are new in each iteration because playing uses them up. Their
        // construction and the reading from disk are therefore part of the measured time.
        QFile file(dump.path);
        marok::protocol::TProtocolMessageQueue queue;
        // Counting is all that happens to a delivered message, so the time is that of reading,
        // decoding and delivering. The total also shows whether the dump was really played.
        QObject::connect(&queue, &marok::protocol::TProtocolMessageQueue::receivedMessage, &queue,
                         [&messages](const TGameserverMessagePointer&) { ++messages; });
        TSessiondumpPlaybackChain chain(file, queue);
        chain.playUntil(std::numeric_limits<qint64>::max());
    }
    state.SetBytesProcessed(state.iterations() * dump.size);
    // Each iteration plays the whole file, so the average is the number of messages delivered by
    // one playthrough.
    state.counters["messages"] = double(messages) / double(state.iterations());
}

// The same bodies, as many times as the file holds them, decoded from memory.
template <typename Decode>
void decodeBodies(benchmark::State& state, const TLargeDump& dump, Decode decode)
{
    const auto rounds = static_cast<qint64>(dump.rounds);
    for (auto _ : state) {
        for (qint64 round = 0; round < rounds; ++round)
            for (const QByteArray& body : dump.bodies)
                decode(body);
    }
    // Credits the size of the file, packet framing included, and not the sum of the bodies.
    // playFile does the same, so the two throughputs share one base and can be compared directly.
    state.SetBytesProcessed(state.iterations() * dump.size);
}

void BM_PlayBinaryDump(benchmark::State& state)
{
    playFile(state, binaryDump());
}
BENCHMARK(BM_PlayBinaryDump)->Unit(benchmark::kMillisecond);

void BM_TranslateBinaryBodiesBare(benchmark::State& state)
{
    // Declared before the translator, which reads from it for as long as it lives. One pair serves
    // all bodies, so constructing them stays outside the timing.
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    marok::protocol::TProtobufServerMessageTranslator translator({}, buffer);
    decodeBodies(state, binaryDump(), [&](const QByteArray& body) {
        // Replaces the content of the open buffer without closing it. The read position remains
        // where the previous body left it, so the seek to 0 has to follow before translate() can
        // read the new one.
        buffer.buffer() = body;
        buffer.seek(0);
        benchmark::DoNotOptimize(translator.translate());
    });
}
BENCHMARK(BM_TranslateBinaryBodiesBare)->Unit(benchmark::kMillisecond);

void BM_PlayEnvelopeDump(benchmark::State& state)
{
    playFile(state, envelopeDump());
}
BENCHMARK(BM_PlayEnvelopeDump)->Unit(benchmark::kMillisecond);

void BM_ParseEnvelopesBare(benchmark::State& state)
{
    decodeBodies(state, envelopeDump(), [](const QByteArray& body) {
        // A new message for each body, so that the cost of allocating one is included instead of
        // reusing a message that has already grown.
        auto pEnvelope = std::make_shared<marok::protobuf::protocol::GameserverMessage>();
        pEnvelope->ParseFromArray(body.constData(), body.size());
        benchmark::DoNotOptimize(pEnvelope);
    });
}
BENCHMARK(BM_ParseEnvelopesBare)->Unit(benchmark::kMillisecond);

// The world-entry envelopes with a new packet every four messages, as a session receives them.
std::vector<TGameserverMessagePointer> liveEnvelopes()
{
    // play() makes new envelopes on each call, so changing their sequence numbers below doesn't
    // affect another benchmark's data.
    std::vector<TGameserverMessagePointer> envelopes = play(fixtureBytes("world_entry.dmp")).envelopes;
    // Integer division groups the messages: indexes 0 to 3 get sequence number 1, indexes 4 to 7
    // get 2, and so on.
    for (std::size_t index = 0; index < envelopes.size(); ++index)
        envelopes.at(index)->mutable_meta_data()->set_sequence_number(quint32(index / 4 + 1));
    return envelopes;
}

void BM_RecordAt2000MessagesPerSecond(benchmark::State& state)
{
    const std::vector<TGameserverMessagePointer> envelopes = liveEnvelopes();
    auto pClock = std::make_shared<TSteppingClock>();
    TClientSessiondumpRecorder recorder(pClock);
    recorder.startRecording({QStringLiteral("Aldric Vane"), QStringLiteral("Loopworld"), 4711});
    qint64 peakBytes = 0;
    // Index of the next envelope. It wraps to 0 after the last one, where the sequence numbers
    // start again at 1, while the clock keeps moving forward. The envelope list must not be empty.
    std::size_t next = 0;
    for (auto _ : state) {
        pClock->step();
        recorder.handleAnyMessage(envelopes.at(next));
        next = (next + 1) % envelopes.size();
        // Asked after each message, since the held size may fall again later and the final value
        // alone would miss the peak. The query is inside the timed loop and so part of the result.
        peakBytes = std::max(peakBytes, recorder.getPartialSessiondump()->getHeldBytes());
    }
    // The rate is iterations / 1e9 per second, and inverting it gives nanoseconds per message. For
    // example, 2000000 messages in one second give 0.002, inverted 500 ns.
    state.counters["ns_per_message"] = benchmark::Counter(double(state.iterations()) / 1e9,
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["peak_held_bytes"] = double(peakBytes);
}
BENCHMARK(BM_RecordAt2000MessagesPerSecond);

void BM_SerializeEnvelopesAlone(benchmark::State& state)
{
    const std::vector<TGameserverMessagePointer> envelopes = liveEnvelopes();
    // Kept across iterations so that its capacity is reused. Once it has held the largest
    // envelope, the loop measures serializing and not string growth.
    std::string serialized;
    std::size_t next = 0;
    for (auto _ : state) {
        envelopes.at(next)->SerializeToString(&serialized);
        benchmark::DoNotOptimize(serialized.data());
        next = (next + 1) % envelopes.size();
    }
    state.counters["ns_per_message"] = benchmark::Counter(double(state.iterations()) / 1e9,
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SerializeEnvelopesAlone);

// The game clock under a player's progress clock; it moves only when set.
class TSetClock : public ::shared::IClockService
{
public:
    qint64 currentTimestampMilliseconds() override { return m_milliseconds; }
    qint64 currentTimestampNanoseconds() override { return m_milliseconds * 1000000; }
    qint64 currentTimestampMicroseconds() override { return m_milliseconds * 1000; }
    QDateTime currentDateTime() override { return QDateTime::fromMSecsSinceEpoch(1700000000000 + m_milliseconds); }
    // Moves the clock relative to where it stands. Nothing becomes due in a player on this clock
    // until someone calls it.
    void advance(qint64 milliseconds) { m_milliseconds += milliseconds; }

private:
    qint64 m_milliseconds = 1000000;
};

// A player over a dump file, loaded to the end (download and first pass) before it is used.
struct TLoadedPlayer
{
    // pGameClock isn't in the list because its own initializer runs first, by declaration order.
    // The progress clock then takes it, and the player takes loader and progress clock, so this
    // order of members must stay.
    explicit TLoadedPlayer(const QString& path)
        : pLoader(std::make_shared<TSessiondumpAsyncLoader>(QUrl::fromLocalFile(path)))
        , pProgressClock(std::make_shared<TSessiondumpProgressClockService>(pGameClock))
        , player(pLoader, pProgressClock)
    {
        bool loaded = false;
        QString error;
        QObject::connect(&player, &TSessiondumpPlayer::finishedLoadingSessiondump, [&loaded] { loaded = true; });
        QObject::connect(&player, &TSessiondumpPlayer::sessiondumpLoadingError,
                         [&error](const QString& text) { error = text; });
        // Captures this, so the object has to stay at one address while the player can emit. Its
        // users hold it through a unique_ptr and never move the object itself.
        QObject::connect(&player, &TSessiondumpPlayer::gameserverMessageAvailable,
                         [this](const TGameserverMessagePointer&) { ++messages; });
        QObject::connect(&player, &TSessiondumpPlayer::finished, [this] { finished = true; });
        // Comes after the connections, so that no signal of the loading can be missed.
        player.startLoading();
        // Loading reports back through the event loop, so events are pumped here until both the
        // end of loading and the metadata have arrived. An error text ends the wait too, and is
        // thrown below.
        while ((!loaded || !player.isMetadataLoaded()) && error.isEmpty())
            QCoreApplication::processEvents();
        if (!error.isEmpty())
            throw std::runtime_error(error.toStdString());
    }

    std::shared_ptr<TSetClock> pGameClock = std::make_shared<TSetClock>();
    std::shared_ptr<TSessiondumpAsyncLoader> pLoader;
    std::shared_ptr<TSessiondumpProgressClockService> pProgressClock;
    TSessiondumpPlayer player;
    qint64 messages = 0;
    bool finished = false;
};

void BM_PlayBinaryDumpThroughThePlayer(benchmark::State& state)
{
    const TLargeDump& dump = binaryDump();
    qint64 messages = 0;
    for (auto _ : state) {
        // Loading is kept out of the timing, and so is destroying the player further down. A
        // played player is at its end, so each iteration needs a new one.
        state.PauseTiming();
        auto pPlayer = std::make_unique<TLoadedPlayer>(dump.path);
        state.ResumeTiming();
        // A minute of the dump per step: each step plays until its budget runs out.
        while (!pPlayer->finished) {
            // The clock has to move before the step, because the player measures what is due
            // against it. The loop ends on the finished signal and not on a number of steps, as a
            // step may stop early on its budget.
            pPlayer->pGameClock->advance(60000);
            pPlayer->player.processSessiondump();
        }
        messages += pPlayer->messages;
        state.PauseTiming();
        pPlayer.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * dump.size);
    state.counters["messages"] = double(messages) / double(state.iterations());
}
BENCHMARK(BM_PlayBinaryDumpThroughThePlayer)->Unit(benchmark::kMillisecond);

// The world entry played to 50 ms: its next packet is due at 120. Kept for the benchmarks that
// share it and freed with the application, while its event dispatcher still exists.
struct TPlayerBetweenPackets
{
    // Declared before the player so that it is destroyed after it: the dump file stays in place
    // until the player is gone.
    QTemporaryDir directory;
    std::unique_ptr<TLoadedPlayer> pLoaded;
};
TPlayerBetweenPackets* sharedPlayerBetweenPackets = nullptr;

TLoadedPlayer& playerBetweenPackets()
{
    // The first benchmark to ask builds the player and the later one gets the same object, still
    // at 50 ms, since neither advances its clock.
    if (sharedPlayerBetweenPackets == nullptr) {
        // Owned by a unique_ptr until it is complete. If writing or loading throws, the directory
        // is cleaned up and the shared pointer stays null.
        auto pShared = std::make_unique<TPlayerBetweenPackets>();
        const QString path = pShared->directory.filePath(QStringLiteral("world_entry.dmp"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(fixtureBytes("world_entry.dmp")) <= 0)
            throw std::runtime_error("the world entry cannot be written");
        // Closing writes out what QFile still buffers, so the player opened on the same path sees
        // the whole file.
        file.close();
        pShared->pLoaded = std::make_unique<TLoadedPlayer>(path);
        // Makes everything up to 50 ms due and plays it. With the next packet at 120, later steps
        // find nothing to deliver.
        pShared->pLoaded->pGameClock->advance(50);
        pShared->pLoaded->player.processSessiondump();
        sharedPlayerBetweenPackets = pShared.release();
        // Runs while the application object is being destroyed. Qt takes a plain function pointer
        // here, so the lambda can't capture and works on the global pointer.
        qAddPostRoutine([] {
            delete sharedPlayerBetweenPackets;
            sharedPlayerBetweenPackets = nullptr;
        });
    }
    return *sharedPlayerBetweenPackets->pLoaded;
}

void BM_PlayerStepWithNothingDue(benchmark::State& state)
{
    TLoadedPlayer& loaded = playerBetweenPackets();
    // Guards the premise of the benchmark: if the count has changed after the loop, a step
    // delivered something and the result is reported as an error.
    const qint64 before = loaded.messages;
    for (auto _ : state)
        loaded.player.processSessiondump();
    if (loaded.messages != before)
        state.SkipWithError("a message was due");
}
BENCHMARK(BM_PlayerStepWithNothingDue);

void BM_LoaderProcessUntilBare(benchmark::State& state)
{
    TLoadedPlayer& loaded = playerBetweenPackets();
    // Read once before the loop, so that only the loader's work is timed and not the player's
    // clock. It is the position the player stands at, so the loader has nothing due either.
    const qint64 timestamp = loaded.player.getCurrentTimestamp();
    for (auto _ : state)
        benchmark::DoNotOptimize(loaded.pLoader->processUntil(timestamp, TSessiondumpPlayer::STEP_BUDGET_MILLISECONDS));
}
BENCHMARK(BM_LoaderProcessUntilBare);

}  // namespace

// The Qt application is needed here: loading a player pumps its event loop, and the shared player
// is freed by its post routine.
MAROK_BENCHMARK_MAIN_WITH_QT_APPLICATION()
