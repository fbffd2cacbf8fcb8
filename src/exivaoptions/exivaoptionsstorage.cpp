#include "exivaoptions/exivaoptionsstorage.h"

namespace marok::exivaoptions {

TExivaOptionsStorage::TExivaOptionsStorage(QObject* pParent)
    : QObject(pParent)
{
}

TExivaOptionsStorage::~TExivaOptionsStorage() = default;

}  // namespace marok::exivaoptions
