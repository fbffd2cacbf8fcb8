/*
 * Turns a team activity into the texts shown for it. The activity is a variant: its index gives
 * the kind, and a visitor picks the resolver lookup that fits the alternative held. An id of 0
 * means the leader named no target and gives a general text instead of a lookup.
 */
#include "teamfinder/teamfinderactivitytexts.h"

#include "shared/text/wordtext.h"
#include "teamfinder/teamfinderactivitynameresolver.h"

#include <QCoreApplication>

namespace marok::teamfinder {

namespace {

QString unspecifiedTeamfinderActivityText()
{
    // qtTrId returns the id itself when no translation is installed.
    return qtTrId("teamfinder_unspecified_activity");
}

struct TTeamfinderActivityNameVisitor
{
    // Only borrowed: the visitor lives for one std::visit call, within which the caller's resolver
    // stays valid.
    const TTeamfinderActivityNameResolver& resolver;

    QString operator()(const TTeamActivityNone&) const { return {}; }
    QString operator()(const TTeamActivityBoss& boss) const
    {
        if (boss.RaceId == 0)
            return unspecifiedTeamfinderActivityText();
        return marok::uihelpers::capitalizeWords(resolver.bossName(boss.RaceId));
    }
    QString operator()(const TTeamActivityHunt& hunt) const
    {
        // The area decides whether a ground was chosen; a sub-area then takes precedence. Area 5
        // with sub-area 12 gives the name of sub-area 12, area 5 with sub-area 0 the name of area
        // 5.
        if (hunt.AreaId == 0)
            return unspecifiedTeamfinderActivityText();
        return hunt.SubAreaId != 0 ? resolver.subAreaName(hunt.SubAreaId) : resolver.areaName(hunt.AreaId);
    }
    QString operator()(const TTeamActivityQuest& quest) const
    {
        if (quest.QuestId == 0)
            return unspecifiedTeamfinderActivityText();
        return resolver.questName(quest.QuestId).value_or(QString());
    }
    QString operator()(const TTeamActivityOther&) const { return unspecifiedTeamfinderActivityText(); }
};

}  // namespace

int getActivityType(const TTeamActivity& activity)
{
    // The index follows the order of the variant's alternatives, which has to stay in step with
    // the cases of activityTypeName: a boss has index 1 and so gets the text of case 1.
    return static_cast<int>(activity.index());
}

QString activityTypeName(int kind)
{
    switch (kind) {
    case 1:
        return qtTrId("teamfinder_activty_boss");
    case 2:
        return qtTrId("teamfinder_activty_hunt");
    case 3:
        return qtTrId("teamfinder_activty_quest");
    case 4:
        return qtTrId("teamfinder_activty_other");
    default:
        return qtTrId("dummy_unknown");
    }
}

QString activityName(const TTeamActivity& activity, const TTeamfinderActivityNameResolver& resolver)
{
    return std::visit(TTeamfinderActivityNameVisitor{resolver}, activity).trimmed();
}

QString activityAreaText(const TTeamActivity& activity, const TTeamfinderActivityNameResolver& resolver)
{
    const auto* pHunt = std::get_if<TTeamActivityHunt>(&activity);
    if (!pHunt)
        return {};
    // Unlike activityName, this has no general text for area 0: the id goes to the resolver like
    // any other.
    const QString text = pHunt->SubAreaId != 0 ? resolver.subAreaText(pHunt->SubAreaId)
                                               : resolver.areaText(pHunt->AreaId);
    return text.trimmed();
}

}  // namespace marok::teamfinder
