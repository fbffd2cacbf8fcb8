#include "cyclopedia/damageinputstorage.h"

namespace marok::cyclopedia {

TDamageInputStorage::TDamageInputStorage(QObject* pParent) : QObject(pParent) {}

TDamageInputStorage::~TDamageInputStorage() = default;

}  // namespace marok::cyclopedia
