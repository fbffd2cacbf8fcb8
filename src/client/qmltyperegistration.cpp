#include "client/qmltyperegistration.h"

#include "gamewindow/mapwindow/mapwindowpart.h"
#include "qmlcomponents/registerqmltypes.h"

namespace marok::client {

void registerQmlTypesOfAllComponents()
{
    qmlcomponents::registerQmlTypes();
    gamewindow::registerMapWindowQmlTypes();
}

}  // namespace marok::client
