#include "sessiondump/clientsessiondumprecorder.h"

#include "protobuf/protocol/envelopes.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "sessiondump/clientpartialsessiondump.h"
#include "sessiondump/sessiondumpformat.h"
#include "shared/clock/clockservice.h"

#include <QLoggingCategory>

namespace marok::sessiondump {

using namespace marok::protobuf::protocol;

namespace {

Q_LOGGING_CATEGORY(lcRecorder, "marok.sessiondump.recorder")

// The secondary-connection token and the login challenge.
bool isSecret(GAMESERVER_MESSAGE_TYPE type)
{
    return type == GAMESERVER_MESSAGE_TYPE_READYFORSECONDARYCONNECTION || type == GAMESERVER_MESSAGE_TYPE_LOGINCHALLENGE;
}

// Field 1000 (the metadata) with its field 1 (the time): appended to a serialized envelope, it
// sets the time when parsed, since a message field that occurs twice is merged. So the
// session's own message, which its other receivers share, is never changed.
void appendMetadataTime(std::string& serialized, qint64 time)
{
    constexpr quint32 METADATA_TAG = (GameserverMessage::kMetaDataFieldNumber << 3) | 2;
    constexpr quint32 TIME_TAG = (GameserverMessageMetaData::kTimestampFieldNumber << 3) | 0;
    const auto appendVarint = [](std::string& bytes, quint64 value) {
        do {
            const auto low = static_cast<char>(value & 0x7F);
            value >>= 7;
            bytes.push_back(static_cast<char>(low | (value ? 0x80 : 0)));
        } while (value);
    };
    std::string metadata;
    appendVarint(metadata, TIME_TAG);
    appendVarint(metadata, static_cast<quint64>(time));
    appendVarint(serialized, METADATA_TAG);
    appendVarint(serialized, metadata.size());
    serialized += metadata;
}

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
    takePlayerId(message);
    const qint64 now = recordingTime();
    rollWindowIfDue(now);

    message.SerializeToString(&m_serialized);
    appendMetadataTime(m_serialized, now);
    const int size = static_cast<int>(m_serialized.size());
    if (size > TClientPartialSessiondump::MAXIMUM_BODY_SIZE) {
        qCWarning(lcRecorder) << "message of type" << int(message.type()) << "with" << size
                              << "bytes is too large to record";
        return;
    }

    const quint32 packetId = message.has_meta_data() ? message.meta_data().sequence_number() : 0;
    TClientPartialSessiondump& dump = *m_pPartialSessiondump;
    if (dump.isCurrentPacketEmpty() || packetId != dump.getCurrentPacketId())
        dump.startPacket(packetId, now);
    else if (!dump.hasRoomFor(size))
        dump.startPacket(packetId, dump.getCurrentPacketTimestamp());
    dump.appendServerMessage(m_serialized.data(), size);
}

qint64 TClientSessiondumpRecorder::recordingTime() const
{
    return m_pClock->currentTimestampMilliseconds() - m_clockStart;
}

void TClientSessiondumpRecorder::rollWindowIfDue(qint64 now)
{
    if (now <= m_windowStart + WINDOW_MILLISECONDS)
        return;
    m_previousWindowStart = m_windowStart;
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
    m_currentMetadata.playerId = playerId;
    m_windowMetadata.playerId = playerId;
    m_pPartialSessiondump->setPlayerId(playerId);
}

}  // namespace marok::sessiondump
