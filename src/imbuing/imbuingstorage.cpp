#include "imbuing/imbuingstorage.h"

namespace marok::imbuing {

TImbuingStorage::TImbuingStorage(QObject* pParent)
    : QObject(pParent)
{
}

TImbuingStorage::~TImbuingStorage() = default;

}  // namespace marok::imbuing
