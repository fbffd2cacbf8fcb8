#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace shared {
class IClockService;
}

namespace marok::teamfinder {

// The start time a team leader chooses: a time of day that lies ahead, or at once. Today and
// the time of day are the clock's, in local time.
class TTeamStartTimeManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString localDateString READ localDateString NOTIFY timeChanged)
    Q_PROPERTY(QString localTimeString READ localTimeString NOTIFY timeChanged)
    Q_PROPERTY(QString serverTimeString READ serverTimeString NOTIFY timeChanged)
    Q_PROPERTY(int hour READ hour NOTIFY timeChanged)
    Q_PROPERTY(int minute READ minute NOTIFY timeChanged)
    Q_PROPERTY(bool startImmediately READ startImmediately WRITE setStartImmediately NOTIFY timeChanged)

public:
    // Without a clock the real one.
    explicit TTeamStartTimeManager(std::shared_ptr<::shared::IClockService> pClockService = {},
                                   QObject* pParent = nullptr);
    ~TTeamStartTimeManager() override;

    QString localDateString() const;
    QString localTimeString() const;
    QString serverTimeString() const;
    // -1 while no time is chosen.
    int hour() const;
    int minute() const;
    bool startImmediately() const { return m_startImmediately; }
    void setStartImmediately(bool startImmediately);

    // 1 while the team starts at once, else the chosen time (0 for none).
    Q_INVOKABLE quint32 getStartTime() const;
    // The value 1 (at once) is kept as no time.
    Q_INVOKABLE void setStartTime(quint32 startTime);
    // The next such time of day, today or tomorrow; a negative hour or minute chooses no time.
    Q_INVOKABLE void setTime(int hour, int minute);

Q_SIGNALS:
    void timeChanged();

private:
    std::shared_ptr<::shared::IClockService> m_pClockService;
    quint32 m_startTime = 0;
    bool m_startImmediately = true;
};

}  // namespace marok::teamfinder
