// Feeds arbitrary files to the session-dump road: the reader chain with the lightweight pass
// and the playback chain through the server-message translator into a message queue, the file
// arriving in two pieces as a download would. A format or decoding error is an exception the
// owner of the dump acts on; any crash, sanitizer report or other escaping exception is a
// finding.
#include "fuzzappearancesets.h"
#include "protocol/protocolmessagequeue.h"
#include "sessiondump/sessiondumpfactory.h"
#include "sessiondump/sessiondumpplaybackchain.h"
#include "sessiondump/sessiondumpprocessor.h"
#include "shared/io/iodevicereader.h"

#include <QBuffer>
#include <QLoggingCategory>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace {

using namespace marok::sessiondump;

// Reads every message's raw body, as the loader's first pass does.
void lightweightPass(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    auto pDeviceReader = std::make_shared<marok::shared::TIODeviceReader>(QDataStream::LittleEndian, buffer);
    qint64 bodyBytes = 0;
    const auto pProcessor = std::make_shared<TSessiondumpFactory>()->createLightweightProcessor(
        pDeviceReader,
        [&bodyBytes](const TSessiondumpPacketInfo&, const TSessiondumpMessageInfo&,
                     const TLightweightSessiondumpMessageProcessor::TMessageRawBytesReaderFunction& readBody) {
            bodyBytes += readBody().size();
        });
    try {
        if (!pProcessor->readMetadata().read)
            return;
        pProcessor->open();
        while (pProcessor->hasNextPacket())
            pProcessor->processPacket();
    } catch (const std::runtime_error&) {
    }
}

// Plays the file while it grows from `split` bytes to all of them.
void playback(const QByteArray& bytes, int split)
{
    static const marok::appearances::TAppearanceTypeSets sets = marok::fuzz::fuzzAppearanceTypeSets();
    QByteArray growing = bytes.left(split);
    QBuffer buffer(&growing);
    buffer.open(QIODevice::ReadOnly);
    marok::protocol::TProtocolMessageQueue queue;
    TSessiondumpPlaybackChain chain(buffer, queue, sets);
    try {
        chain.playUntil(std::numeric_limits<qint64>::max());
        growing.append(bytes.mid(split));
        chain.playUntil(std::numeric_limits<qint64>::max());
    } catch (const std::runtime_error&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Every refused input logs a line; at fuzzing speed that would be all the fuzzer does.
    QLoggingCategory::setFilterRules(QStringLiteral("marok.*=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
    lightweightPass(bytes);
    // The last byte chooses where the download is cut in two.
    const int split = bytes.isEmpty() ? 0 : static_cast<int>(data[size - 1]) * bytes.size() / 256;
    playback(bytes, split);
    return 0;
}
