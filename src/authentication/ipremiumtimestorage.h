#pragma once

#include <QtGlobal>

namespace marok::authentication {

// The account's premium time as the login flow writes and reads it. The game's premium time
// storage implements it, so the login flow stays below the game layer.
class IPremiumTimeStorage
{
public:
    virtual ~IPremiumTimeStorage() = default;

    // premiumUntil in seconds since the epoch; 0 means no end time.
    virtual void setPremium(bool premiumFlag, qint32 premiumUntil) = 0;
    virtual void reset() = 0;
    // 2 premium without end, 1 premium, 0 free.
    virtual int premiumStatus() const = 0;
    virtual quint32 remainingPremiumDays() const = 0;
};

}  // namespace marok::authentication
