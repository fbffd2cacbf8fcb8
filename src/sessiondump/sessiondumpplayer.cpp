#include "sessiondump/sessiondumpplayer.h"

#include "sessiondump/sessiondumpasyncloader.h"
#include "sessiondump/sessiondumpprogressclockservice.h"

#include <algorithm>
#include <utility>

namespace marok::sessiondump {

TSessiondumpPlayer::TSessiondumpPlayer(std::shared_ptr<TSessiondumpAsyncLoader> pLoader,
                                       std::shared_ptr<TSessiondumpProgressClockService> pProgressClock,
                                       QObject* pParent)
    : QObject(pParent)
    , m_pLoader(std::move(pLoader))
    , m_pProgressClock(std::move(pProgressClock))
{
    connect(m_pLoader.get(), &TSessiondumpAsyncLoader::loadingFailed, this,
            &TSessiondumpPlayer::sessiondumpLoadingError);
}

TSessiondumpPlayer::~TSessiondumpPlayer() = default;

void TSessiondumpPlayer::startLoading()
{
    m_pLoader->startLoading();
}

void TSessiondumpPlayer::processDuePackets() { }

void TSessiondumpPlayer::setPlayUntil(qint64 PlaybackMilliseconds)
{
    m_playUntil = PlaybackMilliseconds;
}

qint64 TSessiondumpPlayer::getCurrentPlaybackTime() const
{
    return m_pProgressClock->getProgress();
}

void TSessiondumpPlayer::resume()
{
    m_playUntil = NO_STOP_TIME;
    if (m_metadataLoaded)
        m_pProgressClock->unfreezeProgress();
}

bool TSessiondumpPlayer::isPaused() const
{
    return !m_pProgressClock->isProgressRunning();
}

void TSessiondumpPlayer::setMinimumDuration(qint64 DurationMilliseconds)
{
    m_durationMilliseconds = std::max(m_durationMilliseconds, DurationMilliseconds);
}

void TSessiondumpPlayer::handleGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction)
{
    Q_UNUSED(pGameAction)
}

}  // namespace marok::sessiondump
