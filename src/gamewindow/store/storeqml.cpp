#include "gamewindow/store/storeqml.h"

#include "gamewindow/store/qmlstorehistory.h"
#include "gamewindow/store/qmlstoreobjects.h"
#include "qmlcomponents/registerqmltypes.h"

namespace marok::store {

void registerStoreQmlTypes()
{
    qmlcomponents::registerUncreatableQmlType<TQmlStoreOfferQuantityConfiguration>("StoreOfferQuantityConfiguration");
    qmlcomponents::registerUncreatableQmlType<TQmlStoreVisualisation>("StoreVisualisation");
    qmlcomponents::registerUncreatableQmlType<TQmlTransactionHistoryEntry>("TransactionHistoryEntry");
}

}  // namespace marok::store
