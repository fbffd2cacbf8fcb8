/*
 * Turns house records into list rows for QML and decides which rows show and in what order. The
 * source model answers a role by reading the record when asked, so it keeps no second copy of
 * texts or numbers. The proxy owns that model as a member and bases its filter and sort decisions
 * on the same roles. Its setters store the new value, rebuild the rows and only then signal, so a
 * listener already sees the new list.
 */
#include "gamewindow/cyclopedia/housesmodel.h"

#include "gamewindow/cyclopedia/housetexts.h"
#include "shared/text/durationtext.h"

#include <QLocale>

#include <cmath>
#include <limits>
#include <optional>

namespace marok::gamewindow {

namespace {

// Only the filter values that narrow the list are named. For another value, such as 1,
// filterAcceptsRow lets every state through.
constexpr int STATE_FILTER_AUCTIONED = 0;
constexpr int STATE_FILTER_RENTED = 2;
constexpr int HOUSE_TYPE_HOUSE_OR_FLAT = 0;
constexpr int HOUSE_TYPE_GUILD_HALL = 1;

// The server sends error codes as signed bytes.
int signedHouseErrorCode(quint8 raw)
{
    // The record keeps the byte unsigned, so a code of -1 is stored as 255; going through qint8
    // brings back -1, while 0 to 127 stay as they are. A direct cast to int would give the text
    // functions 255.
    return int(qint8(raw));
}

// Where a state goes when houses are sorted by bid or auction end.
int houseStateRank(int state)
{
    // The lower rank comes first. The three occupied states share a rank so that a pending
    // transfer or move-out does not split rented houses into groups; lessThan then orders them by
    // name.
    switch (state) {
    case cyclopedia::Auctioned:
        return 0;
    case cyclopedia::Rented:
    case cyclopedia::TransferPending:
    case cyclopedia::MoveOutPending:
        return 1;
    case cyclopedia::Unoccupied:
        return 2;
    // A state not listed here goes to the end.
    default:
        return 3;
    }
}

}  // namespace

THousesModel::THousesModel(QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
}

QHash<int, QByteArray> THousesModel::roleNames() const
{
    // Starts from Qt's built-in roles so that they keep their names; rowOfHouse has to skip them
    // again.
    QHash<int, QByteArray> roles = QAbstractListModel::roleNames();
    // The order must match the role enum exactly, because numbers are given by position: "houseId"
    // gets HouseIdRole and "rent", the fifth name, gets HouseIdRole + 4. A name added or moved
    // here without the same change in the enum shifts every later name onto another role's data.
    const char* const names[] = {"houseId",
                                 "name",
                                 "size",
                                 "maxBeds",
                                 "rent",
                                 "state",
                                 "town",
                                 "description",
                                 "isGuildHall",
                                 "isShop",
                                 "isRentable",
                                 "shortStatusString",
                                 "hasBids",
                                 "highestBidderName",
                                 "highestBid",
                                 "timeUntilAuctionEnd",
                                 "timeUntilAuctionEndString",
                                 "auctionEndString",
                                 "auctionEndStringMulti",
                                 "ownLimitSet",
                                 "ownBidLimit",
                                 "disableBidReasonString",
                                 "renterName",
                                 "paidUntilString",
                                 "paidUntilStringMulti",
                                 "isOwnHouse",
                                 "disableMoveOutReasonString",
                                 "disableTransferReasonString",
                                 "transferTimestampString",
                                 "transferTimestampStringMulti",
                                 "newOwnerName",
                                 "hasNewOwnerAccepted",
                                 "transferPrice",
                                 "isHouseOfferedToMe",
                                 "disableAcceptTransferReasonString",
                                 "disableRejectTransferReasonString",
                                 "disableCancelTransferReasonString",
                                 "moveOutTimestampString",
                                 "moveOutTimestampStringMulti",
                                 "disableCancelMoveOutReasonString"};
    int role = HouseIdRole;
    for (const char* name : names)
        roles.insert(role++, name);
    return roles;
}

quint32 THousesModel::adjustedRent(int rent, double factor)
{
    // Without the finite check a NaN factor would pass, since NaN <= 0.0 is false, and would then
    // be rounded to an integer. Zero is the answer for unusable input.
    if (rent <= 0 || !std::isfinite(factor) || factor <= 0.0)
        return 0;
    // Whole percent in integers: a double product truncates 100 × 1.15 to 114.
    const qint64 percent = qRound64(factor * 100.0);
    // Multiplies before dividing to keep the fraction until the end: 250 at factor 1.15 is 250 ×
    // 115 / 100 = 287, rounded down, while dividing first would give 2 × 115 = 230.
    const qint64 adjusted = qint64(rent) * percent / 100;
    // Capped at the largest quint32, as a plain cast would wrap a huge rent round to a small one.
    return adjusted > qint64(std::numeric_limits<quint32>::max()) ? std::numeric_limits<quint32>::max()
                                                                  : quint32(adjusted);
}

void THousesModel::setRentFactor(double factor)
{
    m_rentFactor = factor;
    // An empty model has no first or last row to name in the signal. Rents are computed on
    // reading, so announcing the role is all that is needed to refresh them.
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0), index(rowCount() - 1), {RentRole});
}

