/*
 * Keeps the loot containers and the fallback flag. Both setters store the value before they emit,
 * so a directly connected slot that calls the getter already reads the new one.
 */
#include "quickloot/quicklootstorage.h"

namespace marok::quickloot {

TQuickLootStorage::TQuickLootStorage(QObject* pParent)
    : QObject(pParent)
{
}

TQuickLootStorage::~TQuickLootStorage() = default;

void TQuickLootStorage::setLootContainers(const TLootContainers& lootContainers)
{
    if (lootContainers == m_lootContainers)
        return;
    m_lootContainers = lootContainers;
    Q_EMIT lootContainersUpdated();
}

void TQuickLootStorage::setUseMainBackpackAsFallback(bool useMainBackpack)
{
    m_useMainBackpackAsFallback = useMainBackpack;
    Q_EMIT useMainBackpackAsFallbackChanged();
}

}  // namespace marok::quickloot
