/*
 * Turns the server messages of a running session into file records without changing the messages.
 * handleAnyMessage takes a message through a fixed sequence: filter, player id, window roll, size
 * check, choice of packet, and serialization straight into the dump's buffer. Two copies of the
 * metadata carry the window roll: one describes the part kept now, the other waits with the start
 * time of the period that began last. Until startRecording has made the dump, messages are ignored
 * and createSessiondump returns an empty array.
 */
#include "sessiondump/clientsessiondumprecorder.h"

#include "protobuf/protocol/envelopes.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "sessiondump/clientpartialsessiondump.h"
#include "sessiondump/sessiondumpformat.h"
#include "shared/clock/clockservice.h"

#include <QLoggingCategory>

#include <cstring>

namespace marok::sessiondump {

using namespace marok::protobuf::protocol;

namespace {

Q_LOGGING_CATEGORY(lcRecorder, "marok.sessiondump.recorder")

// The secondary-connection token and the login challenge.
bool isSecret(GAMESERVER_MESSAGE_TYPE type)
{
    return type == GAMESERVER_MESSAGE_TYPE_READYFORSECONDARYCONNECTION
        || type == GAMESERVER_MESSAGE_TYPE_LOGINCHALLENGE;
}

// Field 1000 (the metadata) with its field 1 (the time): written after a serialized envelope,
// it sets the time when parsed, since a message field that occurs twice is merged. So the
// session's own message, which its other receivers share, is never changed.
class TMetadataTime
{
public:
    // The inner field is built first because its length is written in front of it. For time 300
    // the field is 08 AC 02, so the result is C2 3E 03 08 AC 02: the two-byte tag of field 1000,
    // the length 3, then the field.
    explicit TMetadataTime(qint64 time)
    {
        char field[1 + MAXIMUM_VARINT_SIZE];
        const int fieldSize = writeVarint(field, TIME_TAG) + writeVarint(field + 1, static_cast<quint64>(time));
        m_size = writeVarint(m_bytes, METADATA_TAG);
        m_size += writeVarint(m_bytes + m_size, static_cast<quint64>(fieldSize));
        std::memcpy(m_bytes + m_size, field, static_cast<std::size_t>(fieldSize));
        m_size += fieldSize;
    }

    int size() const { return m_size; }
    void writeTo(char* pDestination) const { std::memcpy(pDestination, m_bytes, static_cast<std::size_t>(m_size)); }

private:
    static constexpr int MAXIMUM_VARINT_SIZE = 10;
    static constexpr quint32 METADATA_TAG = (GameserverMessage::kMetaDataFieldNumber << 3) | 2;
    static constexpr quint32 TIME_TAG = GameserverMessageMetaData::kTimestampFieldNumber << 3;

    // Puts seven bits into each byte, lowest first, with the top bit set while more follow. The
    // test stands at the loop's end so that 0 still gives one byte; a negative time, cast to
    // quint64, takes ten.
    static int writeVarint(char* pDestination, quint64 value)
    {
        int size = 0;
        do {
            const auto low = static_cast<char>(value & 0x7F);
            value >>= 7;
            pDestination[size++] = static_cast<char>(low | (value ? 0x80 : 0));
        } while (value);
        return size;
    }

