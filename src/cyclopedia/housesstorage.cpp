/*
 * Holds one record per static house and lets state updates overwrite it by house id. The setters
 * go through getHouse and write at once; the update bracket delays just the signal, so a reader
 * inside it can see a half-written batch. Auctioned, rented and unoccupied replace the whole
 * state, while a pending transfer or move-out builds on a rented house and must come after
 * setHouseRented.
 */
#include "cyclopedia/housesstorage.h"

#include "shared/clock/clockservice.h"

#include <QDateTime>

#include <algorithm>
#include <stdexcept>

namespace marok::cyclopedia {

namespace housesstorage_detail {

// The id is not set here, so the placeholder cannot be told from its id which house was asked for.
THouseInformation placeholderHouse()
{
    TStaticHouseData unknown;
    unknown.m_name = unknown.m_description = unknown.m_town = qtTrId("dummy_unknown");
    return THouseInformation(unknown);
}

}  // namespace housesstorage_detail

THousesStorage::THousesStorage(std::shared_ptr<::shared::IClockService> pClockService,
                               const std::vector<TStaticHouseData>& staticHouses, QObject* pParent)
    : QObject(pParent)
    , m_pClockService(std::move(pClockService))
    , m_placeholder(housesstorage_detail::placeholderHouse())
{
    m_houses.reserve(staticHouses.size());
    for (const TStaticHouseData& house : staticHouses) {
        m_houses.emplace_back(house);
        // Many houses share a town, so each name is taken once; the sort after the loop relies on
        // no order here.
        if (!m_towns.contains(house.m_town))
            m_towns << house.m_town;
    }
    std::sort(m_towns.begin(), m_towns.end());
}

THousesStorage::~THousesStorage() = default;

void THousesStorage::setCharacterHousesInfo(int value, quint8 first, quint8 second, quint8 third)
{
    m_characterHousesInfo = TCharacterHousesInfo{value, {first, second, third}};
    Q_EMIT characterHousesInfoChanged();
}

void THousesStorage::setHousesLimits(quint8 first, quint8 second, quint8 third)
{
    m_housesLimits = {first, second, third};
    Q_EMIT housesLimitsChanged();
}

void THousesStorage::setRentAdjustment(double rentAdjustment)
{
    // The comparison is relative, so rounding noise around 1.0 is ignored while a step from 1.0 to
    // 1.05 is stored and announced.
    if (qFuzzyCompare(rentAdjustment, m_rentAdjustment))
        return;
    m_rentAdjustment = rentAdjustment;
    Q_EMIT rentAdjusmentPercentChanaged();
}

void THousesStorage::beginHouseUpdate()
{
    m_updateMode = true;
}

void THousesStorage::setHouseAvailable(quint32 houseId, bool available)
{
    getHouse(houseId).setAvailable(available);
}

void THousesStorage::setHouseUnoccupied(quint32 houseId)
{
    THouseInformation& house = getHouse(houseId);
    house.clearParts();
    house.setState(Unoccupied);
}

void THousesStorage::setHouseListMarker(quint32 houseId, int listMarker)
{
    getHouse(houseId).setListMarker(listMarker);
}

void THousesStorage::setHouseAuctioned(quint32 houseId, const QString& bidderName, quint8 ownLimitSet,
                                       quint8 bidErrorCode, quint32 auctionEnd, qint64 highestBid, qint64 ownBidLimit)
{
    // The remaining time is a snapshot that does not count down by itself. An end of 1000 at time
    // 400 gives 600, and an end already past gives a negative number. Without a clock, now is 0
    // and the result is the end time itself.
    const qint64 now = m_pClockService ? m_pClockService->currentDateTime().toSecsSinceEpoch() : 0;
    THouseInformation& house = getHouse(houseId);
    house.clearParts();
    house.setState(Auctioned);
    house.setAuctionInformation(THouseAuctionInfo{bidderName, ownLimitSet, bidErrorCode, auctionEnd,
                                                  static_cast<qint64>(auctionEnd) - now, highestBid, ownBidLimit});
}

void THousesStorage::setHouseRented(quint32 houseId, const QString& renterName, quint32 paidUntil, quint8 isOwnHouse,
                                    quint8 moveOutErrorCode, quint8 transferErrorCode)
{
    THouseInformation& house = getHouse(houseId);
    house.clearParts();
    house.setState(Rented);
    house.setRentalInformation(
        THouseRentalInfo{renterName, paidUntil, isOwnHouse, moveOutErrorCode, transferErrorCode});
}

void THousesStorage::setHouseTransferPending(quint32 houseId, int transferTime, const QString& newOwner,
                                             quint8 newOwnerAccepted, qint64 price, quint8 offeredToPlayer,
                                             quint8 acceptErrorCode, quint8 rejectErrorCode, quint8 cancelErrorCode)
{
    THouseInformation& house = getHouse(houseId);
    // An unknown id throws too, since its fresh placeholder is in the Unknown state, and so does a
    // second call without setHouseRented in between. The parts are not cleared here because the
    // renter's name is still shown.
    if (house.getState() != Rented)
        throw std::runtime_error("TransferPending state must extend rented state");
    house.setState(TransferPending);
    house.setTransferInformation(THouseTransferInfo{transferTime, newOwner, newOwnerAccepted, price, offeredToPlayer,
                                                    acceptErrorCode, rejectErrorCode, cancelErrorCode});
}

void THousesStorage::setHouseMoveOutPending(quint32 houseId, int moveOutTime, quint8 cancelErrorCode)
{
    THouseInformation& house = getHouse(houseId);
    // A house with a pending transfer is refused as well, so the two pending states never follow
    // each other directly.
    if (house.getState() != Rented)
        throw std::runtime_error("MoveOutPending state must extend rented state");
    house.setState(MoveOutPending);
    house.setMoveOutInformation(THouseMoveOutInfo{moveOutTime, cancelErrorCode});
}

void THousesStorage::endHouseUpdate()
{
    // The bracket is a flag and not a counter: two begins followed by two ends announce once, at
    // the first end.
    if (!m_updateMode)
        return;
    m_updateMode = false;
    Q_EMIT houseInformationChanged();
}

void THousesStorage::resetHouses()
{
    // List markers survive this as well, and the signal goes out even inside an open bracket.
    for (THouseInformation& house : m_houses) {
        house.clearParts();
        house.setState(Unknown);
    }
    Q_EMIT houseInformationChanged();
}

// A linear search in which the first house with the id wins. The reference for an unknown id
// points to one shared object that the next unknown lookup overwrites, so it should not be kept.
THouseInformation& THousesStorage::getHouse(quint32 houseId)
{
    const auto found = std::find_if(m_houses.begin(), m_houses.end(), [houseId](const THouseInformation& house) {
        return house.getStaticData().m_id == houseId;
    });
    if (found != m_houses.end())
        return *found;
    // Whatever a setter wrote into the placeholder is forgotten: it stands for every unknown id.
    m_placeholder = housesstorage_detail::placeholderHouse();
    return m_placeholder;
}

}  // namespace marok::cyclopedia
