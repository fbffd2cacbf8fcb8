#include "gamewindow/storeandresourcebalancehelpercontroller.h"

namespace marok::gamewindow {

TStoreAndResourceBalanceHelperController::TStoreAndResourceBalanceHelperController(QObject* pParent)
    : QObject(pParent)
{
}

TStoreAndResourceBalanceHelperController::~TStoreAndResourceBalanceHelperController() = default;

}  // namespace marok::gamewindow