    char m_bytes[2 * (1 + MAXIMUM_VARINT_SIZE) + MAXIMUM_VARINT_SIZE];
    int m_size = 0;
};

}  // namespace

TClientSessiondumpRecorder::TClientSessiondumpRecorder(std::shared_ptr<::shared::IClockService> pClock,
                                                       QObject* pParent)
    : QObject(pParent)
    , m_pClock(std::move(pClock))
{
}

TClientSessiondumpRecorder::~TClientSessiondumpRecorder() = default;

void TClientSessiondumpRecorder::startRecording(const TSessiondumpRecordingInfo& info)
{
    m_clockStart = m_pClock->currentTimestampMilliseconds();
    m_windowStart = 0;
    m_previousWindowStart = 0;
    // A new object instead of a cleared one: a holder of the pointer from an earlier
    // getPartialSessiondump keeps the earlier recording.
    m_pPartialSessiondump = std::make_shared<TClientPartialSessiondump>();

    m_currentMetadata = TSessiondumpMetadata();
    m_currentMetadata.read = true;
    m_currentMetadata.characterName = info.characterName;
    m_currentMetadata.worldName = info.worldName;
    m_currentMetadata.contentVersion = info.contentVersion;
    m_currentMetadata.version = format::WRITTEN_VERSION;
    m_currentMetadata.protocolVersion = format::WRITTEN_PROTOCOL_VERSION;
    m_currentMetadata.messageEncoding = format::SerializedEnvelopes;
    m_currentMetadata.startTime = m_pClock->currentDateTime();
    m_windowMetadata = m_currentMetadata;
    m_pPartialSessiondump->trimToWindow(m_windowMetadata, 0);
}

std::shared_ptr<TClientPartialSessiondump> TClientSessiondumpRecorder::getPartialSessiondump() const
{
    return m_pPartialSessiondump;
}

QByteArray TClientSessiondumpRecorder::createSessiondump() const
{
    return m_pPartialSessiondump ? m_pPartialSessiondump->createSessiondump() : QByteArray();
}

void TClientSessiondumpRecorder::handleAnyMessage(marok::protobuf::TGameserverMessagePointer pGameserverMessage)
{
    if (!m_pPartialSessiondump || !pGameserverMessage || isSecret(pGameserverMessage->type()))
        return;
    const GameserverMessage& message = *pGameserverMessage;
    // Done before the size check, so the header gets the player id even when the login message is
    // too large to record.
    takePlayerId(message);
    const qint64 now = recordingTime();
    rollWindowIfDue(now);

    const TMetadataTime time(now);
    const std::size_t envelopeSize = message.ByteSizeLong();
    const std::size_t size = envelopeSize + static_cast<std::size_t>(time.size());
    if (size > std::size_t(TClientPartialSessiondump::MAXIMUM_BODY_SIZE)) {
        qCWarning(lcRecorder) << "message of type" << int(message.type()) << "with" << size
                              << "bytes is too large to record";
        return;
    }

    const quint32 packetId = message.has_meta_data() ? message.meta_data().sequence_number() : 0;
    TClientPartialSessiondump& dump = *m_pPartialSessiondump;
    // An empty packet needs its own test: after a flush its id is 0, which would match a message
    // without metadata and record it under time 0. When a network packet outgrows one payload, the
    // next packet repeats its id and time, so both parts stay at the same moment.
    if (dump.isCurrentPacketEmpty() || packetId != dump.getCurrentPacketId())
        dump.startPacket(packetId, now);
    else if (!dump.hasRoomFor(static_cast<int>(size)))
        dump.startPacket(packetId, dump.getCurrentPacketTimestamp());
    char* pBody = dump.appendServerMessage(static_cast<int>(size));
    // The sizes ByteSizeLong cached are the ones written.
    message.SerializeWithCachedSizesToArray(reinterpret_cast<quint8*>(pBody));
    time.writeTo(pBody + envelopeSize);
}

qint64 TClientSessiondumpRecorder::recordingTime() const
{
    return m_pClock->currentTimestampMilliseconds() - m_clockStart;
}

void TClientSessiondumpRecorder::rollWindowIfDue(qint64 now)
{
    // Checked as messages arrive, so a quiet session rolls late. With messages at 10001 and 20050
    // ms, the first roll cuts at 0 and drops nothing; the second cuts at 10001, and the header
    // takes the date noted at that roll.
    if (now <= m_windowStart + WINDOW_MILLISECONDS)
        return;
    m_previousWindowStart = m_windowStart;
    // Copied before startTime is renewed below: the header's start time must belong to
    // m_previousWindowStart, the cutoff.
    m_windowMetadata = m_currentMetadata;
    m_windowStart = now;
    m_currentMetadata.startTime = m_pClock->currentDateTime();
    m_pPartialSessiondump->trimToWindow(m_windowMetadata, m_previousWindowStart);
}

void TClientSessiondumpRecorder::takePlayerId(const GameserverMessage& message)
{
    if (message.type() != GAMESERVER_MESSAGE_TYPE_LOGINSUCCESS
        || !message.HasExtension(GameserverMessageLoginSuccess::extension))
        return;
    const quint32 playerId = message.GetExtension(GameserverMessageLoginSuccess::extension).player_creature_id();
    // Set in both copies, since the next roll replaces the window's metadata with the current one.
    m_currentMetadata.playerId = playerId;
    m_windowMetadata.playerId = playerId;
    m_pPartialSessiondump->setPlayerId(playerId);
}

}  // namespace marok::sessiondump
