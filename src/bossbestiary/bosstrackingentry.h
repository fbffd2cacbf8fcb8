#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

namespace marok::gamewindow {
class TOutfitQmlModel;
}

namespace marok::bossbestiary {

// One boss of the boss tracker with the outfit it is shown in. Each entry owns its own outfit
// model, so copies never share one.
class TBossTrackingEntry
{
public:
    TBossTrackingEntry();
    TBossTrackingEntry(quint16 raceId, const QString& name, quint32 value);
    TBossTrackingEntry(const TBossTrackingEntry& other);
    TBossTrackingEntry& operator=(const TBossTrackingEntry& other);
    // A move keeps the outfit object, so a list that grows leaves the views' outfits alive.
    TBossTrackingEntry(TBossTrackingEntry&& other) noexcept;
    TBossTrackingEntry& operator=(TBossTrackingEntry&& other) noexcept;
    ~TBossTrackingEntry();

    quint16 getRaceId() const { return m_raceId; }
    QString getName() const { return m_name; }
    quint32 getValue() const { return m_value; }
    // The value is the end of the boss's cooldown, in seconds since the epoch.
    quint32 getCooldownEnd() const { return m_value; }
    marok::gamewindow::TOutfitQmlModel* getOutfit() const { return m_pOutfit.get(); }
    // Equal race, name, cooldown and look, colours included.
    bool operator==(const TBossTrackingEntry& other) const;
    bool operator!=(const TBossTrackingEntry& other) const { return !(*this == other); }

private:
    quint16 m_raceId = 0;
    QString m_name;
    std::unique_ptr<marok::gamewindow::TOutfitQmlModel> m_pOutfit;
    quint32 m_value = 0;
};

}  // namespace marok::bossbestiary
