#include "quickloot/quicklootstorage.h"

namespace marok::quickloot {

TQuickLootStorage::TQuickLootStorage(QObject* pParent)
    : QObject(pParent)
{
}

TQuickLootStorage::~TQuickLootStorage() = default;

}  // namespace marok::quickloot
