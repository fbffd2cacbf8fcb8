#pragma once

namespace marok::creatures {

// The game actions offered for a row of the battle list.
class TBattleListGameActionProvider
{
public:
    TBattleListGameActionProvider();
    virtual ~TBattleListGameActionProvider();
};

}  // namespace marok::creatures
