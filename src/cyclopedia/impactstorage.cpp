#include "cyclopedia/impactstorage.h"

namespace marok::cyclopedia {

TImpactStorage::TImpactStorage(QObject* pParent) : QObject(pParent) {}

TImpactStorage::~TImpactStorage() = default;

}  // namespace marok::cyclopedia
