#include "game/playerdata.h"

namespace marok::game {

TPlayerData::TPlayerData(QObject* pParent)
    : QObject(pParent)
{
}

TPlayerData::~TPlayerData() = default;

::shared::TSeconds TPlayerData::getDailyRemainingTournamentPlaytime() const
{
    return m_dailyRemainingTournamentPlaytime;
}

::shared::TSeconds TPlayerData::getEntireRemainingTournamentPlaytime() const
{
    return m_entireRemainingTournamentPlaytime;
}

void TPlayerData::setTournamentPlaytime(int type, ::shared::TSeconds daily, ::shared::TSeconds entire)
{
    m_tournamentPlaytimeType = type;
    m_dailyRemainingTournamentPlaytime = daily;
    m_entireRemainingTournamentPlaytime = entire;
}

void TPlayerData::setLevel(quint16 level)
{
    m_level = level;
}

void TPlayerData::setVocation(quint8 vocation)
{
    m_vocation = vocation;
}

void TPlayerData::setSkillWheelFlag(quint8 flag)
{
    m_skillWheelFlag = flag;
}

}  // namespace marok::game
