/*
 * Gathers the registration functions of the components behind one call, with the shared QML
 * components first. A component that gains QML types of its own needs its call added to this list.
 */
#include "client/qmltyperegistration.h"

#include "gamewindow/cyclopediamap/cyclopediamapqml.h"
#include "gamewindow/lenshelp/lenshelpquickitem.h"
#include "gamewindow/mapwindow/mapwindowpart.h"
#include "gamewindow/minimap/minimapqml.h"
#include "gamewindow/store/storeqml.h"
#include "qmlcomponents/registerqmltypes.h"

namespace marok::client {

void registerQmlTypesOfAllComponents()
{
    qmlcomponents::registerQmlTypes();
    gamewindow::registerMapWindowQmlTypes();
    gamewindow::registerLenshelpQmlTypes();
    minimap::registerMinimapQmlTypes();
    gamewindow::registerCyclopediaMapQmlTypes();
    store::registerStoreQmlTypes();
}

}  // namespace marok::client
