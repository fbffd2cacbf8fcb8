#include "creatures/battlelistgameactionprovider.h"

namespace marok::creatures {

TBattleListGameActionProvider::TBattleListGameActionProvider() = default;

TBattleListGameActionProvider::~TBattleListGameActionProvider() = default;

}  // namespace marok::creatures
