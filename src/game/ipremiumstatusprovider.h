#pragma once

namespace marok::game {

// Answers whether the account is premium, for the controllers that only need to know that.
class IPremiumStatusProvider
{
public:
    virtual ~IPremiumStatusProvider() = default;

    virtual bool isPremium() const = 0;
};

}  // namespace marok::game
