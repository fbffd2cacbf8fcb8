#include "container/depotsearchdetailliststorage.h"

namespace marok::container {

TDepotSearchDetailListStorage::TDepotSearchDetailListStorage(QObject* pParent)
    : QObject(pParent)
{
}

TDepotSearchDetailListStorage::~TDepotSearchDetailListStorage() = default;

}  // namespace marok::container
