// Feeds arbitrary bytes to a game-server link as its socket would deliver them, in two reads:
// the frame reader and its processor cut frames, the receive road deciphers (with the session key
// the seeds were ciphered with) and inflates them. The messages inside are the protocol_server
// target's; here the road's message reader stays stopped. A frame or body that cannot be read is
// a protocol error the link closes on; any crash, sanitizer report or escaping exception is a
// finding.
#include "network/gameservernetworkpacketprocessor.h"
#include "network/gameservernetworkpacketreader.h"
#include "network/unencryptedrawmessagestream.h"
#include "protocol/gameserverreceiveroad.h"
#include "protocol/protocolmessagequeue.h"
#include "protocol/protocolserverpacketprocessor.h"
#include "shared/crypto/xteahelper.h"
#include "shared/io/iodevicereader.h"

#include <QLoggingCategory>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace gameserver_stream_fuzzer {

using namespace marok::network;

// The key gameserver_stream_seeds.py ciphers the seeds' packets with.
const QByteArray SESSION_KEY = QByteArray::fromHex("0102030405060708090a0b0c0d0e0f10");

// The link's packets go to the road as the connection hands them on: plain until the login is
// sent, ciphered from the first packet after it.
class TFuzzedLink : public IGameserverNetworkPacketReceiver
{
public:
    TFuzzedLink()
        : m_pXtea(std::make_shared<::shared::TXteaHelper>(QDataStream::LittleEndian))
        , m_road(m_queue, m_pXtea)
        , m_processor(std::make_shared<TGameserverNetworkPacketReader>(
                          std::make_shared<marok::shared::TIODeviceReader>(QDataStream::LittleEndian, m_socket)),
                      nullptr)
    {
        m_pXtea->setKey(SESSION_KEY);
        m_road.packetProcessor().setStopped(true);
        m_processor.setPacketReceiver(this);
    }

    void receive(const QByteArray& bytes, int split, bool cipheredAfterTheFirst)
    {
        m_cipheredAfterTheFirst = cipheredAfterTheFirst;
        m_packets = 0;
        m_socket.appendData(bytes.left(split));
        m_processor.onNewPacketDataAvailable();
        m_socket.appendData(bytes.mid(split));
        m_processor.onNewPacketDataAvailable();
        // A new connection of the same session: nothing of this input reaches the next.
        m_processor.reset();
        m_road.reset();
        m_socket.buffer().clear();
        m_socket.seek(0);
    }

    void receivePacket(TGameserverNetworkPacket& packet) override
    {
        if (m_cipheredAfterTheFirst && m_packets++ > 0)
            packet.cipherMode = ECipherMode::Ciphered;
        m_road.handleNetworkPacket(packet);
    }

private:
    std::shared_ptr<::shared::TXteaHelper> m_pXtea;
    marok::protocol::TProtocolMessageQueue m_queue;
    marok::protocol::TGameserverReceiveRoad m_road;
    TUnencryptedRawMessageStream m_socket;
    TGameserverNetworkPacketProcessor m_processor;
    bool m_cipheredAfterTheFirst = false;
    int m_packets = 0;
};

}  // namespace gameserver_stream_fuzzer

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Every refused frame logs a line; at fuzzing speed that would be all the fuzzer does.
    QLoggingCategory::setFilterRules(QStringLiteral("*=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    static gameserver_stream_fuzzer::TFuzzedLink link;
    // The first byte: whether the packets after the first are ciphered, and where the socket's
    // bytes are split into two reads.
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<int>(size - 1));
    const int split = static_cast<int>((data[0] >> 1) * bytes.size() / 128);
    link.receive(bytes, split, (data[0] & 1) != 0);
    return 0;
}
