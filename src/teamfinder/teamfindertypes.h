#pragma once

#include "shared/clock/unixtimestamp.h"

#include <QString>
#include <QtGlobal>

#include <set>
#include <variant>

namespace marok::teamfinder {

struct TTeamActivityNone
{
    bool operator==(const TTeamActivityNone&) const { return true; }
};

struct TTeamActivityBoss
{
    quint16 RaceId = 0;
    bool operator==(const TTeamActivityBoss& other) const { return RaceId == other.RaceId; }
};

struct TTeamActivityHunt
{
    quint16 AreaId = 0;
    // 0 for the whole area.
    quint16 SubAreaId = 0;
    bool operator==(const TTeamActivityHunt& other) const
    {
        return AreaId == other.AreaId && SubAreaId == other.SubAreaId;
    }
};

struct TTeamActivityQuest
{
    quint32 QuestId = 0;
    bool operator==(const TTeamActivityQuest& other) const { return QuestId == other.QuestId; }
};

struct TTeamActivityOther
{
    bool operator==(const TTeamActivityOther&) const { return true; }
};

// What a team means to do; the alternative's index is the protocol's activity kind.
using TTeamActivity =
    std::variant<TTeamActivityNone, TTeamActivityBoss, TTeamActivityHunt, TTeamActivityQuest, TTeamActivityOther>;

// The team-finder status of a member towards a team.
enum ETeamFinderStatus {
    TeamFinderStatusNotInTeam = 0,
    TeamFinderStatusRequest = 1,
    TeamFinderStatusInvited = 2,
    TeamFinderStatusAccepted = 3,
    TeamFinderStatusRejected = 4,
};

// The settings of one team.
struct TTeamParameters
{
    // Level 0 means no minimum and no maximum; 0xFFFF means the size or the free slots are not
    // set.
    static constexpr quint16 NOT_SET = 0xFFFF;
    // A start time that means at once.
    static constexpr quint32 START_IMMEDIATELY = 1;

    quint16 MinLevel = 0;
    quint16 MaxLevel = 0;
    std::set<quint8> Vocations;
    quint16 TeamSize = NOT_SET;
    quint16 FreeSlots = NOT_SET;
    // 1 starts at once, 0 means no time.
    ::shared::TUnixTimestamp StartTime = 0;
    TTeamActivity Activity;
    bool IncludeParty = false;

    bool operator==(const TTeamParameters& other) const
    {
        return MinLevel == other.MinLevel && MaxLevel == other.MaxLevel && Vocations == other.Vocations
            && TeamSize == other.TeamSize && FreeSlots == other.FreeSlots && StartTime == other.StartTime
            && Activity == other.Activity && IncludeParty == other.IncludeParty;
    }
    bool operator!=(const TTeamParameters& other) const { return !(*this == other); }
};

// One member or applicant of the player's own team.
struct TTeamMember
{
    quint32 Id = 0;
    QString Name;
    quint16 Level = 0;
    quint8 Vocation = 0;
    int Status = TeamFinderStatusNotInTeam;

    bool operator==(const TTeamMember& other) const
    {
        return Id == other.Id && Name == other.Name && Level == other.Level && Vocation == other.Vocation
            && Status == other.Status;
    }
    bool operator!=(const TTeamMember& other) const { return !(*this == other); }
};

// One listed team, as a player looking for a team sees it.
struct TTeamData
{
    // All 32 bits the server gives: two teams must never share an id here.
    quint32 Id = 0;
    QString LeaderName;
    TTeamParameters Parameters;
    // The player's own application state towards this team.
    int Status = TeamFinderStatusNotInTeam;

    bool operator==(const TTeamData& other) const
    {
        return Id == other.Id && LeaderName == other.LeaderName && Parameters == other.Parameters
            && Status == other.Status;
    }
    bool operator!=(const TTeamData& other) const { return !(*this == other); }
};

}  // namespace marok::teamfinder
