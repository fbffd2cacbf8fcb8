#include "cyclopedia/itempricestorage.h"

namespace marok::cyclopedia {

TItemPriceStorage::TItemPriceStorage(QObject* pParent) : QObject(pParent) {}

TItemPriceStorage::~TItemPriceStorage() = default;

}  // namespace marok::cyclopedia