QVariant THousesModel::entryData(const cyclopedia::THouseInformation& house, int role) const
{
    const auto& statics = house.getStaticData();
    // All groups are fetched whatever the state is, so a role outside the house's state still gets
    // an answer. Consumers should look at the state role before showing auction, transfer or
    // move-out values.
    const auto auction = house.getAuctionInformation();
    const auto rental = house.getRentalInformation();
    const auto transfer = house.getTransferInformation();
    const auto moveOut = house.getMoveOutInformation();
    switch (role) {
    case HouseIdRole:
        return statics.m_id;
    case NameRole:
        return statics.m_name;
    case SizeRole:
        return int(statics.m_size);
    case MaxBedsRole:
        return int(statics.m_beds);
    case RentRole:
        return adjustedRent(statics.m_rent, m_rentFactor);
    case StateRole:
        return int(house.getState());
    case TownRole:
        return statics.m_town;
    case DescriptionRole:
        return statics.m_description;
    case IsGuildHallRole:
        return statics.m_guildHall;
    case IsShopRole:
        return statics.m_shop;
    case IsRentableRole:
        return house.isAvailable();
    case ShortStatusStringRole:
        return house.getStateText();
    case HasBidsRole:
        // Bids are recognised by the bidder's name, not the amount; a highest bid without a name
        // counts as none.
        return !auction.highestBidderName.isEmpty();
    case HighestBidderNameRole:
        return auction.highestBidderName;
    case HighestBidRole:
        return qint64(auction.highestBid);
    case TimeUntilAuctionEndRole:
        // Clamped, never cut to its low bits: a far end must not read as a past one.
        return int(
            qBound<qint64>(std::numeric_limits<int>::min(), auction.remainingSeconds, std::numeric_limits<int>::max()));
    case TimeUntilAuctionEndStringRole:
        // Uses the full seconds, not the value clamped to int for the role above.
        return uihelpers::durationShortText(auction.remainingSeconds);
    case AuctionEndStringRole:
        return houseDateText(auction.auctionEnd);
    case AuctionEndStringMultiRole:
        return houseDateTextMulti(auction.auctionEnd);
    case OwnLimitSetRole:
        return auction.ownLimitSet != 0;
    case OwnBidLimitRole:
        return qint64(auction.ownBidLimit);
    case DisableBidReasonStringRole:
        // This text depends on the model's character and limit data as well as on the record, so a
        // change to either makes the shown reason stale until the rows are announced again.
        return houseBidErrorText(signedHouseErrorCode(auction.bidErrorCode), m_characterHousesInfo, m_housesLimits,
                                 statics.m_guildHall);
    case RenterNameRole:
        return rental.renterName;
    case PaidUntilStringRole:
        return houseDateText(rental.paidUntil);
    case PaidUntilStringMultiRole:
        return houseDateTextMulti(rental.paidUntil);
    case IsOwnHouseRole:
        return rental.isOwnHouse != 0;
    case DisableMoveOutReasonStringRole:
        return houseOwnHouseErrorText(signedHouseErrorCode(rental.moveOutErrorCode));
    case DisableTransferReasonStringRole:
        return houseOwnHouseErrorText(signedHouseErrorCode(rental.transferErrorCode));
    case TransferTimestampStringRole:
        return houseDateText(quint32(transfer.transferTime));
    case TransferTimestampStringMultiRole:
        return houseDateTextMulti(quint32(transfer.transferTime));
    case NewOwnerNameRole:
        return transfer.newOwnerName;
    case HasNewOwnerAcceptedRole:
        return transfer.newOwnerAccepted != 0;
    case TransferPriceRole:
        return qint64(transfer.transferPrice);
    case IsHouseOfferedToMeRole:
        return transfer.offeredToPlayer != 0;
    case DisableAcceptTransferReasonStringRole:
        return houseIncomingTransferErrorText(signedHouseErrorCode(transfer.acceptErrorCode));
    case DisableRejectTransferReasonStringRole:
        return houseIncomingTransferErrorText(signedHouseErrorCode(transfer.rejectErrorCode));
    case DisableCancelTransferReasonStringRole:
        return houseOwnHouseErrorText(signedHouseErrorCode(transfer.cancelErrorCode));
    case MoveOutTimestampStringRole:
        // The move-out information is a pair: first is the time, second the error code for
        // cancelling.
        return houseDateText(quint32(moveOut.first));
    case MoveOutTimestampStringMultiRole:
        return houseDateTextMulti(quint32(moveOut.first));
    case DisableCancelMoveOutReasonStringRole:
        return houseOwnHouseErrorText(signedHouseErrorCode(moveOut.second));
    default:
        // Reached for Qt's own roles, such as the display role, which roleNames also lists; an
        // invalid QVariant means no data.
        return QVariant();
    }
}

