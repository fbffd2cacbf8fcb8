/*
 * Turns the races of a hunting-task slot into list rows whose roles carry the name, the kill
 * amounts and the range of token rewards. setRaces replaces the rows and prepares the lower-case
 * names; entryData then reads each role from the stored row through rewardAt.
 */
#include "gamewindow/prey/preyhuntingtaskraceinfomodel.h"

namespace marok::gamewindow {

namespace {

// The lowest and highest reward rating; every race carries both.
constexpr quint8 LOWEST_RATING = 1;
// These are keys into a race's Rewards map, and the two ends of the reward range shown.
constexpr quint8 HIGHEST_RATING = 5;

// Looks up without inserting; a rating the map lacks gives a default-constructed reward, so
// entryData needs no check of its own.
prey::TPreyHuntingTaskReward rewardAt(const prey::TPreyHuntingTaskRaceInfo& race, quint8 rating)
{
    const auto found = race.Rewards.find(rating);
    return found != race.Rewards.end() ? found->second : prey::TPreyHuntingTaskReward{};
}

}  // namespace

TPreyHuntingTaskRaceInfoModel::TPreyHuntingTaskRaceInfoModel(QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
    // Row insertions and removals drive the notify signal of count, which reads rowCount().
    connect(this, &QAbstractItemModel::rowsInserted, this, &TPreyHuntingTaskRaceInfoModel::rowCountChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &TPreyHuntingTaskRaceInfoModel::rowCountChanged);
}

TPreyHuntingTaskRaceInfoModel::~TPreyHuntingTaskRaceInfoModel() = default;

QHash<int, QByteArray> TPreyHuntingTaskRaceInfoModel::roleNames() const
{
    return {{IdRole, "id"},
            {NameRole, "name"},
            {SmallHuntAmountRole, "smallHuntAmount"},
            {BigHuntAmountRole, "bigHuntAmount"},
            {SmallHuntAmountMinimumRewardRole, "smallHuntAmountMinimumReward"},
            {BigHuntAmountMinimumRewardRole, "bigHuntAmountMinimumReward"},
            {SmallHuntAmountMaximumRewardRole, "smallHuntAmountMaximumReward"},
            {BigHuntAmountMaximumRewardRole, "bigHuntAmountMaximumReward"},
            {BigHuntAmountUnlockedRole, "bigHuntAmountUnlocked"},
            {IsPreySelectedRole, "isPreySelected"}};
}

// Lowering each name here, once per race, spares the proxy from doing it at every comparison. An
// empty vector leaves the model without rows.
void TPreyHuntingTaskRaceInfoModel::setRaces(const std::vector<prey::TPreyHuntingTaskRaceInfo>& races)
{
    std::vector<TPreyHuntingTaskRaceRow> rows;
    rows.reserve(races.size());
    for (const prey::TPreyHuntingTaskRaceInfo& race : races)
        rows.push_back({race, race.RaceName.toLower()});
    setEntries(rows);
}

QVariant TPreyHuntingTaskRaceInfoModel::entryData(const TPreyHuntingTaskRaceRow& row, int role) const
{
    const prey::TPreyHuntingTaskRaceInfo& race = row.race;
    switch (role) {
    case IdRole:
        return race.RaceId;
    case NameRole:
        return race.RaceName;
    case SmallHuntAmountRole:
        // Both kill amounts are taken from the lowest rating. The token rewards use both ends: if
        // rating 1 pays 10 tokens for the small hunt and rating 5 pays 50, the minimum role
        // returns 10 and the maximum role 50.
        return rewardAt(race, LOWEST_RATING).NormalKillAmount;
    case BigHuntAmountRole:
        return rewardAt(race, LOWEST_RATING).BigKillAmount;
    case SmallHuntAmountMinimumRewardRole:
        return rewardAt(race, LOWEST_RATING).NormalRewardTokens;
    case BigHuntAmountMinimumRewardRole:
        return rewardAt(race, LOWEST_RATING).BigRewardTokens;
    case SmallHuntAmountMaximumRewardRole:
        return rewardAt(race, HIGHEST_RATING).NormalRewardTokens;
    case BigHuntAmountMaximumRewardRole:
        return rewardAt(race, HIGHEST_RATING).BigRewardTokens;
    case BigHuntAmountUnlockedRole:
        return race.IsUnlocked;
    case IsPreySelectedRole:
        return race.IsActivePrey;
    default:
        return {};
    }
}

}  // namespace marok::gamewindow
