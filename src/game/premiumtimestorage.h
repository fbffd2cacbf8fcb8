#pragma once

#include "authentication/ipremiumtimestorage.h"
#include "shared/player/premiumstatusprovider.h"

#include <QObject>
#include <QtGlobal>

#include <memory>

namespace shared {
class IClockService;
}

namespace marok::game {

// The account's premium time as the server or the login service last reported it, with the
// time of that report, so that the remaining days can be told without asking again. The login
// flow writes it through the interface it declares.
class TPremiumTimeStorage
    : public QObject
    , public IPremiumStatusProvider
    , public marok::authentication::IPremiumTimeStorage
{
    Q_OBJECT

public:
    static constexpr quint32 SECONDS_PER_DAY = 86400;

    explicit TPremiumTimeStorage(std::shared_ptr<::shared::IClockService> pClock, QObject* pParent = nullptr);
    ~TPremiumTimeStorage() override;

    bool isPremium() const override { return m_premiumFlag; }
    virtual bool isPremiumWithoutEndTime() const { return m_premiumFlag && m_premiumUntil == 0; }
    virtual bool hasPremiumTime() const { return m_premiumFlag || m_premiumUntil != 0; }
    virtual bool isFreeAccount() const { return premiumStatus() == 0; }
    // Whole days between the report and the end of the premium time.
    quint32 remainingPremiumDays() const override;
    // 2 premium without end, 1 premium, 0 free.
    int premiumStatus() const override;
    // premiumUntil in seconds since the epoch; 0 means no end time, and a time before the
    // report (negative ones included) has ended.
    void setPremium(bool premiumFlag, qint32 premiumUntil) override;
    // As the server reports it: premiumUntil in seconds since the epoch, 0 for no end time.
    virtual void setPremiumData(bool premiumFlag, quint32 premiumUntil);
    void reset() override;

Q_SIGNALS:
    void premiumTimeChanged();

private:
    void storePremium(bool premiumFlag, qint64 premiumUntil);

    std::shared_ptr<::shared::IClockService> m_pClock;
    qint64 m_premiumUntil = 0;
    bool m_premiumFlag = false;
    qint64 m_updatedAt = 0;
};

}  // namespace marok::game
