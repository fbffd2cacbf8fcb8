#pragma once

#include "config/characterconfigurationbase.h"
#include "shared/clock/nextframeupdatable.h"

#include <QObject>
#include <QVariantList>

#include <memory>

namespace marok::cyclopedia {
class TExperienceChangeTracker;
}

namespace marok::cyclopedia {

// The experience analyser: the base experience and the experience actually received (with its
// bonuses) per second, their smoothed rates, and the analyser's gauges.
class TProgressStorage
    : public marok::config::ICharacterConfigurationBase
    , public ::shared::INextFrameUpdatable
{
    Q_OBJECT

public:
    explicit TProgressStorage(QObject* pParent = nullptr);
    ~TProgressStorage() override;

    QString getKey() const override;
    QJsonObject toJson() const override;
    void fromJson(const QJsonObject& section) override;

    // Moves both trackers to the frame's second; a new time announces the figures.
    void update(const ::shared::TMilliseconds& now) override;
    virtual void reset();

    bool getDesiredExperienceGaugeVisible() const { return m_desiredExperienceGaugeVisible; }
    void setDesiredExperienceGaugeVisible(bool visible);
    double getExperienceGaugeTargetValue() const { return m_experienceGaugeTargetValue; }
    void setExperienceGaugeTargetValue(double target);
    bool getDesiredXPGraphVisible() const { return m_desiredXPGraphVisible; }
    void setDesiredXPGraphVisible(bool visible);
    bool getShowBaseXp() const { return m_showBaseXp; }
    void setShowBaseXp(bool show);

    // Replaces each QVector2D of `points` (at most 61) with the actual experience per hour a minute
    // apart, the newest last, keeping the first x as the start; the chart maximum follows. True
    // when a point or the maximum changed: a steady rate leaves the graph as it was.
    bool fillGraphValues(QVariantList& points, quint64& chartMaximum) const;

    std::shared_ptr<TExperienceChangeTracker> getActualExperienceTracker() const { return m_pActualTracker; }
    std::shared_ptr<TExperienceChangeTracker> getBaseExperienceTracker() const { return m_pBaseTracker; }

Q_SIGNALS:
    void experienceDataChanged();
    void experienceDataReset();

public Q_SLOTS:
    void onExperienceGained(quint64 base, quint64 actual, const ::shared::TMilliseconds& now);

private:
    template <typename TValue>
    void setSetting(TValue& setting, TValue value);

    std::shared_ptr<TExperienceChangeTracker> m_pActualTracker;
    std::shared_ptr<TExperienceChangeTracker> m_pBaseTracker;
    bool m_desiredExperienceGaugeVisible = true;
    // The section's defaults are what a constructed storage writes: the target must be a loadable one.
    double m_experienceGaugeTargetValue = 100.0;
    bool m_desiredXPGraphVisible = true;
    bool m_showBaseXp = false;
};

}  // namespace marok::cyclopedia
