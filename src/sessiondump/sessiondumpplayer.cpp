#include "sessiondump/sessiondumpplayer.h"

#include "gameactions/sessionactions.h"
#include "protobuf/protocol/envelopes.pb.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "sessiondump/sessiondumpasyncloader.h"
#include "sessiondump/sessiondumpformat.h"
#include "sessiondump/sessiondumpprogressclockservice.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace marok::sessiondump {

namespace {

using namespace marok::protobuf::protocol;

// Published by the playback controls; they carry nothing but their type.
constexpr int PAUSE_ACTION_TYPE_ID = 212;
constexpr int PLAY_ACTION_TYPE_ID = 213;

bool isFilteredWhileSkipping(int type)
{
    static const std::unordered_set<int> types{GAMESERVER_MESSAGE_TYPE_GRAPHICALEFFECTS,
                                               GAMESERVER_MESSAGE_TYPE_MESSAGE};
    return types.count(type) > 0;
}

bool isMarketMessage(const GameserverMessage& message)
{
    return message.type() == GAMESERVER_MESSAGE_TYPE_MESSAGE
        && message.HasExtension(GameserverMessageMessage::extension)
        && message.GetExtension(GameserverMessageMessage::extension).mode() == CHATMESSAGE_MODE_MARKET;
}

// The envelope type of a recorded server message: the opcode in the binary encoding, the
// envelope's own type in the serialized one.
int recordedServerMessageType(
    quint32 encoding, const TSessiondumpMessageInfo& message,
    const TLightweightSessiondumpMessageProcessor::TMessageRawBytesReaderFunction& readRawBytes)
{
    if (encoding == 0)
        return message.firstBodyByte;
    GameserverMessage envelope;
    const QByteArray body = readRawBytes();
    if (!envelope.ParsePartialFromArray(body.constData(), body.size()) || !envelope.has_type())
        return -1;
    return envelope.type();
}

}  // namespace

TSessiondumpPlayer::TSessiondumpPlayer(std::shared_ptr<TSessiondumpAsyncLoader> pLoader,
                                       std::shared_ptr<TSessiondumpProgressClockService> pProgressClock,
                                       QObject* pParent)
    : QObject(pParent)
    , m_pLoader(std::move(pLoader))
    , m_pProgressClock(std::move(pProgressClock))
{
}

TSessiondumpPlayer::~TSessiondumpPlayer() = default;

void TSessiondumpPlayer::setRealClockService(std::shared_ptr<::shared::IClockService> pClockService)
{
    m_pRealClock = std::move(pClockService);
}

void TSessiondumpPlayer::startLoading()
{
    TSessiondumpAsyncLoader* pLoader = m_pLoader.get();
    m_connectionManager.addConnection(connect(pLoader, &TSessiondumpAsyncLoader::sessiondumpMetadataLoaded, this,
                                              &TSessiondumpPlayer::onSessiondumpMetadataLoaded));
    m_connectionManager.addConnection(
        connect(pLoader, &TSessiondumpAsyncLoader::finished, this, &TSessiondumpPlayer::onSessiondumpLoaded));
    m_connectionManager.addConnection(connect(pLoader, &TSessiondumpAsyncLoader::gameserverMessageAvailable, this,
                                              &TSessiondumpPlayer::onGameserverMessageAvailable));
    m_connectionManager.addConnection(connect(pLoader, &TSessiondumpAsyncLoader::gameclientMessageAvailable, this,
                                              &TSessiondumpPlayer::gameclientMessageAvailable));
    m_connectionManager.addConnection(connect(pLoader, &TSessiondumpAsyncLoader::preprocessingMessageAvailable, this,
                                              &TSessiondumpPlayer::indexPreprocessedMessage));
    m_connectionManager.addConnection(connect(pLoader, &TSessiondumpAsyncLoader::preprocessingMessageAvailable, this,
                                              &TSessiondumpPlayer::preprocessingMessageAvailable));
    m_connectionManager.addConnection(connect(pLoader, &TSessiondumpAsyncLoader::sessiondumpFinished, this,
                                              &TSessiondumpPlayer::onSessiondumpFinished));
    m_connectionManager.addConnection(connect(pLoader, &TSessiondumpAsyncLoader::sessiondumpLoadingError, this,
                                              &TSessiondumpPlayer::sessiondumpLoadingError));
    if (!m_pRealClock)
        m_pRealClock = std::make_shared<::shared::TClockService>();
    m_pProgressClock->freezeProgress();
    m_pLoader->startLoading();
    Q_EMIT sessiondumpProcessingChanged();
}

void TSessiondumpPlayer::onSessiondumpMetadataLoaded()
{
    const TSessiondumpMetadata metadata = m_pLoader->getMetadata();
    m_pProgressClock->pause();
    m_pProgressClock->setCurrentDateTime(metadata.startTime);
    m_pProgressClock->setElapsedNanoseconds(0);
    m_pProgressClock->startProgress();
    m_pLoader->startPlayback();
    m_pProgressClock->resume();
    m_metadataLoaded = true;
}

