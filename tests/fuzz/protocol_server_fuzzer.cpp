// Feeds arbitrary packet bodies to the receive road: sequence flow, payload stage, packet
// processor, server-message translator with every object kind in play, and the message queue.
// Any crash, sanitizer report or exception escaping the road is a finding.
#include "fuzzappearancesets.h"
#include "network/gameservernetworkpacketrawdataprocessor.h"
#include "protocol/gameserverreceiveroad.h"
#include "protocol/protocolmessagequeue.h"

#include <QLoggingCategory>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Every refused input logs a line; at fuzzing speed that would be all the fuzzer does.
    QLoggingCategory::setFilterRules(QStringLiteral("marok.protocol.*=false"));
    return 0;
}

namespace {

// One queue and road per reading mode, kept across inputs and reset between them as a session
// would start over: a state that survives the reset is itself a finding. The reset comes at the
// end of each input, so that an input frees what it made: libFuzzer runs an input again to look
// for leaks whenever it allocated more than it freed, which would double every run here.
struct TFuzzedRoad
{
    explicit TFuzzedRoad(bool rejectUnknown)
        : road(queue, nullptr, marok::fuzz::fuzzAppearanceTypeSets(), rejectUnknown)
    {
    }
    marok::protocol::TProtocolMessageQueue queue;
    marok::protocol::TGameserverReceiveRoad road;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    static TFuzzedRoad live(true);
    static TFuzzedRoad playback(false);
    // The first byte chooses live reading or playback and where the body is split in two packets.
    marok::protocol::TGameserverReceiveRoad& road = (data[0] & 1) != 0 ? live.road : playback.road;

    // A packet body carries its length in front; longer bodies than it can name are cut.
    const QByteArray body =
        QByteArray(reinterpret_cast<const char*>(data + 1), static_cast<int>(size - 1)).left(0xFFFF);
    const int split = body.isEmpty() ? 0 : (data[0] >> 1) % body.size();
    static const marok::network::TGameserverNetworkPacketRawDataProcessor payloads(nullptr, nullptr);
    marok::network::TGameserverNetworkPacket packet;
    packet.payload = payloads.addInnerLength(body.left(split));
    road.handleNetworkPacket(packet);
    packet.sequenceNumber = 1;
    packet.payload = payloads.addInnerLength(body.mid(split));
    road.handleNetworkPacket(packet);
    road.reset();
    return 0;
}
