#pragma once

#include <QObject>
#include <QtGlobal>

#include <array>
#include <memory>

namespace marok::creatures {

// The player's unjustified kills and the open PvP situations. It keeps what the server last
// sent; the unjustified points widget reads it.
class TUnjustifiedPointsStorage : public QObject
{
    Q_OBJECT

public:
    // Per period: the progress towards the next skull and the kills still allowed before it.
    struct TPeriod
    {
        quint8 progress = 0;
        quint8 killsToNextSkull = 0;
    };

    explicit TUnjustifiedPointsStorage(QObject* pParent = nullptr);
    ~TUnjustifiedPointsStorage() override;

    virtual void setUnjustifiedPoints(quint8 dayProgress, quint8 dayKillsToNextSkull, quint8 weekProgress,
                                      quint8 weekKillsToNextSkull, quint8 monthProgress, quint8 monthKillsToNextSkull,
                                      quint8 skullDuration);
    virtual void setOpenPvpSituations(quint8 openPvpSituations);

    TPeriod getDay() const { return m_day; }
    TPeriod getWeek() const { return m_week; }
    TPeriod getMonth() const { return m_month; }
    quint8 getSkullDuration() const { return m_skullDuration; }
    quint8 getOpenPvpSituations() const { return m_openPvpSituations; }

Q_SIGNALS:
    // After every setter, also when nothing changed.
    void unjustifiedPointsDataChanged();

private:
    TPeriod m_day;
    TPeriod m_week;
    TPeriod m_month;
    quint8 m_skullDuration = 0;
    quint8 m_openPvpSituations = 0;
};

}  // namespace marok::creatures
