#pragma once

#include "config/characterconfigurationbase.h"
#include "cyclopedia/analysersampling.h"
#include "shared/clock/nextframeupdatable.h"

#include <QObject>

#include <array>
#include <memory>
#include <vector>

namespace marok::gameactions {
class IGameAction;
}

namespace marok::cyclopedia {

// The damage types with a column of their own: 0 physical .. 10 mana drain; healing uses 7.
constexpr int IMPACT_TYPE_COLUMNS = 11;
constexpr int IMPACT_HEALING_TYPE = 7;
using TImpactPerType = std::array<quint32, IMPACT_TYPE_COLUMNS>;

// One second of damage or healing.
struct TImpactSample
{
    quint32 total = 0;
    TImpactPerType perType{};
};

// The figures of damage or healing that the analyser shows.
struct TImpactData
{
    quint32 lastHourTotal = 0;
    TImpactPerType lastHourPerType{};
    quint32 sessionTotal = 0;
    TImpactPerType sessionPerType{};
    quint32 lastFifteenSecondsTotal = 0;
    TImpactPerType lastFifteenSecondsPerType{};
    double sessionAveragePerSecond = 0.0;
    double bestSessionAveragePerSecond = 0.0;
    double currentPerSecond = 0.0;
    double bestCurrentPerSecond = 0.0;
};

// The impact analyser: the damage the player deals and the healing the player does, per second
// over 75 minutes, with session figures, smoothed rates, graphs and all-time single-hit records.
// A type without a column (agony) counts in every total, rate and record, but in no column.
class TImpactStorage
    : public marok::config::ICharacterConfigurationBase
    , public ::shared::INextFrameUpdatable
{
    Q_OBJECT

public:
    static constexpr std::size_t WINDOW_SECONDS = 4500;
    static constexpr quint32 DAMAGE_RECORD_SCREENSHOT_KIND = 50;
    static constexpr quint32 HEALING_RECORD_SCREENSHOT_KIND = 51;

    explicit TImpactStorage(QObject* pParent = nullptr);
    ~TImpactStorage() override;

    QString getKey() const override;
    QJsonObject toJson() const override;
    void fromJson(const QJsonObject& section) override;

    virtual bool isActive() const { return m_active; }
    // Refreshes the figures every 401 ms and the graphs every 4 s (30 s in the session view).
    void update(const ::shared::TMilliseconds& now) override;
    virtual void reset();
    virtual void resetAllTimeMax();
    virtual void addDamage(quint32 amount, int damageType, const ::shared::TMilliseconds& now);
    virtual void addHealing(quint32 amount, const ::shared::TMilliseconds& now);

    const TImpactData& getDamageData() const { return m_damage; }
    const TImpactData& getHealingData() const { return m_healing; }
    quint32 getMaxDamageImpact() const { return m_maxDamageImpact; }
    quint32 getMaxHealingImpact() const { return m_maxHealingImpact; }
    const std::vector<double>& getDamageGraphValues() const { return m_damageGraph; }
    const std::vector<double>& getHealingGraphValues() const { return m_healingGraph; }
    // At least a second: from the first hit to the last advance.
    ::shared::TMilliseconds getSessionLength() const;
    ::shared::TMilliseconds getDisplayedSessionLength() const;

    bool getShowSessionValues() const { return m_showSessionValues; }
    virtual void setDisplayMode(bool showSessionValues);
    bool getDesiredDpsGaugeVisible() const { return m_desiredDpsGaugeVisible; }
    void setDesiredDpsGaugeVisible(bool visible);
    double getDpsGaugeTargetValue() const { return m_dpsGaugeTargetValue; }
    void setDpsGaugeTargetValue(double target);
    bool getDesiredHpsGaugeVisible() const { return m_desiredHpsGaugeVisible; }
    void setDesiredHpsGaugeVisible(bool visible);
    double getHpsGaugeTargetValue() const { return m_hpsGaugeTargetValue; }
    void setHpsGaugeTargetValue(double target);
    bool getDesiredDpsGraphVisible() const { return m_desiredDpsGraphVisible; }
    void setDesiredDpsGraphVisible(bool visible);
    bool getDesiredHpsGraphVisible() const { return m_desiredHpsGraphVisible; }
    void setDesiredHpsGraphVisible(bool visible);
    bool getDesiredDamageTypesVisible() const { return m_desiredDamageTypesVisible; }
    void setDesiredDamageTypesVisible(bool visible);

Q_SIGNALS:
    void damageDataChanged();
    void healingDataChanged();
    void allTimeMaxChanged();
    void sessionLengthChanged();
    void graphValuesChanged();
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

public Q_SLOTS:
    void onTriggerUpdateImpactData(const ::shared::TMilliseconds& now);
    void onTriggerUpdateImpactGraphsValues(const ::shared::TMilliseconds& now);

private:
    using TWindow = TPerSecondWindow<TImpactSample>;

    void advanceWindows(const ::shared::TMilliseconds& now);
    void addImpact(TWindow& window, TImpactData& data, quint32& record, quint32 amount, int type,
                   const ::shared::TMilliseconds& now, bool healing);
    void recalculate(const TWindow& window, TImpactData& data) const;
    void changeSetting(bool& setting, bool value);
    void changeSetting(double& setting, double value);

    TWindow m_damageWindow{WINDOW_SECONDS};
    TWindow m_healingWindow{WINDOW_SECONDS};
    TImpactData m_damage;
    TImpactData m_healing;
    ::shared::TMilliseconds m_firstHitTime = 0;
    ::shared::TMilliseconds m_lastAdvanceTime = 0;
    ::shared::TMilliseconds m_lastGraphTime = 0;
    bool m_active = false;
    std::vector<double> m_damageGraph;
    std::vector<double> m_healingGraph;
    const std::vector<double> m_shortWeights;
    const std::vector<double> m_longWeights;
    quint32 m_maxDamageImpact = 0;
    quint32 m_maxHealingImpact = 0;
    bool m_showSessionValues = false;
    bool m_desiredDpsGaugeVisible = true;
    // The section's defaults are what a constructed storage writes: the targets must be loadable ones.
    double m_dpsGaugeTargetValue = 100.0;
    bool m_desiredHpsGaugeVisible = true;
    double m_hpsGaugeTargetValue = 100.0;
    bool m_desiredDpsGraphVisible = true;
    bool m_desiredHpsGraphVisible = true;
    bool m_desiredDamageTypesVisible = true;
};

}  // namespace marok::cyclopedia
