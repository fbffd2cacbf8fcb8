/*
 * Keeps instances in a hash under the number each one reports, and on a frame steps them and sends
 * one signal for the whole set.
 */
#include "appearances/appearanceinstancegenericstorage.h"

#include "appearances/appearanceinstance.h"

namespace marok::appearances {

TAppearanceInstanceGenericStorage::TAppearanceInstanceGenericStorage(
    std::shared_ptr<TAppearanceInstanceFactory> pFactory, QObject* pParent)
    : QObject(pParent)
    , m_pFactory(std::move(pFactory))
{
}

TAppearanceInstanceGenericStorage::~TAppearanceInstanceGenericStorage() = default;

void TAppearanceInstanceGenericStorage::add(const std::shared_ptr<TAppearanceInstance>& pInstance)
{
    if (pInstance)
        m_instances.insert(pInstance->getInstanceNumber(), pInstance);
}

void TAppearanceInstanceGenericStorage::remove(const std::shared_ptr<TAppearanceInstance>& pInstance)
{
    // Only the number decides: another instance stored under the same number goes too.
    if (pInstance)
        m_instances.remove(pInstance->getInstanceNumber());
}

void TAppearanceInstanceGenericStorage::updateAnimations(quint64 now)
{
    if (!m_animating)
        return;
    bool changed = false;
    // The call stands left of the ||, so a change found earlier doesn't skip the step of later
    // instances.
    for (const auto& pInstance : qAsConst(m_instances))
        changed = pInstance->updateAnimation(now) || changed;
    if (changed)
        Q_EMIT appearancesUpdated();
}

}  // namespace marok::appearances
