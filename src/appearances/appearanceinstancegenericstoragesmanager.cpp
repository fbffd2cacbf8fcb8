/*
 * Hands each frame's time to the storages that still exist, in the order they were added, and
 * drops the entries of those that are gone.
 */
#include "appearances/appearanceinstancegenericstoragesmanager.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearanceinstancegenericstorage.h"

namespace marok::appearances {

TAppearanceInstanceGenericStoragesManager::TAppearanceInstanceGenericStoragesManager(
    std::shared_ptr<TAppearanceInstanceFactory> pFactory, QObject* pParent)
    : QObject(pParent)
    , m_pFactory(std::move(pFactory))
{
}

TAppearanceInstanceGenericStoragesManager::~TAppearanceInstanceGenericStoragesManager() = default;

std::shared_ptr<TAppearanceInstanceGenericStorage> TAppearanceInstanceGenericStoragesManager::createStorage()
{
    // The list gets only a weak pointer, so the caller must hold the returned one or the storage
    // dies at once.
    auto pStorage = std::make_shared<TAppearanceInstanceGenericStorage>(m_pFactory);
    addStorage(pStorage);
    return pStorage;
}

void TAppearanceInstanceGenericStoragesManager::addStorage(
    const std::weak_ptr<TAppearanceInstanceGenericStorage>& pStorage)
{
    m_storages.push_back(pStorage);
}

void TAppearanceInstanceGenericStoragesManager::updateAnimations(const ::shared::TMilliseconds& TimestampMilliseconds)
{
    m_lastAnimationTimestamp = TimestampMilliseconds;
    // A negative time becomes 0 here; cast directly, -1 would turn into the largest quint64.
    const auto now = quint64(std::max<::shared::TMilliseconds>(TimestampMilliseconds, 0));
    for (auto it = m_storages.begin(); it != m_storages.end();) {
        // The locked pointer keeps the storage alive through its update, even if a slot releases
        // the last other owner.
        const auto pStorage = it->lock();
        if (!pStorage) {
            it = m_storages.erase(it);
            continue;
        }
        pStorage->updateAnimations(now);
        ++it;
    }
}

}  // namespace marok::appearances
