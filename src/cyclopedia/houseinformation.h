#pragma once

#include "cyclopedia/staticcontentinformation.h"

#include <QString>
#include <QtGlobal>

#include <optional>
#include <utility>

namespace marok::cyclopedia {

struct THouseAuctionInfo
{
    // Empty while nobody has bid.
    QString highestBidderName;
    quint8 ownLimitSet = 0;
    // 0 when bidding is allowed.
    quint8 bidErrorCode = 0;
    quint32 auctionEnd = 0;
    qint64 remainingSeconds = 0;
    qint64 highestBid = 0;
    qint64 ownBidLimit = 0;
};

struct THouseRentalInfo
{
    QString renterName;
    quint32 paidUntil = 0;
    quint8 isOwnHouse = 0;
    quint8 moveOutErrorCode = 0;
    quint8 transferErrorCode = 0;
};

struct THouseTransferInfo
{
    int transferTime = 0;
    QString newOwnerName;
    quint8 newOwnerAccepted = 0;
    qint64 transferPrice = 0;
    quint8 offeredToPlayer = 0;
    quint8 acceptErrorCode = 0;
    quint8 rejectErrorCode = 0;
    quint8 cancelErrorCode = 0;
};

struct THouseMoveOutInfo
{
    int moveOutTime = 0;
    quint8 cancelErrorCode = 0;
};

enum EHouseState {
    Auctioned = 0,
    Unoccupied = 1,
    Rented = 2,
    TransferPending = 3,
    MoveOutPending = 4,
    // Nothing heard from the server yet.
    Unknown = 6,
};

// One house of the cyclopedia's houses tab: its static description and the parts of its current
// state; a part the house does not have reads as the empty part (empty texts, zero numbers,
// flags clear).
class THouseInformation
{
public:
    static const THouseAuctionInfo EMPTY_AUCTION_INFO;
    static const THouseRentalInfo EMPTY_RENTAL_INFO;
    static const THouseTransferInfo EMPTY_TRANSFER_INFO;

    THouseInformation() = default;
    explicit THouseInformation(TStaticHouseData staticData);

    const TStaticHouseData& getStaticData() const { return m_staticData; }
    EHouseState getState() const { return m_state; }
    void setState(EHouseState state) { m_state = state; }
    // False while the house is scheduled for renovation.
    bool isAvailable() const { return m_available; }
    void setAvailable(bool available) { m_available = available; }
    // 2 until the server names the house in one of the character's house lists (0 or 1).
    int getListMarker() const { return m_listMarker; }
    void setListMarker(int listMarker) { m_listMarker = listMarker; }
    // Drops every state part.
    void clearParts();

    // What the houses tab says of the house's state, as rich text: server names are escaped.
    QString getStateText() const;
    // The move-out time and the cancel error code; 0 and 0 without a pending move-out.
    std::pair<int, quint8> getMoveOutInformation() const;
    void setMoveOutInformation(std::optional<THouseMoveOutInfo> moveOut) { m_moveOut = std::move(moveOut); }

    THouseAuctionInfo getAuctionInformation() const { return m_auction ? *m_auction : EMPTY_AUCTION_INFO; }
    THouseRentalInfo getRentalInformation() const { return m_rental ? *m_rental : EMPTY_RENTAL_INFO; }
    THouseTransferInfo getTransferInformation() const { return m_transfer ? *m_transfer : EMPTY_TRANSFER_INFO; }

    void setAuctionInformation(std::optional<THouseAuctionInfo> auction) { m_auction = std::move(auction); }
    void setRentalInformation(std::optional<THouseRentalInfo> rental) { m_rental = std::move(rental); }
    void setTransferInformation(std::optional<THouseTransferInfo> transfer) { m_transfer = std::move(transfer); }

private:
    TStaticHouseData m_staticData;
    EHouseState m_state = Unknown;
    bool m_available = true;
    int m_listMarker = 2;
    std::optional<THouseMoveOutInfo> m_moveOut;
    std::optional<THouseAuctionInfo> m_auction;
    std::optional<THouseRentalInfo> m_rental;
    std::optional<THouseTransferInfo> m_transfer;
};

}  // namespace marok::cyclopedia
