/*
 * Sums experience gains into per-second samples and derives a smoothed hourly rate, cached until
 * the clock enters another second or reset is called.
 */
#include "cyclopedia/experiencechangetracker.h"

namespace marok::cyclopedia {

TExperienceChangeTracker::TExperienceChangeTracker()
    : m_weights(createLinearWeights(RATE_WINDOW))
{
}

bool TExperienceChangeTracker::advance(const ::shared::TMilliseconds& now)
{
    // Compared before the window advances, since that moves the stored time. Going from 1999 to
    // 2000 drops the cached rate; 2000 to 2900 keeps it.
    const bool changed = now != m_window.getLastAdvanceTime();
    if (now / 1000 != m_window.getLastAdvanceTime() / 1000)
        m_experiencePerHourKnown = false;
    m_window.advance(now);
    return changed;
}

void TExperienceChangeTracker::add(quint64 amount)
{
    m_total += amount;
    m_window.current() += double(amount);
}

void TExperienceChangeTracker::reset()
{
    m_total = 0;
    m_window.reset();
    m_experiencePerHourKnown = false;
}

double TExperienceChangeTracker::getExperiencePerHourEndingBefore(std::size_t placesBeforeEnd) const
{
    return 3600.0 * m_window.weightedSumEndingBefore(m_weights, placesBeforeEnd, [](double sample) { return sample; });
}

double TExperienceChangeTracker::getExperiencePerHour() const
{
    if (!m_experiencePerHourKnown) {
        // Skipping the newest sample lets add leave the cache alone.
        m_experiencePerHour = getExperiencePerHourEndingBefore(1);
        m_experiencePerHourKnown = true;
    }
    return m_experiencePerHour;
}

double TExperienceChangeTracker::getExperiencePerMinute() const
{
    return getExperiencePerHour() / 60.0;
}

}  // namespace marok::cyclopedia
