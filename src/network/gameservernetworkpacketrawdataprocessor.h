#pragma once

#include "network/gameservernetworkpacket.h"
#include "shared/compression/compressionhelper.h"
#include "shared/crypto/xteahelper.h"

#include <memory>
#include <vector>

namespace marok::network {

// Transforms packet payloads between the wire and the message bytes:
// out: inner u16 length + message, XTEA-ciphered (padded to 8 bytes) unless sent plain;
// in: deciphered if ciphered, inner length stripped, inflated if compressed.
class TGameserverNetworkPacketRawDataProcessor
{
public:
    TGameserverNetworkPacketRawDataProcessor(std::shared_ptr<::shared::TXteaHelper> pXteaHelper,
                                             std::shared_ptr<::shared::TCompressionHelper> pCompressionHelper);
    virtual ~TGameserverNetworkPacketRawDataProcessor();

    virtual void prepareOutgoingPacket(TGameserverNetworkPacket& packet);
    // Throws TProtocolError, naming the packet by sequence number and length, when the payload
    // cannot be deciphered, its inner length runs past it, its body fails to inflate or
    // inflates past 65,535 bytes, or its compression kind differs from the session's.
    virtual void processIncomingPacket(TGameserverNetworkPacket& packet);
    // The same from `received`, which is left as it is, into `decoded`, which takes its other
    // fields; `decoded` is unspecified after a throw. A caller that keeps `decoded` from packet to
    // packet, and whose receivers let go of its payload in time, trades memory with the stage
    // without a reference count changing: deciphering a copy of the received packet instead
    // shares both payloads, four atomic updates a packet, each waiting for the packet's stores.
    void processIncomingPacketInto(const TGameserverNetworkPacket& received, TGameserverNetworkPacket& decoded);
    virtual QByteArray addInnerLength(const QByteArray& bytes) const;
    virtual QByteArray encryptPayload(const QByteArray& bytes);
    virtual QByteArray decryptPayload(const QByteArray& bytes);
    // The inner length's bytes behind it; fewer than two bytes count as an empty body. A length
    // past the remaining bytes throws TProtocolError.
    virtual QByteArray stripInnerLength(const QByteArray& bytes) const;
    // Initialises the session's inflater with the first compressed packet's mode.
    virtual QByteArray inflatePayload(const QByteArray& bytes, bool streamMode);

private:
    // `received`'s payload turned into message bytes in `payload`, which may be its own.
    void transformIncomingPayload(const TGameserverNetworkPacket& received, QByteArray& payload);
    // The same, a failure named by the received packet.
    void decodeIncomingPayload(const TGameserverNetworkPacket& received, QByteArray& payload);
    // The length of the body after the inner length, which starts at byte 2; the rules of
    // stripInnerLength.
    int innerBodyLength(const char* pBytes, int size) const;
    // `pOwnBody`, when given, is the same body in the stage's own buffer, with room behind it.
    void inflateBody(const char* pBody, char* pOwnBody, int size, bool streamMode, QByteArray& output);
    // Gives `payload` the output buffer's bytes.
    void handOver(QByteArray& payload);
    // Room for `size` deciphered bytes and the inflater's marker behind them.
    char* decipheredRoom(int size);

    std::shared_ptr<::shared::TXteaHelper> m_pXteaHelper;
    std::shared_ptr<::shared::TCompressionHelper> m_pCompressionHelper;
    // The mode of the session's inflater once this stage has found or chosen it: it stays for
    // the helper's life, so it is asked only until then.
    enum class EInflaterMode : quint8 { Unknown, Stream, Packet };
    EInflaterMode m_inflaterMode = EInflaterMode::Unknown;
    // Grown, never shrunk, and never cleared: every packet overwrites what it uses.
    std::unique_ptr<char[]> m_pDeciphered;
    int m_decipheredCapacity = 0;
    QByteArray m_inflated;
};

}  // namespace marok::network