void TSessiondumpPlayer::processSessiondump()
{
    const ::shared::TReentrancyGuard guard(m_busy);
    if (!guard.entered() || !m_pRealClock)
        return;
    const qint64 previous = m_processedTimestamp;
    const qint64 stepStart = m_pRealClock->currentTimestampMilliseconds();
    m_processedTimestamp = getCurrentTimestamp();
    if (m_holdTimestamp != NO_HOLD && m_processedTimestamp >= m_holdTimestamp) {
        m_pProgressClock->freezeProgress();
        m_pProgressClock->setProgress(m_holdTimestamp);
        m_processedTimestamp = m_holdTimestamp;
        Q_EMIT sessiondumpProcessingChanged();
    }
    const auto currentKeyframe = findKeyframe(m_processedTimestamp);
    const qint64 currentKeyframeTime = currentKeyframe == m_keyframes.end() ? 0 : currentKeyframe->first;
    qint64 target = m_processedTimestamp;
    if (m_skipToMarker) {
        const qint64 markerTime = m_skipToMarker->timestamp;
        const auto markerKeyframe = findKeyframe(markerTime);
        if (markerKeyframe != m_keyframes.end()
            && (markerKeyframe->first != currentKeyframeTime || markerTime < previous)) {
            m_pLoader->seekTo(markerKeyframe->second);
            m_pProgressClock->setProgress(markerKeyframe->first);
            target = getCurrentTimestamp();
            m_finishedEmitted = false;
            Q_EMIT requestResetOfStorages();
        }
        target = std::max(target, markerTime);
    }
    const qint64 before = m_pLoader->getCurrentPacketTimestamp();
    m_behind = !m_pLoader->processUntil(target, STEP_BUDGET_MILLISECONDS);
    const qint64 after = m_pLoader->getCurrentPacketTimestamp();
    if (m_skipToMarker && m_pLoader->getNextPacketTimestamp() >= m_skipToMarker->timestamp) {
        m_processedTimestamp = m_skipToMarker->timestamp;
        onSkipToMarkerReached();
    }
    if (m_behind) {
        m_processedTimestamp = m_pLoader->getNextPacketTimestamp();
        m_pProgressClock->setProgress(m_processedTimestamp);
        const qint64 realElapsed = m_pRealClock->currentTimestampMilliseconds() - stepStart;
        // With no real time passed the clock's own speed is all there is to report.
        m_achievedPlayspeed = realElapsed > 0 ? double(after - before) / double(realElapsed) : clockSpeed();
    }
    if (after != before) {
        m_pProgressClock->setProgress(std::max(m_processedTimestamp, after));
        Q_EMIT sessiondumpPacketsProcessed();
    }
}

std::map<qint64, quint32>::const_iterator TSessiondumpPlayer::findKeyframe(qint64 timestamp) const
{
    if (m_keyframes.empty())
        return m_keyframes.end();
    auto found = m_keyframes.upper_bound(timestamp);
    return found == m_keyframes.begin() ? found : std::prev(found);
}

void TSessiondumpPlayer::indexPreprocessedMessage(
    const TSessiondumpPacketInfo& packet, const TSessiondumpMessageInfo& message,
    const TLightweightSessiondumpMessageProcessor::TMessageRawBytesReaderFunction& readRawBytes)
{
    updateLoadedDuration(std::max(m_loadedDuration, packet.timestamp));
    if (packet.packetStartPosition == m_lastIndexedPacketStart)
        return;
    m_lastIndexedPacketStart = packet.packetStartPosition;
    if (message.kind == format::MESSAGE_FROM_SERVER
        && recordedServerMessageType(m_pLoader->getMetadata().messageEncoding, message, readRawBytes)
            == GAMESERVER_MESSAGE_TYPE_KEYFRAMEBEGIN)
        addKeyframe(packet.timestamp, packet.packetStartPosition);
}

void TSessiondumpPlayer::onGameserverMessageAvailable(marok::protobuf::TGameserverMessagePointer pGameserverMessage)
{
    if (!pGameserverMessage)
        return;
    const int type = pGameserverMessage->type();
    if (isFilteredWhileSkipping(type) && (m_skipToMarker || clockSpeed() > FILTER_SPEED_LIMIT))
        return;
    if (isMarketMessage(*pGameserverMessage))
        return;
    Q_EMIT gameserverMessageAvailable(std::move(pGameserverMessage));
}

void TSessiondumpPlayer::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    switch (pGameAction->getType()) {
    case PAUSE_ACTION_TYPE_ID:
        pause();
        break;
    case PLAY_ACTION_TYPE_ID:
        play();
        break;
    case marok::gameactions::TGameActionSessiondumpSkipTo::TYPE_ID:
        if (const auto pSkipTo = std::dynamic_pointer_cast<marok::gameactions::TGameActionSessiondumpSkipTo>(
                pGameAction))
            skipTo(marok::gameactions::sessiondumpSkipToTimestamp(*pSkipTo), std::min(clockSpeed(), 1.0));
        break;
    default:
        break;
    }
}

