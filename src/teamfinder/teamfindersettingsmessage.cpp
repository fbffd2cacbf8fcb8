/*
 * Translates team settings between TTeamParameters and the protobuf message in both directions.
 * Vocations travel as a bit mask in which bit n stands for vocation n, and the activity travels as
 * a kind plus the ids that kind uses. Reading switches on the kind to choose the variant
 * alternative, while writing visits the variant to choose the kind, so a new alternative has to be
 * added on both sides.
 */
#include "teamfinder/teamfindersettingsmessage.h"

#include "protobuf/protocol/shared_houses_teams.pb.h"

namespace marok::teamfinder {

namespace pb = marok::protobuf::protocol;

namespace {

// The vocations a team can look for, in the order the mask is read.
constexpr quint8 TEAM_VOCATIONS_IN_MASK_ORDER[] = {4, 1, 2, 3};

// Visitor with one overload for each alternative of TTeamActivity; std::visit does not compile if
// one is left without an overload. Each overload sets the kind and its own ids and leaves the
// other id fields as they are.
struct TTeamActivityWriter
{
    pb::TeamFinderActivity& activity;

    void operator()(const TTeamActivityNone&) const { activity.set_type(pb::TEAM_FINDER_ACTIVTY_NOTEAM); }
    void operator()(const TTeamActivityBoss& boss) const
    {
        activity.set_type(pb::TEAM_FINDER_ACTIVTY_BOSS);
        activity.set_boss_race_id(boss.RaceId);
    }
    void operator()(const TTeamActivityHunt& hunt) const
    {
        activity.set_type(pb::TEAM_FINDER_ACTIVTY_HUNT);
        activity.set_hunt_area_id(hunt.AreaId);
        activity.set_hunt_sub_area_id(hunt.SubAreaId);
    }
    void operator()(const TTeamActivityQuest& quest) const
    {
        activity.set_type(pb::TEAM_FINDER_ACTIVTY_QUEST);
        activity.set_quest_id(quest.QuestId);
    }
    void operator()(const TTeamActivityOther&) const { activity.set_type(pb::TEAM_FINDER_ACTIVTY_OTHER); }
};

void readTeamActivity(TTeamActivity& into, const pb::TeamFinderActivity& activity)
{
    switch (activity.type()) {
    case pb::TEAM_FINDER_ACTIVTY_NOTEAM:
        into = TTeamActivityNone{};
        break;
    case pb::TEAM_FINDER_ACTIVTY_BOSS:
        into = TTeamActivityBoss{static_cast<quint16>(activity.boss_race_id())};
        break;
    case pb::TEAM_FINDER_ACTIVTY_HUNT:
        into = TTeamActivityHunt{static_cast<quint16>(activity.hunt_area_id()),
                                 static_cast<quint16>(activity.hunt_sub_area_id())};
        break;
    case pb::TEAM_FINDER_ACTIVTY_QUEST:
        into = TTeamActivityQuest{activity.quest_id()};
        break;
    case pb::TEAM_FINDER_ACTIVTY_OTHER:
        into = TTeamActivityOther{};
        break;
    default:
        break;
    }
}

}  // namespace

void readTeamSettingsFromMessage(TTeamParameters& into, const pb::TeamFinderSettings& message)
{
    into.MinLevel = static_cast<quint16>(message.min_level());
    into.MaxLevel = static_cast<quint16>(message.max_level());
    into.Vocations.clear();
    // Only bits 0 to 7 are looked at. A mask of 18 has bits 1 and 4 set and gives vocations 1 and
    // 4; bits with no vocation in the table are ignored. The set sorts its values, so the table's
    // order does not show in the result.
    const quint32 mask = message.vocations() & 0xFFu;
    for (const quint8 vocation : TEAM_VOCATIONS_IN_MASK_ORDER) {
        if (mask & (1u << vocation))
            into.Vocations.insert(vocation);
    }
    into.TeamSize = static_cast<quint16>(message.team_size());
    into.FreeSlots = static_cast<quint16>(message.free_slots());
    into.StartTime = message.start_time();
    into.IncludeParty = message.include_party() != 0;
    readTeamActivity(into.Activity, message.activity());
}

void writeTeamSettingsToMessage(pb::TeamFinderSettings& into, const TTeamParameters& parameters)
{
    into.set_min_level(parameters.MinLevel);
    into.set_max_level(parameters.MaxLevel);
    quint32 mask = 0;
    for (const quint8 vocation : parameters.Vocations) {
        // The bound keeps the shift inside the mask, as shifting a 32-bit value by 32 or more is
        // undefined. Vocations 1 and 4 give 2 | 16 = 18.
        if (vocation < 8)
            mask |= 1u << vocation;
    }
    into.set_vocations(mask & 0xFFu);
    into.set_team_size(parameters.TeamSize);
    into.set_free_slots(parameters.FreeSlots);
    into.set_include_party(parameters.IncludeParty ? 1 : 0);
    into.set_start_time(parameters.StartTime);
    // mutable_activity creates the nested message if it is absent, so even a team without an
    // activity states its kind.
    std::visit(TTeamActivityWriter{*into.mutable_activity()}, parameters.Activity);
}

}  // namespace marok::teamfinder
