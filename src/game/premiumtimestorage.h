#pragma once

#include <QObject>
#include <QtGlobal>

#include <memory>

namespace shared {
class IClockService;
}

namespace marok::game {

// The account's premium time as the server or the login service last reported it, with the
// time of that report, so that the remaining days can be told without asking again.
class TPremiumTimeStorage : public QObject
{
    Q_OBJECT

public:
    static constexpr quint32 SECONDS_PER_DAY = 86400;

    explicit TPremiumTimeStorage(std::shared_ptr<::shared::IClockService> pClock, QObject* pParent = nullptr);
    ~TPremiumTimeStorage() override;

    virtual bool isPremium() const { return m_PremiumFlag; }
    virtual bool isPremiumWithoutEndTime() const { return m_PremiumFlag && m_PremiumUntil == 0; }
    virtual bool hasPremiumTime() const { return m_PremiumFlag || m_PremiumUntil != 0; }
    virtual bool isFreeAccount() const { return premiumStatus() == 0; }
    // Whole days between the report and the end of the premium time.
    virtual quint32 remainingPremiumDays() const;
    // 2 premium without end, 1 premium, 0 free.
    virtual int premiumStatus() const;
    // premiumUntil in seconds since the epoch; 0 means no end time, and a time before the
    // report (negative ones included) has ended.
    virtual void setPremium(bool premiumFlag, qint32 premiumUntil);
    virtual void reset();

Q_SIGNALS:
    void premiumTimeChanged();

private:
    std::shared_ptr<::shared::IClockService> m_pClock;
    qint64 m_PremiumUntil = 0;
    bool m_PremiumFlag = false;
    qint64 m_UpdatedAt = 0;
};

}  // namespace marok::game
