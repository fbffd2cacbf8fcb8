#include "appearances/appearanceinstancegenericstoragesmanager.h"

#include "appearances/appearanceinstancefactory.h"

namespace marok::appearances {

TAppearanceInstanceGenericStoragesManager::TAppearanceInstanceGenericStoragesManager(
    std::shared_ptr<TAppearanceInstanceFactory> pFactory, QObject* pParent)
    : QObject(pParent)
    , m_pFactory(std::move(pFactory))
{
}

TAppearanceInstanceGenericStoragesManager::~TAppearanceInstanceGenericStoragesManager() = default;

void TAppearanceInstanceGenericStoragesManager::updateAnimations(const ::shared::TMilliseconds& TimestampMilliseconds)
{
    m_lastAnimationTimestamp = TimestampMilliseconds;
}

}  // namespace marok::appearances
