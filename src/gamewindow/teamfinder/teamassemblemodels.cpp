/*
 * Supplies the lists for assembling a team: the activities to choose from, and the members with
 * their states and counters. Activities are gathered from map, boss and quest data into rows with
 * ready-made texts, which a proxy filters by words and type and then sorts. Members sit in a model
 * that recounts whenever its rows are replaced through setMembers, behind a proxy that orders them
 * by status and name. Each proxy holds its source model as a member and looks its rows up by
 * source index.
 */
#include "gamewindow/teamfinder/teamassemblemodels.h"

#include "assets/staticdata.h"
#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "shared/text/gametermtext.h"
#include "teamfinder/teamfinderactivitynameresolver.h"
#include "teamfinder/teamfinderactivitytexts.h"
#include "uihelpers/staticmonsters.h"

#include <QLoggingCategory>
#include <QStringBuilder>

#include <algorithm>
#include <limits>

namespace marok::gamewindow {

namespace {

Q_LOGGING_CATEGORY(teamAssembleModelsLog, "marok.gamewindow.teamfinder.assemble")

using namespace marok::teamfinder;

TActivity makeActivity(const TTeamActivity& activity, const TTeamfinderActivityNameResolver& resolver)
{
    TActivity row{activity, activityTypeName(getActivityType(activity)), activityName(activity, resolver),
                  activityAreaText(activity, resolver), QString()};
    // Joins the finished texts so that a search can match the type, the name or the alias. Type T,
    // name N and alias A give "T: N A".
    row.searchText = row.typeName % QLatin1String(": ") % row.name % QLatin1Char(' ') % row.alias;
    return row;
}

}  // namespace

std::vector<TActivity> buildTeamFinderActivities(
    const std::shared_ptr<const marok::cyclopedia::TCyclopediaMapStaticDataStorage>& pMapData)
{
    std::vector<TActivity> activities;
    // Without map data the whole list stays empty, bosses and quests included, because the
    // resolver that names them is built from that data.
    if (!pMapData)
        return activities;
    const TTeamfinderActivityNameResolver resolver(pMapData);
    // One general entry for each of the four kinds comes first, with ids of 0 where the kind
    // carries ids.
    for (const TTeamActivity& general : {TTeamActivity(TTeamActivityHunt{0, 0}), TTeamActivity(TTeamActivityBoss{0}),
                                         TTeamActivity(TTeamActivityQuest{0}), TTeamActivity(TTeamActivityOther{})})
        activities.push_back(makeActivity(general, resolver));
    for (const std::uint16_t areaId : pMapData->getAreaIds()) {
        const std::set<std::uint16_t> subAreaIds = pMapData->getSubAreaIdsOfArea(areaId);
        // The area-wide entry is added only when there are sub-areas to choose between. An area
        // with three sub-areas gives four rows, one with a single sub-area gives one row, and one
        // with none gives no row.
        if (subAreaIds.size() >= 2)
            activities.push_back(makeActivity(TTeamActivityHunt{areaId, 0}, resolver));
        for (const std::uint16_t subAreaId : subAreaIds)
            activities.push_back(makeActivity(TTeamActivityHunt{areaId, subAreaId}, resolver));
    }
    for (const quint16 raceId : marok::uihelpers::unflaggedBossRaceIds())
        activities.push_back(makeActivity(TTeamActivityBoss{raceId}, resolver));
    // Cut to 16 bits, 65537 would turn into 1, while 65535 still fits and is listed.
    for (const quint32 questId : marok::assets::getStaticQuestIds()) {
        // The wire carries 16 bits of a quest id: a larger one would list another quest.
        if (questId > std::numeric_limits<quint16>::max())
            continue;
        activities.push_back(makeActivity(TTeamActivityQuest{questId}, resolver));
    }
    return activities;
}

QHash<int, QByteArray> TActivitiesModel::roleNames() const
{
    return {{TypeRole, "type"}, {TypeNameRole, "typeName"}, {NameRole, "name"}, {AliasRole, "alias"}};
}

QVariant TActivitiesModel::entryData(const TActivity& row, int role) const
{
    switch (role) {
    case TypeRole:
        return getActivityType(row.activity);
    case TypeNameRole:
        return QString(row.typeName + QLatin1Char(':'));
    case NameRole:
        return row.name;
    case AliasRole:
        return row.alias;
    default:
        return {};
    }
}

TActivitiesSortProxyModel::TActivitiesSortProxyModel(QObject* pParent)
    : TTeamFinderFilterProxyModel(pParent)
{
    setDynamicSortFilter(true);
    setSourceModel(&m_model);
    sort(0, Qt::AscendingOrder);
}

TActivitiesSortProxyModel::~TActivitiesSortProxyModel()
{
    // The member model is destroyed before the base class, so the proxy lets go of it first and is
    // not left attached to a dying source.
    setSourceModel(nullptr);
}

void TActivitiesSortProxyModel::setActivities(const std::vector<TActivity>& activities)
{
    m_model.setEntries(activities);
    anouceFilterChanged();
}

// A proxy row counts in filtered and sorted order, so it is mapped back to the source before the
// lookup. A row out of range gives null. The pointer leads into the model's own rows, so do not
// keep it across setActivities.
const TActivity* TActivitiesSortProxyModel::activityAtProxyRow(int row) const
{
    if (row < 0 || row >= rowCount())
        return nullptr;
    const int sourceRow = mapToSource(index(row, 0)).row();
    if (sourceRow < 0 || sourceRow >= m_model.rowCount())
        return nullptr;
    return &m_model.entries()[static_cast<std::size_t>(sourceRow)];
}

bool TActivitiesSortProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    // The rows are flat: a valid parent or a row outside the model is rejected before the entries
    // are indexed.
    if (sourceParent.isValid() || sourceRow < 0 || sourceRow >= m_model.rowCount())
        return false;
    const TActivity& row = m_model.entries()[static_cast<std::size_t>(sourceRow)];
    return matchesWords(row.searchText) && showsType(getActivityType(row.activity));
}

