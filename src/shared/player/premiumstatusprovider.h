#pragma once

// Lives with the shared types so that the action providers below the game session can ask it;
// the namespace stays the premium time storage's.
namespace marok::game {

// Answers whether the account is premium, for the controllers that only need to know that.
class IPremiumStatusProvider
{
public:
    virtual ~IPremiumStatusProvider() = default;
    virtual bool isPremium() const = 0;
};

}  // namespace marok::game
