#pragma once

// Session services over the synthetic asset kit's appearances, for the tests of features that
// show or send objects. The test program links the appearances' test support.
#include "gamesessiondouble.h"
#include "kitappearances.h"

#include "appearances/appearanceinstancefactory.h"

namespace marok::test {

inline void useKitAppearances(TGameSessionServices& services)
{
    services.pAppearancesManager = appearances::sharedKitAppearances();
    services.pAppearanceInstanceFactory = std::make_shared<marok::appearances::TAppearanceInstanceFactory>(
        services.pAppearancesManager);
}

}  // namespace marok::test
