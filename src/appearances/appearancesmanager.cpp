#include "appearances/appearancesmanager.h"

namespace marok::appearances {

TAppearancesManager::TAppearancesManager() = default;

TAppearancesManager::~TAppearancesManager() = default;

}  // namespace marok::appearances
