/*
 * Carries one offer from the builder to the view: a plain struct is filled field by field, then
 * moved into a QObject that exposes it through constant properties. Nothing changes after
 * construction, so there are no change signals and a changed offer needs a new object. The number
 * texts are computed at each read, and the raw amount, price and tier stay reachable for C++
 * callers alone.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

namespace marok::market {

// The values of one offer table row, as the builder fills them.
struct TDisplayMarketOfferData
{
    // Seconds since the epoch; endsAtTime is the same moment as local time text.
    int terminationTimestamp = 0;
    int terminationTimestampUniqueIdentifier = 0;
    QString bidder;
    QString itemName;
    quint32 amount = 0;
    // Price of a single piece; the total is computed from it and the amount, capped on overflow.
    quint64 piecePrice = 0;
    QString endsAtTime;
    QString auctionStatus;
    // A snapshot based on the player's gold or stock when the row was built; it does not follow
    // later changes.
    int maximumAcceptAmount = 0;
    bool isDubious = false;
    // 0 stands for no tier; the name is then shown without one.
    int tier = 0;
};

// One row of the market's offer tables. Numbers go to the view as multi-length texts.
class TDisplayMarketOffer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int terminationTimestamp READ getTerminationTimestamp CONSTANT)
    Q_PROPERTY(int terminationTimestampUniqueIdentifier READ getTerminationTimestampUniqueIdentifier CONSTANT)
    Q_PROPERTY(QString bidder READ getBidder CONSTANT)
    Q_PROPERTY(QString itemName READ getItemName CONSTANT)
    Q_PROPERTY(QString itemNameWithTier READ getItemNameWithTier CONSTANT)
    Q_PROPERTY(QString amountText READ getAmountText CONSTANT)
    Q_PROPERTY(QString totalPriceText READ getTotalPriceText CONSTANT)
    Q_PROPERTY(QString piecePriceText READ getPiecePriceText CONSTANT)
    Q_PROPERTY(QString endsAtTime READ getEndsAtTime CONSTANT)
    Q_PROPERTY(QString auctionStatus READ getAuctionStatus CONSTANT)
    Q_PROPERTY(int maximumAcceptAmount READ getMaximumAcceptAmount CONSTANT)
    Q_PROPERTY(bool isDubious READ isDubious CONSTANT)

public:
    explicit TDisplayMarketOffer(TDisplayMarketOfferData data);
    ~TDisplayMarketOffer() override;

    int getTerminationTimestamp() const { return m_data.terminationTimestamp; }
    int getTerminationTimestampUniqueIdentifier() const { return m_data.terminationTimestampUniqueIdentifier; }
    QString getBidder() const { return m_data.bidder; }
    QString getItemName() const { return m_data.itemName; }
    QString getItemNameWithTier() const;
    QString getAmountText() const;
    QString getTotalPriceText() const;
    QString getPiecePriceText() const;
    QString getEndsAtTime() const { return m_data.endsAtTime; }
    QString getAuctionStatus() const { return m_data.auctionStatus; }
    int getMaximumAcceptAmount() const { return m_data.maximumAcceptAmount; }
    bool isDubious() const { return m_data.isDubious; }
    quint32 getAmount() const { return m_data.amount; }
    quint64 getPiecePrice() const { return m_data.piecePrice; }
    int getTier() const { return m_data.tier; }

    // The value of that many pieces, for the accept form's total.
    Q_INVOKABLE QString formatTotalValue(int Amount) const;

private:
    // Const, which is what lets the properties above be declared CONSTANT.
    const TDisplayMarketOfferData m_data;
};

}  // namespace marok::market
