#pragma once

#include "shared/clock/nextframeupdatable.h"

#include "config/retainedjsonsection.h"

#include <QObject>
#include <QtGlobal>

#include <map>
#include <memory>

namespace marok::cyclopedia {
class TProgressStorage;
}

namespace marok::cyclopedia {

// The hunting-session analyser; it reads the experience figures of the progress storage.
class THuntingSessionStorage
    : public marok::config::TRetainedJsonSection
    , public ::shared::INextFrameUpdatable
{
    Q_OBJECT

public:
    explicit THuntingSessionStorage(std::shared_ptr<TProgressStorage> pProgressStorage, QObject* pParent = nullptr);
    ~THuntingSessionStorage() override;

    // Nothing of it changes with time alone yet, so a frame leaves it as it is.
    void update(const ::shared::TMilliseconds& NextFramePredictedTimestamp) override;

    std::shared_ptr<TProgressStorage> getProgressStorage() const { return m_pProgressStorage; }

    // Milliseconds of session time.
    qint64 getSessionStartTime() const { return m_sessionStartTime; }
    qint64 getLatestRecordedTime() const { return m_latestRecordedTime; }
    void setLatestRecordedTime(qint64 timestamp) { m_latestRecordedTime = timestamp; }
    // Kills per monster race.
    const std::map<quint16, quint32>& getKilledMonsters() const { return m_killedMonsters; }
    void addKilledMonster(quint16 raceId) { ++m_killedMonsters[raceId]; }

    // Starts a new session at the latest recorded time: the experience figures and the kills
    // start from nothing.
    virtual void resetSession();

Q_SIGNALS:
    void experienceChanged();
    void sessionLengthChanged();
    void killedMonstersChanged();

private:
    std::shared_ptr<TProgressStorage> m_pProgressStorage;
    qint64 m_sessionStartTime = 0;
    qint64 m_latestRecordedTime = 0;
    std::map<quint16, quint32> m_killedMonsters;
};

}  // namespace marok::cyclopedia
