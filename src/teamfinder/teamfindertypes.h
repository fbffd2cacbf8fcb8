#pragma once

#include <QString>
#include <QtGlobal>

#include <set>

namespace marok::teamfinder {

// The settings of one team.
struct TTeamParameters
{
    // Level 0 means no minimum and no maximum; 0xFFFF means the size or the free slots are not
    // set.
    static constexpr quint16 NOT_SET = 0xFFFF;

    quint16 MinLevel = 0;
    quint16 MaxLevel = 0;
    std::set<quint8> Vocations;
    quint16 TeamSize = NOT_SET;
    quint16 FreeSlots = NOT_SET;
    // Seconds since the Unix epoch; 1 starts at once, 0 means no time.
    quint32 StartTime = 0;
    bool IncludeParty = false;
};

// One member or applicant of the player's own team.
struct TTeamMember
{
    quint32 Id = 0;
    QString Name;
    quint16 Level = 0;
    quint8 Vocation = 0;
    int Status = 0;
};

// One listed team, as a player looking for a team sees it.
struct TTeamData
{
    quint16 Id = 0;
    QString LeaderName;
    TTeamParameters Parameters;
    int Status = 0;
};

}  // namespace marok::teamfinder