THousesSortProxyModel::THousesSortProxyModel(QObject* pParent)
    : QSortFilterProxyModel(pParent)
{
    // Numeric mode compares digit runs as numbers, so "Flat 2" comes before "Flat 10".
    m_collator.setNumericMode(true);
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
    setDynamicSortFilter(true);
    // Without a sort column the proxy would keep the source order and never use lessThan. Setting
    // it before the source model means rows are sorted from the start.
    sort(0, Qt::AscendingOrder);
    setSourceModel(&m_model);
}

bool THousesSortProxyModel::setTownFilter(const QString& town)
{
    // The setters return whether anything changed, so a caller can skip follow-up work. This
    // comparison is exact although matching ignores case: "Thais" to "thais" counts as a change
    // but shows the same rows.
    if (town == m_townFilter)
        return false;
    m_townFilter = town;
    refilter();
    Q_EMIT townFilterChanged();
    return true;
}

bool THousesSortProxyModel::setStateFilter(int state)
{
    if (state == m_stateFilter)
        return false;
    m_stateFilter = state;
    refilter();
    Q_EMIT stateFilterChanged();
    return true;
}

bool THousesSortProxyModel::setHouseTypeFilter(int houseType)
{
    if (houseType == m_houseTypeFilter)
        return false;
    m_houseTypeFilter = houseType;
    refilter();
    Q_EMIT houseTypeFilterChanged();
    return true;
}

bool THousesSortProxyModel::setSortOrder(int sortOrder)
{
    if (sortOrder == m_sortOrder)
        return false;
    m_sortOrder = sortOrder;
    refilter();
    Q_EMIT sortOrderChanged();
    return true;
}

void THousesSortProxyModel::refilter()
{
    // The base class cannot know that members read by filterAcceptsRow and lessThan have changed,
    // so its cached mapping must be dropped by hand.
    invalidate();
    sort(0, Qt::AscendingOrder);
}

QVariantMap THousesSortProxyModel::rowOfHouse(unsigned HouseId) const
{
    QVariantMap roles;
    // Gives an empty map, the same result as for a house that the current filters hide, because
    // the search below runs over proxy rows.
    if (HouseId == 0)
        return roles;
    const QHash<int, QByteArray> names = m_model.roleNames();
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex proxyIndex = index(row, 0);
        if (proxyIndex.data(THousesModel::HouseIdRole).toUInt() != HouseId)
            continue;
        // Built-in roles have lower numbers than the model's own and are left out. The map is a
        // snapshot: later changes to the house do not reach it.
        for (auto it = names.begin(); it != names.end(); ++it)
            if (it.key() >= THousesModel::HouseIdRole)
                roles.insert(QString::fromLatin1(it.value()), proxyIndex.data(it.key()));
        break;
    }
    return roles;
}

void THousesSortProxyModel::resetFiltersQuietly()
{
    // Writes the members directly, so none of the change signals fire and the rows are rebuilt
    // once instead of three times. The caller must tell QML itself. The state filter is not
    // touched.
    m_townFilter.clear();
    m_houseTypeFilter = HOUSE_TYPE_HOUSE_OR_FLAT;
    m_sortOrder = 0;
    refilter();
}

