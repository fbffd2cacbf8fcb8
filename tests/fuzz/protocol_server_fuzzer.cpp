// Feeds arbitrary packet bodies to the receive road: packet processor, server-message
// translator with every object kind in play, and the message queue. Any crash, sanitizer
// report or exception escaping processPacket is a finding.
#include "network/unencryptedrawmessagestream.h"
#include "protocol/protobufservermessagetranslator.h"
#include "protocol/protocolmessagequeue.h"
#include "protocol/protocolreader.h"
#include "protocol/protocolservermessageprocessor.h"
#include "protocol/protocolserverpacketprocessor.h"
#include "shared/io/iodevicereader.h"

#include <QLoggingCategory>

#include <cstddef>
#include <cstdint>

namespace {

marok::appearances::TAppearanceTypeSets fuzzSets()
{
    // Small type ids, so that random bytes reach every kind of object data.
    marok::appearances::TAppearanceTypeSets sets;
    sets.cumulative = {0x0101, 0x0102};
    sets.liquid = {0x0201};
    sets.container = {0x0301};
    sets.showOffPlatform = {0x0401};
    sets.upgradeable = {0x0501};
    sets.wearout = {0x0601};
    sets.expire = {0x0701};
    sets.expireStop = {0x0801};
    return sets;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Every refused input logs a line; at fuzzing speed that would be all the fuzzer does.
    QLoggingCategory::setFilterRules(QStringLiteral("marok.protocol.*=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    static const marok::appearances::TAppearanceTypeSets sets = fuzzSets();
    auto pStream = std::make_shared<marok::network::TUnencryptedRawMessageStream>();
    auto pReader = std::make_shared<marok::protocol::TProtocolReader>(
        std::make_shared<marok::shared::TIODeviceReader>(QDataStream::LittleEndian, pStream));
    auto pTranslator = std::make_shared<marok::protocol::TProtobufServerMessageTranslator>(sets, pReader);
    auto pQueue = std::make_shared<marok::protocol::TProtocolMessageQueue>();
    // The first byte chooses live reading or playback and where the body is split in two packets.
    const bool rejectUnknown = (data[0] & 1) != 0;
    auto pMessages =
        std::make_shared<marok::protocol::TProtocolServerMessageProcessor>(pTranslator, pQueue, rejectUnknown);
    marok::protocol::TProtocolServerPacketProcessor packets(pStream, pMessages);

    const QByteArray body(reinterpret_cast<const char*>(data + 1), static_cast<int>(size - 1));
    const int split = body.isEmpty() ? 0 : (data[0] >> 1) % body.size();
    marok::network::TGameserverNetworkPacket packet;
    packet.payload = body.left(split);
    packets.processPacket(packet);
    packet.payload = body.mid(split);
    packets.processPacket(packet);
    return 0;
}
