/*
 * Turns received teams into rows of ready-made texts and shows them filtered and sorted. The proxy
 * owns the model and the start time manager: its setTeams hands the teams to the model, which
 * builds a row for each, and then announces the filter again. The numeric limits and vocation
 * flags restrict nothing at 0 or false. filterAcceptsRow and lessThan read the rows straight from
 * the model, not through its roles.
 */
#include "gamewindow/teamfinder/teamslistmodels.h"

#include "shared/text/gametermtext.h"
#include "teamfinder/teamfinderactivitynameresolver.h"
#include "teamfinder/teamfinderactivitytexts.h"
#include "uihelpers/texts.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QStringBuilder>

namespace marok::gamewindow {

namespace {

using namespace marok::teamfinder;

// An open upper bound of a level or size range.
constexpr uint NO_UPPER_BOUND = 99999;

// The vocations in the order the list names them: druid, knight, paladin, sorcerer.
constexpr quint8 LISTED_VOCATIONS[] = {4, 1, 2, 3};

// A bound of 0 is open: 50 and 100 give "50-100", 50 and 0 give "> 50", 0 and 100 give "< 100",
// and two zeros give the word for any.
QString levelRangeText(quint16 minLevel, quint16 maxLevel)
{
    if (minLevel != 0 && maxLevel != 0)
        return QStringLiteral("%1-%2").arg(minLevel).arg(maxLevel);
    if (minLevel != 0)
        return QStringLiteral("> %1").arg(minLevel);
    if (maxLevel != 0)
        return QStringLiteral("< %1").arg(maxLevel);
    return qtTrId("any");
}

QString teamSizeText(const TTeamParameters& parameters)
{
    // A listed team's second size value is the number of its taken slots.
    if (parameters.TeamSize == TTeamParameters::NOT_SET)
        return QString::number(parameters.FreeSlots);
    return QStringLiteral("%1/%2").arg(parameters.FreeSlots).arg(parameters.TeamSize);
}

// Drops numbers outside the listed four, so {1, 9} becomes {1}. vocationText relies on this when
// it takes a count of four to mean all of them.
std::set<quint8> namedVocations(const std::set<quint8>& wanted)
{
    std::set<quint8> named;
    for (const quint8 vocation : LISTED_VOCATIONS) {
        if (wanted.count(vocation) != 0)
            named.insert(vocation);
    }
    return named;
}

QString vocationText(const std::set<quint8>& named)
{
    if (named.empty() || named.size() == std::size(LISTED_VOCATIONS))
        return qtTrId("spelllist_all_vocations");
    QStringList names;
    // The set is sorted by number, so the walk goes over the listing order instead: {1, 4} names
    // the druid before the knight.
    for (const quint8 vocation : LISTED_VOCATIONS) {
        if (named.count(vocation) != 0)
            names << marok::uihelpers::vocationName(vocation, false);
    }
    return names.join(QStringLiteral(", "));
}

QString startTimeText(quint32 startTime)
{
    // The marker is no real moment and must be caught before it is turned into a date.
    if (startTime == TTeamParameters::START_IMMEDIATELY)
        return qtTrId("teamfinder_start_time_immediately");
    return QLocale().toString(QDateTime::fromSecsSinceEpoch(startTime, Qt::LocalTime), QStringLiteral("ddd HH:mm"));
}

QString startTimeDetailText(quint32 startTime)
{
    if (startTime == TTeamParameters::START_IMMEDIATELY)
        return {};
    return qtTrId("teamfinder_date_time_local_sever")
        .arg(marok::uihelpers::dayDateTimeText(startTime), marok::uihelpers::serverDayDateTimeText(startTime));
}

// Both ends belong to the range. With low above high nothing fits, so a minimum size of 10 with a
// maximum of 5 hides every team.
bool inRange(uint value, uint low, uint high)
{
    return low <= value && value <= high;
}

}  // namespace

TTeamsListModel::TTeamsListModel() = default;

TTeamsListModel::~TTeamsListModel() = default;

QHash<int, QByteArray> TTeamsListModel::roleNames() const
{
    return {
        {TeamIdRole, "teamId"},
        {ActivityTypeRole, "activityType"},
        {TypeNameRole, "typeName"},
        {NameRole, "name"},
        {AliasRole, "alias"},
        {MinLevelRole, "minLevel"},
        {MaxLevelRole, "maxLevel"},
        {LevelRangeRole, "levelRange"},
        {TeamSizeRole, "teamSize"},
        {TakenSlotsRole, "takenSlots"},
        {TeamSizeStringRole, "teamSizeString"},
        {VocationStringRole, "vocationString"},
        {StartTimeRole, "startTime"},
        {StartTimeStringRole, "startTimeString"},
        {StartTimeDetailStringRole, "startTimeDetailString"},
        {LeaderNameRole, "leaderName"},
        {StatusRole, "status"},
        {IsLeaderRole, "isLeader"},
    };
}

TTeamsListRow TTeamsListModel::makeRow(const TTeamData& team) const
{
    TTeamsListRow row;
    row.team = team;
    const TTeamParameters& parameters = team.Parameters;
    const std::set<quint8> named = namedVocations(parameters.Vocations);
    // A team that names no vocation takes all four here, so the vocation filter needs no special
    // case for it.
    row.acceptedVocations = named.empty() ? std::set<quint8>(std::begin(LISTED_VOCATIONS), std::end(LISTED_VOCATIONS))
                                          : named;
    // The activity names come from the resolver. Until there is one, the row keeps its team and
    // vocations with empty texts, and setNameResolver makes it again later.
    if (!m_pResolver)
        return row;
    row.typeName = activityTypeName(getActivityType(parameters.Activity)) + QLatin1Char(':');
    row.name = activityName(parameters.Activity, *m_pResolver);
    row.alias = activityAreaText(parameters.Activity, *m_pResolver);
    row.levelRange = levelRangeText(parameters.MinLevel, parameters.MaxLevel);
    row.teamSizeString = teamSizeText(parameters);
    row.vocationString = vocationText(named);
    row.startTimeString = startTimeText(parameters.StartTime);
    row.startTimeDetailString = startTimeDetailText(parameters.StartTime);
    // Built after the texts it joins; the spaces keep the end of one from running into the start
    // of the next.
    row.searchText = row.typeName % QLatin1Char(' ') % row.name % QLatin1Char(' ') % row.alias % QLatin1Char(' ')
        % team.LeaderName;
    return row;
}

void TTeamsListModel::setTeams(const std::vector<TTeamData>& teams)
{
    std::vector<TTeamsListRow> rows;
    rows.reserve(teams.size());
    for (const TTeamData& team : teams)
        rows.push_back(makeRow(team));
    setEntries(rows);
}

// Rebuilds each row from the team it holds, so the teams need not be sent again. Ids and row order
// stay, which is why a data change is enough; it names no roles and so covers all of them.
void TTeamsListModel::setNameResolver(std::shared_ptr<TTeamfinderActivityNameResolver> pResolver)
{
    m_pResolver = std::move(pResolver);
    for (TTeamsListRow& row : m_rows)
        row = makeRow(row.team);
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0), index(rowCount() - 1));
}

