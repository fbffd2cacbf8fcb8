/*
 * Keeps the last premium report and the time it came in. Both setters end in storePremium, which
 * replaces flag, end time and report time together before it signals, so listeners read a
 * consistent state.
 */
#include "game/premiumtimestorage.h"

#include "shared/clock/clockservice.h"

namespace marok::game {

TPremiumTimeStorage::TPremiumTimeStorage(std::shared_ptr<::shared::IClockService> pClock, QObject* pParent)
    : QObject(pParent)
    , m_pClock(std::move(pClock))
{
}

TPremiumTimeStorage::~TPremiumTimeStorage() = default;

quint32 TPremiumTimeStorage::remainingPremiumDays() const
{
    // Whole days, rounded down: 100000 seconds ahead gives 1. The comparison keeps an end time
    // already past from wrapping in the unsigned result.
    return m_premiumUntil > m_updatedAt ? quint32((m_premiumUntil - m_updatedAt) / SECONDS_PER_DAY) : 0;
}

int TPremiumTimeStorage::premiumStatus() const
{
    if (isPremiumWithoutEndTime())
        return 2;
    return isPremium() ? 1 : 0;
}

void TPremiumTimeStorage::setPremium(bool premiumFlag, qint32 premiumUntil)
{
    storePremium(premiumFlag, premiumUntil);
}

void TPremiumTimeStorage::setPremiumData(bool premiumFlag, quint32 premiumUntil)
{
    storePremium(premiumFlag, premiumUntil);
}

// The qint64 parameter takes negative qint32 and large quint32 values unchanged.
void TPremiumTimeStorage::storePremium(bool premiumFlag, qint64 premiumUntil)
{
    m_premiumFlag = premiumFlag;
    m_premiumUntil = premiumUntil;
    m_updatedAt = m_pClock ? m_pClock->currentTimestampMilliseconds() / 1000 : 0;
    Q_EMIT premiumTimeChanged();
}

void TPremiumTimeStorage::reset()
{
    m_premiumFlag = false;
    m_premiumUntil = 0;
    m_updatedAt = 0;
    Q_EMIT premiumTimeChanged();
}

}  // namespace marok::game
