#pragma once

#include "cyclopedia/houseinformation.h"
#include "cyclopedia/staticcontentinformation.h"

#include <QObject>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

namespace shared {
class IClockService;
}

namespace marok::cyclopedia {

// The character's own house situation as the houses tab reads it.
struct TCharacterHousesInfo
{
    int value = 0;
    std::array<quint8, 3> flags{};
};

// Every house of the world with its auction, rent, transfer or move-out, the character's house
// situation, the bidding limits and the world's rent factor. The cyclopedia handler writes the
// houses inside an update bracket that announces the whole batch once.
class THousesStorage : public QObject
{
    Q_OBJECT

public:
    // One house per entry of the static house list, in its order, each in the unknown state.
    THousesStorage(std::shared_ptr<::shared::IClockService> pClockService,
                   const std::vector<TStaticHouseData>& staticHouses = {}, QObject* pParent = nullptr);
    ~THousesStorage() override;

    std::shared_ptr<::shared::IClockService> getClockService() const { return m_pClockService; }
    virtual const std::vector<THouseInformation>& getHouses() const { return m_houses; }
    // The distinct towns of the houses, sorted.
    virtual const QStringList& getTowns() const { return m_towns; }
    virtual TCharacterHousesInfo getCharacterHousesInfo() const { return m_characterHousesInfo; }
    virtual std::array<quint8, 3> getHousesLimits() const { return m_housesLimits; }
    // The factor every static rent is shown with.
    virtual double getRentAdjustment() const { return m_rentAdjustment; }

    // Stored and announced every time.
    virtual void setCharacterHousesInfo(int value, quint8 first, quint8 second, quint8 third);
    virtual void setHousesLimits(quint8 first, quint8 second, quint8 third);
    // Announced only when it differs.
    virtual void setRentAdjustment(double rentAdjustment);

    virtual void beginHouseUpdate();
    virtual void setHouseAvailable(quint32 houseId, bool available);
    virtual void setHouseUnoccupied(quint32 houseId);
    virtual void setHouseListMarker(quint32 houseId, int listMarker);
    virtual void setHouseAuctioned(quint32 houseId, const QString& bidderName, quint8 ownLimitSet, quint8 bidErrorCode,
                                   quint32 auctionEnd, qint64 highestBid, qint64 ownBidLimit);
    virtual void setHouseRented(quint32 houseId, const QString& renterName, quint32 paidUntil, quint8 isOwnHouse,
                                quint8 moveOutErrorCode, quint8 transferErrorCode);
    // The house must be rented: throws std::runtime_error otherwise. The rental part stays.
    virtual void setHouseTransferPending(quint32 houseId, int transferTime, const QString& newOwner,
                                         quint8 newOwnerAccepted, qint64 price, quint8 offeredToPlayer,
                                         quint8 acceptErrorCode, quint8 rejectErrorCode, quint8 cancelErrorCode);
    virtual void setHouseMoveOutPending(quint32 houseId, int moveOutTime, quint8 cancelErrorCode);
    // Announces the batch; nothing without a bracket opened before.
    virtual void endHouseUpdate();
    // Every house back to the unknown state; renovation flags and static data stay.
    virtual void resetHouses();

    // The placeholder house (unknown texts) for an id of no house.
    virtual THouseInformation& getHouse(quint32 houseId);

Q_SIGNALS:
    void houseInformationChanged();
    void characterHousesInfoChanged();
    void housesLimitsChanged();
    void rentAdjusmentPercentChanaged();

private:
    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::vector<THouseInformation> m_houses;
    QStringList m_towns;
    TCharacterHousesInfo m_characterHousesInfo;
    std::array<quint8, 3> m_housesLimits{};
    double m_rentAdjustment = 1.0;
    bool m_updateMode = false;
    THouseInformation m_placeholder;
};

}  // namespace marok::cyclopedia