// The leader flag is worked out in entryData on reading, so no row has to be rebuilt here.
void TTeamsListModel::setOwnCharacterName(const QString& name)
{
    if (name == m_ownCharacterName)
        return;
    m_ownCharacterName = name;
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0), index(rowCount() - 1), {IsLeaderRole});
}

// Searches the unfiltered rows, so a team hidden by the filter is found too. The pointer leads
// into the row storage: use it before the teams or the resolver change. An unknown id gives null.
const TTeamData* TTeamsListModel::findTeam(quint32 teamId) const
{
    for (const TTeamsListRow& row : m_rows) {
        if (row.team.Id == teamId)
            return &row.team;
    }
    return nullptr;
}

QVariant TTeamsListModel::entryData(const TTeamsListRow& row, int role) const
{
    if (!m_pResolver)
        return {};
    const TTeamParameters& parameters = row.team.Parameters;
    switch (role) {
    case TeamIdRole:
        return row.team.Id;
    case ActivityTypeRole:
        return uint(getActivityType(parameters.Activity));
    case TypeNameRole:
        return row.typeName;
    case NameRole:
        return row.name;
    case AliasRole:
        return row.alias;
    case MinLevelRole:
        return parameters.MinLevel;
    case MaxLevelRole:
        return parameters.MaxLevel;
    case LevelRangeRole:
        return row.levelRange;
    case TeamSizeRole:
        return parameters.TeamSize;
    case TakenSlotsRole:
        return parameters.FreeSlots;
    case TeamSizeStringRole:
        return row.teamSizeString;
    case VocationStringRole:
        return row.vocationString;
    case StartTimeRole:
        return parameters.StartTime;
    case StartTimeStringRole:
        return row.startTimeString;
    case StartTimeDetailStringRole:
        return row.startTimeDetailString;
    case LeaderNameRole:
        return row.team.LeaderName;
    case StatusRole:
        return row.team.Status;
    case IsLeaderRole:
        return row.team.LeaderName == m_ownCharacterName;
    default:
        return {};
    }
}