void TSessiondumpPlayer::setHoldTimestamp(qint64 timestamp)
{
    m_holdTimestamp = timestamp;
}

qint64 TSessiondumpPlayer::getHoldTimestamp() const
{
    return m_holdTimestamp;
}

qint64 TSessiondumpPlayer::getCurrentTimestamp() const
{
    return m_pProgressClock->getProgress();
}

qint64 TSessiondumpPlayer::getProcessedTimestamp() const
{
    return m_processedTimestamp;
}

void TSessiondumpPlayer::pause()
{
    if (!m_pProgressClock->isProgressRunning())
        return;
    m_pProgressClock->freezeProgress();
    Q_EMIT sessiondumpProcessingChanged();
}

void TSessiondumpPlayer::play()
{
    m_holdTimestamp = NO_HOLD;
    if (m_pProgressClock->isProgressRunning())
        return;
    m_pProgressClock->unfreezeProgress();
    Q_EMIT sessiondumpProcessingChanged();
}

bool TSessiondumpPlayer::isPlaying() const
{
    return m_pProgressClock->isProgressRunning();
}

void TSessiondumpPlayer::stopTime()
{
    m_pProgressClock->pause();
    Q_EMIT paused();
}

void TSessiondumpPlayer::continueTime()
{
    if (clockSpeed() == 0.0)
        m_pProgressClock->resume();
}

bool TSessiondumpPlayer::isPaused() const
{
    return !isPlaying();
}

void TSessiondumpPlayer::fastForward()
{
    play();
    setPlayspeed(std::max(2.0 * clockSpeed(), 1.0));
}

void TSessiondumpPlayer::setPlayspeed(double playspeed)
{
    if (playspeed == clockSpeed())
        return;
    m_pProgressClock->setSpeed(playspeed);
    Q_EMIT currentPlayspeedChanged();
}

double TSessiondumpPlayer::getCurrentPlayspeed() const
{
    return m_behind ? m_achievedPlayspeed : clockSpeed();
}

double TSessiondumpPlayer::clockSpeed() const
{
    return m_pProgressClock->speed();
}

void TSessiondumpPlayer::skipTo(qint64 timestamp, double playspeedAfterwards)
{
    m_skipToMarker = TSkipToMarker{timestamp, playspeedAfterwards};
    Q_EMIT skipToMarkerChanged();
}

void TSessiondumpPlayer::clearSkipToMarker()
{
    m_skipToMarker.reset();
    Q_EMIT skipToMarkerChanged();
}

void TSessiondumpPlayer::onSkipToMarkerReached()
{
    if (!m_skipToMarker)
        return;
    const double playspeed = m_skipToMarker->playspeed;
    m_skipToMarker.reset();
    setPlayspeed(playspeed);
    Q_EMIT skipToMarkerChanged();
}

bool TSessiondumpPlayer::isPlaybackLocked() const
{
    return false;
}

qint64 TSessiondumpPlayer::getDuration() const
{
    return m_duration;
}

void TSessiondumpPlayer::addKeyframe(qint64 timestamp, quint32 devicePosition)
{
    m_keyframes[timestamp] = devicePosition;
}

void TSessiondumpPlayer::updateDuration(qint64 duration)
{
    if (duration <= m_duration)
        return;
    m_duration = duration;
    Q_EMIT sessiondumpInfoChanged();
}

void TSessiondumpPlayer::updateLoadedDuration(qint64 loadedDuration)
{
    if (loadedDuration == m_loadedDuration)
        return;
    updateDuration(loadedDuration);
    if (loadedDuration > m_loadedDuration) {
        m_loadedDuration = loadedDuration;
        Q_EMIT sessiondumpInfoChanged();
    }
}

double TSessiondumpPlayer::getLoadedFraction() const
{
    return m_duration == 0 ? 0.0 : double(m_loadedDuration) / double(m_duration);
}

bool TSessiondumpPlayer::hasSkipToMarker() const
{
    return m_skipToMarker.has_value();
}

TSessiondumpMetadata TSessiondumpPlayer::getMetadata() const
{
    return m_pLoader ? m_pLoader->getMetadata() : TSessiondumpMetadata{};
}

void TSessiondumpPlayer::onSessiondumpLoaded()
{
    Q_EMIT finishedLoadingSessiondump();
}

void TSessiondumpPlayer::onSessiondumpFinished()
{
    // The loader reports the end on every step that finds it; the session hears of it once.
    if (m_finishedEmitted)
        return;
    m_finishedEmitted = true;
    pause();
    setPlayspeed(0.0);
    Q_EMIT finished();
}

}  // namespace marok::sessiondump
