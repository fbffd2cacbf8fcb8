/*
 * Loads the store's QML resource and registers its C++ value types as uncreatable, so QML can name
 * them but gets their objects from C++.
 */
#include "gamewindow/store/storeqml.h"

#include "gamewindow/store/qmlstorehistory.h"
#include "gamewindow/store/qmlstoreobjects.h"
#include "qmlcomponents/registerqmltypes.h"

// Q_INIT_RESOURCE must be used outside of any namespace.
static void initStoreQmlResource()
{
    // A resource linked in from a static library may not register itself, so it is initialised
    // explicitly.
    Q_INIT_RESOURCE(storeqml);
}

namespace marok::store {

void registerStoreQml()
{
    initStoreQmlResource();
    qmlcomponents::registerUncreatableQmlType<TQmlStoreOfferQuantityConfiguration>("StoreOfferQuantityConfiguration");
    qmlcomponents::registerUncreatableQmlType<TQmlStoreVisualisation>("StoreVisualisation");
    qmlcomponents::registerUncreatableQmlType<TQmlTransactionHistoryEntry>("TransactionHistoryEntry");
}

}  // namespace marok::store