TTeamsListSortProxyModel::TTeamsListSortProxyModel(std::shared_ptr<::shared::IClockService> pClockService,
                                                   QObject* pParent)
    : TTeamFinderFilterProxyModel(pParent)
    , m_startTimeManager(std::move(pClockService))
{
    setDynamicSortFilter(true);
    setSourceModel(&m_model);
    // Without this call the proxy would keep the source order and not use lessThan; the dynamic
    // setting above then keeps the order as the model changes.
    sort(0, Qt::AscendingOrder);
    connect(&m_startTimeManager, &TTeamStartTimeManager::timeChanged, this,
            &TTeamsListSortProxyModel::anouceFilterChanged);
    resetFilter();
}

TTeamsListSortProxyModel::~TTeamsListSortProxyModel()
{
    // The model is a member and dies before the base class does, so the base lets go of it while
    // it still exists.
    setSourceModel(nullptr);
}

void TTeamsListSortProxyModel::setTeams(const std::vector<TTeamData>& teams)
{
    m_model.setTeams(teams);
    anouceFilterChanged();
    // Sent on each call, even when the count is the same.
    Q_EMIT numberOfTeamsChagned();
}

void TTeamsListSortProxyModel::resetFilter()
{
    m_filterLevel = 0;
    m_minTeamSize = 0;
    m_maxTeamSize = 0;
    m_jitterMinutes = 0;
    m_druidWanted = m_knightWanted = m_paladinWanted = m_sorcererWanted = false;
    clearWordsAndTypes();
    // Both parts are reset, as an immediate start would outrank the cleared time in getStartTime.
    // The fields above come first because a change here signals the filter at once.
    m_startTimeManager.setStartTime(0);
    m_startTimeManager.setStartImmediately(false);
    m_initialisedFromPlayer = false;
    anouceFilterChangedAndEmitfilterchanged();
}

// Replaces level and vocations but leaves size, text and time alone. It does not check the flag
// itself; that is up to the caller. Vocation 4 leaves only the druid wanted, and a number outside
// 1 to 4 leaves none, which lets all teams pass the vocation check.
void TTeamsListSortProxyModel::initialiseFromPlayer(quint16 level, quint8 vocation)
{
    m_initialisedFromPlayer = true;
    m_filterLevel = level;
    m_druidWanted = vocation == 4;
    m_knightWanted = vocation == 1;
    m_paladinWanted = vocation == 2;
    m_sorcererWanted = vocation == 3;
    anouceFilterChangedAndEmitfilterchanged();
}

QString TTeamsListSortProxyModel::getUIntFilterAsString(uint UIntMember)
{
    return UIntMember == 0 ? QString() : QString::number(UIntMember);
}

// Shared by the level and both sizes through the reference. Empty or unreadable text counts as 0
// and lifts the limit. Numbers are compared, not texts, so "07" after "7" signals nothing.
void TTeamsListSortProxyModel::setStringAsUIntFilter(const QString& NumberText, uint& UIntMember)
{
    const uint value = NumberText.toUInt();
    if (value == UIntMember)
        return;
    UIntMember = value;
    anouceFilterChangedAndEmitfilterchanged();
}

QString TTeamsListSortProxyModel::filterLevel() const
{
    return getUIntFilterAsString(m_filterLevel);
}

void TTeamsListSortProxyModel::setFilterLevel(const QString& text)
{
    setStringAsUIntFilter(text, m_filterLevel);
}

QString TTeamsListSortProxyModel::minTeamSize() const
{
    return getUIntFilterAsString(m_minTeamSize);
}

void TTeamsListSortProxyModel::setMinTeamSize(const QString& text)
{
    setStringAsUIntFilter(text, m_minTeamSize);
}

QString TTeamsListSortProxyModel::maxTeamSize() const
{
    return getUIntFilterAsString(m_maxTeamSize);
}

void TTeamsListSortProxyModel::setMaxTeamSize(const QString& text)
{
    setStringAsUIntFilter(text, m_maxTeamSize);
}

void TTeamsListSortProxyModel::setDruidWanted(bool wanted)
{
    setFlag(m_druidWanted, wanted);
}

