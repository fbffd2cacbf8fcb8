#pragma once

#include "cyclopedia/analysersampling.h"
#include "cyclopedia/iexperienceperhourprovider.h"
#include "shared/clock/timeunits.h"

#include <QtGlobal>

#include <vector>

namespace marok::cyclopedia {

// One stream of experience gains as per-second samples, with its smoothed rate over the last
// 15 minutes before the current, still incomplete second.
class TExperienceChangeTracker : public IExperiencePerHourProvider
{
public:
    static constexpr std::size_t SAMPLE_COUNT = 4501;
    static constexpr std::size_t RATE_WINDOW = 900;

    TExperienceChangeTracker();

    // True when `now` differs from the previous advance.
    bool advance(const ::shared::TMilliseconds& now);
    void add(quint64 amount);
    void reset();

    double getExperiencePerHour() const override;
    double getExperiencePerMinute() const override;
    // The experience per hour of the 900 seconds that end `placesBeforeEnd` samples before the end.
    double getExperiencePerHourEndingBefore(std::size_t placesBeforeEnd) const;

    quint64 getTotal() const { return m_total; }
    const std::vector<double>& getSamples() const { return m_window.getSamples(); }

private:
    quint64 m_total = 0;
    TPerSecondWindow<double> m_window{SAMPLE_COUNT};
    const std::vector<double> m_weights;
    // The rate leaves out the current second, so it moves only when the samples move: the views
    // that read it many times a second (gauges, status bar) read the sum made at the first read.
    mutable double m_experiencePerHour = 0.0;
    mutable bool m_experiencePerHourKnown = false;
};

}  // namespace marok::cyclopedia