bool TActivitiesSortProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const TActivity& a = m_model.entries()[static_cast<std::size_t>(left.row())];
    const TActivity& b = m_model.entries()[static_cast<std::size_t>(right.row())];
    // The colon every type name carries does not change the order of two type names.
    if (a.typeName != b.typeName)
        return QString(a.typeName + QLatin1Char(':')) < QString(b.typeName + QLatin1Char(':'));
    // Names are compared by character code, so plain capitals sort before small letters.
    return a.name < b.name;
}

QHash<int, QByteArray> TTeamMembersModel::roleNames() const
{
    return {{CharacterIdRole, "characterId"},
            {NameRole, "name"},
            {LevelRole, "level"},
            {VocationRole, "vocation"},
            {VocationStringRole, "vocationString"},
            {StatusRole, "status"},
            {IsLeaderRole, "isLeader"}};
}

QVariant TTeamMembersModel::entryData(const TTeamMember& row, int role) const
{
    switch (role) {
    case CharacterIdRole:
        return row.Id;
    case NameRole:
        return row.Name;
    case LevelRole:
        return row.Level;
    case VocationRole:
        return uint(row.Vocation);
    case VocationStringRole:
        return marok::uihelpers::vocationName(row.Vocation, false);
    case StatusRole:
        return row.Status;
    case IsLeaderRole:
        // The leader is recognised by name alone, as the row that carries the own character's
        // name. Until that name is set, no named member is marked.
        return row.Name == m_ownCharacterName;
    default:
        return {};
    }
}

void TTeamMembersModel::setMembers(const std::vector<TTeamMember>& members)
{
    // The counters are derived from the rows, so the recount has to follow the replacement.
    setEntries(members);
    recount();
}

void TTeamMembersModel::setOwnCharacterName(const QString& name)
{
    if (name == m_ownCharacterName)
        return;
    m_ownCharacterName = name;
    // The own name affects only the leader role, so the rows stay and just that role is reported.
    // An empty model has no first and last index to report.
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0), index(rowCount() - 1), {IsLeaderRole});
}

bool TTeamMembersModel::hasMember(quint32 characterId) const
{
    return std::any_of(m_rows.begin(), m_rows.end(),
                       [characterId](const TTeamMember& member) { return member.Id == characterId; });
}

void TTeamMembersModel::recount()
{
    // Starts from zero, since the loop only adds. Vocations are counted for accepted members
    // alone: two accepted members of vocation 1 and an invited one of vocation 4 give Accepted 2,
    // Knight 2, Invited 1 and Druid 0.
    m_counters.fill(0);
    for (const TTeamMember& member : m_rows) {
        switch (member.Status) {
        case TeamFinderStatusAccepted:
            ++m_counters[Accepted];
            switch (member.Vocation) {
            case 1:
                ++m_counters[Knight];
                break;
            case 2:
                ++m_counters[Paladin];
                break;
            case 3:
                ++m_counters[Sorcerer];
                break;
            case 4:
                ++m_counters[Druid];
                break;
            default:
                // The member has already been added to Accepted, so the four vocation counters can
                // sum to less than that one.
                qCWarning(teamAssembleModelsLog) << "The team member" << member.Id << "has the unknown vocation"
                                                 << member.Vocation << "and is counted by no vocation";
                break;
            }
            break;
        case TeamFinderStatusInvited:
            ++m_counters[Invited];
            break;
        case TeamFinderStatusRejected:
            ++m_counters[Rejected];
            break;
        case TeamFinderStatusRequest:
            ++m_counters[Pending];
            break;
        // A member in another state changes no counter but remains in the list.
        default:
            break;
        }
    }
}

TTeamMembersSortProxyModel::TTeamMembersSortProxyModel(QObject* pParent)
    : QSortFilterProxyModel(pParent)
{
    setDynamicSortFilter(true);
    setSourceModel(&m_model);
    sort(0, Qt::AscendingOrder);
}

TTeamMembersSortProxyModel::~TTeamMembersSortProxyModel()
{
    // Detached for the same reason as in the activities proxy: the member model goes before the
    // base class.
    setSourceModel(nullptr);
}

void TTeamMembersSortProxyModel::setMembers(const std::vector<TTeamMember>& members)
{
    m_model.setMembers(members);
    invalidateFilter();
    invalidate();
    // Emitted last, so that a listener reading the counts finds the new members already in place.
    Q_EMIT countChanged();
}

bool TTeamMembersSortProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const TTeamMember& a = m_model.entries()[static_cast<std::size_t>(left.row())];
    const TTeamMember& b = m_model.entries()[static_cast<std::size_t>(right.row())];
    // The order follows the rank given to a status, not its raw value. The lower rank comes first,
    // and members of equal rank are ordered by name.
    const int rankA = teamFinderStatusRank(a.Status);
    const int rankB = teamFinderStatusRank(b.Status);
    if (rankA != rankB)
        return rankA < rankB;
    return a.Name < b.Name;
}

}  // namespace marok::gamewindow