void TTeamsListSortProxyModel::setKnightWanted(bool wanted)
{
    setFlag(m_knightWanted, wanted);
}

void TTeamsListSortProxyModel::setPaladinWanted(bool wanted)
{
    setFlag(m_paladinWanted, wanted);
}

void TTeamsListSortProxyModel::setSorcererWanted(bool wanted)
{
    setFlag(m_sorcererWanted, wanted);
}

void TTeamsListSortProxyModel::setJitterTime(uint minutes)
{
    if (minutes == m_jitterMinutes)
        return;
    m_jitterMinutes = minutes;
    anouceFilterChangedAndEmitfilterchanged();
}

// One match is enough: with druid and knight wanted, a team taking only knights passes and one
// taking only paladins does not. With nothing wanted, every team passes.
bool TTeamsListSortProxyModel::acceptsVocations(const TTeamsListRow& row) const
{
    const std::pair<bool, quint8> wanted[] = {
        {m_druidWanted, 4}, {m_knightWanted, 1}, {m_paladinWanted, 2}, {m_sorcererWanted, 3}};
    bool anyWanted = false;
    for (const auto& [isWanted, vocation] : wanted) {
        if (!isWanted)
            continue;
        anyWanted = true;
        if (row.acceptedVocations.count(vocation) != 0)
            return true;
    }
    return !anyWanted;
}

// The window runs from the chosen time to the jitter's minutes later, both ends included: 30
// minutes allow starts up to 1800 seconds after it, and 0 minutes only the exact second.
bool TTeamsListSortProxyModel::acceptsStartTime(quint32 startTime) const
{
    const quint32 chosen = m_startTimeManager.getStartTime();
    if (chosen == 0)
        return true;
    if (chosen == TTeamParameters::START_IMMEDIATELY)
        return startTime == TTeamParameters::START_IMMEDIATELY;
    // In 64 bits: a late chosen time plus a long jitter must not wrap past the epoch's end.
    return startTime >= chosen && quint64(startTime) <= quint64(chosen) + 60ull * m_jitterMinutes;
}

bool TTeamsListSortProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    // The row number is used as an index below without another check.
    if (sourceParent.isValid() || sourceRow < 0 || sourceRow >= m_model.rowCount())
        return false;
    const TTeamsListRow& row = m_model.entries()[static_cast<std::size_t>(sourceRow)];
    const TTeamParameters& parameters = row.team.Parameters;
    if (!matchesWords(row.searchText))
        return false;
    // A filter level of 120 fits a team with minimum 100 and maximum 0, as the open end becomes
    // 99999.
    if (m_filterLevel != 0
        && !inRange(m_filterLevel, parameters.MinLevel,
                    parameters.MaxLevel == 0 ? NO_UPPER_BOUND : parameters.MaxLevel))
        return false;
    if (!acceptsVocations(row))
        return false;
    // Either number may match: for 4 to 6, a team with 5 of 10 slots taken passes on the taken
    // slots. The unset marker is left out, as it would otherwise compare as a real size.
    const uint highSize = m_maxTeamSize == 0 ? NO_UPPER_BOUND : m_maxTeamSize;
    const bool sizeInRange = parameters.TeamSize != TTeamParameters::NOT_SET
        && inRange(parameters.TeamSize, m_minTeamSize, highSize);
    if (!sizeInRange && !inRange(parameters.FreeSlots, m_minTeamSize, highSize))
        return false;
    if (!acceptsStartTime(parameters.StartTime))
        return false;
    return showsType(getActivityType(parameters.Activity));
}

// Each key decides only when the ones before it are equal, and a lower status rank comes first.
// Two teams with the same rank, kind and name go by start time, then by leader.
bool TTeamsListSortProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const TTeamsListRow& a = m_model.entries()[static_cast<std::size_t>(left.row())];
    const TTeamsListRow& b = m_model.entries()[static_cast<std::size_t>(right.row())];
    const int rankA = teamFinderStatusRank(a.team.Status);
    const int rankB = teamFinderStatusRank(b.team.Status);
    if (rankA != rankB)
        return rankA < rankB;
    if (a.typeName != b.typeName)
        return a.typeName < b.typeName;
    if (a.name != b.name)
        return a.name < b.name;
    if (a.team.Parameters.StartTime != b.team.Parameters.StartTime)
        return a.team.Parameters.StartTime < b.team.Parameters.StartTime;
    return a.team.LeaderName < b.team.LeaderName;
}

}  // namespace marok::gamewindow
