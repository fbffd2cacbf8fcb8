#include "game/playerdata.h"

namespace marok::game {

TPlayerData::TPlayerData(QObject* pParent) : QObject(pParent) {}

TPlayerData::~TPlayerData() = default;

::shared::TSeconds TPlayerData::getDailyRemainingTournamentPlaytime() const
{
    return m_DailyRemainingTournamentPlaytime;
}

::shared::TSeconds TPlayerData::getEntireRemainingTournamentPlaytime() const
{
    return m_EntireRemainingTournamentPlaytime;
}

void TPlayerData::setTournamentPlaytime(int type, ::shared::TSeconds daily, ::shared::TSeconds entire)
{
    m_TournamentPlaytimeType = type;
    m_DailyRemainingTournamentPlaytime = daily;
    m_EntireRemainingTournamentPlaytime = entire;
}

void TPlayerData::setLevel(quint16 level)
{
    m_Level = level;
}

void TPlayerData::setVocation(quint8 vocation)
{
    m_Vocation = vocation;
}

void TPlayerData::setSkillWheelFlag(quint8 flag)
{
    m_SkillWheelFlag = flag;
}

}  // namespace marok::game
