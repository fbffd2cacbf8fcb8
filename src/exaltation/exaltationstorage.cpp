#include "exaltation/exaltationstorage.h"

namespace marok::exaltation {

TExaltationStorage::TExaltationStorage(QObject* pParent) : QObject(pParent) {}

TExaltationStorage::~TExaltationStorage() = default;

}  // namespace marok::exaltation
