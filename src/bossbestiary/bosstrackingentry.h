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
    ~TBossTrackingEntry();

    quint16 getRaceId() const { return m_raceId; }
    QString getName() const { return m_name; }
    quint32 getValue() const { return m_value; }
    marok::gamewindow::TOutfitQmlModel* getOutfit() const { return m_pOutfit.get(); }

private:
    quint16 m_raceId = 0;
    QString m_name;
    std::unique_ptr<marok::gamewindow::TOutfitQmlModel> m_pOutfit;
    quint32 m_value = 0;
};

}  // namespace marok::bossbestiary