bool THousesSortProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    // The row number belongs to the source model, so the index must come from there and not from
    // the proxy.
    const QModelIndex index = m_model.index(sourceRow, 0, sourceParent);
    if (!index.isValid())
        return false;
    bool townPasses = m_townFilter.isEmpty();
    if (!townPasses) {
        // The translated "my houses" entry acts as a town of its own: it gathers houses the player
        // owns, has set a bid limit on or is being offered, in whichever town. The filter text
        // must therefore come from the same translation as this lookup.
        if (m_townFilter.compare(qtTrId("houses_my_houses_town_name"), Qt::CaseInsensitive) == 0)
            townPasses = index.data(THousesModel::IsOwnHouseRole).toBool()
                || index.data(THousesModel::OwnLimitSetRole).toBool()
                || index.data(THousesModel::IsHouseOfferedToMeRole).toBool();
        else
            townPasses = index.data(THousesModel::TownRole).toString().compare(m_townFilter, Qt::CaseInsensitive) == 0;
    }
    const bool guildHall = index.data(THousesModel::IsGuildHallRole).toBool();
    // A row belongs to exactly one of the two types, so a filter value other than 0 or 1 hides
    // everything.
    const bool typePasses = (guildHall && m_houseTypeFilter == HOUSE_TYPE_GUILD_HALL)
        || (!guildHall && m_houseTypeFilter == HOUSE_TYPE_HOUSE_OR_FLAT);
    const int state = index.data(THousesModel::StateRole).toInt();
    bool statePasses = true;
    if (m_stateFilter == STATE_FILTER_AUCTIONED)
        statePasses = state == cyclopedia::Auctioned;
    else if (m_stateFilter == STATE_FILTER_RENTED)
        statePasses = state == cyclopedia::Rented || state == cyclopedia::TransferPending
            || state == cyclopedia::MoveOutPending;
    return townPasses && typePasses && statePasses;
}

bool THousesSortProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // Final tie-breaker of every order. It is strict, so two equal names give false both ways, as
    // sorting requires.
    const auto byName = [&] {
        return m_collator.compare(left.data(THousesModel::NameRole).toString(),
                                  right.data(THousesModel::NameRole).toString())
            < 0;
    };
    // An empty result means a tie, which lets the caller fall back to the name instead of taking
    // false for an answer.
    const auto byRole = [&](int role) -> std::optional<bool> {
        const qint64 a = left.data(role).toLongLong();
        const qint64 b = right.data(role).toLongLong();
        if (a == b)
            return std::nullopt;
        return a < b;
    };
    switch (m_sortOrder) {
    case 1:
        return byRole(THousesModel::SizeRole).value_or(byName());
    case 2:
        // Compares the adjusted rents that are shown: at factor 0.5, rents 100 and 101 both become
        // 50 and the name decides.
        return byRole(THousesModel::RentRole).value_or(byName());
    case 3:
    case 4: {
        const int leftState = left.data(THousesModel::StateRole).toInt();
        const int rightState = right.data(THousesModel::StateRole).toInt();
        // Bids and end times are compared only between two auctioned houses. Otherwise the rank
        // decides, so an auctioned house (0) precedes an unoccupied one (2).
        if (leftState != cyclopedia::Auctioned || rightState != cyclopedia::Auctioned) {
            const int leftRank = houseStateRank(leftState);
            const int rightRank = houseStateRank(rightState);
            return leftRank != rightRank ? leftRank < rightRank : byName();
        }
        const bool leftBids = left.data(THousesModel::HasBidsRole).toBool();
        const bool rightBids = right.data(THousesModel::HasBidsRole).toBool();
        if (leftBids != rightBids)
            return leftBids;
        // Both sides agree at this point, so false here means neither has bids.
        if (!leftBids)
            return byName();
        if (m_sortOrder == 3) {
            // The higher bid first.
            const auto order = byRole(THousesModel::HighestBidRole);
            // Only a real difference is negated: 500 against 300 gives false, turned into true, so
            // 500 comes first. Negating a tie would put each house before the other and break the
            // sort.
            return order ? !*order : byName();
        }
        // The auction that ends soonest comes first.
        return byRole(THousesModel::TimeUntilAuctionEndRole).value_or(byName());
    }
    // Order 0 and unknown values sort by name alone.
    default:
        return byName();
    }
}

// The text is taken by value and moved, so a temporary string is not copied. A parent deletes the
// option with itself; without one the creator must do so.
THousStateFilterOption::THousStateFilterOption(QString text, qmlcomponents::TMarokEnumsQmlType::EHouseState state,
                                               QObject* pParent)
    : QObject(pParent)
    , m_text(std::move(text))
    , m_state(state)
{
}

THousSortOption::THousSortOption(QString text, qmlcomponents::TMarokEnumsQmlType::EHousSortOrder sortOrder,
                                 QObject* pParent)
    : QObject(pParent)
    , m_text(std::move(text))
    , m_sortOrder(sortOrder)
{
}

}  // namespace marok::gamewindow
