#include "cyclopedia/progressstorage.h"

namespace marok::cyclopedia {

TProgressStorage::TProgressStorage(QObject* pParent) : QObject(pParent) {}

TProgressStorage::~TProgressStorage() = default;

}  // namespace marok::cyclopedia
