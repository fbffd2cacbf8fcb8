#pragma once

#include "shared/clock/timeunits.h"

#include <QObject>
#include <QtGlobal>

#include <memory>

namespace marok::input {
class IGameAction;
}

namespace marok::game {

// The session's record of the player character's own state as the server reports it.
class TPlayerData : public QObject
{
    Q_OBJECT

public:
    explicit TPlayerData(QObject* pParent = nullptr);
    ~TPlayerData() override;

    virtual quint16 getLevel() const { return m_level; }
    virtual int getTournamentPlaytimeType() const { return m_tournamentPlaytimeType; }
    virtual ::shared::TSeconds getDailyRemainingTournamentPlaytime() const;
    virtual ::shared::TSeconds getEntireRemainingTournamentPlaytime() const;
    // ETournamentPlaytimeType: 0 daily only, 1 entire only, 2 daily and entire.
    virtual void setTournamentPlaytime(int type, ::shared::TSeconds daily, ::shared::TSeconds entire);

    virtual void setLevel(quint16 level);
    // EVocation: 0 none, 1 knight, 2 paladin, 3 sorcerer, 4 druid.
    virtual quint8 getVocation() const { return m_vocation; }
    virtual void setVocation(quint8 vocation);
    // The basic-data flag that the character is promoted, which also opens the skill wheel.
    virtual quint8 getSkillWheelFlag() const { return m_skillWheelFlag; }
    virtual void setSkillWheelFlag(quint8 flag);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction);

private:
    quint16 m_level = 0;
    int m_tournamentPlaytimeType = 0;
    ::shared::TSeconds m_dailyRemainingTournamentPlaytime = 0;
    ::shared::TSeconds m_entireRemainingTournamentPlaytime = 0;
    quint8 m_vocation = 0;
    quint8 m_skillWheelFlag = 0;
};

}  // namespace marok::game
