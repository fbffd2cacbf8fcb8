#pragma once

#include "config/characterconfigurationbase.h"
#include "shared/clock/nextframeupdatable.h"

#include <QObject>
#include <QString>

#include <map>
#include <memory>

namespace marok::cyclopedia {
class TProgressStorage;
}

namespace marok::cyclopedia {

// The hunting-session analyser: when the hunt began, the monsters killed in it by name, and a
// once-a-second beat for the session length; the experience comes from the progress storage.
class THuntingSessionStorage
    : public marok::config::ICharacterConfigurationBase
    , public ::shared::INextFrameUpdatable
{
    Q_OBJECT

public:
    using TKilledMonsters = std::map<QString, int>;

    explicit THuntingSessionStorage(std::shared_ptr<TProgressStorage> pProgressStorage, QObject* pParent = nullptr);
    ~THuntingSessionStorage() override;

    QString getKey() const override;
    QJsonObject toJson() const override;
    void fromJson(const QJsonObject& section) override;

    // The first frame starts the session; then the length is announced once a second.
    void update(const ::shared::TMilliseconds& now) override;

    std::shared_ptr<TProgressStorage> getProgressStorage() const { return m_pProgressStorage; }
    // Session-clock milliseconds; 0 before the first frame.
    ::shared::TMilliseconds getSessionStart() const { return m_sessionStart; }
    ::shared::TMilliseconds getNextTick() const { return m_nextTick; }
    // The session-clock time of the latest frame; the session lasts from its start to here.
    ::shared::TMilliseconds getSessionEnd() const { return m_sessionEnd; }
    const TKilledMonsters& getKilledMonsters() const { return m_killedMonsters; }
    void addKilledMonster(const QString& name);
    bool getShowBaseXp() const { return m_showBaseXp; }
    void setShowBaseXp(bool show);

    // A new session from the next beat on: the experience figures and the kills start from nothing.
    virtual void resetSession();

Q_SIGNALS:
    void sessionLengthChanged();
    void experienceChanged();
    void killedMonstersChanged();

private:
    std::shared_ptr<TProgressStorage> m_pProgressStorage;
    ::shared::TMilliseconds m_sessionStart = 0;
    ::shared::TMilliseconds m_nextTick = 0;
    ::shared::TMilliseconds m_sessionEnd = 0;
    TKilledMonsters m_killedMonsters;
    bool m_showBaseXp = false;
};

}  // namespace marok::cyclopedia
