/*
 * Serves the bosstiary rows to QML, combining each row with two tables kept in the model: the
 * kills per stage and the boss points per stage. Both are looked up by the row's rarity whenever a
 * role is read, so replacing a table changes no row but has to be announced for the roles that
 * depend on it. The tooltip text is built by a free function that needs only the category and the
 * points.
 */
#include "gamewindow/cyclopedia/bossesmodel.h"

#include "uihelpers/texts.h"

namespace marok::gamewindow {

namespace {

const char* categoryWord(int category)
{
    switch (category) {
    case 1:
        return "archfoe";
    case 2:
        return "nemesis";
    default:
        return "bane";
    }
}

}  // namespace

QString bossCategoryTooltip(int category, const marok::bossbestiary::TBossPointsGranted& points)
{
    // The same lookup serves kills and points; the three numbers here are points.
    const auto& stage = marok::bossbestiary::unlockKillsForRarity(points, category);
    // Category 2 gives "bosstiary_nemesis". The array is a named local so that the pointer from
    // constData stays valid during the translation.
    const QByteArray nameId = QByteArrayLiteral("bosstiary_") + categoryWord(category);
    // Each arg fills the lowest-numbered marker left, so the translation gets the name as %1 and
    // the prowess, expertise and mastery points as %2 to %4.
    return qtTrId("bosstiary_rarity_tooltip")
        .arg(qtTrId(nameId.constData()))
        .arg(stage.m_prowess)
        .arg(stage.m_expertise)
        .arg(stage.m_mastery);
}

TBossesModel::TBossesModel(QObject* pParent)
    : ::shared::TSimpleVectorAbstractListModel<marok::bossbestiary::TBosstiaryEntry>(pParent)
{
}

TBossesModel::~TBossesModel() = default;

QHash<int, QByteArray> TBossesModel::roleNames() const
{
    // The base role names are not included, so QML can reach these eight names only.
    return {{BossRaceIdRole, "bossRaceId"},
            {NameRole, "name"},
            {KillsRole, "kills"},
            {KillsForProwessRole, "killsForProwess"},
            {KillsForExpertiseRole, "killsForExpertise"},
            {KillsForMasteryRole, "killsForMastery"},
            {BossRaritySourceRole, "bossRaritySource"},
            {BossRarityTooltipRole, "bossRarityTooltip"}};
}

QVariant TBossesModel::entryData(const marok::bossbestiary::TBosstiaryEntry& row, int role) const
{
    // Until setUnlockKillRequirements is called, this reads the value-initialised table.
    const auto& kills = marok::bossbestiary::unlockKillsForRarity(m_requirements, row.m_rarity);
    switch (role) {
    case BossRaceIdRole:
        return int(row.m_raceId);
    case NameRole:
        return row.m_name;
    case KillsRole:
        return int(row.m_killCount);
    case KillsForProwessRole:
        return int(kills.m_prowess);
    case KillsForExpertiseRole:
        return int(kills.m_expertise);
    case KillsForMasteryRole:
        return int(kills.m_mastery);
    case BossRaritySourceRole:
        return marok::uihelpers::bosstiaryCategoryIconUrl(row.m_rarity);
    case BossRarityTooltipRole:
        return bossCategoryTooltip(row.m_rarity, m_points);
    default:
        return {};
    }
}

void TBossesModel::setUnlockKillRequirements(const marok::bossbestiary::TBossUnlockKillThresholds& requirements)
{
    // Stored before the announcement, because views read the roles again while dataChanged is
    // being handled.
    m_requirements = requirements;
    announceAllRows({KillsForProwessRole, KillsForExpertiseRole, KillsForMasteryRole});
}

void TBossesModel::setBossPointsGranted(const marok::bossbestiary::TBossPointsGranted& points)
{
    m_points = points;
    // The tooltip is the only role that reads the points; another role using them would have to be
    // added here.
    announceAllRows({BossRarityTooltipRole});
}

void TBossesModel::announceAllRows(const QVector<int>& roles)
{
    // Three rows announce indexes 0 to 2. With no rows the last index would be -1, which is not a
    // valid range, so nothing is emitted.
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0), index(rowCount() - 1), roles);
}

}  // namespace marok::gamewindow
