#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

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

// One house of the cyclopedia's houses tab with the parts of its current state; a part the
// house does not have reads as the empty part (empty texts, zero numbers, flags clear).
class THouseInformation
{
public:
    static const THouseAuctionInfo EMPTY_AUCTION_INFO;
    static const THouseRentalInfo EMPTY_RENTAL_INFO;
    static const THouseTransferInfo EMPTY_TRANSFER_INFO;

    THouseAuctionInfo getAuctionInformation() const { return m_auction ? *m_auction : EMPTY_AUCTION_INFO; }
    THouseRentalInfo getRentalInformation() const { return m_rental ? *m_rental : EMPTY_RENTAL_INFO; }
    THouseTransferInfo getTransferInformation() const { return m_transfer ? *m_transfer : EMPTY_TRANSFER_INFO; }

    void setAuctionInformation(std::optional<THouseAuctionInfo> auction) { m_auction = std::move(auction); }
    void setRentalInformation(std::optional<THouseRentalInfo> rental) { m_rental = std::move(rental); }
    void setTransferInformation(std::optional<THouseTransferInfo> transfer) { m_transfer = std::move(transfer); }

private:
    std::optional<THouseAuctionInfo> m_auction;
    std::optional<THouseRentalInfo> m_rental;
    std::optional<THouseTransferInfo> m_transfer;
};

}  // namespace marok::cyclopedia
