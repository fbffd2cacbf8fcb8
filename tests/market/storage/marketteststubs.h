#pragma once

#include "shared/player/playergoldbalanceprovider.h"

namespace marok::test {

// The player's gold as a test sets it.
class TFixedGoldBalance : public marok::game::IPlayerGoldBalanceProvider
{
public:
    quint64 getTotalGoldBalance() const override { return balance; }

    quint64 balance = 0;
};

}  // namespace marok::test
